/*
 * Sets up the purchase journal entry window. The constructor hands the base its texts, its
 * messages and its line column widths, bolds the sign hint and lays out the supplier header. The
 * hint stays hidden from form load until a document is started. Posting is refused when the lines
 * add up to less than zero.
 */
#include "frmPurInvAdj.h"

#include "uicore/Controls.h"

#include <QLabel>

namespace orv {

frmPurInvAdj::frmPurInvAdj(QWidget* parent)
    : DataEntryWindow({kText.entries,
                       qtext(kText["SpecifyEmployee"]),
                       qtext(kText["Posted"]),
                       {800, 1200, 800, 1200, 0, 1000, 0}},
                      parent),
      lblsign(makeControl<QLabel>(this, QStringLiteral("lblsign"))) {
    QFont bold = lblsign->font();
    bold.setBold(true);
    lblsign->setFont(bold);
    useJournalParty(partyReads(QStringLiteral("Creditors")), 0,
                    {{"Frame1: cboCompany txtinvno cboCreditor / txtAddress txtCity txtRegion txtCurType / "
                      "txtCountry txtPostal txtPhone txtCurRate"},
                     {"| txtOrderID"},
                     {"hfgProducts Image1"},
                     {"lblsign"},
                     {"dgrOrderDetails"},
                     {"dtpOrder cboEmployee | >txtSubTotal"},
                     {"cmdNew cmdSend"}},
                    {900, 700});
}

CheckList frmPurInvAdj::totalChecks() {
    return {Check::when(
        [this] {
            // A missing total passes this check. Only a total whose raw value is below zero, such
            // as one of -1, stops the post and points at the lines grid.
            const std::optional<Currency> total = postingGross();
            return total && total->raw() < 0;
        },
        qtext(kText["TotalBelowZero"]), dgrOrderDetails)};
}

void frmPurInvAdj::Form_Load() {
    lblsign->hide();
    DataEntryWindow::Form_Load();
}

void frmPurInvAdj::startDocument(KeyHeader* chosen) {
    DataEntryWindow::startDocument(chosen);
    lblsign->show();
}

} // namespace orv
