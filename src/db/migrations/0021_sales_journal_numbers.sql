-- A sales journal entry's line looks for its number among the other customers' entries: by index,
-- so that a line does not read every earlier journal entry (schema/099_reference_indexes.sql).
CREATE INDEX IF NOT EXISTS Sales_Adj_T_inv_no ON Sales_Adj_T (inv_no);
