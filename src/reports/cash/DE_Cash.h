#pragma once

#include "reports/ReportDataSource.h"

namespace orv::reports {

// The cash-flow report data source (connection cnCash, without grouping): the
// forecast of the open invoices and the year's actual bank movement of the
// "Cash module Report" window. Each window has its own, made on the first
// press that needs it.
class DE_Cash : public ReportDataSource {
public:
    static inline const QString cmCF_forecast = QStringLiteral("cmCF_forecast");
    static inline const QString cmCF_Actual = QStringLiteral("cmCF_Actual");

    DE_Cash();
};

} // namespace orv::reports
