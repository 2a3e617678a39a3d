-- The bank line of a collection, payment or bank adjustment: the document's bank and cheque,
-- numbered by its DocID, written after the Document_T row and before the lines, which settle
-- against its bank. It posts nothing itself. A cheque number is taken once in the books, compared
-- and kept without surrounding blanks: a document giving a number already stored by any cash
-- document is refused whole.
CREATE TRIGGER Cash_T_guard BEFORE INSERT ON Cash_T BEGIN
  SELECT CASE
      WHEN NOT EXISTS (SELECT 1 FROM Write_Ctx_T WHERE Post_Seq = 'DOC' AND Post_No = NEW.Doc_No)
      THEN db_fail('Cash_T: bank line without its document')
      WHEN NOT EXISTS (SELECT 1 FROM Bank_T WHERE Bank_Code_VC = NEW.Bank_Code_VC) THEN db_fail('Cash_T: no such bank')
      WHEN COALESCE(trim(NEW.Chq_No_VC, ' ' || char(9, 10, 13)), '') = '' THEN db_fail('Cash_T: cheque number blank')
      WHEN EXISTS (SELECT 1 FROM Cash_T WHERE Chq_No_VC = trim(NEW.Chq_No_VC, ' ' || char(9, 10, 13)))
      THEN db_fail('Cash_T: cheque number used before', trim(NEW.Chq_No_VC, ' ' || char(9, 10, 13))) END;
END;

-- The cheque number is kept without the blanks, tabs or line breaks typed around it, so that
-- " CHQ-77" and "CHQ-77" are one cheque.
CREATE TRIGGER Cash_T_trim AFTER INSERT ON Cash_T
WHEN NEW.Chq_No_VC IS NOT trim(NEW.Chq_No_VC, ' ' || char(9, 10, 13)) BEGIN
  UPDATE Cash_T SET Chq_No_VC = trim(NEW.Chq_No_VC, ' ' || char(9, 10, 13)) WHERE Row_ID = NEW.Row_ID;
END;
