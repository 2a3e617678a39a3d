#include "frmPurInvAdj.h"

namespace orv {

frmPurInvAdj::frmPurInvAdj(QWidget* parent)
    : DataEntryWindow({kText.entries,
                       qtext(kText["SpecifyEmployee"]),
                       qtext(kText["Posted"]),
                       {800, 1200, 800, 1200, 0, 1000, 0},
                       {},
                       qtext(kText["TotalBelowZero"])},
                      parent) {
    useJournalParty(partyReads(QStringLiteral("Creditors")));
}

} // namespace orv
