#pragma once

#include "reports/ReportDataSource.h"
#include "reports/ReportLayout.h"

namespace orv::reports {

// The payables report data source (connection APReport, with grouping): the
// suppliers' ageing, grouped by the five amounts, of the "Accts Payable
// Report" window. Each window has its own, made on the first press.
class APReport : public ReportDataSource {
public:
    static inline const QString cmAP_Ageing_Grouping = QStringLiteral("cmAP_Ageing_Grouping");

    APReport();
};

// "AP Ageing Report", over cmAP_Ageing_Grouping: one block per group of
// suppliers owed the same five amounts, the amounts repeated under it. One
// instance for the run of the program.
const ReportLayout& rptAP_Ageing();

} // namespace orv::reports
