/*
 * Maps the purchase credit note onto Document_T and Purchases_T and reads what the credit-note
 * window needs: the supplier's creditable lines, page by page, and the date of the invoice a line
 * credits. The constructor fixes the layout that Send_Order writes by; the two readers are
 * parameterised queries.
 */
#include "clsPurCN.h"

namespace orv {

clsPurCN::clsPurCN() : PartyDataClass({PartyTable::suppliers()}) {
    // The header's inv_number is the supplier's credit note number: it goes to Document_T.inv_no
    // and, as cn_no, onto every line, while each line's own inv_no names the invoice it credits.
    // doc_type is fixed to CN and sm_posting_id takes the saved DocID, tying the lines to their
    // journal number; the date comes from the header, not the line.
    declareDocument({{{QStringLiteral("CustomerID"), DataType::Text, 8},
                      {QStringLiteral("EmployeeID"), DataType::BigInt},
                      {QStringLiteral("inv_number"), DataType::Integer},
                      {QStringLiteral("date_dt"), DataType::Date}},
                     {{QStringLiteral("ProductID"), DataType::Text, 20},
                      {QStringLiteral("inv_no"), DataType::Integer},
                      {QStringLiteral("Description"), DataType::Text, 20},
                      {QStringLiteral("Qty_Bill"), DataType::Integer},
                      {QStringLiteral("Buying_Price"), DataType::Currency},
                      {QStringLiteral("Qty_CN"), DataType::Integer},
                      {QStringLiteral("Qty_to_CN"), DataType::Integer},
                      {QStringLiteral("GRN_No"), DataType::Integer},
                      {QStringLiteral("VAT_code"), DataType::Integer},
                      {QStringLiteral("VAT_rate"), DataType::Currency},
                      {QStringLiteral("Gross"), DataType::Currency},
                      {QStringLiteral("VAT_Total"), DataType::Currency},
                      {QStringLiteral("Nett"), DataType::Currency},
                      {QStringLiteral("Cur_Type"), DataType::Text, 10},
                      {QStringLiteral("Cur_Rate"), DataType::Currency}}},
                    {QStringLiteral("Document_T"),
                     {fromHeader(QStringLiteral("customerid"), QStringLiteral("CustomerID")),
                      fromHeader(QStringLiteral("EmployeeID"), QStringLiteral("EmployeeID")),
                      fromHeader(QStringLiteral("inv_no"), QStringLiteral("inv_number"))},
                     QStringLiteral("Purchases_T"),
                     {fromSaved(QStringLiteral("customerid"), QStringLiteral("customerid")),
                      fromLine(QStringLiteral("Pdt_ID_VC"), QStringLiteral("ProductID")),
                      fromLine(QStringLiteral("Descrip_VC"), QStringLiteral("Description")),
                      // The quantity credited goes back to the supplier: -2 for 2.
                      scaledLine(QStringLiteral("qty_to_bill"), QStringLiteral("Qty_to_CN"), -1),
                      fromLine(QStringLiteral("unit_price"), QStringLiteral("Buying_Price")),
                      fromLine(QStringLiteral("do_no"), QStringLiteral("GRN_No")),
                      fromLine(QStringLiteral("inv_no"), QStringLiteral("inv_no")),
                      fixed(QStringLiteral("doc_type"), Variant(QStringLiteral("CN"))),
                      fromHeader(QStringLiteral("date_dt"), QStringLiteral("date_dt")),
                      fromHeader(QStringLiteral("cn_no"), QStringLiteral("inv_number")),
                      fromSaved(QStringLiteral("sm_posting_id"), QStringLiteral("DocID")),
                      fromLine(QStringLiteral("Cur_Type"), QStringLiteral("Cur_Type")),
                      fromLine(QStringLiteral("cur_rate"), QStringLiteral("Cur_Rate")),
                      fromLine(QStringLiteral("vat_code"), QStringLiteral("VAT_code")),
                      // The line's fraction as the percentage the table keeps: 0.1 as 10.
                      scaledLine(QStringLiteral("vat_rate"), QStringLiteral("VAT_rate"), 100)},
                     QStringLiteral("DocID")});
}

Recordset clsPurCN::Get_Customer_Order(const QString& name, const QString& after, int invoices) {
    // A count of zero or less passes a null third parameter, which asks for every line of every
    // invoice; for example invoices 20 after "1005" asks for the lines of the next twenty invoices
    // after that one.
    return read(QStringLiteral("EXEC store_creditor_cn ?, ?, ?"),
                {Variant(name), Variant(after), invoices > 0 ? Variant(std::int32_t{invoices}) : Variant()});
}

// Invoice lines are stored with doc_type GRN, as the purchase invoice writes them, so that is the
// kind matched, and the supplier is found by its company name in Creditors. The invoice number is
// bound first because its placeholder sits in the join, before the name's in WHERE. No matching
// line gives no date.
QDate clsPurCN::Get_Invoice_Date(const QString& supplier, std::int64_t invNo) {
    // Every line of an invoice carries the invoice's date.
    return readDate(
        QStringLiteral("SELECT p.date_dt FROM Creditors c JOIN Purchases_T p ON p.customerid = "
                       "c.CustomerID AND p.doc_type = 'GRN' AND p.inv_no = ? WHERE c.CompanyName = ? "
                       "LIMIT 1"),
        {Variant(invNo), Variant(supplier)});
}

} // namespace orv
