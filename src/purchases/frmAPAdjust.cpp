/*
 * Configures the AP adjustment window: parties from Creditors, each line's account in GL_ID, its
 * allocation in Paid, and three pick columns 1400 wide.
 */
#include "frmAPAdjust.h"

namespace orv {

frmAPAdjust::frmAPAdjust(QWidget* parent) : DataAllocationWindow(parent) {
    useLook({.partyTable = QStringLiteral("Creditors"),
             .texts = kText.entries,
             .account = QStringLiteral("GL_ID"),
             .allocated = QStringLiteral("Paid"),
             .pickWidths = {1400, 1400, 1400}});
}

} // namespace orv
