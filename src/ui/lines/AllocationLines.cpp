/*
 * Builds, warns on and checks settlement lines. A drop copies the invoice, payable, allocated and
 * rate from the pick grid by column and seeds an empty description and a zero amount. While the
 * lines are added up, warn puts a bad amount back to 0 and works out the line's balance from what
 * stands. At a post, lineChecks refuses empty fields and a zero amount. The line's figure is its
 * amount alone.
 */
#include "AllocationLines.h"

#include "uicore/UiServices.h"

namespace orv {

namespace {

// A cell is empty only when it is blank or its text has no characters, so a description made only
// of spaces passes.
bool isEmptyCell(const Variant& v) {
    return v.isBlank() || v.toString().isEmpty();
}

} // namespace

AllocationLines AllocationLines::settling(QString allocated, QString account,
                                          std::span<const PinnedText> texts) {
    AllocationLines lines;
    lines.allocated = std::move(allocated);
    lines.account = std::move(account);
    // The account message is read only where the lines carry an account, because lineChecks adds
    // the account check only then.
    lines.noAccount = lines.account.isEmpty() ? QString() : textOf(texts, "SpecifyAccount");
    lines.noDescription = textOf(texts, "SpecifyDescription");
    lines.noAmount = textOf(texts, "SpecifyAmount");
    return lines;
}

std::vector<std::pair<int, QString>> AllocationLines::copies() const {
    return {{Invoice, invoice}, {Payable, payable}, {Allocated, allocated}, {Rate, rate}};
}

std::vector<std::pair<QString, Variant>> AllocationLines::values() const {
    return {{description, Variant(QString())}, {allocate, Variant(Currency())}};
}

Currency AllocationLines::unallocated(const RowView& line) const {
    return line.currency(payable) - line.currency(allocated);
}

void AllocationLines::warn(const RowView& line) const {
    UiServices& ui = UiServices::current();
    const auto putBack = [&](const QString& message) {
        ui.message(message);
        line.set(allocate, Variant(Currency()));
    };
    // Each test reads the amount afresh, so once one test puts it back to 0 the later tests pass.
    // For example, with payable 100, allocated 40 and amount 70, the amount exceeds the
    // unallocated 60 and goes back to 0.
    if (line.currency(allocate) > unallocated(line))
        putBack(qtext(kText["Exceeds"]));
    if (line.currency(allocate) < Currency())
        putBack(qtext(kText["Negative"]));
    if (!line.currency(allocate).isWholeCents())
        putBack(qtext(kText["Cents"]));
    // The balance is the unallocated amount less the amount that stands: payable 100, allocated 40
    // and amount 25 give 35.
    line.set(balance, Variant(unallocated(line) - line.currency(allocate)));
}

line::Amounts AllocationLines::amounts(const RowView& line) const {
    const Currency amount = line.currency(allocate);
    return {amount, Currency(), amount};
}

std::vector<Check> AllocationLines::lineChecks() const {
    const auto emptyField = [](QString field) {
        return [field](const RowView& line) { return isEmptyCell(line.value(field)); };
    };
    std::vector<Check> checks;
    if (!account.isEmpty())
        checks.push_back(Check::onLine(emptyField(account), noAccount));
    checks.push_back(Check::onLine(emptyField(description), noDescription));
    checks.push_back(Check::onLine(
        [field = allocate](const RowView& line) {
            // A zero amount is refused like an empty cell.
            return isEmptyCell(line.value(field)) || line.currency(field) == Currency();
        },
        noAmount));
    return checks;
}

Check AllocationLines::notBeforeInvoice(const LineChecks& lines, const QDate& documentDay) const {
    return lines.notBeforeEarlier(
        invoice, invoice, [this](const RowView& line) { return invoiceDay(line.integer(invoice)); },
        qtext(kText["BeforeInvoice"]), documentDay);
}

LineLook AllocationLines::look() const {
    // The layout with an account has eight columns; the bank layout has five.
    if (!account.isEmpty())
        return {{700, 1500, 1000, 1000, 1000, 1000, 1000, 1000}, {0, 2, 3, 5, 7}};
    return {{1400, 1400, 1400, 1400, 1400}, {0, 2, 3, 5}};
}

} // namespace orv
