#pragma once

#include "data/SettlementDataClass.h"

namespace orv {

// The data class of the supplier payment: a cheque paid from one bank (one
// Cash_T row) allocated over the supplier's open invoices, one Purchases_T
// row of kind PY per invoice (store_cred_pymnt lists them).
class clsCashPymnt : public SettlementDataClass {
public:
    static inline const QString kFailureText =
        QStringLiteral("Duplicate cheque number identified,Error Entering Payment");
    // The cause the failure text names (a cheque entered before):
    // the clerk reads that text only for a refusal of this cause.
    static inline const QString& kFailureCause = kCauseExists;

    clsCashPymnt();
};

} // namespace orv
