/*
 * Holds the window frame shared by the four foreign-exchange windows; each subclass supplies only
 * its data class through forexData. Whether `periods` is null is the one piece of state that
 * separates a reversal from a translation. pickFeed, newLine and afterPost all branch on it, so it
 * must be set in the constructor before any of them runs. Each dragged line is read-only, and
 * computeLine derives its translation amount, which the total box sums from the posted amount
 * field.
 */
#include "ForexWindow.h"

#include "uicore/UiServices.h"
#include "values/Money.h"

#include <QComboBox>

namespace orv {

ForexWindow::ForexWindow(bool reversal, QWidget* parent) : EntryWindow(parent) {
    if (!reversal) {
        // The period list is fixed text from "1" to "12" with no table behind it, so nothing is
        // read to fill it.
        periods = useKeyHeader(
            new KeyHeader(this,
                          {.list = QStringLiteral("cboCompany"),
                           .table = {},
                           .nameColumn = {},
                           .entries = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
                          {}),
            true);
        // pickFeed passes this list's current text to the data class as the period.
        cboCompany = periods->list();
    }
    useTypedPeriodBoxes(qtext(kForexText["Year"]), qtext(kForexText["Period"]));
    // The total is the lines' sum as posted, never typed.
    txtSubTotal->setReadOnly(true);
    const auto texts = reversal ? std::span<const PinnedText>(kReversalText.entries)
                                : std::span<const PinnedText>(kTranslationText.entries);
    // The reversal layout drops the period frame and gains cmdNew. The translation layout keeps
    // only cmdSend and is 20 taller.
    if (reversal) {
        m_opensOn = hfgProducts; // a reversal starts from the translation picked
        layOut({texts, kForexText.entries},
               {{"Label8 Image1"},
                {"hfgProducts"},
                {"Label9"},
                {"dgrOrderDetails"},
                {"dtpOrder cboEmployee | >txtSubTotal"},
                {"txtYear txtMonth | txtOrderID"},
                {"cmdNew cmdSend"}},
               {760, 600});
    } else {
        layOut({texts, kForexText.entries},
               {{"Frame1: cboCompany"},
                {"Label8 Image1"},
                {"hfgProducts"},
                {"Label9"},
                {"dgrOrderDetails"},
                {"dtpOrder cboEmployee | >txtSubTotal"},
                {"txtYear txtMonth | txtOrderID"},
                {"cmdSend"}},
               {760, 620});
    }
}

// Every column up to the lines' actual field count is locked, so fields added to the line record
// are locked too.
EntryWindow::LineLook ForexWindow::lineLook() const {
    LineLook look{{900, 900, 900, 900, 900, 900, 900, 1600}, {}};
    for (int column = 0; column < m_lines.fieldCount(); ++column)
        look.locked.insert(column);
    return look;
}

// A null period list means a reversal, so its whole list is read at load and at New with no
// parameter. A translation reads only at New, with the period picked.
EntryWindow::PickFeed ForexWindow::pickFeed() {
    if (!periods)
        return {[this] { return forexData().Get_Customer_Order(); },
                AtLoad | AtNew,
                {1000, 1000, 1000, 1000, 1000}};
    return {[this] { return forexData().Get_Customer_Order(cboCompany->currentText()); },
            AtNew,
            {1200, 800, 2000, 1500, 800}};
}

// Drag positions map onto line fields. The carrying amount sits at position 7 in a translation's
// list, but a reversal's list has the year and period at 7 and 8, so there it is at 9.
EntryWindow::NewLine ForexWindow::newLine() {
    return {{{0, QStringLiteral("creditorid")},
             {1, QStringLiteral("inv_no")},
             {2, QStringLiteral("payable")},
             {3, QStringLiteral("allocated")},
             {4, QStringLiteral("Cur_Type")},
             {5, QStringLiteral("Cur_Rate")},
             {6, QStringLiteral("Clsg_Rate")},
             {periods ? 7 : 9, ForexLines::kCarryingField}}};
}

// The open amount is taken on raw values: for example, payable 1000.00 less allocated 400.00 gives
// 600.00. At a closing rate of 1.25 and a carrying amount of 700.00, the header's rule gives
// 750.00 less 700.00, which is 50.00.
line::Amounts ForexWindow::computeLine(const RowView& line) {
    const Currency open = Currency::fromRaw(line.currency(QStringLiteral("payable")).raw() -
                                            line.currency(QStringLiteral("allocated")).raw());
    const Currency amount = line::translatedFrom(open, line.currency(ForexLines::kCarryingField),
                                                 line.currency(QStringLiteral("Clsg_Rate")));
    return {amount, Currency(), amount};
}

void ForexWindow::checkLine(const RowView& line) {
    // A line with a blank currency code brings up the NoCurrency message.
    if (isBlankCell(line.value(QStringLiteral("Cur_Type"))))
        UiServices::current().message(qtext(kForexText["NoCurrency"]));
}

void ForexWindow::afterPost(bool) {
    // On a reversal the period list is null, so nothing is cleared.
    if (periods)
        periods->clear();
}

} // namespace orv
