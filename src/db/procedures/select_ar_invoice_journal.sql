--! procedure select_ar_invoice_journal
--! param invoice INTEGER
--! param dates DATE
--! result inv_no INTEGER, CompanyName TEXT
-- What a number printed as a tax invoice is when no invoice bears it: the customer's journal entry
-- item of that number, with the customer's name; no row when it is neither. The date is accepted
-- and not read, as the invoice's print takes it.
SELECT a.inv_no, c.CompanyName
FROM Sales_Adj_T a JOIN Customers c ON c.CustomerID = a.customerid
WHERE a.inv_no = :invoice AND (:dates IS NULL OR :dates IS NOT NULL)
  AND NOT EXISTS (SELECT 1 FROM Sales_T s WHERE s.doc_type = 'DO' AND s.inv_no = :invoice)
ORDER BY a.Row_ID LIMIT 1;
