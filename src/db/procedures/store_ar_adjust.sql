--! procedure store_ar_adjust
--!   ${party} = customer
--!   ${Parties} = Customers
--!   ${Kind} = 'C'
--!   ${Lines} = Forex_Unrealised_AR_T
--!   ${Settled} = Allocated
--!   ${Owed} =
--!   ${Paid} = -
--!   ${Open} = >
--! also store_cust_receipt
--! also store_ap_adjust
--!   ${party} = supplier
--!   ${Parties} = Creditors
--!   ${Kind} = 'S'
--!   ${Lines} = Forex_Unrealised_T
--!   ${Settled} = Paid
--!   ${Owed} = -
--!   ${Paid} =
--!   ${Open} = <
--! also store_cred_pymnt
--! param Name TEXT
--! param After INTEGER
--! param Items INTEGER
--! result "Inv No" INTEGER, "Payable" CURRENCY, "${Settled}" CURRENCY, "Balance" CURRENCY, "Cur Rate" REAL
-- The open invoices of the ${party} named, by number, that an adjustment, a collection or a payment
-- may settle: what was invoiced, what is settled already, what is open, and the average rate the
-- item was booked at. The sums are signed so that what is owed reads positive: a supplier's items
-- are credits of its account.
-- A long list is read a page at a time: the Items invoices after invoice After (without After,
-- from the first; without Items, every one).
-- An item translated on or before today and not reversed yet waits for its reversal.
SELECT l.Inv_No AS "Inv No",
       ${Owed}SUM(CASE WHEN l.Leg = 'ITEM' THEN l.Cur_Amount ELSE 0 END) AS "Payable",
       ${Paid}SUM(CASE WHEN l.Leg = 'SETTLE' THEN l.Cur_Amount ELSE 0 END) AS "${Settled}",
       ${Owed}SUM(l.Cur_Amount) AS "Balance",
       round(CAST(SUM(CASE WHEN l.Leg = 'ITEM' THEN l.Amount_NU ELSE 0 END) AS REAL)
             / NULLIF(SUM(CASE WHEN l.Leg = 'ITEM' THEN l.Cur_Amount ELSE 0 END), 0), 4) AS "Cur Rate"
FROM ${Parties} c
JOIN Ledger_T l ON l.Party_Kind = ${Kind} AND l.Party_ID = c.CustomerID AND l.Leg IN ('ITEM', 'SETTLE')
WHERE c.CompanyName = :Name
  AND (:After IS NULL OR l.Inv_No > :After)
  AND NOT EXISTS (SELECT 1 FROM ${Lines} f
                  WHERE f.creditorid = c.CustomerID AND f.inv_no = l.Inv_No AND f.Reversed_By IS NULL
                    AND f.Trans_Date <= db_today())
GROUP BY l.Inv_No
HAVING SUM(l.Cur_Amount) ${Open} 0
ORDER BY l.Inv_No
LIMIT COALESCE(:Items, -1);
