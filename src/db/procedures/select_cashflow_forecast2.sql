--! procedure select_cashflow_forecast2
--! result "Acct Code" INTEGER, "Customer Name" TEXT, "Inv_no" INTEGER
--! result "Period 01" CURRENCY, "Period 02" CURRENCY, "Period 03" CURRENCY, "Period 04" CURRENCY, "Period 05" CURRENCY, "Period 06" CURRENCY, "Period 07" CURRENCY, "Period 08" CURRENCY, "Period 09" CURRENCY, "Period 10" CURRENCY, "Period 11" CURRENCY, "Period 12" CURRENCY
--! result "Total" CURRENCY
-- The cash the open invoices will bring in or take out, by the month they fall due: one row per
-- open item, a customer's open amount in (+) and a supplier's out (-), both in local money, in the
-- period of its due month counted from this month (Period 01), an overdue item in Period 01 and one
-- due more than eleven months ahead in Period 12. Customers first, then suppliers, each by party and
-- invoice. An item's due date is its invoice date plus its party's credit term.
-- Each item's open amounts and invoice date are read from its kept row (Open_Item_T) in key order,
-- so the rows come out in order without a sort and an item costs the same however many settlements
-- and credits it had. Rather than working out each item's due date, each party's term is taken off
-- the first day of every month counted from this one, once a party (d): an item falls due in a
-- month when its invoice date lies between that month's day and the next's (an item's party is on
-- file: one with history is not removed). A term written with a minus sign gives no day, as it
-- gives no due date. The dates are compared as the text they are (+ leaves them without the
-- column's numeric affinity, which would try each as a number first).
WITH p AS (
  SELECT 'C' AS Party_Kind, CustomerID AS Party_ID, CompanyName, COALESCE(Credit_Term, 0) AS term FROM Customers
  UNION ALL
  SELECT 'S', CustomerID, CompanyName, COALESCE(Credit_Term, 0) FROM Creditors),
d AS MATERIALIZED (
  SELECT p.Party_Kind, p.Party_ID, p.CompanyName,
         date(db_today(), 'start of month', '+1 months', '-' || p.term || ' days') AS b02,
         date(db_today(), 'start of month', '+2 months', '-' || p.term || ' days') AS b03,
         date(db_today(), 'start of month', '+3 months', '-' || p.term || ' days') AS b04,
         date(db_today(), 'start of month', '+4 months', '-' || p.term || ' days') AS b05,
         date(db_today(), 'start of month', '+5 months', '-' || p.term || ' days') AS b06,
         date(db_today(), 'start of month', '+6 months', '-' || p.term || ' days') AS b07,
         date(db_today(), 'start of month', '+7 months', '-' || p.term || ' days') AS b08,
         date(db_today(), 'start of month', '+8 months', '-' || p.term || ' days') AS b09,
         date(db_today(), 'start of month', '+9 months', '-' || p.term || ' days') AS b10,
         date(db_today(), 'start of month', '+10 months', '-' || p.term || ' days') AS b11,
         date(db_today(), 'start of month', '+11 months', '-' || p.term || ' days') AS b12
  FROM p)
SELECT o.Party_ID AS "Acct Code", d.CompanyName AS "Customer Name", o.Inv_No AS "Inv_no",
       CASE WHEN +o.Inv_Date < d.b02 THEN o.Open_Local ELSE 0 END AS "Period 01",
       CASE WHEN +o.Inv_Date >= d.b02 AND +o.Inv_Date < d.b03 THEN o.Open_Local ELSE 0 END AS "Period 02",
       CASE WHEN +o.Inv_Date >= d.b03 AND +o.Inv_Date < d.b04 THEN o.Open_Local ELSE 0 END AS "Period 03",
       CASE WHEN +o.Inv_Date >= d.b04 AND +o.Inv_Date < d.b05 THEN o.Open_Local ELSE 0 END AS "Period 04",
       CASE WHEN +o.Inv_Date >= d.b05 AND +o.Inv_Date < d.b06 THEN o.Open_Local ELSE 0 END AS "Period 05",
       CASE WHEN +o.Inv_Date >= d.b06 AND +o.Inv_Date < d.b07 THEN o.Open_Local ELSE 0 END AS "Period 06",
       CASE WHEN +o.Inv_Date >= d.b07 AND +o.Inv_Date < d.b08 THEN o.Open_Local ELSE 0 END AS "Period 07",
       CASE WHEN +o.Inv_Date >= d.b08 AND +o.Inv_Date < d.b09 THEN o.Open_Local ELSE 0 END AS "Period 08",
       CASE WHEN +o.Inv_Date >= d.b09 AND +o.Inv_Date < d.b10 THEN o.Open_Local ELSE 0 END AS "Period 09",
       CASE WHEN +o.Inv_Date >= d.b10 AND +o.Inv_Date < d.b11 THEN o.Open_Local ELSE 0 END AS "Period 10",
       CASE WHEN +o.Inv_Date >= d.b11 AND +o.Inv_Date < d.b12 THEN o.Open_Local ELSE 0 END AS "Period 11",
       CASE WHEN +o.Inv_Date >= d.b12 THEN o.Open_Local ELSE 0 END AS "Period 12",
       o.Open_Local AS "Total"
FROM Open_Item_T o
LEFT JOIN d ON d.Party_Kind = o.Party_Kind AND d.Party_ID = o.Party_ID
WHERE o.Party_Kind IN ('C', 'S') AND CASE o.Party_Kind WHEN 'C' THEN o.Open_Cur ELSE -o.Open_Cur END > 0
ORDER BY o.Party_Kind, o.Party_ID, o.Inv_No;
