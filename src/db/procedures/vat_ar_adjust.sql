--! procedure vat_ar_adjust
--! param Name TEXT
--! result customerid INTEGER, vat_type TEXT, vat_ref INTEGER, Amount CURRENCY, tran_date DATE
-- The unmatched VAT records of the code named, oldest first: the records a VAT adjustment may adjust.
SELECT v.customerid, v.vat_type, v.vat_ref, v.Amount, v.tran_date
FROM VAT_T t JOIN VAT_Control v ON v.vat_code = t.VAT_Code
WHERE t.VAT_Name = :Name AND v.vat_status = 0
ORDER BY v.tran_date, v.VatID;
