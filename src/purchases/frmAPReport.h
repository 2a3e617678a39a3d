#pragma once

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

    explicit frmAPReport(QWidget* parent = nullptr);
};

} // namespace orv
