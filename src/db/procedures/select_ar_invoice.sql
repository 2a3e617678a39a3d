--! procedure select_ar_invoice
--! param invoice INTEGER
--! param dates DATE
--! result CompanyName TEXT, Address TEXT, inv_no INTEGER, credit_term INTEGER, Date DATE, Cur_Type TEXT
--! result pdt_id_vc TEXT, Pdt_Name_VC TEXT, descrip_vc TEXT, qty_to_bill INTEGER, unit_price CURRENCY
--! result VAT CURRENCY, Amount CURRENCY, Total CURRENCY
-- A sales invoice as printed for the customer: the ship-to name and address, number, credit term,
-- date and currency of the invoice on every line, then its lines in the order billed, each with
-- its amount, VAT and total in the customer's currency worked out as the invoice posted them. The
-- invoice is found by its number alone; the date is accepted and not read.
SELECT o.ShipName AS CompanyName, o.ShipAddress AS Address, s.inv_no,
       COALESCE(s.Credit_Term, c.Credit_Term) AS credit_term, o.OrderDate AS Date,
       COALESCE(s.Cur_Type, c.Cur_Type) AS Cur_Type, s.Pdt_ID_VC AS pdt_id_vc, p.Pdt_Name_VC,
       s.Descrip_VC AS descrip_vc, s.qty_to_bill, s.unit_price, s.V AS VAT, s.N AS Amount, s.N + s.V AS Total
FROM (SELECT b.*, money_pct(b.N, b.vat_rate) AS V
      FROM (SELECT *, money_round(qty_to_bill * unit_price) AS N FROM Sales_T
            -- Whatever date comes with the number, the invoice is the one numbered so.
            WHERE doc_type = 'DO' AND inv_no = :invoice AND (:dates IS NULL OR :dates IS NOT NULL)) b) s
JOIN Orders o ON o.OrderID = s.inv_no
JOIN Customers c ON c.CustomerID = s.customerid
LEFT JOIN Product_T p ON p.Pdt_ID_VC = s.Pdt_ID_VC
ORDER BY s.Row_ID;
