-- Bank adjustment lines. A bank adjustment is one Document_T row, its bank line in Cash_T (the bank,
-- the cheque and the category CH) and one line per account journalled against the bank: a signed
-- amount A, debit the line's account A and credit the bank A, at the line's date (a negative A
-- credits the account and debits the bank). Every line copies the document's number, date, bank
-- and cheque. A line may name another bank (a transfer between banks), never the document's own
-- bank nor an account that belongs to a customer, supplier, VAT code or product. The lines need
-- not balance: the bank takes what they add up to. A line of 0 is kept and posts no leg.
CREATE TRIGGER Cash_Adj_T_guard BEFORE INSERT ON Cash_Adj_T BEGIN
  -- A refusal names the line (its place in the adjustment) and, where it is about one, the account.
  SELECT db_fail('Cash_Adj_T: line without its document',
                 (SELECT count(*) + 1 FROM Cash_Adj_T WHERE Doc_No_VC = NEW.Doc_No_VC))
    WHERE NOT EXISTS (SELECT 1 FROM Write_Ctx_T WHERE Post_Seq = 'DOC' AND Post_No = NEW.Doc_No_VC);
  SELECT db_fail('Cash_Adj_T: date differs from the document''s',
                 (SELECT count(*) + 1 FROM Cash_Adj_T WHERE Doc_No_VC = NEW.Doc_No_VC))
    WHERE NOT EXISTS (SELECT 1 FROM Document_T WHERE DocID = NEW.Doc_No_VC AND date_dt IS NEW.date_dt);
  SELECT db_fail('Cash_Adj_T: bank or cheque differs from the document''s bank line',
                 (SELECT count(*) + 1 FROM Cash_Adj_T WHERE Doc_No_VC = NEW.Doc_No_VC))
    WHERE NOT EXISTS (SELECT 1 FROM Cash_T WHERE Doc_No = NEW.Doc_No_VC AND Bank_Code_VC = NEW.Bank_Code_VC
                        AND Chq_No_VC IS trim(NEW.Chq_No_VC, ' ' || char(9, 10, 13)) AND Cash_Category_VC = 'CH');
  SELECT db_fail('Cash_Adj_T: unknown or inactive account',
                 (SELECT count(*) + 1 FROM Cash_Adj_T WHERE Doc_No_VC = NEW.Doc_No_VC), NEW.GL_ID)
    WHERE NOT EXISTS (SELECT 1 FROM COA_T WHERE GL_ID = NEW.GL_ID AND Status_bt = 1);
  -- Against its own bank a line would move nothing and still show in the bank's movement.
  SELECT db_fail('Cash_Adj_T: the document''s own bank',
                 (SELECT count(*) + 1 FROM Cash_Adj_T WHERE Doc_No_VC = NEW.Doc_No_VC), NEW.GL_ID)
    WHERE NEW.GL_ID = NEW.Bank_Code_VC;
  SELECT db_fail('Cash_Adj_T: sub-ledger account',
                 (SELECT count(*) + 1 FROM Cash_Adj_T WHERE Doc_No_VC = NEW.Doc_No_VC), NEW.GL_ID)
    WHERE EXISTS (SELECT 1 FROM v_Account_Role WHERE GL_ID = NEW.GL_ID AND Role NOT IN ('RE', 'BANK'));
  SELECT db_fail('Cash_Adj_T: amount over the limit of 1,000,000,000,000.00 per line',
                 (SELECT count(*) + 1 FROM Cash_Adj_T WHERE Doc_No_VC = NEW.Doc_No_VC))
    WHERE NEW.Amount_NU > 10000000000000000 OR NEW.Amount_NU < -10000000000000000;
  SELECT db_fail('Cash_Adj_T: amount not in whole cents',
                 (SELECT count(*) + 1 FROM Cash_Adj_T WHERE Doc_No_VC = NEW.Doc_No_VC))
    WHERE NEW.Amount_NU % 100 <> 0;
END;

CREATE TRIGGER Cash_Adj_T_post AFTER INSERT ON Cash_Adj_T BEGIN
  INSERT OR IGNORE INTO Touched_Doc_T VALUES ('DOC', NEW.Doc_No_VC, 'BNK');
  -- The line's copy of the cheque is kept as the bank line keeps it, without surrounding blanks.
  UPDATE Cash_Adj_T SET Chq_No_VC = trim(NEW.Chq_No_VC, ' ' || char(9, 10, 13))
  WHERE Row_ID = NEW.Row_ID AND NEW.Chq_No_VC IS NOT trim(NEW.Chq_No_VC, ' ' || char(9, 10, 13));
  -- Dr the line's account A, Cr the bank A; another bank named on the line takes a bank leg too.
  INSERT INTO Ledger_T (Post_Seq, Post_No, Doc_Kind, Src_Table, Src_Row, Leg, GL_ID, Amount_NU, date_dt, Descrip_VC)
  SELECT 'DOC', NEW.Doc_No_VC, 'BNK', 'Cash_Adj_T', NEW.Row_ID, x.Leg, x.GL_ID, x.Amount, NEW.date_dt, NEW.Descrip_VC
  FROM (SELECT CASE WHEN EXISTS (SELECT 1 FROM Bank_T WHERE Bank_Code_VC = NEW.GL_ID) THEN 'BANK'
                    WHEN EXISTS (SELECT 1 FROM GL_Designated_T WHERE Role_VC = 'RE' AND GL_ID = NEW.GL_ID) THEN 'RE'
                    ELSE 'ACCT' END AS Leg, NEW.GL_ID AS GL_ID, NEW.Amount_NU AS Amount
        UNION ALL SELECT 'BANK', NEW.Bank_Code_VC, -NEW.Amount_NU) x
  WHERE NEW.Amount_NU <> 0;
END;
