--! procedure store_customer_cn3
--!   ${Parties} = Customers
--!   ${Lines} = Sales_T
--!   ${Delivered} = DO
--!   ${Kind} = 'C'
--!   ${Owed} =
--! also store_creditor_cn
--!   ${Parties} = Creditors
--!   ${Lines} = Purchases_T
--!   ${Delivered} = GRN
--!   ${Kind} = 'S'
--!   ${Owed} = -
--! param Name TEXT
--! param After INTEGER
--! param Invoices INTEGER
--! result "Item Code" TEXT, "Qty Billed" INTEGER, "Qty Credited" INTEGER, "Unit Price" CURRENCY
--! result "Inv No" INTEGER, "${Delivered} No" INTEGER, "Cur Type" TEXT, "Cur Rate" REAL, "VAT Code" INTEGER
--! result "VAT Rate" REAL
-- The invoice lines of the party named that a credit note may still credit (some quantity left, on
-- an invoice still owed something of: a supplier's items are credits of its account, so its sum
-- is turned round), for the credit note's pick list: credited is what earlier credit notes took,
-- the VAT rate the line's fraction. In invoice order, then line order, from the index of the lines
-- left to credit. A long list is read a page at a time: the lines of the Invoices open invoices
-- that follow invoice After (without After, from the first; without Invoices, every invoice).
WITH party AS (SELECT CustomerID FROM ${Parties} WHERE CompanyName = :Name),
open_inv AS (
  SELECT s.inv_no FROM party p JOIN ${Lines} s INDEXED BY ${Lines}_Credit
    ON s.customerid = p.CustomerID AND s.doc_type = '${Delivered}' AND s.Rem_Qty > 0
  WHERE s.inv_no > COALESCE(:After, -2147483649)
  GROUP BY s.inv_no
  HAVING (SELECT ${Owed}SUM(i.Cur_Amount) FROM Ledger_T i WHERE i.Party_Kind = ${Kind} AND i.Party_ID = p.CustomerID
            AND i.Inv_No = s.inv_no AND i.Leg IN ('ITEM', 'SETTLE')) > 0
  ORDER BY s.inv_no LIMIT COALESCE(:Invoices, -1))
SELECT s.Pdt_ID_VC AS "Item Code", s.qty_to_bill AS "Qty Billed", s.qty_to_bill - s.Rem_Qty AS "Qty Credited",
       s.unit_price AS "Unit Price", s.inv_no AS "Inv No", s.do_no AS "${Delivered} No", s.Cur_Type AS "Cur Type",
       round(s.cur_rate, 4) AS "Cur Rate", s.vat_code AS "VAT Code", round(s.vat_rate / 100, 4) AS "VAT Rate"
FROM party p CROSS JOIN open_inv o CROSS JOIN ${Lines} s INDEXED BY ${Lines}_Credit
  ON s.customerid = p.CustomerID AND s.inv_no = o.inv_no AND s.doc_type = '${Delivered}' AND s.Rem_Qty > 0
ORDER BY s.inv_no, s.Row_ID;
