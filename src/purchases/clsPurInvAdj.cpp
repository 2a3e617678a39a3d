/*
 * Sets the purchase journal entry's supplier table, its target table Purchases_Adj_T, a fixed
 * vat_rate on every line and the failure text.
 */
#include "clsPurInvAdj.h"

namespace orv {

clsPurInvAdj::clsPurInvAdj()
    : PartyJournalDataClass(PartyTable::suppliers(), QStringLiteral("Purchases_Adj_T"),
                            {fixed(QStringLiteral("vat_rate"), Variant(0.99))}, kFailureText) {}

} // namespace orv
