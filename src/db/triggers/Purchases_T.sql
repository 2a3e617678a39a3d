-- Supplier ledger lines: the lines of purchase invoices, credit notes, AP adjustments and
-- payments. Each kind of document has its rules in a file of its own, named after the table
-- and the kind (Purchases_T_PI.sql: the purchase invoice), whose guard is
-- Purchases_T_guard_<doc_type of its lines>. A line of a kind that has no guard yet is refused
-- rather than stored without its postings; a new kind needs its own file only.
-- The kinds guarded are written into the rule when the book is built.
CREATE TRIGGER Purchases_T_kind BEFORE INSERT ON Purchases_T BEGIN
  SELECT db_fail('Purchases_T: only invoice lines can be posted yet')
    WHERE NOT COALESCE(upper(NEW.doc_type) IN (${Purchases_T_kinds}), 0);
END;
