-- 18. Each reversal lies after its translation: in a later period, its legs dated after the
--     translation's day (the last day of the translation's period).
WITH
translation (Trans_Table, Row_ID, Year_SI, Period_TI, Day) AS (
  SELECT 'Forex_Unrealised_AR_T', Row_ID, Year_SI, Period_TI,
         date(printf('%04d-%02d-01', Year_SI, Period_TI), '+1 month', '-1 day')
  FROM Forex_Unrealised_AR_T
  UNION ALL
  SELECT 'Forex_Unrealised_T', Row_ID, Year_SI, Period_TI,
         date(printf('%04d-%02d-01', Year_SI, Period_TI), '+1 month', '-1 day')
  FROM Forex_Unrealised_T)
SELECT '18 reversal days', r.Rev_Table || ' row ' || r.Row_ID || ' of ' || r.Period_TI || '/' || r.Year_SI
       || ' reverses a translation of ' || t.Period_TI || '/' || t.Year_SI || ' at ' || t.Day
FROM (SELECT 'Forex_Reversal_AR_T' AS Rev_Table, 'Forex_Unrealised_AR_T' AS Trans_Table, Row_ID, Reverses_Row,
             Year_SI, Period_TI FROM Forex_Reversal_AR_T
      UNION ALL SELECT 'Forex_Reversal_T', 'Forex_Unrealised_T', Row_ID, Reverses_Row, Year_SI, Period_TI
      FROM Forex_Reversal_T) r
JOIN translation t ON t.Trans_Table = r.Trans_Table AND t.Row_ID = r.Reverses_Row
WHERE r.Year_SI * 12 + r.Period_TI <= t.Year_SI * 12 + t.Period_TI
   OR EXISTS (SELECT 1 FROM Ledger_T l WHERE l.Src_Table = r.Rev_Table AND l.Src_Row = r.Row_ID AND l.date_dt <= t.Day)
