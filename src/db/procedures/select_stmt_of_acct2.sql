--! procedure select_stmt_of_acct2
--! param custid INTEGER
--! result companyname TEXT, address TEXT, city TEXT, country TEXT, phone TEXT, fax TEXT, customerid INTEGER
--! result credit_term INTEGER, "<30dys" CURRENCY, "30dys-60dys" CURRENCY, "60dys-90dys" CURRENCY
--! result "90dys-120dys" CURRENCY, ">120dys" CURRENCY, cur_type TEXT, date_dt DATE, doc_type TEXT
--! result reference INTEGER, descrip_vc TEXT, Due_date DATE, "Days Overdue" INTEGER, amt CURRENCY
-- One customer's statement: every posting that touched one of its items not yet cleared, one line
-- each (its legs on the item summed, in the customer's currency), with the item's due date and the
-- days it is overdue today; by item, date and posting. Every line repeats the customer's particulars
-- and its ageing in local currency, the same amounts as its line of the AR ageing, so the statement
-- is one group. The customer has no fax number on file: the fax is blank. The postings are summed
-- once, from the open-item index alone, and each item's figures are read across its postings; all
-- legs of a line carry its description, and a line is described by the line of its posting that
-- touched its item.
WITH posts AS (
  SELECT Inv_No, Post_Seq, Post_No, MIN(date_dt) AS date_dt, MAX(Doc_Kind) AS Doc_Kind, SUM(Cur_Amount) AS amt,
         SUM(Amount_NU) AS loc, MIN(CASE WHEN Leg = 'ITEM' THEN date_dt END) AS Item_Date
  FROM Ledger_T WHERE Party_Kind = 'C' AND Party_ID = :custid AND Leg IN ('ITEM', 'SETTLE')
  GROUP BY Inv_No, Post_Seq, Post_No),
lines AS (
  SELECT *, COALESCE(MIN(Item_Date) OVER item, MIN(date_dt) OVER item) AS Inv_Date, SUM(amt) OVER item AS Open,
         SUM(loc) OVER item AS Open_Local
  FROM posts WINDOW item AS (PARTITION BY Inv_No)),
open AS (
  SELECT *, CAST(julianday(db_today()) - julianday(Inv_Date) AS INTEGER) AS age FROM lines
  WHERE Open <> 0 OR Open_Local <> 0),
aged AS (
  SELECT SUM(CASE WHEN age < 30 THEN loc ELSE 0 END) AS b0,
         SUM(CASE WHEN age >= 30 AND age < 60 THEN loc ELSE 0 END) AS b1,
         SUM(CASE WHEN age >= 60 AND age < 90 THEN loc ELSE 0 END) AS b2,
         SUM(CASE WHEN age >= 90 AND age < 120 THEN loc ELSE 0 END) AS b3,
         SUM(CASE WHEN age >= 120 THEN loc ELSE 0 END) AS b4
  FROM open)
SELECT c.CompanyName AS companyname, c.Address AS address, c.City AS city, c.Country AS country,
       c.Phone AS phone, '' AS fax, c.CustomerID AS customerid, c.Credit_Term AS credit_term,
       a.b0 AS "<30dys", a.b1 AS "30dys-60dys", a.b2 AS "60dys-90dys", a.b3 AS "90dys-120dys", a.b4 AS ">120dys",
       c.Cur_Type AS cur_type, n.date_dt,
       CASE n.Doc_Kind WHEN 'SI' THEN 'INV' WHEN 'SCN' THEN 'CN' WHEN 'SJE' THEN 'JE' WHEN 'ARA' THEN 'ADJ'
                       ELSE n.Doc_Kind END AS doc_type,
       n.Inv_No AS reference,
       -- A posting over several items (a collection of two invoices) describes each line apart:
       -- the line is the one whose leg touched this item.
       (SELECT f.Descrip_VC FROM Ledger_T f WHERE f.Post_Seq = n.Post_Seq AND f.Post_No = n.Post_No
          AND f.Party_Kind = 'C' AND f.Party_ID = :custid AND f.Inv_No = n.Inv_No AND f.Leg IN ('ITEM', 'SETTLE')
        ORDER BY f.Src_Row LIMIT 1) AS descrip_vc,
       date(n.Inv_Date, '+' || COALESCE(c.Credit_Term, 0) || ' days') AS Due_date,
       MAX(0, CAST(julianday(db_today()) - julianday(date(n.Inv_Date, '+' || COALESCE(c.Credit_Term, 0) || ' days')) AS INTEGER)) AS "Days Overdue",
       n.amt
FROM open n CROSS JOIN aged a JOIN Customers c ON c.CustomerID = :custid
ORDER BY n.Inv_No, n.date_dt, n.Post_Seq, n.Post_No;
