-- VAT adjustment lines: each adjusts one VAT record of a code (its party, reference and code) by a
-- signed amount A = unit_price, in whole cents: Dr the code's VAT control account A, Cr the line's
-- account A, at the line's date. The line becomes a new VAT record of type A (adjustment), status 0
-- (unmatched), Amount A, its rate in per cent (the line carries it as a fraction). The lines carry
-- no posting number: they take the document's from the write's context.
CREATE TRIGGER Temp_VAT_Control_guard BEFORE INSERT ON Temp_VAT_Control BEGIN
  -- A refusal names the line (its place in the adjustment) and, where it is about one, the account.
  SELECT db_fail('Temp_VAT_Control: line without its document', 1)
    WHERE NOT EXISTS (SELECT 1 FROM Write_Ctx_T WHERE Post_Seq = 'DOC');
  SELECT db_fail('Temp_VAT_Control: unknown VAT code',
                 (SELECT count(*) + 1 FROM Temp_VAT_Control t, Write_Ctx_T w WHERE t.Post_No = w.Post_No),
                 NEW.vat_code)
    WHERE NOT EXISTS (SELECT 1 FROM VAT_T WHERE VAT_Code = NEW.vat_code);
  SELECT db_fail('Temp_VAT_Control: not an unmatched adjustment',
                 (SELECT count(*) + 1 FROM Temp_VAT_Control t, Write_Ctx_T w WHERE t.Post_No = w.Post_No))
    WHERE NEW.vat_type IS NOT 'A' OR NEW.vat_status IS NOT 0;
  SELECT db_fail('Temp_VAT_Control: quantity not 1',
                 (SELECT count(*) + 1 FROM Temp_VAT_Control t, Write_Ctx_T w WHERE t.Post_No = w.Post_No))
    WHERE NEW.qty_to_bill IS NOT 1;
  -- The record keeps the code's rate of the day (a per cent; the line carries a fraction).
  SELECT db_fail('Temp_VAT_Control: rate differs from the VAT code''s',
                 (SELECT count(*) + 1 FROM Temp_VAT_Control t, Write_Ctx_T w WHERE t.Post_No = w.Post_No),
                 COALESCE(printf('%g', round(100 * NEW.vat_rate, 4)), 'none'), NEW.vat_code,
                 (SELECT printf('%g', VAT_Rate) FROM VAT_T WHERE VAT_Code = NEW.vat_code))
    WHERE round(100 * NEW.vat_rate, 4) IS NOT (SELECT round(VAT_Rate, 4) FROM VAT_T WHERE VAT_Code = NEW.vat_code);
  SELECT db_fail('Temp_VAT_Control: amount 0',
                 (SELECT count(*) + 1 FROM Temp_VAT_Control t, Write_Ctx_T w WHERE t.Post_No = w.Post_No))
    WHERE NEW.unit_price = 0;
  SELECT db_fail('Temp_VAT_Control: amount over the limit of 1,000,000,000,000.00 per line',
                 (SELECT count(*) + 1 FROM Temp_VAT_Control t, Write_Ctx_T w WHERE t.Post_No = w.Post_No))
    WHERE NEW.unit_price > 10000000000000000 OR NEW.unit_price < -10000000000000000;
  SELECT db_fail('Temp_VAT_Control: amount not in whole cents',
                 (SELECT count(*) + 1 FROM Temp_VAT_Control t, Write_Ctx_T w WHERE t.Post_No = w.Post_No))
    WHERE NEW.unit_price % 100 <> 0;
  SELECT db_fail('Temp_VAT_Control: no such VAT record',
                 (SELECT count(*) + 1 FROM Temp_VAT_Control t, Write_Ctx_T w WHERE t.Post_No = w.Post_No),
                 NEW.vat_ref, NEW.customerid)
    WHERE NOT EXISTS (SELECT 1 FROM VAT_Control
                      WHERE customerid = NEW.customerid AND vat_ref = NEW.vat_ref AND vat_code = NEW.vat_code);
  SELECT db_fail('Temp_VAT_Control: unknown or inactive account',
                 (SELECT count(*) + 1 FROM Temp_VAT_Control t, Write_Ctx_T w WHERE t.Post_No = w.Post_No),
                 NEW.GL_ID)
    WHERE NOT EXISTS (SELECT 1 FROM COA_T WHERE GL_ID = NEW.GL_ID AND Status_bt = 1);
  -- Against its own control account a line would post nothing and still add a record.
  SELECT db_fail('Temp_VAT_Control: the code''s own VAT control account',
                 (SELECT count(*) + 1 FROM Temp_VAT_Control t, Write_Ctx_T w WHERE t.Post_No = w.Post_No),
                 NEW.GL_ID)
    WHERE EXISTS (SELECT 1 FROM VAT_T WHERE VAT_Code = NEW.vat_code AND VAT_Control = NEW.GL_ID);
  SELECT db_fail('Temp_VAT_Control: sub-ledger account',
                 (SELECT count(*) + 1 FROM Temp_VAT_Control t, Write_Ctx_T w WHERE t.Post_No = w.Post_No),
                 NEW.GL_ID)
    WHERE EXISTS (SELECT 1 FROM v_Account_Role WHERE GL_ID = NEW.GL_ID AND Role <> 'RE');
END;

CREATE TRIGGER Temp_VAT_Control_post AFTER INSERT ON Temp_VAT_Control BEGIN
  UPDATE Temp_VAT_Control SET Post_No = (SELECT Post_No FROM Write_Ctx_T) WHERE Row_ID = NEW.Row_ID;
  INSERT OR IGNORE INTO Touched_Doc_T SELECT 'DOC', Post_No, 'VATA' FROM Write_Ctx_T;
  -- Dr the code's control account, Cr the line's account: the signed amount either way round.
  INSERT INTO Ledger_T (Post_Seq, Post_No, Doc_Kind, Src_Table, Src_Row, Leg, GL_ID, Amount_NU, date_dt, Descrip_VC)
  SELECT 'DOC', w.Post_No, 'VATA', 'Temp_VAT_Control', NEW.Row_ID, x.Leg,
         CASE x.Leg WHEN 'VAT' THEN v.VAT_Control ELSE NEW.GL_ID END,
         CASE x.Leg WHEN 'VAT' THEN NEW.unit_price ELSE -NEW.unit_price END, NEW.tran_date, NEW.Descrip_VC
  FROM Write_Ctx_T w, VAT_T v, (SELECT 'VAT' AS Leg UNION ALL SELECT 'ACCT') x
  WHERE v.VAT_Code = NEW.vat_code;
  INSERT INTO VAT_Control (customerid, vat_ref, vat_code, vat_rate, vat_type, vat_status, Descrip_VC, Amount,
                           tran_date, Post_Seq, Post_No, Src_Table, Src_Row)
  SELECT NEW.customerid, NEW.vat_ref, NEW.vat_code, round(100 * NEW.vat_rate, 4), 'A', 0, NEW.Descrip_VC,
         NEW.unit_price, NEW.tran_date, 'DOC', w.Post_No, 'Temp_VAT_Control', NEW.Row_ID
  FROM Write_Ctx_T w;
END;
