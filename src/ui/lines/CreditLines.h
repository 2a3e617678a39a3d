#pragma once

#include "QuantityLines.h"
#include "uicore/TextTable.h"

#include <QString>
#include <array>
#include <functional>
#include <utility>
#include <vector>

class QDateEdit;

namespace orv {

// The lines of a credit note: each credits part of a line that one of the
// party's invoices billed, at that line's own price, VAT and currency rate.
// The party's billed lines are offered in the pick grid, ten columns read by
// position; a drop copies them all into the line, which credits 1 to begin
// with and no more than the invoice line billed less what earlier credit
// notes took. A line is known by its invoice, item and note (delivery order
// or goods received note): the same line is credited once per credit note.
struct CreditFields {
    // The pick grid's columns, as the credit notes' reads return them.
    enum Column { Item, Billed, Credited, Price, Invoice, Note, Currency, Rate, VatCode, VatRate, Columns };

    // The line field each pick column is copied into, in column order.
    std::array<QString, Columns> picked;
    // The quantity to credit, which the clerk types, and the description.
    QString quantity;
    QString description = QStringLiteral("Description");
    // The field of the date each line carries, given by the line date picker
    // at its drop (none: the lines post at the document's date).
    QString lineDate = {};
    // The post's checks of one line: the description's text, and whether it
    // is checked before the quantity.
    QString noDescription;
    bool descriptionFirst = false;
};

class CreditLines final : public LineKind, public CreditFields {
public:
    // The pick grid's widths of its first five columns, in twips.
    static inline const std::vector<int> kPickWidths{1200, 1300, 1300, 1000, 800};
    // How many invoices' lines the pick grid reads at a time, as the clerk scrolls.
    static constexpr int kInvoicesPerPage = 50;
    // The texts of every credit note's quantities.
    static constexpr auto kText = makeTextTable({
        {"ExceedsLimit", "Qty to CN exceed limit"},
        {"NotPositive", "Quantity to CN Cannot be 0 or negative number"},
        {"SpecifyQty", "Specify Qty to CN to customer"},
    });

    // The party's billed lines are read a page of invoices at a time:
    // page(after) reads the invoices after the one given (from the first
    // after none). With lineDatePicker, a dropped line is dated by the day it
    // shows at the drop.
    CreditLines(CreditFields fields, std::function<Recordset(const QString& after)> page,
                QDateEdit* lineDatePicker = nullptr);

    // What a drop copies: every pick column, in order.
    std::vector<std::pair<int, QString>> copies() const override;
    // The rest of a dropped line: no description, a quantity of 1 and its date.
    std::vector<std::pair<QString, Variant>> values() const override;
    // The lines as quantities: bounded by what is left to credit, priced at
    // the line's VAT rate in the invoice's currency; the warnings put a
    // quantity above that, or of 0 or less, back to 1.
    void warn(const RowView& line) const override { m_quantities.warn(line); }
    line::Amounts amounts(const RowView& line) const override { return m_quantities.amounts(line); }
    std::vector<Check> lineChecks() const override { return m_quantities.lineChecks(); }
    // A billed line is credited once: its invoice, item and note.
    std::optional<DuplicateTest> duplicateTest() const override;
    PickFeed feed() const override;

    // The checks of the lines' dates: no line dated before its invoice
    // (invoiceDay reads that day; the message gets the line's place, the
    // invoice, the item and the day as %1 to %4), no line on an invoice a
    // translation holds off (translated), and lines of their own dates all
    // in one year (yearsMessage).
    CheckList datedChecks(const LineChecks& lines,
                          const std::function<QDate(const RowView& line)>& invoiceDay,
                          const QString& beforeMessage, const QString& yearsMessage, const QDate& documentDay,
                          Check translated) const;

private:
    QuantityLines quantities() const;

    QuantityLines m_quantities;
    std::function<Recordset(const QString& after)> m_page;
    QDateEdit* m_lineDatePicker;
};

} // namespace orv
