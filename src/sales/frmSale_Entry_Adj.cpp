#include "frmSale_Entry_Adj.h"

namespace orv {

frmSale_Entry_Adj::frmSale_Entry_Adj(QWidget* parent)
    : DataEntryWindow({kText.entries,
                       qtext(kText["SpecifyEmployee"]),
                       qtext(kText["Posted"]),
                       {800, 1200, 800, 1300, 0, 1200, 0},
                       qtext(kText["OverCredit"])},
                      parent) {
    useJournalParty(partyReads(QStringLiteral("Customers")), balanceRead(&clsSale_Entry_Adj::Get_Balance));
}

} // namespace orv
