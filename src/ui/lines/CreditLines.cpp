/*
 * Credit-note lines picked from a party's invoice lines. The constructor builds the QuantityLines
 * rules once and keeps the page read and the optional date picker. A drop copies each pick column
 * by position into the picked field names and seeds a description, a quantity of 1 and, where a
 * picker is given, its day. Invoice, item and note together form the duplicate test. datedChecks
 * gathers a post's date checks in a fixed order.
 */
#include "CreditLines.h"

#include <QDateEdit>

namespace orv {

CreditLines::CreditLines(CreditFields fields, std::function<Recordset(const QString& after)> page,
                         QDateEdit* lineDatePicker)
    : CreditFields(std::move(fields)), m_quantities(quantities()), m_page(std::move(page)),
      m_lineDatePicker(lineDatePicker) {}

std::vector<std::pair<int, QString>> CreditLines::copies() const {
    std::vector<std::pair<int, QString>> out;
    // Column c of the pick grid goes to the field picked[c], for every column below Columns.
    for (int column = 0; column < Columns; ++column)
        out.emplace_back(column, picked[column]);
    return out;
}

std::vector<std::pair<QString, Variant>> CreditLines::values() const {
    std::vector<std::pair<QString, Variant>> given{{description, Variant(QString())},
                                                   {quantity, Variant(std::int32_t{1})}};
    // The line keeps the day the picker shows at its drop.
    if (m_lineDatePicker)
        given.emplace_back(lineDate, Variant(m_lineDatePicker->date()));
    return given;
}

std::optional<DuplicateTest> CreditLines::duplicateTest() const {
    return DuplicateTest{{{picked[Invoice], Invoice}, {picked[Item], Item}, {picked[Note], Note}}};
}

PickFeed CreditLines::feed() const {
    // The pick grid reads the party's lines through m_page one page at a time, paging on the
    // invoice column.
    return PickFeed::paged(m_page, Invoice, PickFeed::AtNew, kPickWidths);
}

CheckList CreditLines::datedChecks(const LineChecks& lines,
                                   const std::function<QDate(const RowView& line)>& invoiceDay,
                                   const QString& beforeMessage, const QString& yearsMessage,
                                   const QDate& documentDay, Check translated) const {
    // The order is fixed: first the check against the earlier date, then the translation check the
    // caller passes in, then the one-year check.
    CheckList checks{lines.notBeforeEarlier(picked[Invoice], picked[Item], invoiceDay, beforeMessage,
                                            documentDay, lineDate),
                     std::move(translated)};
    // Lines that keep no date field get no one-year check.
    if (!lineDate.isEmpty())
        checks.push_back(lines.inOneYear(lineDate, yearsMessage));
    return checks;
}

QuantityLines CreditLines::quantities() const {
    // Priced in the invoice's currency, as the printed note and the invoice show them; the
    // books take the line's rate.
    QuantityLines lines(
        {picked[Billed], picked[Credited], quantity, picked[Price], description, picked[VatRate]});
    lines.warnings = {{QuantityLines::Warning::BeyondOpen, qtext(kText["ExceedsLimit"])},
                      {QuantityLines::Warning::NotPositive, qtext(kText["NotPositive"])}};
    const std::pair<QuantityLines::Rule, QString> noDescriptionRule{QuantityLines::Rule::NoDescription,
                                                                    noDescription};
    const std::pair<QuantityLines::Rule, QString> noQuantityRule{QuantityLines::Rule::NoQuantity,
                                                                 qtext(kText["SpecifyQty"])};
    // descriptionFirst only sets the order of the two rules; the fields and warnings are the same
    // either way.
    lines.rules = descriptionFirst ? std::vector{noDescriptionRule, noQuantityRule}
                                   : std::vector{noQuantityRule, noDescriptionRule};
    return lines;
}

} // namespace orv
