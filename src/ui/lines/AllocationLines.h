#pragma once

#include "LineKind.h"
#include "uicore/TextTable.h"

#include <QString>
#include <utility>
#include <vector>

namespace orv {

// The lines of a settlement: each names one open invoice of the party, shows
// what is payable on it and what earlier settlements took off it, and takes
// an amount of this document that may not exceed the difference (its
// unallocated balance). The amount is settled against the line's ledger
// account (the adjustments) or the document's bank (the collection and the
// payment). Every figure is exact: an amount equal to the balance passes.
class AllocationLines final : public LineKind {
public:
    // The warnings while the lines are added up, the same in every settlement
    // (each puts the amount back to 0, and the line's balance and the totals
    // count the 0), and the refusals of an invoice dropped twice or taken off
    // before it was issued.
    static constexpr auto kText = makeTextTable({
        {"Exceeds", "Allocated amount exceed Balance unallocated"},
        {"Negative", "Cannot specify a negative number"},
        {"Cents", "Allocate dollars and cents only: an amount may have at most two decimals"},
        {"InvoiceExists", "Invoice already exists!"},
        {"BeforeInvoice", "Line %1: invoice %2 is dated %4, after this document's date."},
    });

    // The pick-grid columns of the party's open invoices, read by position.
    enum Column { Invoice = 0, Payable = 1, Allocated = 2, Rate = 4 };

    // The line fields.
    QString invoice = QStringLiteral("inv_no");
    QString payable = QStringLiteral("Payable");
    QString allocated = QStringLiteral("Allocated"); // taken off by earlier settlements
    QString allocate = QStringLiteral("allocate");   // taken off by this document
    QString balance = QStringLiteral("Balance");
    QString rate = QStringLiteral("Cur_Rate");
    QString description = QStringLiteral("Description");
    QString account = {}; // none: the document settles against its bank
    // The texts of the post checks of one line: no account, no description,
    // no amount (empty or 0).
    QString noAccount = {};
    QString noDescription;
    QString noAmount;
    // The party's open invoices, read a page at a time: page(after) reads
    // those after the invoice given (the first page after none); and the
    // date of one of them (none where there is no such invoice).
    std::function<Recordset(const QString& after)> page = {};
    std::vector<int> pickWidths = {};
    std::function<QDate(std::int64_t invoice)> invoiceDay = {};

    // The lines of a settlement window: earlier settlements in `allocated`,
    // the ledger account where the lines carry one, and the post checks'
    // messages under the keys SpecifyAccount, SpecifyDescription and
    // SpecifyAmount of the window's texts.
    static AllocationLines settling(QString allocated, QString account, std::span<const PinnedText> texts);

    // What a drop copies: the invoice, its payable, its allocated and its rate.
    std::vector<std::pair<int, QString>> copies() const override;
    // The rest of a dropped line: no description and an amount of 0.
    std::vector<std::pair<QString, Variant>> values() const override;
    // Payable less what earlier settlements took off.
    Currency unallocated(const RowView& line) const;
    // The warnings of one line, in order: an amount above the unallocated
    // balance, below 0 or of a fraction of a cent goes back to 0. Then the
    // line's balance is worked out from the amount that stands.
    void warn(const RowView& line) const override;
    // The line's figure: the amount it takes off (nett and gross; no VAT).
    line::Amounts amounts(const RowView& line) const override;
    // The checks of one line at a post: the account (where the lines have
    // one), the description, the amount. Empty means exactly empty.
    std::vector<Check> lineChecks() const override;
    // No line takes off an invoice issued after the document's day.
    Check notBeforeInvoice(const LineChecks& lines, const QDate& documentDay) const;
    // The clerk types the description, the amount and, where the lines
    // have one, the account; the invoice's rate is open to a payment's clerk.
    LineLook look() const;
    std::optional<DuplicateTest> duplicateTest() const override {
        return DuplicateTest{{{invoice, Invoice}}, qtext(kText["InvoiceExists"])};
    }
    PickFeed feed() const override {
        return page ? PickFeed::paged(page, Invoice, PickFeed::AtNew, pickWidths) : PickFeed();
    }
};

} // namespace orv
