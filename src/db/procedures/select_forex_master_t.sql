--! procedure select_forex_master_t
--! param Country TEXT
--! result "Year" INTEGER, "Period" INTEGER, "Country" TEXT, "Cur_Type" TEXT, "Clsg_Rate" REAL
-- The closing rates on record for a country, by year and period: those of the country's currency,
-- or, for a country whose currency is not recorded, those last entered under its name.
SELECT m.Year_TI AS "Year", m.Period_SI AS "Period", :Country AS "Country", m.Cur_Type AS "Cur_Type",
       round(m.Clsg_Rate, 4) AS "Clsg_Rate"
FROM Forex_Master_T m
WHERE m.Cur_Type = (SELECT Cur_Type FROM Country_T WHERE Country = :Country)
   OR (m.Country = :Country
       AND NOT EXISTS (SELECT 1 FROM Country_T WHERE Country = :Country AND Cur_Type IS NOT NULL))
ORDER BY m.Year_TI, m.Period_SI, m.Cur_Type;
