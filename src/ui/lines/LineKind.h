#pragma once

#include "uicore/Check.h"
#include "values/Money.h"
#include "values/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace orv {

// The pick grid's feed: the read that fills it, when the frame reads it
// again, and its column widths in twips. A list that can grow long is read a
// page at a time: `read` gives the first page and `more` the rows that follow
// those shown, as the clerk scrolls to them.
struct PickFeed {
    enum Reload : unsigned { AtLoad = 1, AtNew = 2, AfterPost = 4 };
    std::function<Recordset()> read;
    unsigned reload = 0; // Reload flags
    std::vector<int> widths = {};
    std::function<Recordset(const Recordset& shown)> more = {};
    // A list read a page at a time: page(after) reads the rows after the key
    // given (the first page after none); the next page starts after the key
    // column of the last row shown.
    static PickFeed paged(std::function<Recordset(const QString& after)> page, int keyColumn, unsigned reload,
                          std::vector<int> widths);
};

// A dropped line: the text of each copied pick column goes into its line
// field, then each value into its field, all converted to the fields' types.
struct NewLine {
    std::vector<std::pair<int, QString>> copies; // pick column, line field
    std::vector<std::pair<QString, Variant>> values = {};
    // The pick columns copied, in order.
    std::vector<int> columns() const;
    // Fills the current line from the cells copied, one a column.
    void fill(Recordset& lines, const QStringList& copied) const;
};

// The line grid's look: column widths in twips (0 keeps the grid's default)
// and the columns the clerk may not edit, by position.
struct LineLook {
    std::vector<int> widths;
    std::set<int> locked;
};

// A drop is refused when a line's fields all equal their copied cells (one
// to four of them, each compared as text, exactly), with the message (none:
// the frame's).
struct DuplicateTest {
    std::vector<std::pair<QString, int>> fields; // line field, index into the copied cells
    QString message = {};
    // A line holds the cells copied already.
    bool finds(const Recordset& lines, const QStringList& copied) const;
};

// A kind of line a document is made of: what a drop copies from the pick
// grid and gives the new line, the warnings while the lines are added up, a
// line's figures, the checks of one line at a post, the line a drop may not
// add twice and what the pick grid offers. The entry frame holds the
// window's kind and asks it each of these; a window overrides the frame's
// hooks only where its lines differ from their kind.
class LineKind {
public:
    LineKind() = default;
    LineKind(const LineKind&) = default;
    LineKind& operator=(const LineKind&) = default;
    virtual ~LineKind() = default;

    // What a drop copies (pick column, line field) and the rest of the
    // dropped line; none: the window declares its new line.
    virtual std::vector<std::pair<int, QString>> copies() const { return {}; }
    virtual std::vector<std::pair<QString, Variant>> values() const { return {}; }
    // The warnings of one line while the lines are added up, before its
    // figures are computed: a value a warning puts back is the one counted.
    virtual void warn(const RowView& line) const { (void)line; }
    // A line's figures; throws DataError when one is beyond the money range.
    virtual line::Amounts amounts(const RowView& line) const = 0;
    // The checks of one line at a post.
    virtual std::vector<Check> lineChecks() const { return {}; }
    // The line a drop may not add twice (none: any line may be added again).
    virtual std::optional<DuplicateTest> duplicateTest() const { return std::nullopt; }
    // What the pick grid offers (no read: the window's feed).
    virtual PickFeed feed() const { return {}; }
    // The figures are in the home currency whatever the party's: each line
    // is priced at its own currency rate.
    virtual bool atHomeRate() const { return false; }
};

// Checks over a document's lines that name the line they find and make it
// the current one (select).
class LineChecks {
public:
    LineChecks(const Recordset& lines, std::function<void(int row)> select)
        : m_lines(lines), m_select(std::move(select)) {}

    // Runs the checks of one line over every line from the first.
    Check each(std::vector<Check> perLine) const {
        return Check::eachLine(m_lines, std::move(perLine), m_select);
    }
    // Fails when there is no line.
    Check none(const QString& message) const;
    // Fails when a line was found (row >= 0): shows the message and makes
    // that line the current one.
    Check refusing(int row, const QString& message, QWidget* focus = nullptr) const;
    // Fails when the lines' dates fall in more than one year; the message
    // then says which lines fall in which year.
    Check inOneYear(const QString& dateField, const QString& message) const;
    // Fails at the first line dated before an earlier day it reads
    // (earlierDay): the line's own date in dateField, or the document's day
    // where none. The message gets the line's place, its number and item
    // fields and that day (31/12/2010) as %1 to %4.
    Check notBeforeEarlier(const QString& numberField, const QString& itemField,
                           const std::function<QDate(const RowView& line)>& earlierDay,
                           const QString& message, const QDate& documentDay,
                           const QString& dateField = {}) const;
    // Fails at the first line whose invoice (numberField) a translation
    // holds off: translationDay(invoice, day) reads the day of the one that
    // holds off a document dated `day` (the line's own in dateField, or the
    // document's day). The message gets the line's place, the invoice and
    // that day as %1 to %3.
    Check
    notUnderTranslation(const QString& numberField,
                        const std::function<QDate(std::int64_t invoice, const QDate& day)>& translationDay,
                        const QString& message, const QDate& documentDay,
                        const QString& dateField = {}) const;

private:
    const Recordset& m_lines;
    std::function<void(int row)> m_select;
};

} // namespace orv
