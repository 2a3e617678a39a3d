#pragma once

#include "LineKind.h"
#include "uicore/TextTable.h"
#include "values/Currency.h"

#include <QString>
#include <utility>
#include <vector>

namespace orv {

// The lines of a document of quantities at a unit price, mostly taken from
// what something else offers: an invoice bills what a delivery order
// delivered or a note received, a credit note credits what an invoice billed,
// a delivery order takes stock. Each line names, by its fields, the quantity
// offered (where there is a bound), the quantity earlier documents of this
// kind already took (where they count), the quantity this document takes, the
// unit price and the description; its figures are priced at its VAT rate and,
// where the line keeps one, at its own currency rate. What the clerk is warned
// of while the lines are added up and what a post refuses, with the texts and
// in the order the document gives, are the same mechanism for every such
// document.
struct QuantityFields {
    // The warnings while the lines are added up. Each reads the line afresh;
    // the first three put the quantity back to 1, the others only name what
    // is wrong.
    enum class Warning {
        BeyondOpen,    // more than what is still offered
        Negative,      // a negative quantity or price
        NotPositive,   // a quantity of 0 or less
        NothingOpen,   // nothing is left offered
        NoDescription, // no description
    };
    // The checks of one line at a post.
    enum class Rule {
        NothingOpen,   // the quantities offered and taken read the same
        NoPrice,       // a price that is blank or below the lowest
        NoQuantity,    // a quantity that is blank or below 1
        NoDescription, // no description
    };

    QString offered = {};
    QString taken = {}; // none: nothing was taken before
    QString quantity;
    QString price;
    QString description = QStringLiteral("Description");
    // The rates the line is priced at (none: no VAT, or the local currency).
    QString vatRate = {};
    QString currencyRate = {};
    // The warnings and the checks, in order, each with its text.
    std::vector<std::pair<Warning, QString>> warnings = {};
    std::vector<std::pair<Rule, QString>> rules = {};
    Currency lowestPrice = Currency::fromUnits(1);
};

class QuantityLines final : public LineKind, public QuantityFields {
public:
    QuantityLines() = default;
    explicit QuantityLines(QuantityFields fields) : QuantityFields(std::move(fields)) {}

    // The texts and the order of the invoices' lines (billing what was
    // delivered or received).
    static constexpr auto kBillingText = makeTextTable({
        {"ExceedsUnbilled", "Qty to bill exceed Qty unbilled"},
        {"Negative", "Cannot specify a negative number"},
        {"FullyBilled", "Qty has been fully billed"},
        {"SomeFullyBilled", "Some of the stock item was fully billed"},
        {"SpecifyPrice", "Specify Selling Price to bill to customer"},
        {"SpecifyQty", "Specify Qty to bill to customer"},
        {"EnterDescription", "Please enter description for this item"},
    });
    // An invoice's lines: the fields of the quantities delivered (or
    // received), billed before and billed now, of the price and of the rates
    // it is priced at; a post refuses a price below the lowest.
    static QuantityLines billing(QString deliveredField, QString billedField, QString toBillField,
                                 QString priceField, QString vatRateField, Currency lowest,
                                 QString currencyRateField = {});

    // Gives the warnings of one line; a blank cell counts as nothing.
    void warn(const RowView& line) const override;
    // The line's figures, priced at its rates.
    line::Amounts amounts(const RowView& line) const override;
    // The checks of one line at a post.
    std::vector<Check> lineChecks() const override;
    bool atHomeRate() const override { return !currencyRate.isEmpty(); }

    // A line's figures from its price, quantity and (VAT) rate fields, as
    // the books post the line; a blank quantity counts as nothing.
    static line::Amounts priced(const RowView& line, const QString& price, const QString& quantity,
                                const QString& rate = {});
    // The same figures in the local currency, at the line's own currency
    // rate, as the books post a party's line.
    static line::Amounts pricedAtRate(const RowView& line, const QString& price, const QString& quantity,
                                      const QString& vatRate, const QString& currencyRate);
};

} // namespace orv
