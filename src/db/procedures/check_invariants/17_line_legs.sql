-- 17. Lines equal their legs, for every kind whose legs follow from the line alone (journals: rule 4;
--     invoices and credit notes: rule 7; stock: rule 9; reversals: rule 11): a settlement's item
--     leg in the party's currency and its counter leg at home, a party journal's item and account
--     legs, a bank adjustment's account and bank legs, a VAT adjustment's control and account legs
--     and a translation's party and gain or loss legs, each summed per account. A bank adjustment
--     line lies on another account than its own bank.
WITH
-- Settlement lines: the party's sign, the amount a off the item, its counter account and leg.
settlement (Src_Table, Row_ID, Sg, Party, Counter_Leg, Counter_GL, a, Rate) AS (
  SELECT 'Sales_T', Row_ID, 1, customerid, CASE upper(doc_type) WHEN 'RC' THEN 'BANK' ELSE 'ACCT' END,
         CASE upper(doc_type) WHEN 'RC' THEN Bank_Code_VC ELSE GL_ID END, -qty_to_bill * unit_price, Pymnt_Rate
  FROM Sales_T WHERE upper(doc_type) IN ('RC', 'AR')
  UNION ALL
  SELECT 'Purchases_T', Row_ID, -1, customerid, CASE upper(doc_type) WHEN 'PY' THEN 'BANK' ELSE 'ACCT' END,
         CASE upper(doc_type) WHEN 'PY' THEN Bank_Code_VC ELSE GL_ID END, -qty_to_bill * unit_price, Pymnt_Rate
  FROM Purchases_T WHERE upper(doc_type) IN ('PY', 'AP')),
-- Party journal lines: the item's sign and the amount A in the party's currency.
party_journal (Src_Table, Row_ID, Sg, Party, GL_ID, A, Rate) AS (
  SELECT 'Sales_Adj_T', Row_ID, 1, customerid, GL_ID, money_round(qty_to_bill * unit_price), cur_rate FROM Sales_Adj_T
  UNION ALL
  SELECT 'Purchases_Adj_T', Row_ID, -1, customerid, GL_ID, money_round(qty_to_bill * unit_price), cur_rate
  FROM Purchases_Adj_T),
translation (Src_Table, Row_ID, Sg, Party, Amount, RG, RL) AS (
  SELECT 'Forex_Unrealised_AR_T', t.Row_ID, 1, t.creditorid, t.Amount, c.UnRG, c.UnRL
  FROM Forex_Unrealised_AR_T t LEFT JOIN Customers c ON c.CustomerID = t.creditorid
  UNION ALL
  SELECT 'Forex_Unrealised_T', t.Row_ID, -1, t.creditorid, t.Amount, c.UnRG, c.UnRL
  FROM Forex_Unrealised_T t LEFT JOIN Creditors c ON c.CustomerID = t.creditorid),
-- What each line's legs should hold per account: at home (Amount) and in the party's currency (Cur).
want (Src_Table, Src_Row, GL_ID, Amount, Cur) AS (
  SELECT Src_Table, Row_ID, Counter_GL, Sg * money_mul(a, Rate), 0 FROM settlement
  UNION ALL SELECT Src_Table, Row_ID, Party, 0, -Sg * a FROM settlement
  UNION ALL SELECT Src_Table, Row_ID, Party, Sg * money_mul(A, Rate), Sg * A FROM party_journal
  UNION ALL SELECT Src_Table, Row_ID, GL_ID, -Sg * money_mul(A, Rate), 0 FROM party_journal
  UNION ALL SELECT 'Cash_Adj_T', Row_ID, GL_ID, Amount_NU, 0 FROM Cash_Adj_T
  UNION ALL SELECT 'Cash_Adj_T', Row_ID, Bank_Code_VC, -Amount_NU, 0 FROM Cash_Adj_T
  UNION ALL SELECT 'Temp_VAT_Control', t.Row_ID, v.VAT_Control, t.unit_price, 0
  FROM Temp_VAT_Control t LEFT JOIN VAT_T v ON v.VAT_Code = t.vat_code
  UNION ALL SELECT 'Temp_VAT_Control', Row_ID, GL_ID, -unit_price, 0 FROM Temp_VAT_Control
  UNION ALL SELECT Src_Table, Row_ID, Party, Sg * COALESCE(Amount, 0), 0 FROM translation
  UNION ALL SELECT Src_Table, Row_ID, CASE WHEN Sg * Amount > 0 THEN RG ELSE RL END, -Sg * COALESCE(Amount, 0), 0
  FROM translation),
-- What the legs hold: a settlement's counter leg at home and its item leg in the currency only.
got (Src_Table, Src_Row, GL_ID, Amount, Cur) AS (
  SELECT l.Src_Table, l.Src_Row, l.GL_ID,
         CASE WHEN l.Src_Table IN ('Sales_T', 'Purchases_T') AND l.Leg NOT IN ('ACCT', 'BANK') THEN 0
              ELSE l.Amount_NU END,
         CASE WHEN l.Src_Table IN ('Sales_T', 'Purchases_T') AND l.Leg <> 'SETTLE' THEN 0
              ELSE COALESCE(l.Cur_Amount, 0) END
  FROM Ledger_T l
  WHERE l.Src_Table IN ('Sales_Adj_T', 'Purchases_Adj_T', 'Cash_Adj_T', 'Temp_VAT_Control', 'Forex_Unrealised_AR_T',
                        'Forex_Unrealised_T')
     OR EXISTS (SELECT 1 FROM settlement s WHERE s.Src_Table = l.Src_Table AND s.Row_ID = l.Src_Row))
SELECT '17 line legs', Src_Table || ' row ' || Src_Row || ' on account ' || COALESCE(GL_ID, 'none') || ': legs '
       || SUM(Got) || ' / ' || SUM(Got_Cur) || ', line ' || SUM(Want) || ' / ' || SUM(Want_Cur)
       || ' (home / party''s currency)'
FROM (SELECT Src_Table, Src_Row, GL_ID, Amount AS Want, Cur AS Want_Cur, 0 AS Got, 0 AS Got_Cur FROM want
      UNION ALL SELECT Src_Table, Src_Row, GL_ID, 0, 0, Amount, Cur FROM got)
GROUP BY Src_Table, Src_Row, GL_ID
HAVING SUM(Got) IS NOT SUM(Want) OR SUM(Got_Cur) IS NOT SUM(Want_Cur)
UNION ALL
SELECT '17 line legs', 'Cash_Adj_T row ' || Row_ID || ' lies on its own bank ' || Bank_Code_VC
FROM Cash_Adj_T WHERE GL_ID = Bank_Code_VC
