--! procedure select_AR_Ageing2
--!   ${parties} = customer
--!   ${Parties} = Customers
--!   ${Kind} = 'C'
--!   ${Owed} =
--! also select_AP_Ageing
--!   ${parties} = supplier
--!   ${Parties} = Creditors
--!   ${Kind} = 'S'
--!   ${Owed} = -
--! result customerid INTEGER, companyname TEXT, "<30dys" CURRENCY, "30dys-60dys" CURRENCY
--! result "60dys-90dys" CURRENCY, "90dys-120dys" CURRENCY, ">120dys" CURRENCY
-- What each ${parties} is owed or owes, in local currency, by the age of its items: days from the
-- item's invoice date to today, under 30, 30 to 59, 60 to 89, 90 to 119, 120 and more. One row per
-- ${parties} with an item not yet cleared (in its currency or in local currency), so the lines add
-- up to the accounts (a supplier's credits read positive) less any translation still outstanding;
-- by ${parties}, whose key is read as customerid and name as companyname.
-- Each item is read from its kept row (Open_Item_T) in the parties' order, so the parties are
-- summed in one pass without a sort; an item without an invoice leg is aged from its first leg. An
-- item is under 30 days old when its date is on or after the day 29 days before today, and so on:
-- the four days are worked out once, and the dates compared as the text they are (+ leaves them
-- without the column's numeric affinity, which would try each as a number first).
WITH b AS MATERIALIZED (
  SELECT date(db_today(), '-29 days') AS d30, date(db_today(), '-59 days') AS d60,
         date(db_today(), '-89 days') AS d90, date(db_today(), '-119 days') AS d120),
item (Party_ID, Owed, Day) AS (
  SELECT o.Party_ID, ${Owed}o.Open_Local,
         COALESCE(+o.Inv_Date, (SELECT MIN(l.date_dt) FROM Ledger_T l WHERE l.Party_Kind = o.Party_Kind
                                AND l.Party_ID = o.Party_ID AND l.Inv_No = o.Inv_No AND l.Leg IN ('ITEM', 'SETTLE')))
  FROM Open_Item_T o
  WHERE o.Party_Kind = ${Kind} AND (o.Open_Cur <> 0 OR o.Open_Local <> 0))
SELECT i.Party_ID AS customerid, c.CompanyName AS companyname,
       SUM(CASE WHEN i.Day >= (SELECT d30 FROM b) THEN i.Owed ELSE 0 END) AS "<30dys",
       SUM(CASE WHEN i.Day >= (SELECT d60 FROM b) AND i.Day < (SELECT d30 FROM b) THEN i.Owed ELSE 0 END) AS "30dys-60dys",
       SUM(CASE WHEN i.Day >= (SELECT d90 FROM b) AND i.Day < (SELECT d60 FROM b) THEN i.Owed ELSE 0 END) AS "60dys-90dys",
       SUM(CASE WHEN i.Day >= (SELECT d120 FROM b) AND i.Day < (SELECT d90 FROM b) THEN i.Owed ELSE 0 END) AS "90dys-120dys",
       SUM(CASE WHEN i.Day < (SELECT d120 FROM b) THEN i.Owed ELSE 0 END) AS ">120dys"
FROM item i JOIN ${Parties} c ON c.CustomerID = i.Party_ID
GROUP BY i.Party_ID
ORDER BY i.Party_ID;
