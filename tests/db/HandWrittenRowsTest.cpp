// The tests build their books only the way the program does: no test source
// inserts into or updates a table of the company file by hand (a master, a
// document, the ledger, a work table, or a staging table outside the data
// classes' write protocol); tables a test creates for itself are its own. A
// test that writes a table on purpose, to prove what a rule of the book does
// with a write no window can make, is named below with its reason.
#include "support/TestBook.h"

#include "db/CompanyDatabase.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

using namespace orv;

namespace {

// One exempted pair of test file and book table. The file is compared exactly, as the path
// relative to the test-source root, and the table regardless of case. The reason is read by nobody
// in the code and is there for maintainers.
struct Allowed {
    const char* file; // under tests/
    const char* table;
    const char* reason;
};

// Each entry must still be used: the test fails on an entry whose file no longer writes its table,
// so the list can only shrink with the sources. A table written on purpose by several files needs
// one entry per file.
const Allowed kAllowed[] = {
    {"cash/SettlementTest.cpp", "Ledger_T", "check_invariants must find a settled item changed by hand"},
    {"cash/SettlementTest.cpp", "Open_Item_T",
     "check_invariants must find an item's kept amounts changed alone; an upgrade must fill them again"},
    {"forex/ForexTest.cpp", "Sales_T",
     "check_invariants must find a collection line changed without its legs"},
    {"forex/ForexTest.cpp", "Ledger_T", "check_invariants must find a settlement leg changed by hand"},
    {"forex/ForexTest.cpp", "Forex_Unrealised_T", "check_invariants must find a translation off its legs"},
    {"forex/ForexTest.cpp", "Forex_Reversal_AR_T",
     "check_invariants must find a reversal moved before its translation"},
    {"forex/ForexTest.cpp", "VAT_Control",
     "check_invariants must find a record matched without a reconciliation"},
    {"forex/ForexTest.cpp", "Cash_Adj_T",
     "check_invariants must find a bank adjustment line moved onto its bank"},
    {"forex/ForexTest.cpp", "Sales_Adj_T",
     "check_invariants must find a journal line changed without its legs"},
    {"db/CompanyBookTest.cpp", "Employees",
     "the book's own refusal of a raw master write outside the program"},
    {"db/CompanyBookTest.cpp", "Forex_Master_T", "column rules of the exchange rates, proved by raw writes"},
    {"db/CompanyBookTest.cpp", "COA_T", "column rules of the chart, proved by raw writes"},
    {"db/CompanyBookTest.cpp", "Customers", "column rules of the customers, proved by raw writes"},
    {"db/CompanyBookTest.cpp", "Ledger_T", "check_invariants must find a leg changed outside the program"},
    {"db/CompanyBookTest.cpp", "Touched_Doc_T", "check_invariants must find a work-table row left behind"},
    {"db/FileConditionTest.cpp", "Temp_Employees",
     "a data class of the test's own sends a request under the write protocol to a damaged or busy file"},
    {"db/WriteProtocolTest.cpp", "Document_T", "the header rules of one write, reached below any data class"},
    {"db/WriteProtocolTest.cpp", "Orders",
     "an order header joining another write, or its lines naming another customer, reached below any data "
     "class"},
    {"db/WriteProtocolTest.cpp", "Journal_T",
     "a line outside its document's write, reached below any data class"},
    {"db/WriteProtocolTest.cpp", "Temp_Stock_T",
     "a goods or delivery line outside its document's write or naming another party, reached below any data "
     "class"},
    {"db/WriteProtocolTest.cpp", "Sales_T",
     "the customer-ledger line rules that no invoice's or settlement's data class can reach"},
    {"db/WriteProtocolTest.cpp", "Purchases_T",
     "the supplier-ledger line rules that no invoice's or settlement's data class can reach"},
    {"db/WriteProtocolTest.cpp", "Cash_T",
     "a bank line outside its document's write, reached below any data class"},
    {"db/WriteProtocolTest.cpp", "Cash_Adj_T",
     "a bank adjustment line outside its document's write or apart from its bank line, reached below any "
     "data "
     "class"},
    {"db/WriteProtocolTest.cpp", "Stock_Adj_T",
     "a line outside its document's write, reached below any data class"},
    {"db/WriteProtocolTest.cpp", "Temp_VAT_Control",
     "the VAT adjustment line rules that the adjustment's data class never breaks"},
    {"db/WriteProtocolTest.cpp", "VAT_Return", "a reconciliation line outside its document's write"},
    {"db/WriteProtocolTest.cpp", "Sales_Adj_T", "a journal entry line outside its document's write"},
    {"db/WriteProtocolTest.cpp", "Purchases_Adj_T",
     "a journal entry line naming another party than its document's, reached below any data class"},
    {"db/WriteProtocolTest.cpp", "Touched_Doc_T", "a write must clear work-table rows of another write"},
    {"gl/LedgerBalanceTest.cpp", "Ledger_T",
     "the kept balances follow a leg changed or removed outside the program"},
    {"gl/LedgerBalanceTest.cpp", "Ledger_Size_T", "a leg changed by hand must meet the books' size limit"},
    {"gl/LedgerBalanceTest.cpp", "Ledger_Balance_T",
     "check_invariants must find a kept balance changed by hand"},
    {"gl/frmCOASetupTest.cpp", "Category_T",
     "no window keeps account categories; the window reads them again"},
    {"ar/PartyRequestsTest.cpp", "Orders", "no landed document writes an order yet"},
    {"ar/frmARSetupTest.cpp", "Forex_Master_T", "no landed window keeps exchange rates yet"},
    {"vat/VatRequestsTest.cpp", "VAT_Control", "no landed document writes a VAT record yet"},
    {"inventory/InventoryRequestsTest.cpp", "Stock_Item_T",
     "stock on hand for a set-up rule, before any movement"},
};

// The tables of the company file.
QSet<QString> bookTables() {
    // Names are lowered so that spellings in the sources compare without regard to case. The
    // underscore is escaped because in LIKE it matches any single character, so 'sqlite_%'
    // unescaped would also drop a table such as "sqliteXlog".
    Recordset rs =
        db::CompanyDatabase::execute(QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type = "
                                                    "'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"));
    QSet<QString> tables;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        tables.insert(rs.value(0).toString());
    return tables;
}

// It adds nothing to TestBook; the test uses it to run against TestBook's book, whose tables
// bookTables() reads.
class HandWrittenRows : public test::TestBook {};

} // namespace

TEST_F(HandWrittenRows, NoTestWritesABookTableExceptTheNamedRuleProbes) {
    const QSet<QString> tables = bookTables();
    // If the table list were empty or partial, matches would be skipped as the test's own tables
    // and the test would pass without checking anything.
    ASSERT_TRUE(tables.contains(QStringLiteral("ledger_t")) && tables.contains(QStringLiteral("coa_t")));
    // It matches "INSERT INTO", "INSERT OR <word> INTO", "REPLACE INTO" and "UPDATE", and captures
    // the table name after them. "INSERT OR IGNORE INTO Ledger_T (" captures Ledger_T. Keywords
    // are matched in capitals only.
    static const QRegularExpression write(QStringLiteral(
        "\\b(?:INSERT\\s+(?:OR\\s+[A-Z]+\\s+)?INTO|REPLACE\\s+INTO|UPDATE)\\s+([A-Za-z_][A-Za-z0-9_]*)"));
    // The root comes from the build. Paths below it give both the file to scan and the key
    // compared with Allowed.file, such as "db/WriteProtocolTest.cpp".
    const QString root = QStringLiteral(ORV_TEST_SOURCES);
    QSet<QString> used;
    int files = 0;
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString file = QDir(root).relativeFilePath(path);
        QFile source(path);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
        ++files;
        QTextStream in(&source);
        // Lines count from 1 so that a failure points at the line as an editor shows it.
        for (int lineNo = 1; !in.atEnd(); ++lineNo) {
            const QString line = in.readLine();
            // Every match on a line is checked, so two writes on one line are each judged.
            for (auto m = write.globalMatch(line); m.hasNext();) {
                const QString table = m.next().captured(1);
                // Only names found among the book's tables count; tables a test creates for itself
                // are passed over.
                if (!tables.contains(table.toLower()))
                    continue;
                // All entries are scanned without stopping at the first hit. Each matching pair is
                // recorded as file, space and lower-case table, the same key the check for stale
                // entries builds.
                bool allowed = false;
                for (const Allowed& a : kAllowed)
                    if (file == QLatin1String(a.file) &&
                        table.compare(QLatin1String(a.table), Qt::CaseInsensitive) == 0) {
                        allowed = true;
                        used.insert(file + QLatin1Char(' ') + table.toLower());
                    }
                if (!allowed)
                    ADD_FAILURE() << file.toStdString() << ":" << lineNo << ": writes " << table.toStdString()
                                  << " by hand; build the book through the book builder or a data class";
            }
        }
    }
    // An empty or wrong root would scan nothing and pass, so more than 50 files must have been
    // read.
    EXPECT_GT(files, 50) << "the test sources were not found under " << root.toStdString();
    // An entry never recorded in used fails here, naming the file and table to remove.
    for (const Allowed& a : kAllowed)
        EXPECT_TRUE(
            used.contains(QLatin1String(a.file) + QLatin1Char(' ') + QString::fromLatin1(a.table).toLower()))
            << a.file << " no longer writes " << a.table << "; remove it from the allowed probes";
}
