/*
 * Sets up the supplier payment window over Creditors, with a bank, the Paid allocation column and
 * three pick widths.
 */
#include "frmCashPymnt.h"

namespace orv {

frmCashPymnt::frmCashPymnt(QWidget* parent) : DataAllocationWindow(parent) {
    useLook({.partyTable = QStringLiteral("Creditors"),
             .texts = kText.entries,
             .bank = true,
             .allocated = QStringLiteral("Paid"),
             .pickWidths = {1400, 1400, 1400}});
}

} // namespace orv
