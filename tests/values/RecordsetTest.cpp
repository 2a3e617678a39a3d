/*
 * Checks the in-memory Recordset and the Variant values it holds. A set gets its typed fields by
 * appendField and is then opened; rows come from addNew and are filled with setValue, which
 * converts the value to the field's type or throws DataError and leaves the field unchanged. The
 * tests walk the cursor, show that copies share one set and its change listeners, and show that
 * detached results are read-only and give values back with their own types. They also show that
 * RowView iterates rows without moving the cursor, and that Variant conversions fail clearly on
 * bad, overflowing or NUL-bearing text.
 */
#include "values/Recordset.h"
#include "values/DataError.h"

#include <gtest/gtest.h>
#include <limits>

using namespace orv;

namespace {

// Five fields of differing types; the 10 on the text field is its limit in characters, which the
// text tests reach.
Recordset lineSet() {
    Recordset rs;
    rs.appendField(QStringLiteral("ProductID"), DataType::Integer);
    rs.appendField(QStringLiteral("Descrip_VC"), DataType::Text, 10);
    rs.appendField(QStringLiteral("Amount_NU"), DataType::Currency);
    rs.appendField(QStringLiteral("Qty_SI"), DataType::SmallInt);
    rs.appendField(QStringLiteral("date_dt"), DataType::Date);
    // Fields can only be appended before open; once the set is open appendField throws.
    rs.open();
    return rs;
}

} // namespace

TEST(Recordset, AssignmentConvertsToTheFieldType) {
    Recordset rs = lineSet();
    rs.addNew();
    // Text is converted to the field's type: the padded " 42 " becomes Integer 42 and "1,250.10"
    // becomes Currency raw 12501000.
    rs.setValue(QStringLiteral("ProductID"), QStringLiteral(" 42 "));
    rs.setValue(QStringLiteral("Amount_NU"), QStringLiteral("1,250.10"));
    rs.setValue(QStringLiteral("date_dt"), QStringLiteral("2010-03-31"));
    EXPECT_EQ(rs.value(QStringLiteral("ProductID")).type(), DataType::Integer);
    EXPECT_EQ(rs.value(QStringLiteral("ProductID")).toInt32(), 42);
    EXPECT_EQ(rs.value(QStringLiteral("Amount_NU")).toCurrency().raw(), 12501000);
    EXPECT_EQ(rs.value(QStringLiteral("date_dt")).toDate(), QDate(2010, 3, 31));
    // Empty text stores null, not zero.
    rs.setValue(QStringLiteral("Amount_NU"), QString());
    EXPECT_TRUE(rs.value(QStringLiteral("Amount_NU")).isNull());
}

TEST(Recordset, BadAssignmentsAreRefusedAndKeepTheOldValue) {
    Recordset rs = lineSet();
    rs.addNew();
    // Each assignment below must throw and leave the 5 in place: text that is not a number, 40000
    // beyond a small int, eleven characters over the limit of ten, an impossible date and an
    // unknown field.
    rs.setValue(QStringLiteral("Qty_SI"), std::int32_t(5));
    EXPECT_THROW(rs.setValue(QStringLiteral("Qty_SI"), QStringLiteral("five")), DataError);
    EXPECT_THROW(rs.setValue(QStringLiteral("Qty_SI"), std::int32_t(40000)), DataError);
    EXPECT_THROW(rs.setValue(QStringLiteral("Descrip_VC"), QStringLiteral("eleven char")), DataError);
    EXPECT_THROW(rs.setValue(QStringLiteral("Amount_NU"), QStringLiteral("12x")), DataError);
    EXPECT_THROW(rs.setValue(QStringLiteral("date_dt"), QStringLiteral("2010-02-30")), DataError);
    EXPECT_THROW(rs.setValue(QStringLiteral("NoSuchField"), std::int32_t(1)), DataError);
    EXPECT_EQ(rs.value(QStringLiteral("Qty_SI")).toInt32(), 5);
}

TEST(Recordset, FieldNamesIgnoreCase) {
    Recordset rs = lineSet();
    rs.addNew();
    rs.setValue(QStringLiteral("productid"), std::int32_t(7));
    EXPECT_EQ(rs.value(QStringLiteral("PRODUCTID")).toInt32(), 7);
    EXPECT_THROW(rs.appendField(QStringLiteral("x"), DataType::Text), DataError); // open already
    Recordset other;
    other.appendField(QStringLiteral("CustomerID"), DataType::Integer);
    // Duplicate field names are caught ignoring case, just as lookups ignore it.
    EXPECT_THROW(other.appendField(QStringLiteral("customerid"), DataType::Integer), DataError);
}

TEST(Recordset, CursorWalksRowsAndDeletes) {
    Recordset rs = lineSet();
    // An empty open set is at both bof and eof, and reading a value there throws.
    EXPECT_TRUE(rs.eof());
    EXPECT_TRUE(rs.bof());
    EXPECT_EQ(rs.recordCount(), 0);
    EXPECT_THROW(rs.value(0), DataError);
    for (int i = 1; i <= 3; ++i) {
        rs.addNew();
        rs.setValue(0, i);
    }
    EXPECT_EQ(rs.recordCount(), 3);
    rs.moveFirst();
    int seen = 0;
    while (!rs.eof()) {
        seen += rs.value(0).toInt32();
        rs.moveNext();
    }
    EXPECT_EQ(seen, 6);
    // Moving past eof throws instead of staying where it is.
    EXPECT_THROW(rs.moveNext(), DataError);
    rs.moveTo(1);
    // Deleting the middle row, which holds 2, leaves the cursor on the row after it, which holds
    // 3.
    rs.deleteCurrent();
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.value(0).toInt32(), 3);
    // Closing discards the rows, so the count drops to 0.
    rs.close();
    EXPECT_FALSE(rs.isOpen());
    EXPECT_EQ(rs.recordCount(), 0);
}

TEST(Recordset, CopiesShareOneSetAndListenersHearChanges) {
    Recordset rs = lineSet();
    Recordset alias = rs;
    int heard = 0;
    // The listener is added on one copy and hears changes made through the other, once for addNew
    // and once for setValue, which makes 2.
    const int id = rs.subscribe([&] { ++heard; });
    alias.addNew();
    alias.setValue(0, 9);
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(heard, 2);
    // Once removed by its returned id, the listener hears nothing more.
    rs.unsubscribe(id);
    alias.setValue(0, 10);
    EXPECT_EQ(heard, 2);
}

TEST(Recordset, DetachedResultsAreReadOnly) {
    // detached builds a set from field definitions and row values; it accepts neither edits nor
    // new rows.
    Recordset rs = Recordset::detached({{QStringLiteral("Name"), DataType::Text, 0}},
                                       {{Variant(QStringLiteral("a"))}, {Variant(QStringLiteral("b"))}});
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.value(QStringLiteral("name")).toString(), QStringLiteral("a"));
    EXPECT_THROW(rs.setValue(0, QStringLiteral("c")), DataError);
    EXPECT_THROW(rs.addNew(), DataError);
}

// A detached result holds its values compactly; each reads back as given, of
// its own type, in a long result and after the rows of another are added.
TEST(Recordset, DetachedResultsGiveBackEveryKindOfValueAsGiven) {
    // The values cover each kind, among them an int64 of 2^53 + 1, which a double could not hold
    // exactly.
    const std::vector<Variant> kinds = {Variant(),
                                        Variant::null(),
                                        Variant(true),
                                        Variant::smallInt(-7),
                                        Variant(std::int32_t{-2147483647}),
                                        Variant(std::int64_t{9007199254740993}),
                                        Variant(Currency::fromRaw(-123456789)),
                                        Variant(0.1),
                                        Variant(QDate(1899, 12, 30)),
                                        Variant(QStringLiteral("Ünïcode text"))};
    const int width = int(kinds.size());
    std::vector<FieldInfo> fields;
    for (int c = 0; c < width; ++c)
        fields.push_back({QStringLiteral("c%1").arg(c), DataType::Text, 0});
    std::vector<std::vector<Variant>> rows(5000, kinds); // past the first block of values
    // Changing only the last cell shows that the end of a long result is read from its own row.
    rows.back().back() = Variant(QStringLiteral("the last"));
    Recordset rs = Recordset::detached(fields, rows);
    // appendRows adds one row with the kinds reversed, so in row 5000 column c must equal the
    // value at width - 1 - c.
    rs.appendRows(Recordset::detached(fields, {{kinds.rbegin(), kinds.rend()}}));
    ASSERT_EQ(rs.recordCount(), 5001);
    // Rows at the start, in the middle and near the end are sampled.
    for (int r : {0, 3276, 4998})
        for (int c = 0; c < width; ++c)
            EXPECT_TRUE(rs.valueAt(r, c) == kinds[size_t(c)]) << r << "," << c;
    EXPECT_EQ(rs.valueAt(4999, width - 1).toString(), QStringLiteral("the last"));
    for (int c = 0; c < width; ++c)
        EXPECT_TRUE(rs.valueAt(5000, c) == kinds[size_t(width - 1 - c)]) << c;
}

// Each conversion either gives the exact value or throws DataError, never a partial parse, a
// truncation or a clamp.
TEST(Variant, ConversionsFailClearlyNeverSilently) {
    EXPECT_EQ(Variant(QStringLiteral(" -12 ")).toInt32(), -12);
    // "12.5" is no integer, and 3000000000 is past int32 but fits int64.
    EXPECT_THROW(Variant(QStringLiteral("12.5")).toInt32(), DataError);
    EXPECT_THROW(Variant(QStringLiteral("3000000000")).toInt32(), DataError);
    EXPECT_EQ(Variant(QStringLiteral("3000000000")).toInt64(), 3000000000LL);
    // NaN and 1e30 have no int64 value.
    EXPECT_THROW(Variant(std::numeric_limits<double>::quiet_NaN()).toInt64(), DataError);
    EXPECT_THROW(Variant(1e30).toInt64(), DataError);
    // A Currency of 2.5 rounds half away from zero to the integer 3.
    EXPECT_EQ(Variant(Currency::parse(QStringLiteral("2.5"))).toInt64(), 3);
    // "True" is accepted and "yes" refused.
    EXPECT_TRUE(Variant(QStringLiteral("True")).toBool());
    EXPECT_THROW(Variant(QStringLiteral("yes")).toBool(), DataError);
    // "31/02/2010" is refused because the date does not exist, while "31/01/2010" reads day first.
    EXPECT_THROW(Variant(QStringLiteral("31/02/2010")).toDate(), DataError);
    EXPECT_EQ(Variant(QStringLiteral("31/01/2010")).toDate(), QDate(2010, 1, 31));
    // isNumericText trims spaces and rejects empty text.
    EXPECT_TRUE(isNumericText(QStringLiteral(" 1024 ")));
    EXPECT_FALSE(isNumericText(QStringLiteral("Error Entering Journal")));
    EXPECT_FALSE(isNumericText(QString()));
    // A reader that stops at a NUL would take "12" and drop the rest.
    const QString nul = QString::fromUtf8("12\0x", 4);
    EXPECT_THROW(Variant(nul).toInt32(), DataError);
    EXPECT_THROW(Variant(QString::fromUtf8("12\0", 3)).toInt64(), DataError);
    EXPECT_THROW(Variant(nul).toDouble(), DataError);
    EXPECT_THROW(Variant(nul).toCurrency(), DataError);
    EXPECT_FALSE(isNumericText(nul));
    // One leading sign is allowed; two are refused.
    EXPECT_THROW(Variant(QStringLiteral("+-12")).toInt32(), DataError);
    EXPECT_EQ(Variant(QStringLiteral("+12")).toInt32(), 12);
}

// A double shows at most fifteen significant digits, so 2/3 ends in ...667, but at the ends of the
// double range more are kept so the text converts back to the same value.
TEST(Variant, ANumberShowsFifteenDigitsAndItsTextAlwaysReadsBack) {
    EXPECT_EQ(Variant(0.1).toString(), QStringLiteral("0.1"));
    EXPECT_EQ(Variant(2.0 / 3.0).toString(), QStringLiteral("0.666666666666667"));
    // Fifteen digits would round the ends of the range past them.
    for (const double end : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()}) {
        const QString shown = Variant(end).toString();
        EXPECT_EQ(Variant(shown).convertedTo(DataType::Double).toDouble(), end) << shown.toStdString();
    }
}

TEST(Variant, ADateReadsAsTheBookWritesIt) {
    // A date's text is its ISO form even for years below 1000 or above 9999, negative years and
    // the null date.
    for (const QDate& d : {QDate(2010, 1, 31), QDate(999, 12, 1), QDate(1, 1, 1), QDate(9999, 12, 31),
                           QDate(-5, 3, 4), QDate(10000, 1, 1), QDate()})
        EXPECT_EQ(Variant(d).toString(), d.toString(Qt::ISODate)) << d.toString().toStdString();
}

// RowView reads and writes each row by index through typed accessors, and leaves the set's own
// cursor where moveTo put it.
TEST(Recordset, RowViewReadsAndWritesRowsWithoutMovingTheCursor) {
    Recordset rs = lineSet();
    // An empty set gives begin equal to end.
    EXPECT_EQ(rs.rows().begin() != rs.rows().end(), false);
    for (int i = 1; i <= 3; ++i) {
        rs.addNew();
        rs.setValue(0, i);
        rs.setValue(QStringLiteral("Amount_NU"), QStringLiteral("1.25"));
    }
    // setValue acts on the current row, which after the loop is the last one added.
    rs.setValue(QStringLiteral("Amount_NU"), QString()); // the last amount emptied
    rs.moveTo(1);
    Currency total;
    int ids = 0;
    for (const RowView row : rs.rows()) {
        ids += static_cast<int>(row.integer(QStringLiteral("productid")));
        // A null amount adds nothing, so the two amounts of 1.25 total 2.50.
        total += row.currency(QStringLiteral("Amount_NU"));
        // Rows 0, 1 and 2 get Qty_SI 0, 10 and 20.
        row.set(QStringLiteral("Qty_SI"), row.index() * 10);
    }
    EXPECT_EQ(ids, 6);
    EXPECT_EQ(total, Currency::parse(QStringLiteral("2.50")));
    EXPECT_EQ(rs.position(), 1);
    EXPECT_EQ(rs.valueAt(2, rs.fieldIndex(QStringLiteral("Qty_SI"))).toInt32(), 20);
    // Reading an unknown field through a row throws, as setValue does.
    EXPECT_THROW((*rs.rows().begin()).value(QStringLiteral("NoSuchField")), DataError);

    // A set returned by value can be walked directly.
    auto copy = [&rs] { return Recordset(rs); };
    int rows = 0;
    // The copy walks the same rows, so only the blanked last amount is skipped and 2 are counted.
    for (const RowView row : copy().rows())
        rows += row.isBlank(QStringLiteral("Amount_NU")) ? 0 : 1;
    EXPECT_EQ(rows, 2);
}

TEST(Recordset, TextIsCountedInCharactersAndRefusedWhenItCannotBeStoredAsTyped) {
    Recordset rs = lineSet();
    rs.addNew();
    // Ten emoji are ten characters, as the database counts them.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(10);
    // Each emoji takes two UTF-16 units, so the limit of ten counts characters, not QChars; an
    // eleventh is refused.
    rs.setValue(QStringLiteral("Descrip_VC"), emoji);
    EXPECT_EQ(rs.value(QStringLiteral("Descrip_VC")).toString(), emoji);
    EXPECT_THROW(rs.setValue(QStringLiteral("Descrip_VC"), emoji + QStringLiteral("x")), DataError);
    // Tabs and line breaks are kept; a NUL or half a character is refused
    // with its reason, and the field keeps what it held.
    rs.setValue(QStringLiteral("Descrip_VC"), QStringLiteral("a\tb\r\nc"));
    const struct {
        QString text;
        const char* why;
    } refused[] = {
        {QStringLiteral("Tan") + QChar(0) + QStringLiteral("x"), "control character (code 0)"},
        {QStringLiteral("bell\a"), "control character (code 7)"},
        {QStringLiteral("half") + QChar(0xD83D), "invalid character"},
        {QChar(0xDE00) + QStringLiteral("half"), "invalid character"},
    };
    // Each text must throw (ADD_FAILURE marks a missing throw), carry its reason and leave the
    // earlier tab-and-newline text stored.
    for (const auto& r : refused) {
        try {
            rs.setValue(QStringLiteral("Descrip_VC"), r.text);
            ADD_FAILURE() << r.why;
        } catch (const DataError& e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(r.why))) << e.message().toStdString();
        }
        EXPECT_EQ(rs.value(QStringLiteral("Descrip_VC")).toString(), QStringLiteral("a\tb\r\nc"));
    }
}
