--! procedure select_ar_credit_note
--! param credit INTEGER
--! result companyname TEXT, address TEXT, postalcode TEXT, cur_type TEXT, cn_no INTEGER
--! result pdt_id_vc TEXT, pdt_name_vc TEXT, inv_no INTEGER, descrip_vc TEXT, qty_cn INTEGER
--! result unit_price CURRENCY, amt CURRENCY
-- A sales credit note as printed for the customer: its name, address, postal code and currency and
-- the note's number on every line, then the lines in the order credited, each with the invoice it
-- credits, the quantity given back and the amount credited with its VAT, in the customer's currency.
SELECT c.CompanyName AS companyname, c.Address AS address, c.PostalCode AS postalcode,
       COALESCE(s.Cur_Type, c.Cur_Type) AS cur_type, s.sm_posting_id AS cn_no, s.Pdt_ID_VC AS pdt_id_vc,
       p.Pdt_Name_VC AS pdt_name_vc, s.inv_no, s.Descrip_VC AS descrip_vc, -s.qty_to_bill AS qty_cn,
       s.unit_price, COALESCE(s.Rem_N, 0) + COALESCE(s.Rem_V, 0) AS amt
FROM Sales_T s JOIN Customers c ON c.CustomerID = s.customerid
LEFT JOIN Product_T p ON p.Pdt_ID_VC = s.Pdt_ID_VC
WHERE s.doc_type = 'CN' AND s.sm_posting_id = :credit
ORDER BY s.Row_ID;
