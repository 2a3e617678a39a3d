#pragma once

#include "ForexLines.h"
#include "ui/entry/EntryWindow.h"
#include "uicore/TextTable.h"

namespace orv {

// The frame of the four foreign-exchange windows: translations of a period's
// open foreign-currency invoices and their reversals, of payables or
// receivables. The clerk drags items from the list into read-only lines,
// each showing its translation amount (the open amount times the closing
// rate to the cent, less the local amount the item is carried at, as the
// books post it), and
// posts them under the year and period typed in the two boxes. A
// translation lists the items of the period chosen from "1" to "12", which
// starts a new document (NEW is hidden); a reversal lists every translation
// not yet reversed, at load and at NEW.
class ForexWindow : public EntryWindow {
    Q_OBJECT
public:
    static constexpr auto kForexText = makeTextTable({
        {"Frame1", "Foreign Currency Translation"},
        {"cboCompany", "Select Period :"},
        {"Label8", "Available Closing Rates"},
        {"Label9", "Specify Closing Rates for each Period"},
        {"dtpOrder", "Order Date"},
        {"cboEmployee", "Employee"},
        {"txtYear", "Year"},
        {"txtMonth", "Period"},
        {"txtOrderID", "Posting Number"},
        {"cmdNew", "NEW"},
        {"cmdSend", "POST"},
        {"Posted", "Your FOREX Rate has been adjusted. The confirmation number is: "},
        {"SpecifyEmployee", "Specify Employee Name!"},
        {"NoLines", "No items selected for year end translation, Drag above records to below list!"},
        {"ItemsExist", "Items already exists!"},
        {"NoCurrency", "Currency code missing for this item"},
        {"Year", "Type the year of the posting in the Year box: a whole number from 1900 to 2999"},
        {"Period", "Type the period of the posting in the Period box: a month number from 1 to 12"},
    });
    static constexpr auto kTranslationText =
        makeTextTable({{"Caption", "FOREX TRANSLATION"}, {"txtSubTotal", "Total Translation"}});
    static constexpr auto kReversalText =
        makeTextTable({{"Caption", "FOREX REVERSAL"}, {"txtSubTotal", "Total Reversal"}});

    // The period list of a translation (null on a reversal).
    KeyHeader* periods = nullptr;
    QComboBox* cboCompany = nullptr;

protected:
    ForexWindow(bool reversal, QWidget* parent);
    // The window's data class.
    virtual ForexLines& forexData() = 0;

    // Every cell is read-only, whatever fields the lines hold: a line shows
    // what the books will post, the carrying amount included.
    LineLook lineLook() const override;
    PickFeed pickFeed() override;
    NewLine newLine() override;
    // An item is taken once: its party, currency and invoice.
    std::optional<DuplicateTest> duplicateTest() const override {
        return DuplicateTest{{{QStringLiteral("creditorid"), 0},
                              {QStringLiteral("Cur_Type"), 4},
                              {QStringLiteral("inv_no"), 1}},
                             qtext(kForexText["ItemsExist"])};
    }
    line::Amounts computeLine(const RowView& line) override;
    void checkLine(const RowView& line) override;
    std::vector<TotalBox> totals() const override {
        return {{txtSubTotal, &line::Amounts::gross, ForexLines::kAmountField}};
    }
    CheckList postChecks() override {
        return inOrder({periodChecks(), employeeChecks(), {noLinesCheck(qtext(kForexText["NoLines"]))}});
    }
    std::vector<HeaderBox> headerBoxes() const override {
        return {{QStringLiteral("Year"), txtYear}, {QStringLiteral("Period"), txtMonth}};
    }
    QString postedMessage() const override { return qtext(kForexText["Posted"]); }
    QString employeeMessage() const override { return qtext(kForexText["SpecifyEmployee"]); }
    // Posted or refused, a translation's period list is emptied.
    void afterPost(bool) override;
};

} // namespace orv
