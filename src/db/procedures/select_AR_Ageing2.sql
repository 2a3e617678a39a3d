--! procedure select_AR_Ageing2
--! result customerid INTEGER, companyname TEXT, "<30dys" CURRENCY, "30dys-60dys" CURRENCY
--! result "60dys-90dys" CURRENCY, "90dys-120dys" CURRENCY, ">120dys" CURRENCY
-- What each customer owes, in local currency, by the age of its items: days from the item's
-- invoice date to today, under 30, 30 to 59, 60 to 89, 90 to 119, 120 and more. One row per
-- customer with an item not yet cleared (in its currency or in local currency), so the lines add
-- up to the customers' accounts less any translation still outstanding; by customer.
SELECT a.customerid, c.CompanyName AS companyname, a."<30dys", a."30dys-60dys", a."60dys-90dys",
       a."90dys-120dys", a.">120dys"
FROM (SELECT customerid, SUM(CASE WHEN age < 30 THEN Open_Local ELSE 0 END) AS "<30dys",
             SUM(CASE WHEN age >= 30 AND age < 60 THEN Open_Local ELSE 0 END) AS "30dys-60dys",
             SUM(CASE WHEN age >= 60 AND age < 90 THEN Open_Local ELSE 0 END) AS "60dys-90dys",
             SUM(CASE WHEN age >= 90 AND age < 120 THEN Open_Local ELSE 0 END) AS "90dys-120dys",
             SUM(CASE WHEN age >= 120 THEN Open_Local ELSE 0 END) AS ">120dys"
      FROM (SELECT Party_ID AS customerid, SUM(Amount_NU) AS Open_Local,
                   CAST(julianday(db_today()) - julianday(COALESCE(MIN(CASE WHEN Leg = 'ITEM' THEN date_dt END), MIN(date_dt))) AS INTEGER) AS age
            FROM Ledger_T WHERE Party_Kind = 'C' AND Leg IN ('ITEM', 'SETTLE')
            GROUP BY Party_ID, Inv_No
            HAVING SUM(Cur_Amount) <> 0 OR SUM(Amount_NU) <> 0)
      GROUP BY customerid) a
JOIN Customers c ON c.CustomerID = a.customerid
ORDER BY a.customerid;
