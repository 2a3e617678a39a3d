-- The credit notes' pick lists read a party's invoice lines that are left to credit, in invoice and
-- line order, from an index of those lines alone.
CREATE INDEX IF NOT EXISTS Sales_T_Credit   ON Sales_T (customerid, inv_no) WHERE doc_type = 'DO' AND Rem_Qty > 0;
CREATE INDEX IF NOT EXISTS Purchases_T_Credit ON Purchases_T (customerid, inv_no) WHERE doc_type = 'GRN' AND Rem_Qty > 0;
