/*
 * Gives every data class its reads and writes over one connection. Reads bind trimmed values under
 * a client cursor. Writes run a body inside one transaction and, on failure, record the refusal
 * and return the caller's failure text. Staging requests and documents both go through write, the
 * document rows shaped by declareDocument and built by newHeader and newLines. The last refusal
 * and the count of committed writes are shared by all instances.
 */
#include "DataClass.h"

#include "db/CompanyDatabase.h"
#include "db/RefusalReasons.h"
#include "db/SqlFunctions.h"
#include "values/DataError.h"

namespace orv {

namespace {

// One slot for the whole program: a write by any data class replaces or clears the refusal the
// previous one left.
std::optional<Refusal>& refusalSlot() {
    static std::optional<Refusal> last;
    return last;
}

// Counts only writes that committed; a body that throws leaves it unchanged.
quint64& writeCounter() {
    static quint64 taken = 0;
    return taken;
}

// Closes the connection however the operation ends.
struct OpenGuard {
    Connection& c;
    explicit OpenGuard(Connection& conn) : c(conn) { c.open(); }
    ~OpenGuard() { c.close(); }
};

} // namespace

void DataClass::Class_Initialize() {
    m_connection.setConnectionString(kDataClassConnection);
}

namespace {

// Names are stored without the blanks around them and looked up so.
std::vector<Variant> trimmedTexts(std::vector<Variant> values) {
    // Only Text values change and other types pass through as they are, so "  Acme " becomes
    // "Acme".
    for (Variant& v : values) {
        if (v.type() == DataType::Text)
            v = Variant(v.toString().trimmed());
    }
    return values;
}

} // namespace

// m_sql keeps the statement last run, and the result is returned after the guard has closed the
// connection.
Recordset DataClass::read(const QString& sql, const std::vector<Variant>& values) {
    m_sql = sql;
    OpenGuard open(m_connection);
    m_connection.setCursorLocation(CursorLocation::Client);
    return m_connection.execute(m_sql, trimmedTexts(values));
}

Recordset DataClass::Get_Table_Recordset(const QString& table) {
    return read(QStringLiteral("SELECT * FROM ") + table);
}

Recordset DataClass::Get_GL_Code() {
    return read(QStringLiteral("select_coa"));
}

QDate DataClass::stockLineDate(const QString& docType, std::int64_t docNo, const QString& item) {
    return readDate(QStringLiteral("SELECT date_dt FROM Temp_Stock_T WHERE doc_type = ? AND Doc_No_VC = ? "
                                   "AND Pdt_ID_VC = ?"),
                    {Variant(docType), Variant(docNo), Variant(item)});
}

// An empty result and a null first column both give a null QDate, so a caller cannot tell the two
// apart.
QDate DataClass::readDate(const QString& sql, const std::vector<Variant>& values) {
    Recordset found = read(sql, values);
    if (found.recordCount() == 0)
        return QDate();
    found.moveFirst();
    return found.value(0).isNull() ? QDate() : found.value(0).toDate();
}

QHash<QString, int> DataClass::textWidths(const QString& table) {
    OpenGuard open(m_connection);
    return db::CompanyDatabase::textWidths(table);
}

// The branch Get_ID uses for employees: its statement takes two values, and the employee flag
// makes Get_ID split the text first.
DataClass::IdBranch DataClass::employeesBranch() {
    return IdBranch{QStringLiteral("Employees"),
                    QStringLiteral("SELECT * FROM Employees WHERE LastName = ? AND FirstName = ?"),
                    QStringLiteral("EmployeeID"), true};
}

QString DataClass::Get_ID(const QString& table, const Variant& value) {
    // Only the first branch whose table matches is used; a table with no branch gives an empty
    // string.
    for (const IdBranch& b : m_branches) {
        if (b.table != table) // exact, case-sensitive
            continue;
        // The value is bound, never spliced into the text: a name holding a
        // quote or a NUL is looked up as it is.
        const QString text = value.toString();
        std::vector<Variant> values{Variant(text)};
        if (b.employee) {
            // "Last, First": the last name before the first comma, the first
            // name after it without its leading blank.
            const qsizetype comma = text.indexOf(QLatin1Char(','));
            if (comma < 0)
                return QString();
            // For example "Smith, John" binds "Smith" and " John", which read trims to "John";
            // "Smith" alone, without a comma, finds nothing.
            values = {Variant(text.left(comma)), Variant(text.mid(comma + 1))};
        }
        // m_lookup keeps the result, so the matched row stays readable after the call; no row
        // gives an empty string.
        m_lookup = read(b.statement, values);
        if (m_lookup.recordCount() == 0)
            return QString();
        m_lookup.moveFirst();
        return m_lookup.value(b.keyColumn).toString();
    }
    return QString();
}

const std::optional<Refusal>& DataClass::lastRefusal() {
    return refusalSlot();
}

void DataClass::forgetRefusal() {
    refusalSlot().reset();
}

quint64 DataClass::writesTaken() {
    return writeCounter();
}

QString DataClass::write(const QString& failureText, const std::function<QString()>& body) {
    // Both the message and the shared refusal are cleared first, so after a successful write
    // lastRefusal is empty.
    m_lastFailure.clear();
    forgetRefusal();
    try {
        OpenGuard open(m_connection);
        m_connection.setCursorLocation(CursorLocation::Server);
        m_connection.beginTrans();
        const QString result = body();
        m_connection.commitTrans();
        ++writeCounter();
        return result;
    } catch (const FileError& e) {
        // The file itself refused the write (read-only, in use, damaged): its
        // message is already in the clerk's words.
        m_lastFailure = e.message();
        qWarning("%s: %s", qPrintable(failureText), qPrintable(m_lastFailure));
        Refusal refusal;
        refusal.reason = m_lastFailure;
        refusal.sentence = m_lastFailure;
        refusalSlot() = refusal;
        return failureText;
    } catch (const std::exception& e) {
        // The guard has closed the connection and rolled the write back.
        m_lastFailure = QString::fromUtf8(e.what());
        qWarning(
            "%s: %s", qPrintable(failureText),
            qPrintable(QString(m_lastFailure).replace(QLatin1Char(db::kDetailSeparator), QLatin1Char('|'))));
        refusalSlot() = db::RefusalReasons::explain(m_lastFailure);
        return failureText;
    }
}

Recordset DataClass::openTable(const QString& table) {
    // WHERE 1 = 2 matches no row, so the recordset holds only the table's columns, ready for
    // addNew.
    m_sql = QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 1 = 2");
    // This opens no guard of its own; it is called from inside write's body, where the connection
    // is already open.
    return m_connection.openTable(m_sql);
}

QString DataClass::stagingRequest(const Recordset& staging, const Mapping& mapping, const RequestKind& kind) {
    const QString text = write(kind.failureText, [&] {
        Recordset row = openTable(kind.table);
        // One new row per request: each mapping pair copies a staging field into a request column,
        // then Function_type is set from the request kind.
        row.addNew();
        // Names are kept without the blanks around them, as every look-up
        // trims what it is given.
        for (const auto& [field, column] : mapping) {
            const Variant value = staging.value(field);
            row.setValue(column,
                         value.type() == DataType::Text ? Variant(value.toString().trimmed()) : value);
        }
        row.setValue(QStringLiteral("Function_type"), kind.functionType);
        row.update();
        // For example, sentenceBefore "Saved as ", a kind.column value of 17 read after update,
        // and sentenceAfter "." give "Saved as 17.".
        return kind.sentenceBefore + row.value(kind.column).toString() + kind.sentenceAfter;
    });
    // The reason names request columns; the window knows its staging fields.
    if (auto& refusal = refusalSlot()) {
        for (QString& field : refusal->fields) {
            for (const auto& [stagingField, column] : mapping) {
                if (column.compare(field, Qt::CaseInsensitive) == 0) {
                    field = stagingField;
                    break;
                }
            }
        }
    }
    return text;
}

QString DataClass::writeDocument(const QString& failureText, const DocumentLayout& layout,
                                 const Recordset& header, const Recordset& lines,
                                 const std::function<void()>& before) {
    return write(failureText, [&] {
        // before runs inside the same transaction, so whatever it writes commits only together
        // with the document.
        if (before)
            before();
        return DocumentWriter::write(layout, header, lines,
                                     [this](const QString& table) { return openTable(table); });
    });
}

void DataClass::declareDocument(DocumentRecords records, DocumentLayout layout) {
    m_records = std::move(records);
    m_layout = std::move(layout);
    // Clearing the flag makes the next newHeader or newLines read the text widths again for the
    // new layout.
    m_widthsRead = false;
}

Recordset DataClass::newHeader() {
    return newRecord(true);
}

Recordset DataClass::newLines() {
    return newRecord(false);
}

Recordset DataClass::newRecord(bool header) {
    // Widths are read once per declaration, on the first record asked for, and fitted into the
    // header and line fields together.
    if (!m_widthsRead) {
        const auto widths = [this](const QString& table) { return textWidths(table); };
        m_records.header = DocumentWriter::withWidths(m_records.header, m_layout, true, widths);
        m_records.line = DocumentWriter::withWidths(m_records.line, m_layout, false, widths);
        m_widthsRead = true;
    }
    Recordset record;
    for (const FieldInfo& f : header ? m_records.header : m_records.line)
        record.appendField(f.name, f.type, f.size);
    record.open();
    // Only the header gets a row; the lines record is opened with no row.
    if (header)
        record.addNew();
    return record;
}

} // namespace orv
