--! procedure store_ar_adjust
--! also store_cust_receipt
--! param Name TEXT
--! param After INTEGER
--! param Items INTEGER
--! result "Inv No" INTEGER, "Payable" CURRENCY, "Allocated" CURRENCY, "Balance" CURRENCY, "Cur Rate" REAL
-- The open invoices of the customer named, by number, that an AR adjustment or a collection may
-- settle: what was invoiced, what is allocated already, what is open, and the average rate the item
-- was booked at.
-- A long list is read a page at a time: the Items invoices after invoice After (without After,
-- from the first; without Items, every one).
-- An item translated on or before today and not reversed yet waits for its reversal.
SELECT l.Inv_No AS "Inv No",
       SUM(CASE WHEN l.Leg = 'ITEM' THEN l.Cur_Amount ELSE 0 END) AS "Payable",
       -SUM(CASE WHEN l.Leg = 'SETTLE' THEN l.Cur_Amount ELSE 0 END) AS "Allocated",
       SUM(l.Cur_Amount) AS "Balance",
       round(CAST(SUM(CASE WHEN l.Leg = 'ITEM' THEN l.Amount_NU ELSE 0 END) AS REAL)
             / NULLIF(SUM(CASE WHEN l.Leg = 'ITEM' THEN l.Cur_Amount ELSE 0 END), 0), 4) AS "Cur Rate"
FROM Customers c
JOIN Ledger_T l ON l.Party_Kind = 'C' AND l.Party_ID = c.CustomerID AND l.Leg IN ('ITEM', 'SETTLE')
WHERE c.CompanyName = :Name
  AND (:After IS NULL OR l.Inv_No > :After)
  AND NOT EXISTS (SELECT 1 FROM Forex_Unrealised_AR_T f
                  WHERE f.creditorid = c.CustomerID AND f.inv_no = l.Inv_No AND f.Reversed_By IS NULL
                    AND f.Trans_Date <= db_today())
GROUP BY l.Inv_No
HAVING SUM(l.Cur_Amount) > 0
ORDER BY l.Inv_No
LIMIT COALESCE(:Items, -1);
