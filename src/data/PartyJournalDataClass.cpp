/*
 * Declares the journal entry document that the sales and purchase journal classes share: the
 * header and line records the window fills, and a layout that writes one Document_T row and then
 * one row per line into the kind's line table. The common line columns come first and the kind's
 * own columns are appended after them. Each line takes the party, employee, clerk's number, date
 * and DocID from the saved Document_T row, and the currency type and rate from the header record.
 */
#include "PartyJournalDataClass.h"

namespace orv {

PartyJournalDataClass::PartyJournalDataClass(PartyTable party, const QString& lineTable,
                                             std::vector<DocColumn> ownColumns, QString failureText)
    : PartyDataClass({std::move(party)}), m_failureText(std::move(failureText)) {
    // fromSaved columns read the Document_T row as saved, so each line carries the DocID it was
    // numbered with. doc_type is the fixed text ADJ on every line, and quantity and unit price
    // come from the line record.
    std::vector<DocColumn> line{fromSaved(QStringLiteral("customerid"), QStringLiteral("customerid")),
                                fromSaved(QStringLiteral("EmployeeID"), QStringLiteral("EmployeeID")),
                                fromLine(QStringLiteral("Descrip_VC"), QStringLiteral("Description")),
                                fromLine(QStringLiteral("qty_to_bill"), QStringLiteral("Qty_to_Bill")),
                                fromLine(QStringLiteral("unit_price"), QStringLiteral("Unit_Price")),
                                fromSaved(QStringLiteral("inv_no"), QStringLiteral("inv_no")),
                                fixed(QStringLiteral("doc_type"), Variant(QStringLiteral("ADJ"))),
                                fromSaved(QStringLiteral("date_dt"), QStringLiteral("date_dt")),
                                fromLine(QStringLiteral("GL_ID"), QStringLiteral("GL_ID")),
                                fromLine(QStringLiteral("GL_Name_VC"), QStringLiteral("GL_Name_VC")),
                                fromSaved(QStringLiteral("DocID"), QStringLiteral("DocID")),
                                fromHeader(QStringLiteral("Cur_Type"), QStringLiteral("Cur_Type")),
                                fromHeader(QStringLiteral("cur_rate"), QStringLiteral("Cur_Rate"))};
    line.insert(line.end(), ownColumns.begin(), ownColumns.end());
    // The keys are 32-bit numbers; the account's type and the line's amount
    // are shown, never written.
    declareDocument({{{QStringLiteral("CustomerID"), DataType::Integer},
                      {QStringLiteral("EmployeeID"), DataType::Integer},
                      {QStringLiteral("inv_no"), DataType::Integer},
                      {QStringLiteral("Date"), DataType::Date},
                      {QStringLiteral("Cur_Type"), DataType::Text, 10},
                      {QStringLiteral("Cur_Rate"), DataType::Currency}},
                     {{QStringLiteral("GL_ID"), DataType::Integer},
                      {QStringLiteral("GL_Name_VC"), DataType::Text, 20},
                      {QStringLiteral("Acct_Type"), DataType::Text, 10},
                      {QStringLiteral("Description"), DataType::Text, 30},
                      {QStringLiteral("Qty_to_Bill"), DataType::Integer},
                      {QStringLiteral("Unit_Price"), DataType::Currency},
                      {QStringLiteral("ExtendedPrice"), DataType::Currency}}},
                    {QStringLiteral("Document_T"),
                     {fromHeader(QStringLiteral("customerid"), QStringLiteral("CustomerID")),
                      fromHeader(QStringLiteral("EmployeeID"), QStringLiteral("EmployeeID")),
                      fromHeader(QStringLiteral("inv_no"), QStringLiteral("inv_no")),
                      fromHeader(QStringLiteral("date_dt"), QStringLiteral("Date"))},
                     lineTable,
                     std::move(line),
                     QStringLiteral("DocID")});
}

} // namespace orv
