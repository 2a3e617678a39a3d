#pragma once

#include "reports/ReportDataSource.h"

namespace orv::reports {

// The receivables report data source (connection conAR, with grouping): the
// ageing, the paid and unpaid invoices, a customer's statement, and the
// printed invoice, delivery order and credit note of the "AR Reports"
// window. Each window has its own, made on the first press that needs it.
class DE_AR : public ReportDataSource {
public:
    static inline const QString GrandTotal1 = QStringLiteral("GrandTotal1");
    static inline const QString cmPaid = QStringLiteral("cmPaid");
    static inline const QString cmUnpaid = QStringLiteral("cmUnpaid");
    static inline const QString cmSOA_Grouping = QStringLiteral("cmSOA_Grouping");
    static inline const QString cmInvoice_Grouping = QStringLiteral("cmInvoice_Grouping");
    static inline const QString cmDO_Grouping = QStringLiteral("cmDO_Grouping");
    static inline const QString cmCN_Grouping = QStringLiteral("cmCN_Grouping");
    // What an invoice number that prints no invoice is: a customer's journal entry.
    static inline const QString cmInvoice_Journal = QStringLiteral("cmInvoice_Journal");

    DE_AR();
};

} // namespace orv::reports
