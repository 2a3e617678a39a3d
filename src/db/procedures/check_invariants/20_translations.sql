-- 20. A translation is what was open on its item at its day (the last day of its period, the item's
--     legs dated on or before it), translated: its open amount is the item's then, and its amount
--     that open amount at the closing rate less the item's carrying amount then, so a settlement
--     back-dated under a translation leaves it stale.
WITH
translation (Trans_Table, Row_ID, Kind, Sg, Party, Inv_No, Open, Clsg_Rate, Amount, Year_SI, Period_TI, Trans_Date, Day) AS (
  SELECT 'Forex_Unrealised_AR_T', Row_ID, 'C', 1, creditorid, inv_no, Payable - allocated, Clsg_Rate, Amount,
         Year_SI, Period_TI, Trans_Date, date(printf('%04d-%02d-01', Year_SI, Period_TI), '+1 month', '-1 day')
  FROM Forex_Unrealised_AR_T
  UNION ALL
  SELECT 'Forex_Unrealised_T', Row_ID, 'S', -1, creditorid, inv_no, Payable - allocated, Clsg_Rate, Amount,
         Year_SI, Period_TI, Trans_Date, date(printf('%04d-%02d-01', Year_SI, Period_TI), '+1 month', '-1 day')
  FROM Forex_Unrealised_T),
at_day (Trans_Table, Row_ID, Open, Open_Local) AS (
  SELECT t.Trans_Table, t.Row_ID, t.Sg * COALESCE(SUM(l.Cur_Amount), 0), t.Sg * COALESCE(SUM(l.Amount_NU), 0)
  FROM translation t LEFT JOIN Ledger_T l ON l.Party_Kind = t.Kind AND l.Party_ID = t.Party AND l.Inv_No = t.Inv_No
    AND l.Leg IN ('ITEM', 'SETTLE') AND l.date_dt <= t.Day
  GROUP BY t.Trans_Table, t.Row_ID)
SELECT '20 translations', t.Trans_Table || ' row ' || t.Row_ID || ' (item ' || t.Inv_No || ' at '
       || t.Day || '): open ' || t.Open || ', amount ' || COALESCE(t.Amount, 'NULL') || ', dated '
       || COALESCE(t.Trans_Date, 'NULL') || '; the item then: open ' || d.Open || ', translated '
       || (money_mul(d.Open, t.Clsg_Rate) - d.Open_Local)
FROM translation t JOIN at_day d ON d.Trans_Table = t.Trans_Table AND d.Row_ID = t.Row_ID
WHERE t.Open IS NOT d.Open OR t.Amount IS NOT money_mul(d.Open, t.Clsg_Rate) - d.Open_Local
   OR t.Trans_Date IS NOT t.Day
