/*
 * Builds what a line kind gives the entry frame: a paged pick feed, the filling of a dropped line,
 * the test against a line dropped twice, and checks over all lines at a post. Every line check
 * ends in refusing, which fails only for a row of 0 or more and selects that row when it runs; -1
 * passes. inOneYear, notBeforeEarlier and notUnderTranslation read the lines when they are called,
 * while none counts them when its check runs.
 */
#include "LineKind.h"

#include <algorithm>

namespace orv {

PickFeed PickFeed::paged(std::function<Recordset(const QString& after)> page, int keyColumn, unsigned reload,
                         std::vector<int> widths) {
    // The first page reads after an empty key; each later page reads after the key column of the
    // last row shown, and an empty grid yields an empty result rather than the first page again.
    return {[page] { return page(QString()); }, reload, std::move(widths),
            [page, keyColumn](const Recordset& shown) {
                return shown.recordCount() == 0
                           ? Recordset()
                           : page(shown.valueAt(shown.recordCount() - 1, keyColumn).toString());
            }};
}

std::vector<int> NewLine::columns() const {
    std::vector<int> columns;
    for (const auto& [column, field] : copies)
        columns.push_back(column);
    return columns;
}

void NewLine::fill(Recordset& lines, const QStringList& copied) const {
    for (size_t i = 0; i < copies.size(); ++i)
        lines.setValue(copies[i].second, Variant(copied.value(static_cast<int>(i))));
    for (const auto& [field, value] : values)
        lines.setValue(field, value);
}

bool DuplicateTest::finds(const Recordset& lines, const QStringList& copied) const {
    // With no fields every line would match, so an empty test never refuses.
    if (fields.empty())
        return false;
    for (const RowView line : lines.rows()) {
        bool same = true;
        for (const auto& [field, cell] : fields)
            same = same && line.text(field) == copied.value(cell);
        if (same)
            return true;
    }
    return false;
}

Check LineChecks::none(const QString& message) const {
    return Check::when([&lines = m_lines] { return lines.recordCount() == 0; }, message);
}

Check LineChecks::refusing(int row, const QString& message, QWidget* focus) const {
    return Check::when(
        [select = m_select, row] {
            // Below 0 nothing was found: the check passes without selecting a line.
            if (row < 0)
                return false;
            select(row);
            return true;
        },
        message, focus);
}

Check LineChecks::inOneYear(const QString& dateField, const QString& message) const {
    // Each year with its lines, in the order of their first line.
    std::vector<std::pair<int, QStringList>> years;
    for (const RowView line : m_lines.rows()) {
        const int year = line.date(dateField).year();
        auto it = std::find_if(years.begin(), years.end(), [year](const auto& y) { return y.first == year; });
        if (it == years.end())
            it = years.insert(years.end(), {year, {}});
        it->second << QString::number(line.index() + 1);
    }
    QStringList which;
    for (const auto& [year, lines] : years) {
        const QString numbers = lines.size() == 1
                                    ? lines.first()
                                    : lines.mid(0, lines.size() - 1).join(QStringLiteral(", ")) +
                                          QStringLiteral(" and ") + lines.last();
        which << QStringLiteral("%1 %2 %3 in %4")
                     .arg(lines.size() == 1 ? QStringLiteral("line") : QStringLiteral("lines"), numbers,
                          lines.size() == 1 ? QStringLiteral("falls") : QStringLiteral("fall"))
                     .arg(year);
    }
    QString named = which.join(QStringLiteral("; ")) + QLatin1Char('.');
    named[0] = named[0].toUpper();
    return refusing(years.size() > 1 ? years[1].second.first().toInt() - 1 : -1,
                    message + QLatin1Char('\n') + named);
}

Check LineChecks::notBeforeEarlier(const QString& numberField, const QString& itemField,
                                   const std::function<QDate(const RowView&)>& earlierDay,
                                   const QString& message, const QDate& documentDay,
                                   const QString& dateField) const {
    for (const RowView line : m_lines.rows()) {
        const QDate day = earlierDay(line);
        // An unknown earlier day passes, as does one on or before the line's date (the document's
        // day without dateField); an invoice of 15/03 against a line of 10/03 refuses that line.
        if (!day.isValid() || day <= (dateField.isEmpty() ? documentDay : line.date(dateField)))
            continue;
        // A message may leave out what it does not name.
        const QStringList parts{QString::number(line.index() + 1), line.text(numberField),
                                line.text(itemField), day.toString(QStringLiteral("dd/MM/yyyy"))};
        QString text = message;
        for (int i = 0; i < 4; ++i)
            text.replace(QLatin1Char('%') + QString::number(i + 1), parts[i]);
        return refusing(line.index(), text);
    }
    return refusing(-1, {});
}

Check LineChecks::notUnderTranslation(
    const QString& numberField,
    const std::function<QDate(std::int64_t invoice, const QDate& day)>& translationDay,
    const QString& message, const QDate& documentDay, const QString& dateField) const {
    for (const RowView line : m_lines.rows()) {
        const QDate day = translationDay(line.integer(numberField),
                                         dateField.isEmpty() ? documentDay : line.date(dateField));
        if (day.isValid())
            return refusing(line.index(),
                            QString(message).arg(QString::number(line.index() + 1), line.text(numberField),
                                                 day.toString(QStringLiteral("dd/MM/yyyy"))));
    }
    return refusing(-1, {});
}

} // namespace orv
