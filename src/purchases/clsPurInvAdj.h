#pragma once

#include "data/PartyJournalDataClass.h"

namespace orv {

// The data class of the purchase journal entry: the supplier's lines go to
// Purchases_Adj_T, each with the placeholder VAT rate 0.99. The supplier's
// invoice number must be new for the supplier.
class clsPurInvAdj : public PartyJournalDataClass {
public:
    static inline const QString kFailureText =
        QStringLiteral("Duplicate Invoice No not Allowed, Error Entering Invoice");
    // The cause the failure text names (a supplier's number used before):
    // the clerk reads that text only for a refusal of this cause.
    static inline const QString& kFailureCause = kCauseExists;

    clsPurInvAdj();
};

} // namespace orv
