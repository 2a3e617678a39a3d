--! procedure select_ar_delivery_order
--! param order TEXT
--! result ShipName TEXT, ShipAddress TEXT, shipcountry TEXT, do_no INTEGER, orderdate DATE, cur_type TEXT
--! result pdt_id_vc TEXT, pdt_name_vc TEXT, qty_nu INTEGER
-- A delivery order as printed for the customer: the ship-to name, address and country, number,
-- date and the customer's currency on every line, then the goods delivered in the order written.
-- The number is typed as text: blanks around it are dropped, and anything but digits finds nothing.
SELECT o.ShipName, o.ShipAddress, o.ShipCountry AS shipcountry, o.OrderID AS do_no, o.OrderDate AS orderdate,
       c.Cur_Type AS cur_type, t.Pdt_ID_VC AS pdt_id_vc, p.Pdt_Name_VC AS pdt_name_vc, t.qty_nu
FROM Orders o JOIN Customers c ON c.CustomerID = o.customerid
JOIN Temp_Stock_T t ON t.doc_type = 'DO' AND t.Doc_No_VC = o.OrderID
LEFT JOIN Product_T p ON p.Pdt_ID_VC = t.Pdt_ID_VC
WHERE trim(:order) <> '' AND trim(:order) NOT GLOB '*[^0-9]*' AND length(trim(:order)) <= 10
  AND o.OrderID = CAST(trim(:order) AS INTEGER)
ORDER BY t.Row_ID;
