-- The reconciliation lists the records of one status oldest first, a page at a time, and the VAT
-- listing reads the records of a range of dates: both from one index by status and date.
CREATE INDEX IF NOT EXISTS VAT_Control_Status ON VAT_Control (vat_status, tran_date);
