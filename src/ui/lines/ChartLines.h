#pragma once

#include "LineKind.h"

#include <QString>
#include <utility>
#include <vector>

namespace orv {

// The lines of a journal on the accounts of the chart (the general journal,
// the party journal entries, the bank adjustment): each names an account,
// copied from the chart's row the clerk dragged in, and carries a
// description, a quantity where the document has one, and a signed price
// (a debit positive, a credit negative). The line's figure is its quantity
// times its price; a line without a quantity is its price alone.
struct ChartFields {
    // The line fields: the account's code and name, and its type where the
    // line keeps it (none: the type is only shown in the pick grid).
    QString code = QStringLiteral("GL_ID");
    QString name = QStringLiteral("GL_Name_VC");
    QString type = {};
    QString description = QStringLiteral("Description");
    QString quantity = {}; // none: the price alone is the line's figure
    QString price;
};

class ChartLines final : public LineKind, public ChartFields {
public:
    // The chart's columns, as the data class's chart read returns them.
    enum Column { Code = 0, Name = 1, Type = 2 };

    ChartLines() = default;
    explicit ChartLines(ChartFields fields) : ChartFields(std::move(fields)) {}

    // What a drop copies: the account's code, name and (where kept) type.
    std::vector<std::pair<int, QString>> copies() const override;
    // The rest of a dropped line: no description, a quantity of 1 and a
    // price of 1.
    std::vector<std::pair<QString, Variant>> values() const override;
    // The line's figure (nett and gross; no VAT); a blank cell counts as
    // nothing. Throws DataError beyond the money range.
    line::Amounts amounts(const RowView& line) const override;

    // The checks of one line, each with the document's message. Empty means
    // exactly empty: a description of blanks passes.
    Check noAccount(const QString& message) const;
    Check noDescription(const QString& message) const;
    // A quantity that is blank or below 1.
    Check noQuantity(const QString& message) const;
    // A price that is blank; with `orZero`, one of 0 as well.
    Check noPrice(const QString& message, bool orZero = false) const;
    Check negativePrice(const QString& message) const;
    // A quantity times price that is no whole number of cents: the books
    // refuse it rather than round it away.
    Check notWholeCents(const QString& message) const;
};

} // namespace orv
