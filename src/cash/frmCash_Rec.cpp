/*
 * Sets up the customer receipt window over Customers, with a bank and five pick-list widths.
 */
#include "frmCash_Rec.h"

namespace orv {

frmCash_Rec::frmCash_Rec(QWidget* parent) : DataAllocationWindow(parent) {
    useLook({.partyTable = QStringLiteral("Customers"),
             .texts = kText.entries,
             .bank = true,
             .pickWidths = {1200, 1300, 1300, 1000, 800}});
}

} // namespace orv
