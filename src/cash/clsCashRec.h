#pragma once

#include "data/SettlementDataClass.h"

namespace orv {

// The data class of the customer collection: a cheque received into one bank
// (one Cash_T row) allocated over the customer's open invoices, one Sales_T
// row of kind RC per invoice (store_cust_receipt lists them). The receipt's
// Document_T row carries no date: its lines do.
class clsCashRec : public SettlementDataClass {
public:
    static inline const QString kFailureText =
        QStringLiteral("Cheque number captured before,Error Entering Collection");
    // The cause the failure text names (a cheque entered before):
    // the clerk reads that text only for a refusal of this cause.
    static inline const QString& kFailureCause = kCauseExists;

    clsCashRec();
};

} // namespace orv
