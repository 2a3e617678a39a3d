-- Each open item's amounts (party, item number): the sums of its ITEM and SETTLE legs, kept inside
-- the posting's own transaction as each line's legs are written (Open_Item_Keep), the Ledger_T
-- triggers following a leg changed or removed. Open_Cur and Open_Local are what the item holds
-- open in the party's currency and at home (signed as the ledger: a customer's items are debits),
-- Settled_Cur what settlements took off it, Inv_Date the day of its first ITEM leg. The credit
-- notes and the settlements read an item here, whatever its history.
CREATE TABLE Open_Item_T (
  Party_Kind  TEXT NOT NULL,
  Party_ID    INTEGER NOT NULL,
  Inv_No      INTEGER NOT NULL,
  Open_Cur    CURRENCY NOT NULL,
  Open_Local  CURRENCY NOT NULL,
  Settled_Cur CURRENCY NOT NULL,
  Inv_Date    DATE,
  PRIMARY KEY (Party_Kind, Party_ID, Inv_No)) WITHOUT ROWID;
