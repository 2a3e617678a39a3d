#pragma once

#include "data/SettlementDataClass.h"

namespace orv {

// The data class of the AR adjustment: amounts taken off a customer's open
// invoices against ledger accounts, one Sales_T row of kind AR per invoice
// with the account typed on its line (store_ar_adjust lists the invoices).
class clsARAdjust : public SettlementDataClass {
public:
    static inline const QString kFailureText = QStringLiteral("COA Code does not exist in Chart of Account");
    // The cause the failure text names (an account is not in the chart):
    // the clerk reads that text only for a refusal of this cause.
    static inline const QString& kFailureCause = kCauseNoAccount;

    clsARAdjust();
};

} // namespace orv
