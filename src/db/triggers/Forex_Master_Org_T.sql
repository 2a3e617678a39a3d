-- Closing-rate lines: each records the rate of a currency for a period of a year, local units per
-- unit of currency, under the posting number of its document (posting_no). The rate on record for
-- that year, period and currency (Forex_Master_T) becomes this one: added, or replaced when the
-- books hold one already. A rate belongs to its currency; the country names where it was entered,
-- and a country whose currency is recorded takes rates of that currency only. Nothing is posted.
CREATE TRIGGER Forex_Master_Org_T_guard BEFORE INSERT ON Forex_Master_Org_T BEGIN
  -- A refusal names the line (its place in the document) and what it is about.
  SELECT CASE
    WHEN w.Post_No IS NULL
    THEN db_fail('Forex_Master_Org_T: line without its document',
                 (SELECT count(*) + 1 FROM Forex_Master_Org_T WHERE posting_no = NEW.posting_no))
    WHEN NEW.Year_TI IS NULL OR NEW.Year_TI NOT BETWEEN 1900 AND 2999
    THEN db_fail('Forex_Master_Org_T: year outside 1900 to 2999',
                 (SELECT count(*) + 1 FROM Forex_Master_Org_T WHERE posting_no = NEW.posting_no), NEW.Year_TI)
    WHEN NEW.Period_SI IS NULL OR NEW.Period_SI NOT BETWEEN 1 AND 12
    THEN db_fail('Forex_Master_Org_T: period outside 1 to 12',
                 (SELECT count(*) + 1 FROM Forex_Master_Org_T WHERE posting_no = NEW.posting_no), NEW.Period_SI)
    WHEN NEW.Clsg_Rate IS NULL OR NEW.Clsg_Rate <= 0
    THEN db_fail('Forex_Master_Org_T: closing rate missing or not above 0',
                 (SELECT count(*) + 1 FROM Forex_Master_Org_T WHERE posting_no = NEW.posting_no))
    WHEN c.Row_ID IS NULL
    THEN db_fail('Forex_Master_Org_T: unknown country',
                 (SELECT count(*) + 1 FROM Forex_Master_Org_T WHERE posting_no = NEW.posting_no), NEW.Country)
    WHEN c.Cur_Type IS NOT NULL AND c.Cur_Type <> NEW.Cur_Type
    THEN db_fail('Forex_Master_Org_T: another currency than the country''s',
                 (SELECT count(*) + 1 FROM Forex_Master_Org_T WHERE posting_no = NEW.posting_no), NEW.Cur_Type,
                 NEW.Country, c.Cur_Type)
    WHEN EXISTS (SELECT 1 FROM Forex_Master_Org_T WHERE posting_no = NEW.posting_no AND Year_TI = NEW.Year_TI
                   AND Period_SI = NEW.Period_SI AND Cur_Type = NEW.Cur_Type)
    THEN db_fail('Forex_Master_Org_T: the same rate twice in one document',
                 (SELECT count(*) + 1 FROM Forex_Master_Org_T WHERE posting_no = NEW.posting_no), NEW.Cur_Type,
                 NEW.Period_SI, NEW.Year_TI) END
  FROM (SELECT 1) LEFT JOIN Write_Ctx_T w ON w.Post_Seq = 'DOC' AND w.Post_No = NEW.posting_no
  LEFT JOIN Country_T c ON c.Country = NEW.Country;
END;

CREATE TRIGGER Forex_Master_Org_T_post AFTER INSERT ON Forex_Master_Org_T BEGIN
  INSERT OR IGNORE INTO Touched_Doc_T VALUES ('DOC', NEW.posting_no, 'RATE');
  INSERT INTO Forex_Master_T (Year_TI, Period_SI, Country, Cur_Type, Clsg_Rate, date_dt, posting_no)
  VALUES (NEW.Year_TI, NEW.Period_SI, NEW.Country, NEW.Cur_Type, NEW.Clsg_Rate, NEW.date_dt, NEW.posting_no)
  ON CONFLICT (Year_TI, Period_SI, Cur_Type) DO UPDATE
  SET Country = excluded.Country, Clsg_Rate = excluded.Clsg_Rate, date_dt = excluded.date_dt,
      posting_no = excluded.posting_no;
END;
