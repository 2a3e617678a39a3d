--! procedure select_cashflow_forecast2
--! result "Acct Code" INTEGER, "Customer Name" TEXT, "Inv_no" INTEGER
--! result "Period 01" CURRENCY, "Period 02" CURRENCY, "Period 03" CURRENCY, "Period 04" CURRENCY, "Period 05" CURRENCY, "Period 06" CURRENCY, "Period 07" CURRENCY, "Period 08" CURRENCY, "Period 09" CURRENCY, "Period 10" CURRENCY, "Period 11" CURRENCY, "Period 12" CURRENCY
--! result "Total" CURRENCY
-- The cash the open invoices will bring in or take out, by the month they fall due: one row per
-- open item, a customer's open amount in (+) and a supplier's out (-), both in local money, in the
-- period of its due month counted from this month (Period 01), an overdue item in Period 01 and one
-- due more than eleven months ahead in Period 12. Customers first, then suppliers, each by party and
-- invoice. An item's due date is its invoice date plus its party's credit term.
-- The items are summed in one pass over the open-item index, which holds their legs in this order
-- with their amounts and dates, so the rows come out in order without a sort. An item's due month
-- (its yyyymm) is the earliest of its invoice legs' due months, the month of its earliest invoice
-- date plus the term; written alike in every period column, it is worked out once an item (SQLite
-- keeps one figure for an aggregate written alike) and compared with the months counted from this
-- one, each worked out once.
WITH months AS (
  SELECT strftime('%Y%m', db_today(), 'start of month', '+0 months') AS m01,
         strftime('%Y%m', db_today(), 'start of month', '+1 months') AS m02,
         strftime('%Y%m', db_today(), 'start of month', '+2 months') AS m03,
         strftime('%Y%m', db_today(), 'start of month', '+3 months') AS m04,
         strftime('%Y%m', db_today(), 'start of month', '+4 months') AS m05,
         strftime('%Y%m', db_today(), 'start of month', '+5 months') AS m06,
         strftime('%Y%m', db_today(), 'start of month', '+6 months') AS m07,
         strftime('%Y%m', db_today(), 'start of month', '+7 months') AS m08,
         strftime('%Y%m', db_today(), 'start of month', '+8 months') AS m09,
         strftime('%Y%m', db_today(), 'start of month', '+9 months') AS m10,
         strftime('%Y%m', db_today(), 'start of month', '+10 months') AS m11,
         strftime('%Y%m', db_today(), 'start of month', '+11 months') AS m12)
SELECT l.Party_ID AS "Acct Code", COALESCE(c.CompanyName, s.CompanyName) AS "Customer Name", l.Inv_No AS "Inv_no",
       CASE WHEN MIN(CASE WHEN l.Leg = 'ITEM' THEN strftime('%Y%m', l.date_dt, '+' || COALESCE(c.Credit_Term, s.Credit_Term, 0) || ' days') END)
            <= (SELECT m01 FROM months) THEN SUM(l.Amount_NU) ELSE 0 END AS "Period 01",
       CASE WHEN MIN(CASE WHEN l.Leg = 'ITEM' THEN strftime('%Y%m', l.date_dt, '+' || COALESCE(c.Credit_Term, s.Credit_Term, 0) || ' days') END)
            = (SELECT m02 FROM months) THEN SUM(l.Amount_NU) ELSE 0 END AS "Period 02",
       CASE WHEN MIN(CASE WHEN l.Leg = 'ITEM' THEN strftime('%Y%m', l.date_dt, '+' || COALESCE(c.Credit_Term, s.Credit_Term, 0) || ' days') END)
            = (SELECT m03 FROM months) THEN SUM(l.Amount_NU) ELSE 0 END AS "Period 03",
       CASE WHEN MIN(CASE WHEN l.Leg = 'ITEM' THEN strftime('%Y%m', l.date_dt, '+' || COALESCE(c.Credit_Term, s.Credit_Term, 0) || ' days') END)
            = (SELECT m04 FROM months) THEN SUM(l.Amount_NU) ELSE 0 END AS "Period 04",
       CASE WHEN MIN(CASE WHEN l.Leg = 'ITEM' THEN strftime('%Y%m', l.date_dt, '+' || COALESCE(c.Credit_Term, s.Credit_Term, 0) || ' days') END)
            = (SELECT m05 FROM months) THEN SUM(l.Amount_NU) ELSE 0 END AS "Period 05",
       CASE WHEN MIN(CASE WHEN l.Leg = 'ITEM' THEN strftime('%Y%m', l.date_dt, '+' || COALESCE(c.Credit_Term, s.Credit_Term, 0) || ' days') END)
            = (SELECT m06 FROM months) THEN SUM(l.Amount_NU) ELSE 0 END AS "Period 06",
       CASE WHEN MIN(CASE WHEN l.Leg = 'ITEM' THEN strftime('%Y%m', l.date_dt, '+' || COALESCE(c.Credit_Term, s.Credit_Term, 0) || ' days') END)
            = (SELECT m07 FROM months) THEN SUM(l.Amount_NU) ELSE 0 END AS "Period 07",
       CASE WHEN MIN(CASE WHEN l.Leg = 'ITEM' THEN strftime('%Y%m', l.date_dt, '+' || COALESCE(c.Credit_Term, s.Credit_Term, 0) || ' days') END)
            = (SELECT m08 FROM months) THEN SUM(l.Amount_NU) ELSE 0 END AS "Period 08",
       CASE WHEN MIN(CASE WHEN l.Leg = 'ITEM' THEN strftime('%Y%m', l.date_dt, '+' || COALESCE(c.Credit_Term, s.Credit_Term, 0) || ' days') END)
            = (SELECT m09 FROM months) THEN SUM(l.Amount_NU) ELSE 0 END AS "Period 09",
       CASE WHEN MIN(CASE WHEN l.Leg = 'ITEM' THEN strftime('%Y%m', l.date_dt, '+' || COALESCE(c.Credit_Term, s.Credit_Term, 0) || ' days') END)
            = (SELECT m10 FROM months) THEN SUM(l.Amount_NU) ELSE 0 END AS "Period 10",
       CASE WHEN MIN(CASE WHEN l.Leg = 'ITEM' THEN strftime('%Y%m', l.date_dt, '+' || COALESCE(c.Credit_Term, s.Credit_Term, 0) || ' days') END)
            = (SELECT m11 FROM months) THEN SUM(l.Amount_NU) ELSE 0 END AS "Period 11",
       CASE WHEN MIN(CASE WHEN l.Leg = 'ITEM' THEN strftime('%Y%m', l.date_dt, '+' || COALESCE(c.Credit_Term, s.Credit_Term, 0) || ' days') END)
            >= (SELECT m12 FROM months) THEN SUM(l.Amount_NU) ELSE 0 END AS "Period 12",
       SUM(l.Amount_NU) AS "Total"
FROM Ledger_T l INDEXED BY Ledger_Item
LEFT JOIN Customers c ON l.Party_Kind = 'C' AND c.CustomerID = l.Party_ID
LEFT JOIN Creditors s ON l.Party_Kind = 'S' AND s.CustomerID = l.Party_ID
WHERE l.Party_Kind IN ('C', 'S') AND l.Leg IN ('ITEM', 'SETTLE')
GROUP BY l.Party_Kind, l.Party_ID, l.Inv_No
HAVING CASE l.Party_Kind WHEN 'C' THEN SUM(l.Cur_Amount) ELSE -SUM(l.Cur_Amount) END > 0
ORDER BY l.Party_Kind, l.Party_ID, l.Inv_No;
