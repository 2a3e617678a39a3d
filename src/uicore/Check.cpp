/*
 * Builds the checks that the set-up windows run before a request, and runs them. Each check pairs
 * a failing condition with a message and an optional box to focus. A list is run in order and
 * stops at the first refusal, so the clerk sees one refusal. Warnings show their message and let
 * the run go on. Line checks are run only through eachLine, over a copy of the lines.
 */
#include "Check.h"

#include "Controls.h"
#include "UiServices.h"
#include "values/DataError.h"
#include "values/Variant.h"

#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

namespace orv {

namespace {
const QString kNotNumber = QStringLiteral("Enter numerical and not character");
}

// Non-numeric text is refused before any parse; text the amount parser rejects gets a second try
// through Variant, and a DataError there means no number.
bool fieldNumber(const QWidget* field, Currency* out) {
    const QString text = fieldText(field);
    if (!isNumericText(text)) {
        return false;
    }
    if (Currency::tryParse(text.trimmed(), out)) {
        return true;
    }
    try {
        *out = Variant(text).toCurrency();
        return true;
    } catch (const DataError&) {
        return false;
    }
}

Check Check::empty(QWidget* field, const QString& message, const QString& title) {
    QPointer<QWidget> f(field);
    return when([f] { return fieldText(f).isEmpty(); }, message, field, title);
}

// Fails only when every box still exists and is empty; if any box has text or has been destroyed,
// the check passes. All boxes are tinted only on failure, and there is no focus box.
Check Check::allEmpty(const std::vector<QWidget*>& fields, const QString& message) {
    std::vector<QPointer<QWidget>> boxes(fields.begin(), fields.end());
    return when(
        [boxes] {
            for (const QPointer<QWidget>& box : boxes) {
                if (!box || !fieldText(box).isEmpty())
                    return false;
            }
            for (const QPointer<QWidget>& box : boxes)
                tintField(box);
            return true;
        },
        message);
}

Check Check::emptyNumber(QWidget* field, const QString& message) {
    return empty(field, message, kTitleMissingField);
}

Check Check::notNumber(QWidget* field) {
    QPointer<QWidget> f(field);
    Check check = when([f] { return !isNumericText(fieldText(f)); }, kNotNumber, field, kTitleInvalidInput);
    return check.selectingText();
}

// Text that is not a number passes here, so pair this with notNumber when non-numeric text must be
// refused. The same holds for above.
Check Check::below(QWidget* field, Currency minimum, const QString& message) {
    QPointer<QWidget> f(field);
    Check check = when(
        [f, minimum] {
            Currency value;
            return fieldNumber(f, &value) && value < minimum;
        },
        message, field);
    return check.selectingText();
}

Check Check::above(QWidget* field, Currency maximum, const QString& message) {
    QPointer<QWidget> f(field);
    Check check = when(
        [f, maximum] {
            Currency value;
            return fieldNumber(f, &value) && value > maximum;
        },
        message, field);
    return check.selectingText();
}

// Fails exactly when Variant cannot convert the text to a 32-bit integer.
Check Check::notWholeNumber(QWidget* field, const QString& message) {
    QPointer<QWidget> f(field);
    return when(
        [f] {
            try {
                Variant(fieldText(f)).toInt32();
                return false;
            } catch (const DataError&) {
                return true;
            }
        },
        message, field);
}

// Only signed digit strings are tested; other text such as "12a" passes. The bounds are inclusive:
// with 1 and 10, "10" passes and "11" fails. A digit string too long for 64 bits fails.
Check Check::wholeNumberOutside(QWidget* field, qint64 lowest, qint64 highest, const QString& message) {
    QPointer<QWidget> f(field);
    Check check = when(
        [f, lowest, highest] {
            static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
            const QString text = fieldText(f).trimmed();
            if (!digits.match(text).hasMatch())
                return false;
            bool fits = false;
            const qlonglong number = text.toLongLong(&fits);
            return !(fits && number >= lowest && number <= highest);
        },
        message, field);
    return check.selectingText();
}

Check Check::notPositive(QWidget* field, const QString& message) {
    QPointer<QWidget> f(field);
    // A number the amount type cannot hold is read as a double.
    Check check = when(
        [f] {
            const QString text = fieldText(f);
            if (!isNumericText(text))
                return false;
            Currency value;
            if (fieldNumber(f, &value))
                return value.raw() <= 0;
            // NaN is not greater than zero, so it also fails.
            return !(text.trimmed().toDouble() > 0);
        },
        message, field);
    return check.selectingText();
}

Check Check::when(Condition fails, const QString& message, QWidget* focus, const QString& title) {
    Check check;
    check.m_fails = std::move(fails);
    check.m_message = message;
    check.m_title = title;
    check.m_field = focus;
    return check;
}

// A warning shows its message but reports a pass, so the checks after it still run.
Check Check::warning(Condition fails, const QString& message, const QString& title) {
    Check check = when(std::move(fails), message, nullptr, title);
    check.m_warning = true;
    return check;
}

// A line check has no plain condition and runs only through runOn; run throws for it.
Check Check::onLine(LineCondition fails, const QString& message) {
    Check check;
    check.m_lineFails = std::move(fails);
    check.m_message = message;
    return check;
}

Check Check::warningOnLine(LineCondition fails, const QString& message) {
    Check check = onLine(std::move(fails), message);
    check.m_warning = true;
    return check;
}

// The lines are copied into the check. Checks run line by line, each line's checks in order. The
// first refusal moves the copy's cursor to that line, passes its index to refused and ends the
// run.
Check Check::eachLine(const Recordset& lines, std::vector<Check> perLine,
                      std::function<void(int row)> refused) {
    Check check;
    check.m_custom = [lines = Recordset(lines), perLine = std::move(perLine),
                      refused = std::move(refused)]() mutable {
        for (const RowView line : lines.rows()) {
            for (const Check& c : perLine) {
                if (!c.runOn(line)) {
                    lines.moveTo(line.index());
                    if (refused)
                        refused(line.index());
                    return false;
                }
            }
        }
        return true;
    };
    return check;
}

// A check without a line condition ignores the line and runs as usual.
bool Check::runOn(const RowView& line) const {
    if (!m_lineFails)
        return run();
    return !m_lineFails(line) || fail();
}

Check& Check::tinted() {
    m_tint = true;
    return *this;
}

Check& Check::selectingText() {
    m_select = true;
    return *this;
}

// The extra condition is asked first, so the original condition runs only when it holds.
Check& Check::onlyIf(const std::function<bool()>& condition) {
    Condition fails = std::move(m_fails);
    m_fails = [fails, condition] { return condition() && fails(); };
    return *this;
}

// A custom check (eachLine) takes precedence over any condition.
bool Check::run() const {
    if (m_custom) {
        return m_custom();
    }
    if (m_lineFails) {
        throw DataError(QStringLiteral("A line check runs only over the lines"));
    }
    if (!m_fails()) {
        return true;
    }
    return fail();
}

// The message always shows. A warning returns before any tint, selection or focus. Otherwise the
// box is tinted and its text selected before it takes the focus.
bool Check::fail() const {
    UiServices::current().message(m_message, m_title);
    if (m_warning) {
        return true;
    }
    if (m_field) {
        if (m_tint) {
            tintField(m_field);
        }
        if (m_select) {
            selectFieldText(m_field);
        }
        m_field->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

bool runChecks(const CheckList& checks) {
    for (const Check& check : checks) {
        if (!check.run()) {
            return false;
        }
    }
    return true;
}

// Concatenates the lists, keeping each list's order and the order the lists are given.
CheckList inOrder(std::initializer_list<CheckList> lists) {
    CheckList all;
    for (const CheckList& list : lists)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

} // namespace orv
