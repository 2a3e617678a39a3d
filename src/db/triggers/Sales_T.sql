-- Customer ledger lines: the lines of sales invoices, credit notes, AR adjustments and
-- collections. Each kind of document has its rules in a file of its own, named after the table and the
-- kind (Sales_T_SI.sql: the sales invoice), whose guard is Sales_T_guard_<doc_type of its lines>.
-- A line of a kind that has no guard yet is refused rather than stored without its postings; a
-- new kind needs its own file only.
-- The kinds guarded are written into the rule when the book is built.
CREATE TRIGGER Sales_T_kind BEFORE INSERT ON Sales_T BEGIN
  SELECT db_fail('Sales_T: only invoice lines can be posted yet')
    WHERE NOT COALESCE(upper(NEW.doc_type) IN (${Sales_T_kinds}), 0);
END;
