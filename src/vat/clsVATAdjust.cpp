/*
 * Describes how a VAT adjustment is stored and what it reads. The constructor maps the typed
 * header (employee, code, rate, date) onto one Document_T row keyed by DocID. Each typed line
 * becomes one Temp_VAT_Control row, and every row gets the header's code, rate and date. The two
 * reads fill the code boxes and the list of records to adjust.
 */
#include "clsVATAdjust.h"

namespace orv {

namespace {

// The code's rate in per cent as the fraction a line carries (5 per cent is 0.05).
Variant rateAsFraction(const DocumentValues& v) {
    const Variant percent = v.header(QStringLiteral("VAT_Rate"));
    // A blank rate gives a blank value, not 0.
    if (percent.isBlank())
        return Variant();
    // The raw Currency value is divided by 1,000,000 in one step, so a raw value of 50000 gives
    // 0.05.
    return Variant(static_cast<double>(percent.toCurrency().raw()) / 1000000.0);
}

} // namespace

clsVATAdjust::clsVATAdjust() {
    Class_Initialize();
    declareIdBranches({employeesBranch()});
    // A line's VAT_Input_Output goes to unit_price, with qty_to_bill fixed at 1. Every row is
    // written with type "A" and status 0, and its code and date come from the header, not the
    // line.
    declareDocument({{{QStringLiteral("EmployeeID"), DataType::BigInt},
                      {QStringLiteral("VAT_Code"), DataType::Integer},
                      {QStringLiteral("VAT_Rate"), DataType::Currency},
                      {QStringLiteral("Date"), DataType::Date}},
                     {{QStringLiteral("CustomerID"), DataType::Integer},
                      {QStringLiteral("vat_ref"), DataType::Integer},
                      {QStringLiteral("Description"), DataType::Text},
                      {QStringLiteral("VAT_Input_Output"), DataType::Currency},
                      {QStringLiteral("VAT_Output"), DataType::Currency},
                      {QStringLiteral("Balance"), DataType::Currency},
                      {QStringLiteral("GL_ID"), DataType::Integer}}},
                    {QStringLiteral("Document_T"),
                     {fromHeader(QStringLiteral("EmployeeID"), QStringLiteral("EmployeeID")),
                      fromHeader(QStringLiteral("date_dt"), QStringLiteral("Date"))},
                     QStringLiteral("Temp_VAT_Control"),
                     {fromLine(QStringLiteral("customerid"), QStringLiteral("CustomerID")),
                      fromHeader(QStringLiteral("vat_code"), QStringLiteral("VAT_Code")),
                      computed(QStringLiteral("vat_rate"), rateAsFraction),
                      fromLine(QStringLiteral("Descrip_VC"), QStringLiteral("Description")),
                      fixed(QStringLiteral("qty_to_bill"), Variant(std::int32_t{1})),
                      fromLine(QStringLiteral("unit_price"), QStringLiteral("VAT_Input_Output")),
                      fromLine(QStringLiteral("vat_ref"), QStringLiteral("vat_ref")),
                      fixed(QStringLiteral("vat_type"), Variant(QStringLiteral("A"))),
                      fixed(QStringLiteral("vat_status"), Variant(std::int32_t{0})),
                      fromHeader(QStringLiteral("tran_date"), QStringLiteral("Date")),
                      fromLine(QStringLiteral("GL_ID"), QStringLiteral("GL_ID"))},
                     QStringLiteral("DocID")});
}

Recordset clsVATAdjust::Get_Customer_Details(const QString& vatName) {
    // The name is bound as a parameter, not spliced into the query text.
    return read(QStringLiteral("SELECT * FROM VAT_T WHERE vat_name = ?"), {Variant(vatName)});
}

Recordset clsVATAdjust::Get_Customer_Order(const QString& vatName) {
    return read(QStringLiteral("EXEC  vat_ar_adjust  ?"), {Variant(vatName)});
}

} // namespace orv
