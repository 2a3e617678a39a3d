--! procedure select_AR_Ageing2
--! result customerid INTEGER, companyname TEXT, "<30dys" CURRENCY, "30dys-60dys" CURRENCY
--! result "60dys-90dys" CURRENCY, "90dys-120dys" CURRENCY, ">120dys" CURRENCY
-- What each customer owes, in local currency, by the age of its items: days from the item's
-- invoice date to today, under 30, 30 to 59, 60 to 89, 90 to 119, 120 and more. One row per
-- customer with an item not yet cleared (in its currency or in local currency), so the lines add
-- up to the customers' accounts less any translation still outstanding; by customer.
-- Each item is read from its kept row (Open_Item_T) in the parties' order, so the customers are
-- summed in one pass without a sort; an item without an invoice leg is aged from its first leg. An
-- item is under 30 days old when its date is on or after the day 29 days before today, and so on:
-- the four days are worked out once, and the dates compared as the text they are (+ leaves them
-- without the column's numeric affinity, which would try each as a number first).
WITH b AS MATERIALIZED (
  SELECT date(db_today(), '-29 days') AS d30, date(db_today(), '-59 days') AS d60,
         date(db_today(), '-89 days') AS d90, date(db_today(), '-119 days') AS d120)
SELECT o.Party_ID AS customerid, c.CompanyName AS companyname,
       SUM(CASE WHEN COALESCE(+o.Inv_Date, (SELECT MIN(l.date_dt) FROM Ledger_T l WHERE l.Party_Kind = o.Party_Kind
                                     AND l.Party_ID = o.Party_ID AND l.Inv_No = o.Inv_No AND l.Leg IN ('ITEM', 'SETTLE'))) >= (SELECT d30 FROM b)
                THEN o.Open_Local ELSE 0 END) AS "<30dys",
       SUM(CASE WHEN COALESCE(+o.Inv_Date, (SELECT MIN(l.date_dt) FROM Ledger_T l WHERE l.Party_Kind = o.Party_Kind
                                     AND l.Party_ID = o.Party_ID AND l.Inv_No = o.Inv_No AND l.Leg IN ('ITEM', 'SETTLE'))) >= (SELECT d60 FROM b)
                 AND COALESCE(+o.Inv_Date, (SELECT MIN(l.date_dt) FROM Ledger_T l WHERE l.Party_Kind = o.Party_Kind
                                     AND l.Party_ID = o.Party_ID AND l.Inv_No = o.Inv_No AND l.Leg IN ('ITEM', 'SETTLE'))) < (SELECT d30 FROM b)
                THEN o.Open_Local ELSE 0 END) AS "30dys-60dys",
       SUM(CASE WHEN COALESCE(+o.Inv_Date, (SELECT MIN(l.date_dt) FROM Ledger_T l WHERE l.Party_Kind = o.Party_Kind
                                     AND l.Party_ID = o.Party_ID AND l.Inv_No = o.Inv_No AND l.Leg IN ('ITEM', 'SETTLE'))) >= (SELECT d90 FROM b)
                 AND COALESCE(+o.Inv_Date, (SELECT MIN(l.date_dt) FROM Ledger_T l WHERE l.Party_Kind = o.Party_Kind
                                     AND l.Party_ID = o.Party_ID AND l.Inv_No = o.Inv_No AND l.Leg IN ('ITEM', 'SETTLE'))) < (SELECT d60 FROM b)
                THEN o.Open_Local ELSE 0 END) AS "60dys-90dys",
       SUM(CASE WHEN COALESCE(+o.Inv_Date, (SELECT MIN(l.date_dt) FROM Ledger_T l WHERE l.Party_Kind = o.Party_Kind
                                     AND l.Party_ID = o.Party_ID AND l.Inv_No = o.Inv_No AND l.Leg IN ('ITEM', 'SETTLE'))) >= (SELECT d120 FROM b)
                 AND COALESCE(+o.Inv_Date, (SELECT MIN(l.date_dt) FROM Ledger_T l WHERE l.Party_Kind = o.Party_Kind
                                     AND l.Party_ID = o.Party_ID AND l.Inv_No = o.Inv_No AND l.Leg IN ('ITEM', 'SETTLE'))) < (SELECT d90 FROM b)
                THEN o.Open_Local ELSE 0 END) AS "90dys-120dys",
       SUM(CASE WHEN COALESCE(+o.Inv_Date, (SELECT MIN(l.date_dt) FROM Ledger_T l WHERE l.Party_Kind = o.Party_Kind
                                     AND l.Party_ID = o.Party_ID AND l.Inv_No = o.Inv_No AND l.Leg IN ('ITEM', 'SETTLE'))) < (SELECT d120 FROM b)
                THEN o.Open_Local ELSE 0 END) AS ">120dys"
FROM Open_Item_T o JOIN Customers c ON c.CustomerID = o.Party_ID
WHERE o.Party_Kind = 'C' AND (o.Open_Cur <> 0 OR o.Open_Local <> 0)
GROUP BY o.Party_ID
ORDER BY o.Party_ID;
