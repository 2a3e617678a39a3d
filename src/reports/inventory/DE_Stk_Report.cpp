/*
 * Registers the three stock commands on the plain report connection, each bound to its layout.
 * Ageing and balance take no parameters; only the movement takes @year, an Integer filled from
 * txtYear.
 */
#include "DE_Stk_Report.h"

#include "StockReportLayouts.h"

#include "data/Connection.h"

namespace orv::reports {

DE_Stk_Report::DE_Stk_Report()
    : ReportDataSource(QStringLiteral("DE_Stk_Report"), QStringLiteral("conStock"), kReportConnection) {
    addCommand(ReportCommand(cmStock_Age, QStringLiteral("select_stock_ageing"),
                             QStringLiteral("@RETURN_VALUE"), {}),
               &rptStock_Age);
    addCommand(ReportCommand(cmStock_Bal, QStringLiteral("select_stock_balance"),
                             QStringLiteral("@RETURN_VALUE"), {}),
               &rptStock_Bal);
    // This command names its return value without the @ that the other two use.
    addCommand(ReportCommand(
                   cmStock_Movement, QStringLiteral("select_stock_movement"), QStringLiteral("RETURN_VALUE"),
                   {{QStringLiteral("@year"), ParameterType::Integer, 0, QStringLiteral("txtYear")}}),
               &rptStock_Mvmt);
}

} // namespace orv::reports
