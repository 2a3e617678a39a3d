// The settlement frame: a party and a bank that start the document, the
// cheque number, the header the post fills, the checks in order and the
// boxes after a posted or a refused document, over an in-memory data class.
#include "ui/entry/AllocationWindow.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/WindowTest.h"
#include "ui/RecordFields.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

using namespace orv;

namespace {

// Wraps a Latin-1 literal as a text Variant, so every fake cell below reads as the plain string it
// holds.
Variant txt(const char* text) {
    return Variant(QString::fromLatin1(text));
}

// One customer of each currency kind, one bank, one employee; the FOREIGN
// customer owes invoices 11 (500, 200 allocated, dated 1 March 2026) and 12, the LOCAL one 201
// invoices.
class FakeSettlementData {
public:
    // Static, so a test reads the header the last Send_Order received without a handle to the data
    // object the window uses; it keeps the previous post's header until another post replaces it.
    static inline Recordset sentHeader;
    // What Send_Order returns. "42" makes the window say "Posted: 42", while any other answer,
    // such as "refused", is shown as it stands; SetUp resets it because a static outlives each
    // test.
    static inline QString answer = QStringLiteral("42");

    // Bank_T and Employees are matched by name, and every other table is answered with the two
    // customers. That is how the company list ends up holding Local Co and Far Co.
    Recordset Get_Table_Recordset(const QString& table) {
        if (table == QLatin1String("Bank_T"))
            return Recordset::detached({{"Bank_name", DataType::Text}}, {{txt("Harbour Bank")}});
        if (table == QLatin1String("Employees"))
            return Recordset::detached({{"LastName", DataType::Text}, {"FirstName", DataType::Text}},
                                       {{txt("Ashdown"), txt("Mira")}});
        return Recordset::detached({{"CompanyName", DataType::Text}}, {{txt("Local Co")}, {txt("Far Co")}});
    }
    // Turns a shown name into its key, and an unknown name into an empty string. A bank typed as
    // "No Such Bank" is therefore refused as "bank". Employees are looked up in their joined form
    // "Last, First", so "Ashdown, Mira" gives "7".
    QString Get_ID(const QString& table, const Variant& value) {
        const QString name = value.toString();
        if (table == QLatin1String("Bank_T"))
            return name == QLatin1String("Harbour Bank") ? QStringLiteral("1010") : QString();
        if (table == QLatin1String("Employees"))
            return name == QLatin1String("Ashdown, Mira") ? QStringLiteral("7") : QString();
        // Any table other than the two above is taken as customers: Far Co is 5 (the key the
        // invoice dates are read under) and Local Co is 4.
        return name == QLatin1String("Far Co")     ? QStringLiteral("5")
               : name == QLatin1String("Local Co") ? QStringLiteral("4")
                                                   : QString();
    }
    // Six address columns all read "Quay", then the currency kind. Far Co is USD with Forex "1"
    // and its totals show "USD"; Local Co is SGD with Forex "0" and its totals show "$".
    Recordset Get_Customer_Details(const QString& name) {
        const bool far = name == QLatin1String("Far Co");
        std::vector<FieldInfo> fields;
        std::vector<Variant> row;
        for (const char* column : {"Address", "City", "Region", "Country", "PostalCode", "Phone"}) {
            fields.push_back({QString::fromLatin1(column), DataType::Text});
            row.push_back(txt("Quay"));
        }
        fields.push_back({QStringLiteral("Cur_Type"), DataType::Text});
        fields.push_back({QStringLiteral("Forex"), DataType::Text});
        row.push_back(txt(far ? "USD" : "SGD"));
        row.push_back(txt(far ? "1" : "0"));
        return Recordset::detached(std::move(fields), {row});
    }
    // The bank's name is ignored; its one address is what fills txtBank_Add_VC after a bank is
    // chosen.
    Recordset Get_Bank_Details(const QString&) {
        return Recordset::detached({{"Bank_Add_VC", DataType::Text}}, {{txt("1 Quay Street")}});
    }
    // A page of the open invoices after the one numbered `after`; Local Co owes 201 of them.
    Recordset Get_Customer_Order(const QString& name, const QString& after, int items) {
        std::vector<std::vector<Variant>> rows;
        // Each open invoice row holds: number, payable, 200 already allocated, an empty balance
        // and a rate of 1.5.
        const auto owe = [&rows](int invoice, const char* payable) {
            rows.push_back({Variant(std::int32_t(invoice)), Variant(Currency::parse(payable)),
                            Variant(Currency::parse("200")), Variant(Currency()),
                            Variant(Currency::parse("1.5"))});
        };
        // Far Co owes two invoices, 11 (500) and 12 (100), so drop row 0 is invoice 11.
        if (name == QLatin1String("Far Co"))
            for (const auto& [invoice, payable] : {std::pair{11, "500"}, {12, "100"}})
                owe(invoice, payable);
        // The bounds are inclusive, giving 201 invoices numbered 101 to 301, more than one page.
        if (name == QLatin1String("Local Co"))
            for (int invoice = 101; invoice <= 301; ++invoice)
                owe(invoice, "300");
        // Keeps only invoices numbered above `after`. For example, after "150" the page starts at
        // 151, while an empty `after` converts to 0 and drops nothing.
        std::erase_if(rows, [&after](const auto& row) { return row[0].toInt64() <= after.toLongLong(); });
        // Cuts the page to `items` rows. With Local Co the first read fills one page, and reaching
        // the grid's end reads the rest, up to 201 rows whose last is 301.
        if (std::ssize(rows) > items)
            rows.resize(std::size_t(items));
        return Recordset::detached({{"Inv No", DataType::Integer},
                                    {"Payable", DataType::Currency},
                                    {"Allocated", DataType::Currency},
                                    {"Balance", DataType::Currency},
                                    {"Cur Rate", DataType::Currency}},
                                   std::move(rows));
    }
    // Every Far Co invoice is dated 1 March 2026, and any other party gets a null date. A document
    // dated 28 February is therefore refused for invoice 11, while one dated 1 March is accepted.
    QDate Get_Invoice_Date(std::int64_t partyKey, std::int64_t) {
        return partyKey == 5 ? QDate(2026, 3, 1) : QDate();
    }
    Recordset Get_GL_Code() { return {}; }
    // The text widths set the limits the window enforces. Chq_No_VC allows 10 characters, so
    // "CHQ-123456" is full and a further "7" is refused with a message.
    Recordset newHeader() {
        return buildRecord({{"CustomerID", DataType::Text, 8},
                            {"EmployeeID", DataType::BigInt},
                            {"Date", DataType::Date},
                            {"Cur_Type", DataType::Text, 10},
                            {"Pymnt_Rate", DataType::Currency},
                            {"Bank_Code_VC", DataType::Integer},
                            {"Chq_No_VC", DataType::Text, 10}},
                           true);
    }
    // Description allows 20 characters, so "paid in full by cheque" keeps "paid in full by cheq"
    // rather than being emptied.
    Recordset newLines() {
        return buildRecord({{"inv_no", DataType::Integer},
                            {"Description", DataType::Text, 20},
                            {"Payable", DataType::Currency},
                            {"Allocated", DataType::Currency},
                            {"allocate", DataType::Currency},
                            {"Balance", DataType::Currency},
                            {"Cur_Rate", DataType::Currency}},
                           false);
    }
    // Records the header and ignores the lines; the returned answer decides whether the post
    // succeeded.
    QString Send_Order(const Recordset& header, const Recordset&) {
        sentHeader = header;
        return answer;
    }
};

// The texts map each refusal to one short word, so a test can tell which check refused a post;
// "Posted: " is followed by the answer.
class TestSettlement : public DataAllocationWindow<FakeSettlementData> {
public:
    static constexpr auto kText = makeTextTable({
        {"Caption", "Settlement"},
        {"Frame1", "Party"},
        {"Frame2", "Bank"},
        {"PartyInvalid", "party"},
        {"NoEmployee", "no employees"},
        {"SpecifyEmployee", "employee"},
        {"SpecifyDescription", "description"},
        {"SpecifyAmount", "amount"},
        {"NoLines", "no lines"},
        {"Posted", "Posted: "},
        {"NoBank", "no banks"},
        {"SpecifyBank", "bank"},
        {"SpecifyCheque", "cheque"},
    });
    TestSettlement() {
        useLook({QStringLiteral("Customers"), kText.entries, true, {}, QStringLiteral("Allocated"), {}});
    }
};

struct Book : test::UiTest {};

class AllocationWindowTest : public test::WindowTest<Book, TestSettlement> {
protected:
    // The date is fixed at 9 March 2026, after invoice 11's date, so the date check passes and the
    // posted Date can be compared.
    void SetUp() override {
        FakeSettlementData::answer = QStringLiteral("42");
        open();
        window->dtpOrder->setDate(QDate(2026, 3, 9));
    }
    // Everything a post needs, on a FOREIGN customer's invoice 11.
    void fillIn() {
        // The party goes first because it starts the document and reads its invoices. The bank
        // comes before the line, since choosing a bank starts the document afresh and would drop
        // any line already taken.
        choose(window->party->cboCompany, QStringLiteral("Far Co"));
        choose(window->cboBank, QStringLiteral("Harbour Bank"));
        window->cboEmployee->setCurrentIndex(0);
        window->party->txtPymntRate->setText(QStringLiteral("1.6"));
        window->txtCheque->setText(QStringLiteral("CHQ-1"));
        // Row 0 is Far Co's invoice 11. Allocating 300 of it gives a subtotal of USD 300.00.
        test::dropPickRow(*window, 0);
        test::editLineCell(*window, 0, QStringLiteral("Description"), QStringLiteral("paid"));
        test::editLineCell(*window, 0, QStringLiteral("allocate"), QStringLiteral("300"));
    }
    // Reads one field of the last sent header as a string; a post refused before Send_Order leaves
    // the previous header in place.
    QString sent(const char* field) const {
        return FakeSettlementData::sentHeader.value(QString::fromLatin1(field)).toString();
    }
};

} // namespace

TEST_F(AllocationWindowTest, ThePartyAndTheBankStartTheDocumentAndThePostCopiesThemWithTheCheque) {
    fillIn();
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("USD 300.00")) << "a FOREIGN party's own currency";
    EXPECT_EQ(window->txtBank_Add_VC->text(), QStringLiteral("1 Quay Street"));
    EXPECT_EQ(window->lines().recordCount(), 1);
    // The cheque number stops at ten characters and says so.
    ui.clear();
    window->txtCheque->setText(QStringLiteral("CHQ-123456"));
    window->txtCheque->setFocus();
    QTest::keyClicks(window->txtCheque, QStringLiteral("7"));
    QCoreApplication::processEvents();
    // The ten characters already there stay, and only the key beyond the limit is dropped.
    EXPECT_EQ(window->txtCheque->text(), QStringLiteral("CHQ-123456"));
    EXPECT_EQ(ui.texts(), QStringList(QStringLiteral("Cheque No may have at most 10 characters")));
    window->txtCheque->setText(QStringLiteral("CHQ-1"));
    // So does a cell: what fits is kept, never emptied.
    ui.clear();
    test::editLineCell(*window, 0, QStringLiteral("Description"), QStringLiteral("paid in full by cheque"));
    EXPECT_EQ(test::lineCell(*window, 0, QStringLiteral("Description")),
              QStringLiteral("paid in full by cheq"));
    EXPECT_EQ(ui.texts(), QStringList(QStringLiteral("Line 1, Description may have at most 20 characters")));
    EXPECT_EQ(post(), QStringLiteral("Posted: 42"));
    // Each value traces to a fake: Far Co's key 5, Ashdown's 7, the USD kind, the typed rate,
    // Harbour Bank's 1010, and the cheque restored before posting.
    EXPECT_EQ((QStringList{sent("CustomerID"), sent("EmployeeID"), sent("Cur_Type"), sent("Pymnt_Rate"),
                           sent("Bank_Code_VC"), sent("Chq_No_VC")}),
              (QStringList{"5", "7", "USD", "1.6", "1010", "CHQ-1"}));
    EXPECT_EQ(FakeSettlementData::sentHeader.value(QStringLiteral("Date")).toDate(), QDate(2026, 3, 9));
    // Posted: the boxes are emptied, the party type stays shown.
    for (QWidget* box : std::initializer_list<QWidget*>{window->txtCheque, window->txtBank_Add_VC,
                                                        window->party->txtCity, window->txtOrderID})
        EXPECT_TRUE(static_cast<QLineEdit*>(box)->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_TRUE(window->cboBank->currentText().isEmpty());
    EXPECT_TRUE(window->cboEmployee->currentText().isEmpty());
    // Emptying after a post leaves the FOREIGN/LOCAL label of the last party showing.
    EXPECT_EQ(window->party->cboCreditor->text(), PartyHeader::kForeign);
    // The next document begins with its party, whatever the emptied rate box holds.
    window->cmdNew->click();
    // After New, no party is chosen, and the party check runs before the rate, bank and cheque
    // checks.
    EXPECT_EQ(post(), QStringLiteral("party"));

    // A new bank chosen starts the document afresh.
    fillIn();
    choose(window->cboBank, QStringLiteral("Harbour Bank"));
    // Choosing the bank again, even the same one, empties the lines.
    EXPECT_EQ(window->lines().recordCount(), 0);
}

TEST_F(AllocationWindowTest, ThePostChecksRunInOrderAndARefusedDocumentKeepsItsBoxes) {
    fillIn();
    // Posts, then restores the one box that was spoiled, so the next spoiled box is the first
    // thing that refuses. The order of the refusals below is therefore the order of the checks.
    const auto refusal = [this](const std::function<void()>& mend) {
        const QString refused = post();
        mend();
        return refused;
    };
    // A party or bank typed over after the invoices were read is none.
    window->party->cboCompany->setEditText(QStringLiteral("Local Co"));
    EXPECT_EQ(refusal([this] { fillIn(); }), "party");
    window->cboBank->setEditText(QStringLiteral("No Such Bank"));
    EXPECT_EQ(refusal([this] { fillIn(); }), "bank");
    // A cheque of spaces only counts as none.
    window->txtCheque->setText(QStringLiteral("   "));
    // The mend types CHQ-2, which is why the refused document later still holds "CHQ-2".
    EXPECT_EQ(refusal([this] { window->txtCheque->setText(QStringLiteral("CHQ-2")); }), "cheque");
    window->cboEmployee->setEditText(QStringLiteral("Nobody, Here"));
    EXPECT_EQ(refusal([this] { window->cboEmployee->setCurrentIndex(0); }), "employee");
    window->party->txtPymntRate->clear();
    EXPECT_EQ(refusal([this] { window->party->txtPymntRate->setText(QStringLiteral("1.6")); }),
              qtext(PartyHeader::kText["EnterRate"]));
    test::editLineCell(*window, 0, QStringLiteral("Description"), QString());
    EXPECT_EQ(refusal([this] { test::editLineCell(*window, 0, QStringLiteral("Description"), "paid"); }),
              "description");
    // Invoice 11 was issued on 1 March.
    window->dtpOrder->setDate(QDate(2026, 2, 28));
    // The date in the message is written day/month/year.
    EXPECT_EQ(post(), QStringLiteral("Line 1: invoice 11 is dated 01/03/2026, after this document's date."));

    // The books refuse it: every box and line stays as typed.
    window->dtpOrder->setDate(QDate(2026, 3, 1));
    // Not a document number, so the window treats the post as refused and leaves everything as
    // typed.
    FakeSettlementData::answer = QStringLiteral("refused");
    EXPECT_EQ(post(), QStringLiteral("refused"));
    EXPECT_EQ((QStringList{window->party->cboCompany->currentText(), window->cboBank->currentText(),
                           window->txtCheque->text(), window->party->txtPymntRate->text(),
                           test::lineCell(*window, 0, QStringLiteral("allocate"))}),
              (QStringList{"Far Co", "Harbour Bank", "CHQ-2", "1.6", "300"}));
    EXPECT_TRUE(window->cmdSend->isEnabled());
}

TEST_F(AllocationWindowTest, OpenInvoicesAreReadAPageAtATime) {
    choose(window->party->cboCompany, QStringLiteral("Local Co"));
    // Local Co is LOCAL, so its total is in the home currency's "$", with nothing allocated yet.
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 0.00")) << "a LOCAL party's, the home currency";
    EXPECT_EQ(window->hfgProducts->rows(), AllocationWindow::kItemsPerPage);
    window->hfgProducts->scrollToBottom();
    QCoreApplication::processEvents();
    // Reaching the bottom reads the 201 − kItemsPerPage rows after the page's last invoice.
    ASSERT_EQ(window->hfgProducts->rows(), 201) << "the rest is read at the grid's end";
    EXPECT_EQ(window->hfgProducts->cellText(200, 0), QStringLiteral("301"));
}
