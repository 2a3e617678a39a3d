#pragma once

#include "data/SettlementDataClass.h"

namespace orv {

// The data class of the AP adjustment: amounts taken off a supplier's open
// invoices against ledger accounts, one Purchases_T row of kind AP per
// invoice with the account typed on its line (store_ap_adjust lists them).
class clsAPAdjust : public SettlementDataClass {
public:
    static inline const QString kFailureText = QStringLiteral("COA Code does not exist in Chart of Account");
    // The cause the failure text names (an account is not in the chart):
    // the clerk reads that text only for a refusal of this cause.
    static inline const QString& kFailureCause = kCauseNoAccount;

    clsAPAdjust();
};

} // namespace orv
