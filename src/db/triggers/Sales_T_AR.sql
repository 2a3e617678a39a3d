-- AR adjustment lines of the customer ledger. Each line (doc_type AR, numbered by its document's
-- DocID in do_no) takes an amount off one open invoice of the document's customer, at quantity 1
-- and minus the amount as unit_price, and settles it against the ledger account typed on the line
-- (Settlement_Checks, Settlement_Legs).
CREATE TRIGGER Sales_T_guard_AR BEFORE INSERT ON Sales_T WHEN upper(NEW.doc_type) = 'AR' BEGIN
  -- @use Settlement_Checks
  --   ${Lines} = Sales_T
  --   ${Parties} = Customers
  --   ${party} = customer
  --   ${Kind} = C
  --   ${Sign} = 1
  --   ${Unrealised} = Forex_Unrealised_AR_T
  -- @use Settlement_Account
  --   ${Lines} = Sales_T
END;

CREATE TRIGGER Sales_T_post_AR AFTER INSERT ON Sales_T WHEN upper(NEW.doc_type) = 'AR' BEGIN
  -- @use Settlement_Legs
  --   ${Lines} = Sales_T
  --   ${Parties} = Customers
  --   ${Kind} = C
  --   ${Sign} = 1
  --   ${DocKind} = ARA
  --   ${Counter} = ACCT
  --   ${CounterGL} = NEW.GL_ID
  --   ${Numbered} = Post_Seq = 'DOC', Post_No = NEW.do_no
  -- @use Open_Item_Keep
END;
