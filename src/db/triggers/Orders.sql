-- The header of a delivery order or sales invoice, numbered by OrderID. A transaction holds one
-- document. The header names its customer and employee, each one of the books, its shipper when
-- it names one, and its order date; a refusal says which is missing or unknown (the columns' own
-- constraints would only say that something is). Like Document_T_ctx it opens the write's context.
CREATE TRIGGER Orders_guard BEFORE INSERT ON Orders BEGIN
  SELECT CASE
      WHEN EXISTS (SELECT 1 FROM Write_Ctx_T) THEN db_fail('Orders: second header in one transaction')
      WHEN NEW.customerid IS NULL THEN db_fail('Orders: customer missing')
      WHEN NOT EXISTS (SELECT 1 FROM Customers WHERE CustomerID = NEW.customerid) THEN db_fail('Orders: customer unknown')
      WHEN NEW.EmployeeID IS NULL THEN db_fail('Orders: employee missing')
      WHEN NOT EXISTS (SELECT 1 FROM Employees WHERE EmployeeID = NEW.EmployeeID) THEN db_fail('Orders: employee unknown')
      WHEN NEW.ShipVia IS NOT NULL AND NOT EXISTS (SELECT 1 FROM Shippers WHERE ShipperID = NEW.ShipVia) THEN db_fail('Orders: shipper unknown')
      WHEN NEW.OrderDate IS NULL THEN db_fail('Orders: date missing') END;
END;

CREATE TRIGGER Orders_ctx AFTER INSERT ON Orders BEGIN
  INSERT INTO Write_Ctx_T VALUES (1, 'ORD', NEW.OrderID, NEW.OrderDate);
  INSERT INTO Touched_Doc_T VALUES ('ORD', NEW.OrderID, '');
END;
