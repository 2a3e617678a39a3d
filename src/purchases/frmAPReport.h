#pragma once

#include "reports/purchases/APReport.h"
#include "ui/report/ReportWindow.h"

namespace orv {

// "Accts Payable Report": previews the suppliers' ageing as it stands.
class frmAPReport : public ReportWindow {
    Q_OBJECT
public:
    static constexpr auto kText = makeTextTable({
        {"frmAPReport", "Accts Payable Report"},
        {"Command2", "Print Ageing Summary"},
    });

    explicit frmAPReport(QWidget* parent = nullptr)
        : ReportWindow(kText.entry("frmAPReport"), sourceOf<reports::APReport>(), parent) {
        buildRows({{{Item::report(kText.entry("Command2"), reports::APReport::cmAP_Ageing_Grouping)}}});
    }
};

} // namespace orv
