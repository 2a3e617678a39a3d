-- Payment lines of the supplier ledger. Each line (doc_type PY, numbered by its document's DocID in
-- do_no) takes an amount off one open invoice of the document's supplier, at quantity 1 and minus
-- the amount as unit_price, and settles it against the bank the cheque was drawn on
-- (Settlement_Checks, Settlement_Legs).
CREATE TRIGGER Purchases_T_guard_PY BEFORE INSERT ON Purchases_T WHEN upper(NEW.doc_type) = 'PY' BEGIN
  -- @use Settlement_Bank
  --   ${Lines} = Purchases_T
  -- @use Settlement_Checks
  --   ${Lines} = Purchases_T
  --   ${Parties} = Creditors
  --   ${party} = supplier
  --   ${Kind} = S
  --   ${Sign} = -1
  --   ${Unrealised} = Forex_Unrealised_T
END;

CREATE TRIGGER Purchases_T_post_PY AFTER INSERT ON Purchases_T WHEN upper(NEW.doc_type) = 'PY' BEGIN
  -- @use Settlement_Legs
  --   ${Lines} = Purchases_T
  --   ${Parties} = Creditors
  --   ${Kind} = S
  --   ${Sign} = -1
  --   ${DocKind} = PY
  --   ${Counter} = BANK
  --   ${CounterGL} = NEW.Bank_Code_VC
  --   ${Numbered} = Post_No = NEW.do_no
  -- @use Open_Item_Keep
END;
