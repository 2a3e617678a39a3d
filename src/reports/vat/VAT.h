#pragma once

#include "reports/ReportDataSource.h"
#include "reports/ReportLayout.h"

namespace orv::reports {

// The VAT report data source (connection VAT, with grouping): the listing
// of the "VAT Return" window, the records of a range of dates grouped by
// their type with each type's VAT amount. Each window has its own, made on
// the first press that needs it.
class VAT : public ReportDataSource {
public:
    static inline const QString cmdVAT_Grouping = QStringLiteral("cmdVAT_Grouping");

    VAT();
};

// "VAT Return Report", over cmdVAT_Grouping: one group per VAT type, and at
// the end the net VAT, in parentheses when payable. One instance for the run
// of the program.
const ReportLayout& rptVAT();

} // namespace orv::reports
