--! procedure select_cashflow_forecast2
--! result "Acct Code" INTEGER, "Customer Name" TEXT, "Inv_no" INTEGER
--! result "Period 01" CURRENCY, "Period 02" CURRENCY, "Period 03" CURRENCY, "Period 04" CURRENCY, "Period 05" CURRENCY, "Period 06" CURRENCY, "Period 07" CURRENCY, "Period 08" CURRENCY, "Period 09" CURRENCY, "Period 10" CURRENCY, "Period 11" CURRENCY, "Period 12" CURRENCY
--! result "Total" CURRENCY
-- The cash the open invoices will bring in or take out, by the month they fall due: one row per
-- open item, a customer's open amount in (+) and a supplier's out (-), both in local money, in the
-- period of its due month counted from this month (Period 01), an overdue item in Period 01 and one
-- due more than eleven months ahead in Period 12. Customers first, then suppliers, each by party and
-- invoice. An item's due date is its invoice date plus its party's credit term.
-- The items are summed from the open-item index alone, which holds their legs in this order with
-- their amounts and dates; a party's term and name are read once per item. Each item's period is
-- worked out once (the items are materialized, not folded into the twelve period columns) and read
-- from the due date's text rather than parsed as a date again.
WITH i AS MATERIALIZED (
  SELECT g.Party_Kind, g.Party_ID, g.Inv_No, g.a,
         max(1, min(12, CAST(substr(g.due, 1, 4) AS INTEGER) * 12 + CAST(substr(g.due, 6, 2) AS INTEGER) - t.m + 1)) AS k
  FROM (SELECT CAST(strftime('%Y', db_today()) AS INTEGER) * 12 + CAST(strftime('%m', db_today()) AS INTEGER) AS m) t
  CROSS JOIN (SELECT l.Party_Kind, l.Party_ID, l.Inv_No, SUM(l.Amount_NU) AS a,
                     date(MIN(CASE WHEN l.Leg = 'ITEM' THEN l.date_dt END), '+' || COALESCE(
                       CASE l.Party_Kind WHEN 'C' THEN (SELECT Credit_Term FROM Customers WHERE CustomerID = l.Party_ID)
                            ELSE (SELECT Credit_Term FROM Creditors WHERE CustomerID = l.Party_ID) END, 0) || ' days') AS due
              FROM Ledger_T l INDEXED BY Ledger_Item
              WHERE l.Party_Kind IN ('C', 'S') AND l.Leg IN ('ITEM', 'SETTLE')
              GROUP BY l.Party_Kind, l.Party_ID, l.Inv_No
              HAVING CASE l.Party_Kind WHEN 'C' THEN SUM(l.Cur_Amount) ELSE -SUM(l.Cur_Amount) END > 0) g)
SELECT i.Party_ID AS "Acct Code", COALESCE(c.CompanyName, s.CompanyName) AS "Customer Name", i.Inv_No AS "Inv_no",
       CASE k WHEN 1 THEN a ELSE 0 END AS "Period 01",
       CASE k WHEN 2 THEN a ELSE 0 END AS "Period 02",
       CASE k WHEN 3 THEN a ELSE 0 END AS "Period 03",
       CASE k WHEN 4 THEN a ELSE 0 END AS "Period 04",
       CASE k WHEN 5 THEN a ELSE 0 END AS "Period 05",
       CASE k WHEN 6 THEN a ELSE 0 END AS "Period 06",
       CASE k WHEN 7 THEN a ELSE 0 END AS "Period 07",
       CASE k WHEN 8 THEN a ELSE 0 END AS "Period 08",
       CASE k WHEN 9 THEN a ELSE 0 END AS "Period 09",
       CASE k WHEN 10 THEN a ELSE 0 END AS "Period 10",
       CASE k WHEN 11 THEN a ELSE 0 END AS "Period 11",
       CASE k WHEN 12 THEN a ELSE 0 END AS "Period 12",
       a AS "Total"
FROM i
LEFT JOIN Customers c ON i.Party_Kind = 'C' AND c.CustomerID = i.Party_ID
LEFT JOIN Creditors s ON i.Party_Kind = 'S' AND s.CustomerID = i.Party_ID
ORDER BY i.Party_Kind, i.Party_ID, i.Inv_No;
