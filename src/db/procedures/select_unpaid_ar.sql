--! procedure select_unpaid_ar
--! result CustomerID INTEGER, CompanyName TEXT, inv_no INTEGER, Credit_Term INTEGER, Cur_Type TEXT
--! result "Unpaid Amount" CURRENCY
-- Every customer's invoice with something left to pay, the amount in the customer's currency; by
-- customer, then invoice.
SELECT i.customerid AS CustomerID, c.CompanyName, i.inv_no, c.Credit_Term, c.Cur_Type, i.Open AS "Unpaid Amount"
FROM v_AR_Item i JOIN Customers c ON c.CustomerID = i.customerid
WHERE i.Open > 0
ORDER BY i.customerid, i.inv_no;
