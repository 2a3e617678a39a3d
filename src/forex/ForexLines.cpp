/*
 * Holds the single data class behind the four foreign-exchange documents; the four subclasses
 * differ only in the ForexLook they pass in. The constructor declares the employee id branch, the
 * header and line records, and how each line record becomes a row of the look's table.
 * Get_Customer_Order reads the items a window offers through the look's stored procedure. m_look
 * is set in the initializer list, so the constructor body can read it.
 */
#include "ForexLines.h"

namespace orv {

ForexLines::ForexLines(ForexLook look) : m_look(std::move(look)) {
    // Runs before the declarations that follow, the same order clsAP_Forex's constructor keeps.
    Class_Initialize();
    declareIdBranches({employeesBranch()});
    // Each pair is the target column, then the field it is taken from. Case can differ between the
    // two, e.g. the payable field is written to "Payable". Year_SI and Period_TI come from the
    // header, so every line row repeats the document's year and period. The amount and carrying
    // fields are declared in the line record but never mapped here, so they are not written.
    std::vector<DocColumn> line = {fromLine(QStringLiteral("creditorid"), QStringLiteral("creditorid")),
                                   fromLine(QStringLiteral("inv_no"), QStringLiteral("inv_no")),
                                   fromLine(QStringLiteral("Payable"), QStringLiteral("payable")),
                                   fromLine(QStringLiteral("allocated"), QStringLiteral("allocated")),
                                   fromLine(QStringLiteral("Cur_Type"), QStringLiteral("Cur_Type")),
                                   fromLine(QStringLiteral("cur_rate"), QStringLiteral("Cur_Rate")),
                                   fromLine(QStringLiteral("Clsg_Rate"), QStringLiteral("Clsg_Rate")),
                                   fromHeader(QStringLiteral("Year_SI"), QStringLiteral("Year")),
                                   fromHeader(QStringLiteral("Period_TI"), QStringLiteral("Period"))};
    // Only clsFX and clsFX_Reversal set placeholderVat, so the receivables tables get no vat_rate
    // column.
    if (m_look.placeholderVat)
        line.push_back(fixed(QStringLiteral("vat_rate"), Variant(0.99)));
    // The line table is the look's, so each subclass writes its own table under the same
    // Document_T header.
    declareDocument({{{QStringLiteral("EmployeeID"), DataType::BigInt},
                      {QStringLiteral("Period"), DataType::SmallInt},
                      {QStringLiteral("Year"), DataType::SmallInt}},
                     {{QStringLiteral("creditorid"), DataType::Integer},
                      {QStringLiteral("inv_no"), DataType::Integer},
                      {QStringLiteral("payable"), DataType::Currency},
                      {QStringLiteral("allocated"), DataType::Currency},
                      {QStringLiteral("Cur_Type"), DataType::Text, 10},
                      {QStringLiteral("Cur_Rate"), DataType::Currency},
                      {QStringLiteral("Clsg_Rate"), DataType::Currency},
                      {kAmountField, DataType::Currency},
                      {kCarryingField, DataType::Currency}}},
                    {QStringLiteral("Document_T"),
                     {fromHeader(QStringLiteral("EmployeeID"), QStringLiteral("EmployeeID"))},
                     m_look.table,
                     std::move(line),
                     QStringLiteral("DocID")});
}

// A reversal runs its procedure with no parameter and ignores period. A translation binds period
// as the only parameter, even when it is the default empty string. For example, clsFX_AR with "3"
// runs "EXEC select_forex_translation_ar ?" with "3".
Recordset ForexLines::Get_Customer_Order(const QString& period) {
    if (m_look.reversal)
        return read(QStringLiteral("EXEC ") + m_look.procedure);
    return read(QStringLiteral("EXEC ") + m_look.procedure + QStringLiteral(" ?"), {Variant(period)});
}

clsFX::clsFX()
    : ForexLines({.procedure = QStringLiteral("select_forex_translation"),
                  .table = QStringLiteral("Forex_Unrealised_T"),
                  .placeholderVat = true}) {}
clsFX_AR::clsFX_AR()
    : ForexLines({.receivables = true,
                  .procedure = QStringLiteral("select_forex_translation_ar"),
                  .table = QStringLiteral("Forex_Unrealised_AR_T")}) {}
clsFX_Reversal::clsFX_Reversal()
    : ForexLines({.reversal = true,
                  .procedure = QStringLiteral("select_forex_reversal"),
                  .table = QStringLiteral("Forex_Reversal_T"),
                  .placeholderVat = true}) {}
clsFX_Reversal_AR::clsFX_Reversal_AR()
    : ForexLines({.reversal = true,
                  .receivables = true,
                  .procedure = QStringLiteral("select_forex_reversal_ar"),
                  .table = QStringLiteral("Forex_Reversal_AR_T")}) {}

} // namespace orv
