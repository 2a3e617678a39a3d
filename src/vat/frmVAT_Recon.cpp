/*
 * Builds the VAT Reconciliation window over a fixed list of the two statuses "0" and "1", and
 * pages the chosen status's records into the pick list. Choosing a status relabels the window,
 * then starts a new reconciliation.
 */
#include "frmVAT_Recon.h"

#include "uicore/Controls.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace orv {

frmVAT_Recon::frmVAT_Recon(QWidget* parent)
    : DataEntryWindow(parent),
      statuses(useKeyHeader(new KeyHeader(this, {"cboCompany", {}, {}, {}, {}, {}, {"0", "1"}}, {}), true)),
      cboCompany(statuses->list()), lbltext(makeControl<QLabel>(this, QStringLiteral("lbltext"))),
      Label9(makeControl<QLabel>(this, QStringLiteral("Label9"))),
      Label14(makeControl<QLabel>(this, QStringLiteral("Label14"))) {
    // The period boxes show the day the window opened; nothing posts them.
    useTypedPeriodBoxes();
    layOut(kText,
           {{"cboCompany lbltext"},
            {"Label8 Image1"},
            {"hfgProducts"},
            {"Label9"},
            {"dgrOrderDetails"},
            {"dtpOrder cboEmployee txtYear txtMonth | Label14 >txtSubTotal"},
            {"cmdNew cmdSend | txtOrderID"}},
           {760, 600});
}

void frmVAT_Recon::startDocument(KeyHeader* chosen) {
    // Only "1", with spaces trimmed, counts as matched; "0", a blank or any other text shows the
    // unmatched captions.
    const bool matched = cboCompany->currentText().trimmed() == QLatin1String("1");
    const auto either = [matched](QString unmatched, QString other) { return matched ? other : unmatched; };
    lbltext->setText(either(qtext(kText["Unmatched"]), qtext(kText["Matched"])));
    cmdSend->setText(either(qtext(kText["Allocate"]), qtext(kText["Reverse"])));
    Label9->setText(either(qtext(kText["AllocateVAT"]), qtext(kText["ReverseVAT"])));
    Label14->setText(either(qtext(kText["TotalAllocated"]), qtext(kText["TotalReversal"])));
    DataEntryWindow::startDocument(chosen);
}

// The records of the status chosen, a page at a time: the next page starts
// after the date and number (columns 9 and 10) of the last record shown.
EntryWindow::PickFeed frmVAT_Recon::pickFeed() {
    // The status is read once here and captured by value, so every page of this feed stays on it
    // even if the list changes later.
    const QString status = cboCompany->currentText();
    return {[this, status] { return m_data->Get_Customer_Order(status, QDate(), 0, kRecordsPerPage); },
            AtNew,
            {1000, 1000, 1000, 1000, 1000},
            [this, status](const Recordset& shown) {
                const int last = shown.recordCount() - 1;
                // With 200 records shown, last is 199 and the next page starts after that row; an
                // empty list reads nothing more.
                return last < 0
                           ? Recordset()
                           : m_data->Get_Customer_Order(status, shown.valueAt(last, 9).toDate(),
                                                        shown.valueAt(last, 10).toInt64(), kRecordsPerPage);
            }};
}

} // namespace orv
