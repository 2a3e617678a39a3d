#pragma once

#include "ui/entry/EntryWindow.h"
#include "ui/lines/ChartLines.h"
#include "uicore/TextTable.h"

namespace orv {

// What the journal and the retained-earnings windows share: the layout with
// the period boxes, the lines of accounts with a signed amount, each keeping
// the date and period it was dropped in, the total with its two warnings, and
// the checks of a journal's lines. Each window gives its captions, widths,
// pick grid, data class and what differs in its checks.
class JournalWindow : public EntryWindow {
    Q_OBJECT
public:
    // The texts both journal windows show, under the key the code reads them by.
    static constexpr auto kJournalText = makeTextTable({
        {"Label17", "Journal No :"},
        {"Label2", "Period :"},
        {"Label1", "Year :"},
        {"Label11", "Entry Date"},
        {"Label14", "Total :"},
        {"Label13", "Employee"},
        {"cmdNew", "NEW ENTRY"},
        {"cmdSend", "POST"},
        {"Posted", "Your Journal Entries has been posted. The posting number is: "},
        {"NoLines", "No items listed in Journal Entry Listbox!"},
        {"SpecifyAmount", "Specify Amount to post"},
        {"SpecifyDescription", "Specify Description for each journal entry"},
        {"DateMustBeSame", "Date must be the same"},
        {"AmountZero", "Amount must be specified for this account code"},
        {"WholeCents", "Amounts can have at most two decimals (dollars and cents)"},
        {"LineLimit", "An amount can be at most %1 either way on one line"},
        {"OneYear", "All lines of a journal must fall in one year: post each year's lines separately"},
    });

protected:
    // What differs between the journal windows on the screen: the window's
    // text table (its Caption, the grids' captions Label8 and Label9 and the
    // employee messages) and the widths.
    struct Look {
        std::span<const PinnedText> texts;
        QString specifyEmployee;
        QString noEmployee;
        std::vector<int> lineWidths;
    };
    template <const auto& Texts> static Look lookOf(std::vector<int> lineWidths) {
        return {Texts.entries, qtext(Texts["SpecifyEmployee"]), qtext(Texts["NoEmployee"]),
                std::move(lineWidths)};
    }
    JournalWindow(Look look, QWidget* parent);

    QString noEmployeeMessage() const override { return m_look.noEmployee; }
    LineLook lineLook() const override { return {m_look.lineWidths, {0, 1, 4, 5, 6}}; }
    // The account and its amount of 1, the picker's date and the period boxes.
    NewLine newLine() override;
    void checkLine(const RowView& line) override;
    QString employeeMessage() const override { return m_look.specifyEmployee; }
    QString postedMessage() const override { return qtext(kJournalText["Posted"]); }

    // A journal's checks: the employee (empty, then a name no employee has),
    // the lines, what the window adds (balanceChecks), whole cents, one year.
    CheckList postChecks() override;
    virtual CheckList balanceChecks() { return {}; }
    // No lines, then each line from the first: amount, description, date
    // (a warning); then no amount beyond the line limit.
    CheckList lineChecks();
    // Every amount is whole cents: the first line that is not is shown.
    Check wholeCentsCheck() {
        return eachLine({lineKind<ChartLines>().notWholeCents(qtext(kJournalText["WholeCents"]))});
    }
    // Every line falls in one year.
    Check oneYearCheck();
    // The exact sum of the lines' amounts.
    Currency linesTotal() const;

private:
    Look m_look;
};

} // namespace orv
