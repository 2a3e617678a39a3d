--! procedure select_forex_reversal
--!   ${Lines} = Forex_Unrealised_T
--!   ${parties} = suppliers
--! also select_forex_reversal_ar
--!   ${Lines} = Forex_Unrealised_AR_T
--!   ${parties} = customers
--! result creditorid INTEGER, inv_no INTEGER, Payable CURRENCY, allocated CURRENCY, Cur_Type TEXT
--! result cur_rate REAL, Clsg_Rate REAL, Year_SI INTEGER, Period_TI INTEGER, Carrying CURRENCY
-- The translations of ${parties}' invoices not reversed yet, in the order they were posted, with the
-- figures a reversal names them by, the year and period they were translated for, and the local
-- amount the item was carried at then (from which a line computes the translation's amount).
SELECT creditorid, inv_no, Payable, allocated, Cur_Type, round(cur_rate, 4) AS cur_rate,
       round(Clsg_Rate, 4) AS Clsg_Rate, Year_SI, Period_TI,
       money_mul(Payable - allocated, Clsg_Rate) - Amount AS Carrying
FROM ${Lines}
WHERE Reversed_By IS NULL
ORDER BY Row_ID;
