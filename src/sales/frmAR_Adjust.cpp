/*
 * Sets the AR adjustment window's look: Customers, its texts, the GL_ID account column and five
 * pick widths.
 */
#include "frmAR_Adjust.h"

namespace orv {

frmAR_Adjust::frmAR_Adjust(QWidget* parent) : DataAllocationWindow(parent) {
    useLook({.partyTable = QStringLiteral("Customers"),
             .texts = kText.entries,
             .account = QStringLiteral("GL_ID"),
             .pickWidths = {1200, 1300, 1300, 1000, 800}});
}

} // namespace orv
