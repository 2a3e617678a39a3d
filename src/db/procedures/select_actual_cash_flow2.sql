--! procedure select_actual_cash_flow2
--! param year INTEGER
--! result "Acct Code" INTEGER, "Co. Name" TEXT, "inv_no" INTEGER
--! result "P1" CURRENCY, "P2" CURRENCY, "P3" CURRENCY, "P4" CURRENCY, "P5" CURRENCY, "P6" CURRENCY, "P7" CURRENCY, "P8" CURRENCY, "P9" CURRENCY, "P10" CURRENCY, "P11" CURRENCY, "P12" CURRENCY
--! result "Total" CURRENCY
-- The money that went into (+) and out of (-) the banks in one year, month by month (P1 is
-- January): every posting on a bank's account in the year. Collections and payments are summed by
-- party and invoice; bank adjustments by the account on the other side of the bank's posting and
-- their posting number: the account of the line, or for a transfer to another bank, the posting on
-- that bank under the adjustment's own bank. Ordered by code, then invoice or posting number.
SELECT code AS "Acct Code",
       CASE kind WHEN 'C' THEN (SELECT CompanyName FROM Customers WHERE CustomerID = code)
                 WHEN 'S' THEN (SELECT CompanyName FROM Creditors WHERE CustomerID = code)
                 ELSE (SELECT GL_Name_VC FROM COA_T WHERE GL_ID = code) END AS "Co. Name",
       inv AS "inv_no",
       SUM(CASE m WHEN 1 THEN v ELSE 0 END) AS "P1",
       SUM(CASE m WHEN 2 THEN v ELSE 0 END) AS "P2",
       SUM(CASE m WHEN 3 THEN v ELSE 0 END) AS "P3",
       SUM(CASE m WHEN 4 THEN v ELSE 0 END) AS "P4",
       SUM(CASE m WHEN 5 THEN v ELSE 0 END) AS "P5",
       SUM(CASE m WHEN 6 THEN v ELSE 0 END) AS "P6",
       SUM(CASE m WHEN 7 THEN v ELSE 0 END) AS "P7",
       SUM(CASE m WHEN 8 THEN v ELSE 0 END) AS "P8",
       SUM(CASE m WHEN 9 THEN v ELSE 0 END) AS "P9",
       SUM(CASE m WHEN 10 THEN v ELSE 0 END) AS "P10",
       SUM(CASE m WHEN 11 THEN v ELSE 0 END) AS "P11",
       SUM(CASE m WHEN 12 THEN v ELSE 0 END) AS "P12",
       SUM(v) AS "Total"
FROM (SELECT CASE WHEN l.Src_Table = 'Cash_Adj_T' THEN 'B' ELSE l.Party_Kind END AS kind,
             CASE WHEN l.Src_Table <> 'Cash_Adj_T' THEN l.Party_ID
                  ELSE (SELECT CASE WHEN a.GL_ID = l.GL_ID THEN a.Bank_Code_VC ELSE a.GL_ID END
                        FROM Cash_Adj_T a WHERE a.Row_ID = l.Src_Row) END AS code,
             CASE WHEN l.Src_Table = 'Cash_Adj_T' THEN l.Post_No ELSE l.Inv_No END AS inv,
             l.Period_TI AS m, l.Amount_NU AS v
      FROM Bank_T b CROSS JOIN Ledger_T l ON l.GL_ID = b.Bank_Code_VC AND l.Year_SI = :year)
GROUP BY code, inv, kind
ORDER BY code, inv, kind;
