-- The open-item index also holds each leg's date, posting and kind, so that the receivables and
-- payables ageing and a customer's statement read the index alone.
DROP INDEX IF EXISTS Ledger_Item;
CREATE INDEX Ledger_Item ON Ledger_T (Party_Kind, Party_ID, Inv_No, Leg, Cur_Amount, Amount_NU, date_dt, Post_Seq,
                                      Post_No, Doc_Kind)
  WHERE Leg IN ('ITEM','SETTLE');
