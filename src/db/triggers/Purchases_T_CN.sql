-- Purchase credit note lines of the supplier ledger. A credit note line (doc_type CN, numbered by
-- its document's DocID in sm_posting_id) takes -qty_to_bill units off one line of a purchase
-- invoice (doc_type GRN: the supplier's invoice number in inv_no, the goods received note it billed
-- in do_no, the item), at that line's own price, VAT and rate, under the credit note number the
-- supplier gave it (cn_no, the document's inv_no), which is new for the supplier. The supplier's
-- item is debited, the VAT control account and the category's cost of sales credited, and the VAT
-- record carries the VAT given back; every leg is dated the line's own date.
CREATE TRIGGER Purchases_T_guard_CN BEFORE INSERT ON Purchases_T WHEN upper(NEW.doc_type) = 'CN' BEGIN
  -- @use Credit_Note_Checks
  -- ${Lines} = Purchases_T
  -- ${Invoice} = GRN
  -- ${Kind} = S
  -- ${Sign} = -1
  -- ${InvoiceDate} = b.date_dt
  -- ${Line} = (SELECT count(*) + 1 FROM Purchases_T WHERE doc_type = 'CN' AND sm_posting_id = NEW.sm_posting_id)
  -- ${Unrealised} = Forex_Unrealised_T
  -- The supplier's credit note number is the document's, and new for the supplier: the first line
  -- found under it belongs to this posting, if to any.
  SELECT CASE
      WHEN NEW.cn_no IS NULL OR NEW.cn_no IS NOT d.inv_no
      THEN db_fail('Purchases_T: credit note number missing or not the document''s')
      WHEN (SELECT p.sm_posting_id FROM Purchases_T p WHERE p.doc_type = 'CN' AND p.customerid = NEW.customerid
              AND p.cn_no = NEW.cn_no LIMIT 1) <> NEW.sm_posting_id
      THEN db_fail('Purchases_T: credit note number already used', NEW.cn_no) END
  FROM Write_Ctx_T w JOIN Document_T d ON d.DocID = w.Post_No;
END;

CREATE TRIGGER Purchases_T_post_CN AFTER INSERT ON Purchases_T WHEN upper(NEW.doc_type) = 'CN' BEGIN
  -- The nett goes back to the category's cost of sales, as an invoice's price differences do.
  -- @use Credit_Note_Legs
  -- ${Lines} = Purchases_T
  -- ${Invoice} = GRN
  -- ${Parties} = Creditors
  -- ${Kind} = S
  -- ${Sign} = -1
  -- ${DocKind} = PCN
  -- ${NettLeg} = COS
  -- ${NettAccount} = k.COS_IN
  -- ${VatType} = P
  -- @use Open_Item_Keep
END;
