/*
 * Declares the credit note's header and line fields, maps them onto one Document_T row and its
 * Sales_T lines, and adds two reads the window needs: the customer's billed lines, a page at a
 * time, and an invoice's issue date. Writing goes through the inherited writeDocument, which
 * Send_Order calls.
 */
#include "clsSale_CN.h"

namespace orv {

clsSale_CN::clsSale_CN() : PartyDataClass({PartyTable::customers()}) {
    // Sales_T columns come from three places: fromLine reads the line's field, fromSaved reads
    // from the saved Document_T row (customerid and DocID, the key named last, as sm_posting_id),
    // and fixed gives every line doc_type CN.
    declareDocument({{{QStringLiteral("CustomerID"), DataType::Text, 8},
                      {QStringLiteral("EmployeeID"), DataType::BigInt}},
                     {{QStringLiteral("Product_No"), DataType::Text, 20},
                      {QStringLiteral("INV_No"), DataType::Integer},
                      {QStringLiteral("Description"), DataType::Text, 20},
                      {QStringLiteral("Qty_bill"), DataType::Integer},
                      {QStringLiteral("Sell_Price"), DataType::Currency},
                      {QStringLiteral("Qty_cn"), DataType::Integer},
                      {QStringLiteral("Qty_to_cn"), DataType::Integer},
                      {QStringLiteral("Do_no"), DataType::Integer},
                      {QStringLiteral("VAT_code"), DataType::Integer},
                      {QStringLiteral("VAT_rate"), DataType::Currency},
                      {QStringLiteral("Gross"), DataType::Currency},
                      {QStringLiteral("VAT_Total"), DataType::Currency},
                      {QStringLiteral("Nett"), DataType::Currency},
                      {QStringLiteral("date_dt"), DataType::Date},
                      {QStringLiteral("Cur_Type"), DataType::Text, 10},
                      {QStringLiteral("Cur_Rate"), DataType::Currency}}},
                    {QStringLiteral("Document_T"),
                     {fromHeader(QStringLiteral("customerid"), QStringLiteral("CustomerID")),
                      fromHeader(QStringLiteral("EmployeeID"), QStringLiteral("EmployeeID"))},
                     QStringLiteral("Sales_T"),
                     {fromSaved(QStringLiteral("customerid"), QStringLiteral("customerid")),
                      fromLine(QStringLiteral("Pdt_ID_VC"), QStringLiteral("Product_No")),
                      fromLine(QStringLiteral("Descrip_VC"), QStringLiteral("Description")),
                      // The quantity credited goes back off the customer: -3 for 3.
                      scaledLine(QStringLiteral("qty_to_bill"), QStringLiteral("Qty_to_cn"), -1),
                      fromLine(QStringLiteral("unit_price"), QStringLiteral("Sell_Price")),
                      fromLine(QStringLiteral("do_no"), QStringLiteral("Do_no")),
                      fromLine(QStringLiteral("inv_no"), QStringLiteral("INV_No")),
                      fixed(QStringLiteral("doc_type"), Variant(QStringLiteral("CN"))),
                      fromLine(QStringLiteral("date_dt"), QStringLiteral("date_dt")),
                      fromSaved(QStringLiteral("sm_posting_id"), QStringLiteral("DocID")),
                      fromLine(QStringLiteral("Cur_Type"), QStringLiteral("Cur_Type")),
                      fromLine(QStringLiteral("cur_rate"), QStringLiteral("Cur_Rate")),
                      fromLine(QStringLiteral("vat_code"), QStringLiteral("VAT_code")),
                      // The line's fraction as the percentage the table keeps: 0.05 as 5.
                      scaledLine(QStringLiteral("vat_rate"), QStringLiteral("VAT_rate"), 100)},
                     QStringLiteral("DocID")});
}

// A page is asked for by the invoice it follows plus a count. A count of zero or less is sent as a
// null, which by the declaration means every line of every invoice, while 20 is sent as 20.
Recordset clsSale_CN::Get_Customer_Order(const QString& name, const QString& after, int invoices) {
    return read(QStringLiteral("EXEC store_customer_cn3 ?, ?, ?"),
                {Variant(name), Variant(after), invoices > 0 ? Variant(std::int32_t{invoices}) : Variant()});
}

// A sales invoice's date is the OrderDate of the Orders row whose OrderID matches the invoice
// number.
QDate clsSale_CN::Get_Invoice_Date(std::int64_t invNo) {
    return readDate(QStringLiteral("SELECT OrderDate FROM Orders WHERE OrderID = ?"), {Variant(invNo)});
}

} // namespace orv
