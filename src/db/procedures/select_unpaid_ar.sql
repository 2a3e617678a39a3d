--! procedure select_unpaid_ar
--! result CustomerID INTEGER, CompanyName TEXT, inv_no INTEGER, Credit_Term INTEGER, Cur_Type TEXT
--! result "Unpaid Amount" CURRENCY
-- Every customer's invoice with something left to pay, the amount in the customer's currency; by
-- customer, then invoice. The items are summed as v_AR_Item sums them (its Open), from the open-item
-- index alone and in its order, so nothing is read from the ledger's rows nor sorted.
SELECT l.Party_ID AS CustomerID, c.CompanyName, l.Inv_No AS inv_no, c.Credit_Term, c.Cur_Type,
       SUM(l.Cur_Amount) AS "Unpaid Amount"
FROM Ledger_T l INDEXED BY Ledger_Item JOIN Customers c ON c.CustomerID = l.Party_ID
WHERE l.Party_Kind = 'C' AND l.Leg IN ('ITEM', 'SETTLE')
GROUP BY l.Party_ID, l.Inv_No
HAVING SUM(l.Cur_Amount) > 0
ORDER BY l.Party_ID, l.Inv_No;
