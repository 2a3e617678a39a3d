-- Reconciliation lines: each hands the books one VAT record, as the window listed it, with the
-- status it is to take (1 matched, 0 unmatched) under the document's number. The line changes the
-- first record (oldest VatID) of the same party, reference, code, type and amount whose status is
-- the other one: it takes the new status, the posting number and the posting date. A
-- reconciliation posts nothing to the ledger.
CREATE TRIGGER VAT_Return_guard BEFORE INSERT ON VAT_Return BEGIN
  -- A refusal names the line (its place in the reconciliation) and the record's reference and party.
  SELECT db_fail('VAT_Return: line without its document',
                 (SELECT count(*) FROM VAT_Return WHERE postingid = NEW.postingid) + 1)
    WHERE NOT EXISTS (SELECT 1 FROM Write_Ctx_T WHERE Post_Seq = 'DOC' AND Post_No = NEW.postingid);
  SELECT db_fail('VAT_Return: no such VAT record of the other status',
                 (SELECT count(*) FROM VAT_Return WHERE postingid = NEW.postingid) + 1,
                 NEW.vat_ref, NEW.customerid)
    WHERE NOT EXISTS (SELECT 1 FROM VAT_Control
                      WHERE customerid = NEW.customerid AND vat_ref = NEW.vat_ref AND vat_code = NEW.vat_code
                        AND vat_type = NEW.vat_type AND Amount = NEW.unit_price
                        AND vat_status = 1 - NEW.vat_status);
END;

CREATE TRIGGER VAT_Return_apply AFTER INSERT ON VAT_Return BEGIN
  INSERT OR IGNORE INTO Touched_Doc_T VALUES ('DOC', NEW.postingid, 'VATR');
  UPDATE VAT_Return SET VatID = (
    SELECT VatID FROM VAT_Control
    WHERE customerid = NEW.customerid AND vat_ref = NEW.vat_ref AND vat_code = NEW.vat_code
      AND vat_type = NEW.vat_type AND Amount = NEW.unit_price AND vat_status = 1 - NEW.vat_status
    ORDER BY VatID LIMIT 1)
  WHERE Row_ID = NEW.Row_ID;
  UPDATE VAT_Control SET vat_status = NEW.vat_status, Recon_Post_No = NEW.postingid, Recon_Date = NEW.vat_date
  WHERE VatID = (SELECT VatID FROM VAT_Return WHERE Row_ID = NEW.Row_ID);
END;
