/*
 * Holds the data class for entering closing rates. The constructor declares two id branches, the
 * header of employee and date, and the line of year, period, country, currency and rate. It then
 * maps each line into Forex_Master_Org_T. Both reads take a country name: one lists the rates on
 * record for it, the other returns its Country_T row.
 */
#include "clsAP_Forex.h"

namespace orv {

clsAP_Forex::clsAP_Forex() {
    Class_Initialize();
    // The second branch turns a country name into its Country_T Row_ID through the given query.
    declareIdBranches(
        {employeesBranch(),
         {QStringLiteral("Country_T"), QStringLiteral("SELECT Row_ID FROM Country_T WHERE Country = ?"),
          QStringLiteral("Row_ID")}});
    // Each line row also takes the header's date, and its posting_no from the saved DocID, so all
    // rows of one entry share the document's number.
    declareDocument(
        {{{QStringLiteral("EmployeeID"), DataType::BigInt}, {QStringLiteral("Date"), DataType::Date}},
         {{QStringLiteral("Year_TI"), DataType::SmallInt},
          {QStringLiteral("Period_SI"), DataType::SmallInt},
          {QStringLiteral("Country"), DataType::Text, 25},
          {QStringLiteral("Cur_Type"), DataType::Text, 10},
          {QStringLiteral("Clsg_Rate"), DataType::Currency}}},
        {QStringLiteral("Document_T"),
         {fromHeader(QStringLiteral("EmployeeID"), QStringLiteral("EmployeeID")),
          fromHeader(QStringLiteral("date_dt"), QStringLiteral("Date"))},
         QStringLiteral("Forex_Master_Org_T"),
         {fromLine(QStringLiteral("Year_TI"), QStringLiteral("Year_TI")),
          fromLine(QStringLiteral("Period_SI"), QStringLiteral("Period_SI")),
          fromLine(QStringLiteral("Country"), QStringLiteral("Country")),
          fromLine(QStringLiteral("Cur_Type"), QStringLiteral("Cur_Type")),
          fromLine(QStringLiteral("Clsg_Rate"), QStringLiteral("Clsg_Rate")),
          fromHeader(QStringLiteral("date_dt"), QStringLiteral("Date")),
          fromSaved(QStringLiteral("posting_no"), QStringLiteral("DocID"))},
         QStringLiteral("DocID")});
}

Recordset clsAP_Forex::Get_Customer_Order(const QString& country) {
    // The country is bound as the procedure's only parameter.
    return read(QStringLiteral("EXEC select_forex_master_t ?"), {Variant(country)});
}

Recordset clsAP_Forex::Get_Customer_Details(const QString& country) {
    // SELECT * returns the columns in the table's own order.
    return read(QStringLiteral("SELECT * FROM Country_T WHERE Country = ?"), {Variant(country)});
}

} // namespace orv
