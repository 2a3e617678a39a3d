--! procedure select_vat_listing
--! param vat_status BOOLEAN
--! param date_start DATE
--! param date_end DATE
--! result vat_type TEXT, Date DATE, vat_rate REAL, descrip_vc TEXT, vat_ref INTEGER, vat_status INTEGER
--! result Amount CURRENCY
-- The VAT records dated from date_start to date_end, both days included, by type, then date, then
-- as they were made: every record when vat_status is 1, the unmatched ones only when it is 0. The
-- amount is the record's VAT leg (debit to the control account +), so the listing's sum reads as
-- payable when negative and refundable when positive. A start after the end lists nothing.
SELECT vat_type, tran_date AS Date, round(vat_rate, 4) AS vat_rate, Descrip_VC AS descrip_vc, vat_ref,
       vat_status, Amount
FROM VAT_Control
WHERE vat_status IN (0, CASE WHEN :vat_status = 1 THEN 1 ELSE 0 END)
  AND tran_date BETWEEN :date_start AND :date_end
ORDER BY vat_type, tran_date, VatID;
