/*
 * Tests the data-class base through clsSample, a small subclass whose Send_Order saves a header
 * row and its lines inside write() and whose other members reach openTable, read() and the
 * connection. The fixture creates two tables of the test's own plus Party_X and two employees, and
 * prepares detached header and lines recordsets that each test fills and passes to Send_Order. The
 * tests check that a posting returns the saved header's DocID and that a refused row leaves
 * nothing stored and returns the caption. They also check that Get_ID answers only for declared
 * tables, with the name passed as a value, and that the connection is closed after every call. A
 * second subclass over PartyDataClass checks customer and bank lookups.
 */
#include "data/DataClass.h"
#include "data/PartyDataClass.h"
#include "db/CompanyDatabase.h"
#include "support/TestBook.h"
#include "values/DataError.h"

using namespace orv;

namespace {

// A small document class over two tables of its own, written the way every
// document class writes: header first, its identity carried into each line.
class clsSample : public DataClass {
public:
    // Each branch gives a table name, a query with one parameter and the key column to return.
    // Get_ID matches the table name exactly ("party_x" finds nothing), while Name's NOCASE
    // collation lets "acme" find 3001.
    clsSample() {
        Class_Initialize();
        declareIdBranches({
            {QStringLiteral("Party_X"), QStringLiteral("SELECT * FROM Party_X WHERE Name = ?"),
             QStringLiteral("PartyID")},
            employeesBranch(),
        });
    }

    // The header is saved first so its DocID can be stamped on every line. write() returns the
    // lambda's value on success; any failure inside it returns the caption instead and keeps
    // neither header nor lines, as RefusedLineLeavesNothingOfTheDocument shows.
    QString Send_Order(Recordset header, Recordset lines) {
        return write(QStringLiteral("Error Entering Sample"), [&] {
            Recordset head = openTable(QStringLiteral("Head_X"));
            Recordset line = openTable(QStringLiteral("Line_X"));
            head.addNew();
            head.setValue(QStringLiteral("Note"), header.value(QStringLiteral("Note")));
            head.update();
            // DocID is read after update(), once the row is stored and the autoincrement key has
            // been given.
            const QString docId = head.value(QStringLiteral("DocID")).toString();
            // With no lines only the header is written, and its number is still returned.
            if (lines.recordCount() > 0) {
                lines.moveFirst();
                while (!lines.eof()) {
                    line.addNew();
                    line.setValue(QStringLiteral("DocID"), docId);
                    line.setValue(QStringLiteral("Code"), lines.value(QStringLiteral("Code")));
                    line.setValue(QStringLiteral("Amount"), lines.value(QStringLiteral("Amount")));
                    line.update();
                    lines.moveNext();
                }
            }
            return docId;
        });
    }

    // Opening a table that does not exist fails inside write(), so the caption comes back instead
    // of "0".
    QString writeTo(const QString& table) {
        return write(QStringLiteral("Error Entering Sample"), [&] {
            openTable(table);
            return QStringLiteral("0");
        });
    }

    // Unlike write(), a failed read() is not turned into a caption: bad SQL throws DataError.
    Recordset lookup(const QString& sql) { return read(sql); }
    // Every test expects this to be false after a call, so each write or read closes the
    // connection it used.
    bool connectionOpen() const { return m_connection.isOpen(); }
};

class DataClassTest : public test::TestBook {
protected:
    // The CHECK rules are what the failure tests rely on: a Note of at most 20 characters, a Code
    // of at most 4, and an Amount stored as an integer. The first employee added gets ID 1 and the
    // second gets 2, as the Get_ID checks expect.
    void SetUp() override {
        TestBook::SetUp();
        sql(QStringLiteral(
            "CREATE TABLE Head_X (DocID INTEGER PRIMARY KEY AUTOINCREMENT, Note TEXT COLLATE NOCASE "
            "CHECK (Note IS NULL OR length(Note) <= 20));"
            "CREATE TABLE Line_X (Row_ID INTEGER PRIMARY KEY AUTOINCREMENT, DocID INTEGER NOT NULL "
            "REFERENCES "
            "Head_X(DocID), Code TEXT COLLATE NOCASE NOT NULL CHECK (length(Code) <= 4), Amount CURRENCY "
            "CHECK (Amount IS NULL OR typeof(Amount) = 'integer'));"
            "CREATE TABLE Party_X (PartyID INTEGER PRIMARY KEY, Name TEXT COLLATE NOCASE);"
            "INSERT INTO Party_X VALUES (3000, 'O''Neil Trading'), (3001, 'Acme');"));
        addEmployee(QStringLiteral("Tan"), QStringLiteral("Mary"));
        addEmployee(QStringLiteral("O'Neil"), QStringLiteral("Pat"));
        // The recordset allows 50 characters where the table allows 20, so an over-long note gets
        // past the recordset and is refused only by the table's CHECK.
        header.appendField(QStringLiteral("Note"), DataType::Text, 50);
        header.open();
        header.addNew();
        header.setValue(QStringLiteral("Note"), QStringLiteral("March journal"));
        // A width of 10 lets "TOOLONG" (7 characters) into the recordset, so the four-character
        // limit is broken only at the table.
        lines.appendField(QStringLiteral("Code"), DataType::Text, 10);
        lines.appendField(QStringLiteral("Amount"), DataType::Currency);
        lines.open();
    }
    void addLine(const QString& code, const QString& amount) {
        lines.addNew();
        lines.setValue(QStringLiteral("Code"), code);
        lines.setValue(QStringLiteral("Amount"), amount);
    }
    Recordset header, lines;
    clsSample cls;
};

} // namespace

// Lines of 10.25 and -10.25 sum to 0 under DocID 2. 10.25 is kept as 102500, ten-thousandths as
// whole numbers, which satisfies the integer CHECK.
TEST_F(DataClassTest, PostingNumberIsTheSavedHeadersIdentity) {
    addLine(QStringLiteral("A1"), QStringLiteral("10.25"));
    addLine(QStringLiteral("B2"), QStringLiteral("-10.25"));
    EXPECT_EQ(cls.Send_Order(header, lines), QStringLiteral("1"));
    EXPECT_EQ(cls.Send_Order(header, lines), QStringLiteral("2"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT sum(Amount) FROM Line_X WHERE DocID = 2")), QStringLiteral("0"));
    // stored as whole ten-thousandths, read back as money by the declared type
    EXPECT_EQ(scalar(QStringLiteral(
                  "SELECT typeof(Amount) || ':' || Amount FROM Line_X WHERE Code = 'A1' LIMIT 1")),
              QStringLiteral("integer:102500"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Amount FROM Line_X WHERE Code = 'A1' LIMIT 1")),
              QStringLiteral("10.25"));
    EXPECT_FALSE(cls.connectionOpen());
}

TEST_F(DataClassTest, RefusedLineLeavesNothingOfTheDocument) {
    addLine(QStringLiteral("A1"), QStringLiteral("5"));
    addLine(QStringLiteral("TOOLONG"), QStringLiteral("5")); // over the column's four characters
    addLine(QStringLiteral("C3"), QStringLiteral("5"));
    EXPECT_EQ(cls.Send_Order(header, lines), QStringLiteral("Error Entering Sample"));
    EXPECT_FALSE(cls.lastFailureReason().isEmpty());
    EXPECT_EQ(count(QStringLiteral("Head_X")), 0);
    EXPECT_EQ(count(QStringLiteral("Line_X")), 0);
    EXPECT_FALSE(cls.connectionOpen());
    // a retry after mending the line posts one document, under a fresh number
    lines.moveTo(1);
    lines.setValue(QStringLiteral("Code"), QStringLiteral("B2"));
    EXPECT_TRUE(isNumericText(cls.Send_Order(header, lines)));
    EXPECT_EQ(count(QStringLiteral("Head_X")), 1);
    EXPECT_EQ(count(QStringLiteral("Line_X")), 3);
}

// Table Line_X stays empty because lines has no rows. The later failed send with a 29-character
// note leaves the count of Head_X at the 1 from the first send.
TEST_F(DataClassTest, HeaderOnlyWhenThereAreNoLinesAndNothingWhenATableIsMissing) {
    EXPECT_EQ(cls.Send_Order(header, lines), QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("Line_X")), 0);
    EXPECT_EQ(cls.writeTo(QStringLiteral("No_Such_T")), QStringLiteral("Error Entering Sample"));
    header.setValue(QStringLiteral("Note"), QStringLiteral("a note far longer than twenty"));
    EXPECT_EQ(cls.Send_Order(header, lines), QStringLiteral("Error Entering Sample"));
    EXPECT_EQ(count(QStringLiteral("Head_X")), 1);
}

TEST_F(DataClassTest, GetIdFindsKeysWithQuotesAndNeverCrashes) {
    EXPECT_EQ(cls.Get_ID(QStringLiteral("Party_X"), QStringLiteral("O'Neil Trading")),
              QStringLiteral("3000"));
    EXPECT_EQ(cls.Get_ID(QStringLiteral("Party_X"), QStringLiteral("acme")), QStringLiteral("3001"));
    // Spliced into the query text, this name would match every row. The empty result shows the
    // name is passed as a value.
    EXPECT_EQ(cls.Get_ID(QStringLiteral("Party_X"), QStringLiteral("x' OR '1'='1")), QString());
    EXPECT_EQ(cls.Get_ID(QStringLiteral("party_x"), QStringLiteral("Acme")), QString());
    EXPECT_EQ(cls.Get_ID(QStringLiteral("Creditors"), QStringLiteral("Acme")), QString());
    // Employees are looked up as "Last, First": without the comma ("Tan Mary") nothing matches.
    EXPECT_EQ(cls.Get_ID(QStringLiteral("Employees"), QStringLiteral("Tan, Mary")), QStringLiteral("1"));
    EXPECT_EQ(cls.Get_ID(QStringLiteral("Employees"), QStringLiteral("O'Neil, Pat")), QStringLiteral("2"));
    EXPECT_EQ(cls.Get_ID(QStringLiteral("employees"), QStringLiteral("Tan, Mary")), QString());
    EXPECT_EQ(cls.Get_ID(QStringLiteral("Employees"), QStringLiteral("Tan Mary")), QString());
    EXPECT_EQ(cls.Get_ID(QStringLiteral("Employees"), QStringLiteral("Nobody, Here")), QString());
    EXPECT_FALSE(cls.connectionOpen());
}

// The recordset stays readable after even the physical connection is closed, and the lower-case
// "name" finds the column Name.
TEST_F(DataClassTest, ReadsAreDetachedAndAFailedReadClosesTheConnection) {
    Recordset all = cls.Get_Table_Recordset(QStringLiteral("Party_X"));
    EXPECT_FALSE(cls.connectionOpen());
    db::CompanyDatabase::closeConnection(); // even the physical connection is gone
    ASSERT_EQ(all.recordCount(), 2);
    all.moveLast();
    EXPECT_EQ(all.value(QStringLiteral("name")).toString(), QStringLiteral("Acme"));
    EXPECT_EQ(cls.Get_Table_Recordset(QStringLiteral("Head_X")).recordCount(), 0);
    EXPECT_THROW(cls.Get_Table_Recordset(QStringLiteral("No_Such_T")), DataError);
    EXPECT_FALSE(cls.connectionOpen());
    EXPECT_THROW(cls.lookup(QStringLiteral("SELEC nonsense")), DataError);
    EXPECT_FALSE(cls.connectionOpen());
}

namespace {

// A receipt's class: it names a customer and a bank.
class clsReceiptSample : public PartyDataClass {
public:
    // The declared tables come from the list given to PartyDataClass. Employees is still answered
    // (Tan, Mary gives 1), while Creditors, not listed, gives an empty string.
    clsReceiptSample() : PartyDataClass({PartyTable::customers(), PartyTable::banks()}) {}
};

} // namespace

// Each customer and bank is added after an account of the same number. The expected keys are read
// back from the tables rather than written out. An unknown bank name containing a quote gives zero
// rows, not an error.
TEST_F(DataClassTest, PartyReadsFindTheCustomerAndTheBankByTheNamesShown) {
    addAccount(1200, QStringLiteral("Receivables"));
    addLocalCustomer(1200, QStringLiteral("Acme Trading"));
    addAccount(1020, QStringLiteral("Bank account"));
    addBank(1020, QStringLiteral("OCBC"));
    clsReceiptSample receipt;
    EXPECT_EQ(receipt.Get_ID(QStringLiteral("Customers"), QStringLiteral("Acme Trading")),
              scalar(QStringLiteral("SELECT CustomerID FROM Customers WHERE CompanyName = 'Acme Trading'")));
    EXPECT_EQ(receipt.Get_ID(QStringLiteral("Bank_T"), QStringLiteral("OCBC")),
              scalar(QStringLiteral("SELECT Bank_Code_VC FROM Bank_T WHERE Bank_name = 'OCBC'")));
    EXPECT_EQ(receipt.Get_ID(QStringLiteral("Employees"), QStringLiteral("Tan, Mary")), QStringLiteral("1"));
    EXPECT_TRUE(receipt.Get_ID(QStringLiteral("Creditors"), QStringLiteral("Acme Trading")).isEmpty())
        << "a table the class does not name";
    const Recordset customer = receipt.Get_Customer_Details(QStringLiteral("Acme Trading"));
    ASSERT_EQ(customer.recordCount(), 1);
    EXPECT_EQ(RowView(customer, 0).text(QStringLiteral("CompanyName")), QStringLiteral("Acme Trading"));
    const Recordset bank = receipt.Get_Bank_Details(QStringLiteral("OCBC"));
    ASSERT_EQ(bank.recordCount(), 1);
    EXPECT_EQ(RowView(bank, 0).text(QStringLiteral("Bank_Add_VC")), QStringLiteral("1 Raffles Pl"));
    EXPECT_EQ(receipt.Get_Bank_Details(QStringLiteral("O'Brien")).recordCount(), 0);
}
