-- Each open item keeps its amounts in a row of its own (schema/094_open_items.sql), filled here
-- from the legs of the items the book already holds (made afresh should the step run again).
DROP TABLE IF EXISTS Open_Item_T;
CREATE TABLE Open_Item_T (
  Party_Kind  TEXT NOT NULL,
  Party_ID    INTEGER NOT NULL,
  Inv_No      INTEGER NOT NULL,
  Open_Cur    CURRENCY NOT NULL,
  Open_Local  CURRENCY NOT NULL,
  Settled_Cur CURRENCY NOT NULL,
  Inv_Date    DATE,
  PRIMARY KEY (Party_Kind, Party_ID, Inv_No)) WITHOUT ROWID;
INSERT INTO Open_Item_T (Party_Kind, Party_ID, Inv_No, Open_Cur, Open_Local, Settled_Cur, Inv_Date)
SELECT Party_Kind, Party_ID, Inv_No, SUM(COALESCE(Cur_Amount, 0)), SUM(Amount_NU),
       SUM(CASE Leg WHEN 'SETTLE' THEN COALESCE(Cur_Amount, 0) ELSE 0 END), MIN(CASE Leg WHEN 'ITEM' THEN date_dt END)
FROM Ledger_T
WHERE Leg IN ('ITEM', 'SETTLE') AND Party_Kind IS NOT NULL AND Party_ID IS NOT NULL AND Inv_No IS NOT NULL
GROUP BY Party_Kind, Party_ID, Inv_No;
