--! procedure select_unpaid_ar
--! result CustomerID INTEGER, CompanyName TEXT, inv_no INTEGER, Credit_Term INTEGER, Cur_Type TEXT
--! result "Unpaid Amount" CURRENCY
-- Every customer's invoice with something left to pay, the amount in the customer's currency; by
-- customer, then invoice. Each item's open amount is read from its kept row (Open_Item_T), in key
-- order, so nothing is summed nor sorted.
SELECT o.Party_ID AS CustomerID, c.CompanyName, o.Inv_No AS inv_no, c.Credit_Term, c.Cur_Type,
       o.Open_Cur AS "Unpaid Amount"
FROM Open_Item_T o JOIN Customers c ON c.CustomerID = o.Party_ID
WHERE o.Party_Kind = 'C' AND o.Open_Cur > 0
ORDER BY o.Party_ID, o.Inv_No;
