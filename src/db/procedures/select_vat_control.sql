--! procedure select_vat_control
--! param Status TEXT
--! param After_Date DATE
--! param After_ID INTEGER
--! param Records INTEGER
--! result customerid INTEGER, vat_ref INTEGER, vat_code INTEGER, vat_rate REAL, vat_status INTEGER
--! result vat_type TEXT, Descrip_VC TEXT, Amount CURRENCY, Cur_Type TEXT, tran_date DATE, VatID INTEGER
-- The VAT records of one status, the text '0' (unmatched) or '1' (matched); any other text lists
-- none. Oldest first, by date and then as they were made; the reference is a whole number. A long
-- list is read a page at a time: the Records records that follow the record (After_Date, After_ID)
-- (without it, from the first; without Records, every one), from the status index, so a page reads
-- only its own records.
SELECT customerid, vat_ref, vat_code, round(vat_rate, 4) AS vat_rate, vat_status, vat_type, Descrip_VC,
       Amount, Cur_Type, tran_date, VatID
FROM VAT_Control
WHERE vat_status = CASE trim(:Status) WHEN '0' THEN 0 WHEN '1' THEN 1 END
  AND (:After_Date IS NULL OR tran_date > :After_Date OR (tran_date = :After_Date AND VatID > :After_ID))
ORDER BY tran_date, VatID
LIMIT COALESCE(:Records, -1);
