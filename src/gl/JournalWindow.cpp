/*
 * Holds the base shared by the journal windows. It sets up lines of chart accounts with an amount,
 * the period boxes and the layout. Each new line is stamped with the date picker and the period
 * boxes as they stand when it is dropped. postChecks chains the checks in a fixed order: employee,
 * lines, the subclass's balanceChecks, whole cents, one year. linesTotal sums the amounts and
 * skips blank cells.
 */
#include "JournalWindow.h"

#include "uicore/UiServices.h"
#include "values/Money.h"

#include <QDateEdit>
#include <QLineEdit>
#include <algorithm>
#include <iterator>
#include <set>

namespace orv {

namespace {

// A value counts as blank if it reports itself blank or its text is empty. The total and the limit
// check both skip such cells.
bool blank(const Variant& v) {
    return v.isBlank() || v.toString().isEmpty();
}

} // namespace

// The lines read their account from GL_Name, their description from Descrip, and their price from
// Amount.
JournalWindow::JournalWindow(Look look, QWidget* parent) : EntryWindow(parent), m_look(std::move(look)) {
    useLines(ChartLines({.name = QStringLiteral("GL_Name"),
                         .description = QStringLiteral("Descrip"),
                         .price = QStringLiteral("Amount")}));
    usePeriodBoxes();
    txtOrderID->setReadOnly(true);
    // A journal's total shows "$ 0.00" from the start.
    txtSubTotal->setText(qtext(kSharedText["NoTotal"]));
    layOut({m_look.texts, kJournalText.entries},
           {{"Label8 Image1 | Label17 txtOrderID"},
            {"hfgProducts"},
            {"Label9 | Label2 txtMonth Label1 txtYear"},
            {"dgrOrderDetails"},
            {"Label11 dtpOrder | Label14 txtSubTotal"},
            {"Label13 cboEmployee cmdNew cmdSend"}},
           {760, 560});
}

// The base line is extended with the current date and the Period and Year box texts. A line keeps
// these values even if the boxes change later, which is why the date is checked against the picker
// again.
JournalWindow::NewLine JournalWindow::newLine() {
    NewLine line = EntryWindow::newLine();
    line.values.insert(line.values.end(), {{QStringLiteral("Date"), Variant(dtpOrder->date())},
                                           {QStringLiteral("Period"), Variant(txtMonth->text())},
                                           {QStringLiteral("Year"), Variant(txtYear->text())}});
    return line;
}

// Both messages can appear for the same line. A zero amount is caught on its raw value.
void JournalWindow::checkLine(const RowView& line) {
    UiServices& ui = UiServices::current();
    if (line.currency(QStringLiteral("Amount")).raw() == 0)
        ui.message(qtext(kJournalText["AmountZero"]));
    if (line.date(QStringLiteral("Date")) != dtpOrder->date())
        ui.message(qtext(kJournalText["DateMustBeSame"]));
}

// Blank cells add nothing. For example, lines of 100.00, a blank cell and -40.00 sum to 60.00.
Currency JournalWindow::linesTotal() const {
    Currency total;
    const int amount = m_lines.fieldIndex(QStringLiteral("Amount"));
    for (int row = 0; row < m_lines.recordCount(); ++row) {
        const Variant v = m_lines.valueAt(row, amount);
        if (!blank(v))
            total += v.toCurrency();
    }
    return total;
}

// The subclass's balanceChecks run only after the line checks, including the line limit, so any
// balance it takes sees only amounts within the limit.
CheckList JournalWindow::postChecks() {
    CheckList checks = employeeChecks();
    // Each list is taken by value, so moving out its elements leaves the sources intact.
    for (CheckList more : {lineChecks(), balanceChecks(), CheckList{wholeCentsCheck(), oneYearCheck()}})
        std::move(more.begin(), more.end(), std::back_inserter(checks));
    return checks;
}

CheckList JournalWindow::lineChecks() {
    return {
        noLinesCheck(qtext(kJournalText["NoLines"])),
        eachLine({
            // An emptied amount cell counts as nothing in the total; the post asks for it.
            lineKind<ChartLines>().noPrice(qtext(kJournalText["SpecifyAmount"])),
            lineKind<ChartLines>().noDescription(qtext(kJournalText["SpecifyDescription"])),
            Check::warningOnLine(
                [this](const RowView& line) {
                    // Compared by date alone, so a mismatch raises the DateMustBeSame warning on
                    // the first line that differs.
                    return line.value(QStringLiteral("Date")).toDate() != dtpOrder->date();
                },
                qtext(kJournalText["DateMustBeSame"])),
        }),
        // Before any total is taken: the books keep every sum inside their
        // limits, and a line beyond its limit would be refused at the post.
        Check::when(
            [this] {
                const int amount = m_lines.fieldIndex(QStringLiteral("Amount"));
                // Both signs are tested against the same limit: an amount of exactly the limit, or
                // its negative, passes, and one cent more either way fails.
                const Currency limit = Currency::fromRaw(money::kLineLimitRaw);
                for (int row = 0; row < m_lines.recordCount(); ++row) {
                    const Variant v = m_lines.valueAt(row, amount);
                    if (!blank(v) && (v.toCurrency() > limit || v.toCurrency() < -limit))
                        return true;
                }
                return false;
            },
            qtext(kJournalText["LineLimit"]).arg(money::lineLimitText()), dgrOrderDetails),
    };
}

Check JournalWindow::oneYearCheck() {
    return Check::when(
        [this] {
            // Distinct Year values are gathered in a set, so two lines in one year and a third in
            // the next give two entries and fail the check.
            std::set<std::int64_t> years;
            const int year = m_lines.fieldIndex(QStringLiteral("Year"));
            for (int row = 0; row < m_lines.recordCount(); ++row)
                years.insert(m_lines.valueAt(row, year).toInt64());
            return years.size() > 1;
        },
        qtext(kJournalText["OneYear"]), dgrOrderDetails);
}

} // namespace orv
