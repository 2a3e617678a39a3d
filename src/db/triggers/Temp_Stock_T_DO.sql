-- Delivery lines of the stock movements. A delivery line (DO, numbered by its order's OrderID)
-- takes stock out to a customer at cost (FIFO by layer, AVEG at the average): c is debited to the
-- item's shipped-not-billed account and credited to its stock account, and the line stays open for
-- the sales invoice (Open_Qty, Open_Value, Clear_GL).
CREATE TRIGGER Temp_Stock_T_guard_DO BEFORE INSERT ON Temp_Stock_T WHEN upper(NEW.doc_type) = 'DO' BEGIN
  -- A refusal names the line (its place in the order) first. The rules are read in order, the
  -- order looked up once for all of them.
  SELECT CASE
      WHEN w.Post_No IS NULL OR NEW.Order_No IS NOT NEW.Doc_No_VC
      THEN db_fail('Temp_Stock_T: delivery line without its order', (SELECT count(*) FROM Temp_Stock_T WHERE doc_type = 'DO' AND Doc_No_VC = NEW.Doc_No_VC) + 1)
      WHEN o.customerid IS NOT NEW.customerid
      THEN db_fail('Temp_Stock_T: customer differs from the order''s', (SELECT count(*) FROM Temp_Stock_T WHERE doc_type = 'DO' AND Doc_No_VC = NEW.Doc_No_VC) + 1)
      WHEN NOT EXISTS (SELECT 1 FROM Product_T WHERE Pdt_ID_VC = NEW.Pdt_ID_VC)
      THEN db_fail('Temp_Stock_T: unknown item', (SELECT count(*) FROM Temp_Stock_T WHERE doc_type = 'DO' AND Doc_No_VC = NEW.Doc_No_VC) + 1)
      WHEN NEW.vat_code IS NOT NULL AND NOT EXISTS (SELECT 1 FROM VAT_T WHERE VAT_Code = NEW.vat_code)
      THEN db_fail('Temp_Stock_T: unknown VAT code', (SELECT count(*) FROM Temp_Stock_T WHERE doc_type = 'DO' AND Doc_No_VC = NEW.Doc_No_VC) + 1)
      -- The line keeps its item's VAT code at the code's rate (as a fraction, to four places, as the
      -- stock list offers it): its invoice bills at them.
      WHEN NEW.vat_code IS NULL
      THEN db_fail('Temp_Stock_T: delivery without its VAT code', (SELECT count(*) FROM Temp_Stock_T WHERE doc_type = 'DO' AND Doc_No_VC = NEW.Doc_No_VC) + 1, NEW.Pdt_ID_VC)
      WHEN NEW.vat_code IS NOT (SELECT vat_code FROM Product_T WHERE Pdt_ID_VC = NEW.Pdt_ID_VC)
      THEN db_fail('Temp_Stock_T: VAT code differs from the item''s', (SELECT count(*) FROM Temp_Stock_T WHERE doc_type = 'DO' AND Doc_No_VC = NEW.Doc_No_VC) + 1, NEW.Pdt_ID_VC)
      WHEN NOT COALESCE(round(NEW.vat_rate, 4) = (SELECT round(VAT_Rate / 100.0, 4) FROM VAT_T WHERE VAT_Code = NEW.vat_code), 0)
      THEN db_fail('Temp_Stock_T: VAT rate differs from the code''s', (SELECT count(*) FROM Temp_Stock_T WHERE doc_type = 'DO' AND Doc_No_VC = NEW.Doc_No_VC) + 1, NEW.Pdt_ID_VC)
      WHEN NEW.qty_nu <= 0
      THEN db_fail('Temp_Stock_T: quantity not above 0', (SELECT count(*) FROM Temp_Stock_T WHERE doc_type = 'DO' AND Doc_No_VC = NEW.Doc_No_VC) + 1)
      WHEN NEW.Sell_Price IS NULL OR NEW.Sell_Price < 0
      THEN db_fail('Temp_Stock_T: selling price missing or negative', (SELECT count(*) FROM Temp_Stock_T WHERE doc_type = 'DO' AND Doc_No_VC = NEW.Doc_No_VC) + 1, NEW.Pdt_ID_VC)
      -- One unit with its VAT must fit on one invoice line (at most 1,000,000,000,000.00).
      WHEN CASE WHEN NEW.Sell_Price > 10000000000000000 THEN 1
                ELSE money_round(NEW.Sell_Price) + money_pct(money_round(NEW.Sell_Price), 100 * NEW.vat_rate)
                     > 10000000000000000 END
      THEN db_fail('Temp_Stock_T: selling price beyond an invoice line', (SELECT count(*) FROM Temp_Stock_T WHERE doc_type = 'DO' AND Doc_No_VC = NEW.Doc_No_VC) + 1, NEW.Pdt_ID_VC)
      WHEN NEW.qty_nu > COALESCE((SELECT Qty_On_Hand FROM Stock_Item_T WHERE Pdt_ID_VC = NEW.Pdt_ID_VC), 0)
      THEN db_fail('Temp_Stock_T: delivery exceeds stock on hand', (SELECT count(*) FROM Temp_Stock_T WHERE doc_type = 'DO' AND Doc_No_VC = NEW.Doc_No_VC) + 1, NEW.Pdt_ID_VC) END
  FROM (SELECT 1) LEFT JOIN Write_Ctx_T w ON w.Post_Seq = 'ORD' AND w.Post_No = NEW.Doc_No_VC
  LEFT JOIN Orders o ON o.OrderID = w.Post_No;
  -- @use Stock_Lines_One_Year
  --   ${Kind} = DO
END;

CREATE TRIGGER Temp_Stock_T_post_DO AFTER INSERT ON Temp_Stock_T WHEN upper(NEW.doc_type) = 'DO' BEGIN
  INSERT OR IGNORE INTO Touched_Doc_T VALUES ('ORD', NEW.Doc_No_VC, 'DO');
  INSERT INTO Stock_Issue_V (Pdt_ID_VC, Qty, LayerID, date_dt, Doc_Type, Post_Seq, Post_No, Src_Table, Src_Row,
                             Descrip_VC, Line_No, Cost_Method)
  VALUES (NEW.Pdt_ID_VC, NEW.qty_nu, NULL, NEW.date_dt, 'DO', 'ORD', NEW.Doc_No_VC, 'Temp_Stock_T', NEW.Row_ID,
          NEW.Descrip_VC,
          (SELECT count(*) FROM Temp_Stock_T WHERE doc_type = 'DO' AND Doc_No_VC = NEW.Doc_No_VC
             AND Row_ID <= NEW.Row_ID),
          (SELECT a.cost_method_VC FROM Product_T p
           JOIN Product_AccountSet_T a ON a.Pdt_Acctset_VC = p.Pdt_Acctset_VC WHERE p.Pdt_ID_VC = NEW.Pdt_ID_VC));
  -- The issue cost, open until the sales invoice bills the line.
  -- (A plain update by the line's key: an update from a derived table would need a work table.)
  UPDATE Temp_Stock_T
  SET (Line_Value, Open_Value) = (SELECT -COALESCE(SUM(Value), 0), -COALESCE(SUM(Value), 0) FROM Stock_Move_T
                                  WHERE Src_Table = 'Temp_Stock_T' AND Src_Row = NEW.Row_ID),
      Open_Qty = NEW.qty_nu,
      Clear_GL = (SELECT a.shipment_IN FROM Product_T p
                  JOIN Product_AccountSet_T a ON a.Pdt_Acctset_VC = p.Pdt_Acctset_VC
                  WHERE p.Pdt_ID_VC = NEW.Pdt_ID_VC)
  WHERE Row_ID = NEW.Row_ID;
  INSERT INTO Ledger_T (Post_Seq, Post_No, Doc_Kind, Src_Table, Src_Row, Leg, GL_ID, Amount_NU, date_dt, Descrip_VC)
  SELECT 'ORD', NEW.Doc_No_VC, 'DO', 'Temp_Stock_T', NEW.Row_ID, g.Leg, g.GL_ID, g.Amount, NEW.date_dt,
         NEW.Descrip_VC
  FROM (SELECT 'SHIP' AS Leg, t.Clear_GL AS GL_ID, t.Line_Value AS Amount FROM Temp_Stock_T t
        WHERE t.Row_ID = NEW.Row_ID
        UNION ALL
        SELECT 'STOCK', a.Stock_IN, -t.Line_Value
        FROM Temp_Stock_T t JOIN Product_T p ON p.Pdt_ID_VC = t.Pdt_ID_VC
        JOIN Product_AccountSet_T a ON a.Pdt_Acctset_VC = p.Pdt_Acctset_VC WHERE t.Row_ID = NEW.Row_ID) g
  WHERE g.Amount <> 0;
END;
