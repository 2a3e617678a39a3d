--! procedure select_paid_ar
--! result "Pymnt Date" DATE, CustomerID INTEGER, "Customer Name" TEXT, "Inv No" INTEGER, Chq_No_VC TEXT
--! result "Credit Term" INTEGER, Cur_Type TEXT, "Paid Amount" CURRENCY
-- What has been taken off customers' invoices: one row per line of a customer collection (with the
-- cheque it came in) or of an AR adjustment (no cheque), its date, customer, invoice, the
-- customer's credit term and currency, and the amount in that currency; by date, then as posted.
-- The open-item index's own condition (ITEM or SETTLE) is stated so that SQLite reads the
-- customers' legs from it rather than the whole ledger.
SELECT l.date_dt AS "Pymnt Date", l.Party_ID AS CustomerID, c.CompanyName AS "Customer Name",
       l.Inv_No AS "Inv No", k.Chq_No_VC, c.Credit_Term AS "Credit Term", c.Cur_Type, -l.Cur_Amount AS "Paid Amount"
FROM Ledger_T l JOIN Customers c ON c.CustomerID = l.Party_ID
LEFT JOIN Cash_T k ON l.Doc_Kind = 'RC' AND k.Doc_No = l.Post_No
WHERE l.Party_Kind = 'C' AND l.Leg IN ('ITEM', 'SETTLE') AND l.Leg = 'SETTLE' AND l.Doc_Kind IN ('RC', 'ARA')
ORDER BY l.date_dt, l.Post_Seq, l.Post_No, l.Src_Row;
