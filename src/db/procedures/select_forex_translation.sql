--! procedure select_forex_translation
--!   ${parties} = suppliers
--!   ${Parties} = Creditors
--!   ${Kind} = 'S'
--!   ${Lines} = Forex_Unrealised_T
--!   ${Owed} = -
--!   ${Paid} =
--! also select_forex_translation_ar
--!   ${parties} = customers
--!   ${Parties} = Customers
--!   ${Kind} = 'C'
--!   ${Lines} = Forex_Unrealised_AR_T
--!   ${Owed} =
--!   ${Paid} = -
--! param Period INTEGER
--! result creditorid INTEGER, inv_no INTEGER, payable CURRENCY, allocated CURRENCY, Cur_Type TEXT
--! result Cur_Rate REAL, Clsg_Rate REAL, Carrying CURRENCY
-- The open invoices of FOREIGN ${parties} that a translation of the period may take, by party and
-- number: what was invoiced and what is settled of it, in the party's currency, the rate the
-- invoice was booked at and the closing rate of its currency for the period, from the latest year
-- holding one, and the local amount the invoice is carried at (what translating it starts
-- from), each as it stood at the period's last day: a leg dated later (a collection or payment
-- of the next month) is not counted, so an item settled since is still offered. An invoice dated
-- after that period's last day, or translated and not reversed yet, is left out. The sums are
-- signed so that what is owed reads positive: a supplier's items are credits of its account.
WITH r AS (
  SELECT m.Cur_Type, m.Clsg_Rate,
         date(printf('%04d-%02d-01', m.Year_TI, m.Period_SI), '+1 month', '-1 day') AS Last_Day
  FROM Forex_Master_T m
  WHERE m.Period_SI = :Period
    AND m.Year_TI = (SELECT MAX(x.Year_TI) FROM Forex_Master_T x
                     WHERE x.Period_SI = :Period AND x.Cur_Type = m.Cur_Type))
SELECT l.Party_ID AS creditorid, l.Inv_No AS inv_no,
       ${Owed}SUM(CASE WHEN l.Leg = 'ITEM' THEN l.Cur_Amount ELSE 0 END) AS payable,
       ${Paid}SUM(CASE WHEN l.Leg = 'SETTLE' THEN l.Cur_Amount ELSE 0 END) AS allocated,
       c.Cur_Type AS Cur_Type,
       round(CAST(SUM(CASE WHEN l.Leg = 'ITEM' THEN l.Amount_NU ELSE 0 END) AS REAL)
             / NULLIF(SUM(CASE WHEN l.Leg = 'ITEM' THEN l.Cur_Amount ELSE 0 END), 0), 4) AS Cur_Rate,
       round(MAX(r.Clsg_Rate), 4) AS Clsg_Rate, ${Owed}SUM(l.Amount_NU) AS Carrying
FROM ${Parties} c
JOIN r ON r.Cur_Type = c.Cur_Type
JOIN Ledger_T l ON l.Party_Kind = ${Kind} AND l.Party_ID = c.CustomerID AND l.Leg IN ('ITEM', 'SETTLE')
  AND l.date_dt <= r.Last_Day
WHERE c.Forex = 1
  AND NOT EXISTS (SELECT 1 FROM ${Lines} f
                  WHERE f.creditorid = c.CustomerID AND f.inv_no = l.Inv_No AND f.Reversed_By IS NULL)
GROUP BY l.Party_ID, l.Inv_No
HAVING ${Owed}SUM(l.Cur_Amount) > 0
ORDER BY l.Party_ID, l.Inv_No;
