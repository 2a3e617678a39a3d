-- AP adjustment lines of the supplier ledger. Each line (doc_type AP, numbered by its document's
-- DocID in do_no) takes an amount off one open invoice of the document's supplier, at quantity 1
-- and minus the amount as unit_price, and settles it against the ledger account typed on the line
-- (Settlement_Checks, Settlement_Legs).
CREATE TRIGGER Purchases_T_guard_AP BEFORE INSERT ON Purchases_T WHEN upper(NEW.doc_type) = 'AP' BEGIN
  -- @use Settlement_Checks
  --   ${Lines} = Purchases_T
  --   ${Parties} = Creditors
  --   ${party} = supplier
  --   ${Kind} = S
  --   ${Sign} = -1
  --   ${Unrealised} = Forex_Unrealised_T
  -- @use Settlement_Account
  --   ${Lines} = Purchases_T
END;

CREATE TRIGGER Purchases_T_post_AP AFTER INSERT ON Purchases_T WHEN upper(NEW.doc_type) = 'AP' BEGIN
  -- @use Settlement_Legs
  --   ${Lines} = Purchases_T
  --   ${Parties} = Creditors
  --   ${Kind} = S
  --   ${Sign} = -1
  --   ${DocKind} = APA
  --   ${Counter} = ACCT
  --   ${CounterGL} = NEW.GL_ID
  --   ${Numbered} = Post_No = NEW.do_no
  -- @use Open_Item_Keep
END;
