-- Sales credit note lines of the customer ledger. A credit note line (doc_type CN, numbered by its
-- document's DocID in sm_posting_id) gives the customer credit for -qty_to_bill units of one line of
-- a sales invoice (doc_type DO: the invoice's OrderID in inv_no, the delivery it billed in do_no,
-- the item), at that line's own price, VAT and rate. The sales and the VAT go back out of the
-- accounts the invoice line posted them to, the customer's item is credited, and the VAT record
-- carries the VAT given back; every leg is dated the line's own date.
CREATE TRIGGER Sales_T_guard_CN BEFORE INSERT ON Sales_T WHEN upper(NEW.doc_type) = 'CN' BEGIN
  -- @use Credit_Note_Checks
  -- ${Lines} = Sales_T
  -- ${Invoice} = DO
  -- ${Kind} = C
  -- ${Sign} = 1
  -- ${InvoiceDate} = (SELECT OrderDate FROM Orders WHERE OrderID = b.inv_no)
  -- ${Line} = (SELECT count(*) + 1 FROM Sales_T WHERE doc_type = 'CN' AND sm_posting_id = NEW.sm_posting_id)
  -- ${Unrealised} = Forex_Unrealised_AR_T
END;

CREATE TRIGGER Sales_T_post_CN AFTER INSERT ON Sales_T WHEN upper(NEW.doc_type) = 'CN' BEGIN
  UPDATE Sales_T SET Post_Seq = 'DOC' WHERE Row_ID = NEW.Row_ID;
  -- The sales go back to the account the invoice line's sales went to.
  -- @use Credit_Note_Legs
  -- ${Lines} = Sales_T
  -- ${Invoice} = DO
  -- ${Parties} = Customers
  -- ${Kind} = C
  -- ${Sign} = 1
  -- ${DocKind} = SCN
  -- ${NettLeg} = SALES
  -- ${NettAccount} = COALESCE((SELECT l.GL_ID FROM Ledger_T l WHERE l.Post_Seq = 'ORD' AND l.Post_No = b.inv_no AND l.Src_Row = b.Row_ID AND l.Src_Table = 'Sales_T' AND l.Leg = 'SALES'), k.Sales_IN)
  -- ${VatType} = S
  -- @use Open_Item_Keep
END;
