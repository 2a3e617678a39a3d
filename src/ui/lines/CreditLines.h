#pragma once

#include "QuantityLines.h"
#include "uicore/TextTable.h"
#include "values/Recordset.h"

#include <QString>
#include <array>
#include <utility>
#include <vector>

namespace orv {

// The lines of a credit note: each credits part of a line that one of the
// party's invoices billed, at that line's own price, VAT and currency rate.
// The party's billed lines are offered in the pick grid, ten columns read by
// position; a drop copies them all into the line, which credits 1 to begin
// with and no more than the invoice line billed less what earlier credit
// notes took. A line is known by its invoice, item and note (delivery order
// or goods received note): the same line is credited once per credit note.
struct CreditLines {
    // The pick grid's columns, as the credit notes' reads return them.
    enum Column { Item, Billed, Credited, Price, Invoice, Note, Currency, Rate, VatCode, VatRate, Columns };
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

    // What a drop copies: every pick column, in order.
    std::vector<std::pair<int, QString>> copies() const;
    // The rest of a dropped line: no description and a quantity of 1.
    std::vector<std::pair<QString, Variant>> values() const;
    // The fields that tell one billed line from another (invoice, item,
    // note), each with the copied cell it is compared with.
    std::vector<std::pair<QString, int>> identity() const;
    // The lines as quantities: bounded by what is left to credit, priced at
    // the line's VAT rate in the invoice's currency; the warnings put a
    // quantity above that, or of 0 or less, back to 1.
    QuantityLines quantities() const;
};

} // namespace orv
