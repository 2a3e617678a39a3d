-- 19. Each party's account equals its open items: in its own currency the items' open amounts, at
--     home their carrying amounts with the translations not yet reversed.
WITH
item (Party_Kind, Party_ID, Cur, Local) AS (
  SELECT Party_Kind, Party_ID, SUM(Cur_Amount), SUM(Amount_NU) FROM Ledger_T
  WHERE Leg IN ('ITEM', 'SETTLE') GROUP BY Party_Kind, Party_ID),
outstanding (Party_Kind, Party_ID, Local) AS (
  SELECT 'C', creditorid, SUM(COALESCE(Amount, 0)) FROM Forex_Unrealised_AR_T WHERE Reversed_By IS NULL
  GROUP BY creditorid
  UNION ALL
  SELECT 'S', creditorid, -SUM(COALESCE(Amount, 0)) FROM Forex_Unrealised_T WHERE Reversed_By IS NULL
  GROUP BY creditorid),
account (GL_ID, Cur, Local) AS (
  SELECT GL_ID, SUM(COALESCE(Cur_Amount, 0)), SUM(Amount_NU) FROM Ledger_T
  WHERE GL_ID IN (SELECT GL_ID FROM party) GROUP BY GL_ID)
SELECT '19 party items', p.Party_Kind || ' ' || p.GL_ID || ': account ' || COALESCE(a.Cur, 0) || ' / '
       || COALESCE(a.Local, 0) || ', open items ' || COALESCE(i.Cur, 0) || ' / '
       || (COALESCE(i.Local, 0) + COALESCE(o.Local, 0)) || ' (own currency / home)'
FROM party p
LEFT JOIN account a ON a.GL_ID = p.GL_ID
LEFT JOIN item i ON i.Party_Kind = p.Party_Kind AND i.Party_ID = p.GL_ID
LEFT JOIN (SELECT Party_Kind, Party_ID, SUM(Local) AS Local FROM outstanding GROUP BY Party_Kind, Party_ID) o
  ON o.Party_Kind = p.Party_Kind AND o.Party_ID = p.GL_ID
WHERE COALESCE(a.Cur, 0) <> COALESCE(i.Cur, 0) OR COALESCE(a.Local, 0) <> COALESCE(i.Local, 0) + COALESCE(o.Local, 0)
