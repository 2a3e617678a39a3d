/*
 * Registers the two cash-flow commands on the plain report connection, each pairing a stored
 * procedure and its @RETURN_VALUE with the layout that prints it. Only the actual movement takes a
 * parameter: @year, a small integer filled from txtYear.
 */
#include "DE_Cash.h"

#include "CashReportLayouts.h"

#include "data/Connection.h"

namespace orv::reports {

DE_Cash::DE_Cash()
    : ReportDataSource(QStringLiteral("DE_Cash"), QStringLiteral("cnCash"), kReportConnection) {
    addCommand(ReportCommand(cmCF_forecast, QStringLiteral("select_cashflow_forecast2"),
                             QStringLiteral("@RETURN_VALUE"), {}),
               &rptCF_forecast);
    addCommand(ReportCommand(
                   cmCF_Actual, QStringLiteral("select_actual_cash_flow2"), QStringLiteral("@RETURN_VALUE"),
                   {{QStringLiteral("@year"), ParameterType::SmallInt, 0, QStringLiteral("txtYear")}}),
               &rptCF_Actual);
}

} // namespace orv::reports
