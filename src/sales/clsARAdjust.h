#pragma once

#include "data/SettlementDataClass.h"

namespace orv {

// The data class of the AR adjustment: amounts taken off a customer's open
// invoices against ledger accounts, one Sales_T row of kind AR per invoice
// with the account typed on its line (store_ar_adjust lists the invoices).
class clsARAdjust : public SettlementDataClass {
public:
    static inline const QString kFailureText = QStringLiteral("COA Code does not exist in Chart of Account");

    clsARAdjust();
};

} // namespace orv
