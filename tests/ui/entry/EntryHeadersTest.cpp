// The headers of the entry frame on a small sales window: a customer (the
// party header with rate, credit and balance) and a shipper (a key header)
// side by side, the employee, and what the post copies from them; and two
// headers that both start a document.
#include "TestEntryWindow.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/UiTest.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <tuple>

using namespace orv;
using namespace orv::test;

namespace {

// A sales window with two headers built in its constructor: a party header reading customers, with
// rate, credit and balance boxes, and a key header reading shippers; their checks join the post
// through postChecks.
class HeaderWindow : public TestEntryWindow {
public:
    // The window's own texts; the tests compare shown messages with these entries through qtext,
    // so an entry and its expectations change together.
    static constexpr auto kText = makeTextTable({
        {"CompanyInvalid", "Company Name must be valid!"},
        {"OverCredit", "Over Credit Limit"},
        {"NoShippers", " No Records was found in Shipping Table "},
        {"SpecifyShipper", "Specify a Shipping Company Name!"},
    });

    // The shipper header as useKeyHeader returns it; the tests reach its list and boxes through
    // this pointer.
    KeyHeader* ship;

    HeaderWindow() {
        // Each read goes through the static book pointer when it is called, so that pointer must
        // be set before the window reads anything.
        const KeyReads reads = tableReads(QStringLiteral("Customers"), [](const QString& name) {
            return book->Get_Customer_Details(QStringLiteral("Customers"), name);
        });
        // The pairs name the header field each value is copied to at the post: the record's key to
        // CustomerID, its name to ShipName, its limit to credit_limit and the rate box's text to
        // Cur_Rate, as the first test's posted C1, Harbour Supplies and 1000 show.
        useParty(new PartyHeader(
            this, reads,
            PartyHeader::RateBox | PartyHeader::CreditBoxes |
                PartyHeader::BalanceBox([](const QString& name) { return book->balanceOf(name); }),
            {{QStringLiteral("CustomerID"), KeyHeader::kKey},
             {QStringLiteral("ShipName"), KeyHeader::kName},
             {QStringLiteral("credit_limit"), QStringLiteral("credit_limit")},
             {QStringLiteral("Cur_Rate"), QStringLiteral("txtCurRate")}}));
        // The list, the Shippers table and its CompanyName column for the names, a txtShipPhone
        // box filled from Phone, the key posted to ShipVia, and NoShippers for an empty table; the
        // reads use the book's customer call with the Shippers table.
        ship = useKeyHeader(new KeyHeader(this,
                                          {QStringLiteral("cboShipVia"),
                                           QStringLiteral("Shippers"),
                                           QStringLiteral("CompanyName"),
                                           {{QStringLiteral("txtShipPhone"), QStringLiteral("Phone")}},
                                           {{QStringLiteral("ShipVia"), KeyHeader::kKey}},
                                           qtext(kText["NoShippers"])},
                                          tableReads(QStringLiteral("Shippers"), [](const QString& name) {
                                              return book->Get_Customer_Details(QStringLiteral("Shippers"),
                                                                                name);
                                          })));
        // The layout is taken as a grid; row 7 holds the balance box in column 0 and the shipper
        // list in column 1, side by side.
        auto* grid = static_cast<QGridLayout*>(layout());
        grid->addWidget(party->txtbalance, 7, 0);
        grid->addWidget(ship->list(), 7, 1);
    }

protected:
    // One field for each value the tests post; the customer's key is at most 8 characters and its
    // name 40.
    Recordset newHeader() override {
        return buildRecord({{QStringLiteral("EmployeeID"), DataType::BigInt},
                            {QStringLiteral("OrderDate"), DataType::Date},
                            {QStringLiteral("CustomerID"), DataType::Text, 8},
                            {QStringLiteral("ShipName"), DataType::Text, 40},
                            {QStringLiteral("credit_limit"), DataType::Integer},
                            {QStringLiteral("Cur_Rate"), DataType::Currency},
                            {QStringLiteral("ShipVia"), DataType::BigInt}},
                           true);
    }
    // No employee checks here: the frame runs them after the window's own.
    CheckList postChecks() override {
        // The first refusal stops the post, in this order: a known customer, the credit limit, a
        // chosen shipper, the rate. So the rate test picks a shipper first to reach its rate
        // messages.
        return inOrder({party->checks(qtext(kText["CompanyInvalid"])),
                        {creditCheck(qtext(kText["OverCredit"]))},
                        ship->checks(qtext(kText["SpecifyShipper"])),
                        party->rateChecks()});
    }
};

class EntryHeadersTest : public UiTest {
protected:
    // Product 104 at 0.01 lets the credit test reach a gross of 600.01, one cent past what the
    // limit leaves. WA_DeleteOnClose is off so a close never deletes the window the unique_ptr
    // owns.
    void SetUp() override {
        book.products.push_back({104, QStringLiteral("Brass pin"), QStringLiteral("0.01")});
        TestEntryWindow::book = &book;
        window = std::make_unique<HeaderWindow>();
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->load();
        window->show();
    }
    // Selects a name as the clerk would and emits activated so the header reads the pick; a name
    // not in the list gives index -1 and clears the choice.
    static void choose(QComboBox* list, const QString& name) {
        list->setCurrentIndex(list->findText(name));
        emit list->activated(list->currentIndex());
    }
    // Clears the recorder so lastText is the message of this click only.
    QString post() {
        ui.clear();
        window->cmdSend->click();
        return ui.lastText();
    }
    Variant posted(const char* field) const { return window->header().value(QString::fromLatin1(field)); }
    // A local customer and an employee: only the shipper is missing.
    void localOrder() {
        // Harbour Supplies is C1 of Singapore with limit 1000 and balance 400; employee index 0
        // posts id 7.
        choose(window->party->cboCompany, QStringLiteral("Harbour Supplies"));
        window->cboEmployee->setCurrentIndex(0);
    }

    // Declared before window, so it is destroyed after the window that reads it.
    FakeEntryData book;
    std::unique_ptr<HeaderWindow> window;
};

} // namespace

// Both shippers are listed and none is chosen at load; a pick fills the read-only phone box and
// leaves the customer's city alone.
TEST_F(EntryHeadersTest, AKeyHeaderBesideThePartyShowsTheRecordLastChosenAndPostsItsKey) {
    EXPECT_EQ(window->ship->list()->count(), 2);
    EXPECT_EQ(window->ship->list()->currentIndex(), -1);
    localOrder();
    choose(window->ship->list(), QStringLiteral("Harbour Carriers"));
    QLineEdit* phone = window->ship->box(QStringLiteral("txtShipPhone"));
    EXPECT_EQ(phone->text(), QStringLiteral("555-0202"));
    EXPECT_TRUE(phone->isReadOnly());
    EXPECT_EQ(window->party->txtCity->text(), QStringLiteral("Singapore")) << "each header keeps its own";

    // Typed text is no longer the pick: the phone box empties, and the post refuses and gives the
    // list focus.
    window->ship->list()->lineEdit()->selectAll();
    QTest::keyClicks(window->ship->list()->lineEdit(), QStringLiteral("Speedy"));
    EXPECT_TRUE(phone->text().isEmpty()) << "the boxes belong to the shipper last chosen";
    EXPECT_EQ(post(), qtext(HeaderWindow::kText["SpecifyShipper"]));
    EXPECT_TRUE(window->ship->list()->isAncestorOf(window->focusWidget()));

    // A name no record has, whatever it holds, reads no record and is refused.
    const int reads = book.recordReads;
    ui.clear();
    // A name with a NUL char appended, activated directly, reads no record and shows nothing, yet
    // the post still refuses.
    window->ship->list()->setEditText(QStringLiteral("Speedy") + QChar(0));
    emit window->ship->list()->activated(window->ship->list()->currentIndex());
    EXPECT_TRUE(ui.texts().empty());
    EXPECT_EQ(book.recordReads, reads);
    EXPECT_EQ(post(), qtext(HeaderWindow::kText["SpecifyShipper"]));

    choose(window->ship->list(), QStringLiteral("Harbour Carriers"));
    // The post makes one id lookup, the employee's; the other keys come from the picks, and the
    // book answers 42.
    const int lookups = book.idLookups;
    EXPECT_EQ(post(), TestEntryWindow::kPosted + QStringLiteral("42"));
    EXPECT_EQ(book.idLookups, lookups + 1) << "the employee's, once; the keys found at the picks are posted";
    EXPECT_EQ(posted("ShipVia").toInt64(), 2);
    EXPECT_EQ(posted("CustomerID").toString(), QStringLiteral("C1"));
    EXPECT_EQ(posted("ShipName").toString(), QStringLiteral("Harbour Supplies"));
    EXPECT_EQ(posted("credit_limit").toInt64(), 1000);
    EXPECT_EQ(book.postings.back().employeeId.toInt64(), 7);
}

// The shippers are cleared before this window is built, so its load shows NoShippers once and the
// list stays empty.
TEST_F(EntryHeadersTest, AnEmptyListSaysSoAtLoad) {
    book.shippers.clear();
    HeaderWindow empty;
    empty.setAttribute(Qt::WA_DeleteOnClose, false);
    ui.clear();
    empty.load();
    EXPECT_EQ(ui.texts(), QStringList{qtext(HeaderWindow::kText["NoShippers"])});
    EXPECT_EQ(empty.ship->list()->count(), 0);
}

// The check uses the limit and balance read at the customer's pick and the gross of the lines, not
// what the boxes show.
TEST_F(EntryHeadersTest, TheCreditCheckTakesTheLimitAndBalanceReadAtThePickAndTheGrossOfTheLines) {
    localOrder();
    choose(window->ship->list(), QStringLiteral("Speedy Express"));
    EXPECT_EQ(window->party->txtbalance->text(), QStringLiteral("400"));
    book.customers[0].balance = Variant(Currency::fromUnits(900)); // after the pick: not this order's
    // Row 0 is priced 10, so quantity 60 makes 600, and row 3, the 0.01 pin, makes the gross
    // 600.01.
    test::dropPickRow(*window, 0);
    test::editLineCellAt(*window, 0, 2, QStringLiteral("60"));
    test::dropPickRow(*window, 3);
    ASSERT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 600.01"));
    // Whatever is typed into the boxes, 1000 - 400 - 600.01 is below nothing.
    window->party->txtbalance->setText(QStringLiteral("0"));
    window->txtSubTotal->setText(QStringLiteral("$ 0.00"));
    // 1000 - 400 - 600.01 leaves -0.01, so OverCredit refuses and nothing is posted.
    EXPECT_EQ(post(), qtext(HeaderWindow::kText["OverCredit"]));
    EXPECT_TRUE(book.postings.empty());

    // Quantity 0 on the pin's line makes 1000 - 400 - 600.00 = 0, which passes even with 999999 in
    // the balance box.
    test::editLineCellAt(*window, 1, 2, QStringLiteral("0"));
    window->party->txtbalance->setText(QStringLiteral("999999"));
    EXPECT_EQ(post(), TestEntryWindow::kPosted + QStringLiteral("42")) << "1000 - 400 - 600.00 is nothing";
}

// Pacific Traders is a FOREIGN customer with a typed rate; with a line on the document, choosing
// another asks DropOnChoice, and no keeps the customer, its record, the rate as typed and the line
// in record and grid.
TEST_F(EntryHeadersTest, ChoosingAnotherPartyOverUnpostedLinesAsksAndNoKeepsThePartyAndTheLines) {
    choose(window->party->cboCompany, QStringLiteral("Pacific Traders"));
    window->party->txtCurRate->setText(QStringLiteral("1.5"));
    test::dropPickRow(*window, 0);
    ui.answerQuestions(false);
    choose(window->party->cboCompany, QStringLiteral("Harbour Supplies"));
    EXPECT_EQ(ui.questions(), QStringList{qtext(EntryWindow::kSharedText["DropOnChoice"])});
    EXPECT_EQ(window->party->cboCompany->currentText(), QStringLiteral("Pacific Traders"));
    EXPECT_TRUE(window->party->isLoaded());
    EXPECT_EQ(window->party->cboCreditor->text(), QStringLiteral("FOREIGN"));
    EXPECT_EQ(window->party->txtCurRate->text(), QStringLiteral("1.5")) << "the rate as typed";
    EXPECT_EQ(window->lines().recordCount(), 1);
    EXPECT_EQ(window->dgrOrderDetails->model()->rowCount(), 1);

    // Yes loads Harbour Supplies and empties the lines; the next choice, over no lines, asks
    // nothing, so the count stays 2.
    ui.answerQuestions(true);
    choose(window->party->cboCompany, QStringLiteral("Harbour Supplies"));
    EXPECT_EQ(ui.questions().size(), 2);
    EXPECT_EQ(window->party->txtCity->text(), QStringLiteral("Singapore"));
    EXPECT_EQ(window->lines().recordCount(), 0);
    choose(window->party->cboCompany, QStringLiteral("Pacific Traders"));
    EXPECT_EQ(ui.questions().size(), 2) << "no lines, no question";
}

// A shipper is chosen so the rate checks are the first to refuse for this foreign customer.
TEST_F(EntryHeadersTest, TheRateChecksRunInOrderAndARateOfMorePlacesThanTheBooksKeepIsRefused) {
    choose(window->party->cboCompany, QStringLiteral("Pacific Traders"));
    choose(window->ship->list(), QStringLiteral("Speedy Express"));
    QLineEdit* rate = window->party->txtCurRate;
    ASSERT_EQ(window->party->rateBox(), rate);
    EXPECT_EQ(post(), qtext(PartyHeader::kText["EnterRate"]));
    EXPECT_EQ(ui.messages().back().title, kTitleMissingField);
    EXPECT_EQ(window->focusWidget(), rate);
    // From here each refusal selects the whole text so the clerk can type over it.
    rate->setText(QStringLiteral("abc"));
    EXPECT_EQ(post(), qtext(PartyHeader::kText["RateNotNumber"]));
    EXPECT_EQ(ui.messages().back().title, kTitleInvalidInput);
    EXPECT_EQ(rate->selectedText(), QStringLiteral("abc"));
    for (const char* refused : {"0", "-2", "0.0000"}) {
        rate->setText(QString::fromLatin1(refused));
        EXPECT_EQ(post(), qtext(PartyHeader::kText["RateNotPositive"])) << refused;
        EXPECT_EQ(rate->selectedText(), QString::fromLatin1(refused));
    }
    // 1000000.0001, an eleven-digit number and the exponent form 1e10 are all too large.
    for (const char* refused : {"1000000.0001", "99999999999", "1e10"}) {
        rate->setText(QString::fromLatin1(refused));
        EXPECT_EQ(post(), qtext(PartyHeader::kText["RateTooLarge"])) << refused;
        EXPECT_EQ(rate->selectedText(), QString::fromLatin1(refused));
    }
    // A decimal past the fourth is not rounded away without a word, and the
    // word says how many are kept.
    for (const char* refused : {"1.23456", "0.00004", "1.5e-5"}) {
        // 0.00004 and 1.5e-5 are positive, yet each has a digit past the fourth place.
        rate->setText(QString::fromLatin1(refused));
        EXPECT_EQ(post(), QStringLiteral("Enter numerical, up to 4 decimal points and not character"))
            << refused;
        EXPECT_EQ(rate->selectedText(), QString::fromLatin1(refused));
    }
    // A trailing zero is no fifth place: 1.23460 passes and posts as 1.2346; the employee check
    // then refuses, as it runs after the window's.
    rate->setText(QStringLiteral("1.23460"));
    EXPECT_EQ(post(), QStringLiteral("Specify Employee Name")) << "the rate passes; the employee comes last";
    // Employee index 1 posts id 9.
    window->cboEmployee->setCurrentIndex(1);
    EXPECT_EQ(post(), TestEntryWindow::kPosted + QStringLiteral("42"));
    EXPECT_EQ(posted("Cur_Rate").toCurrency(), Currency::parse(QStringLiteral("1.2346")));
    EXPECT_EQ(book.postings.back().employeeId.toInt64(), 9);
}

// A key header with no table: a bare host, the months 1 to 12 as fixed entries, no reads. Index 2
// is entry 3, its own key; 13 is no entry, so the checks refuse with the given text.
TEST_F(EntryHeadersTest, AListOfFixedEntriesIsAKeyHeaderWhoseEntriesAreTheirOwnKeys) {
    QWidget host;
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months << QString::number(month);
    KeyHeader period(&host, {QStringLiteral("cboCompany"), {}, {}, {}, {}, {}, months}, {});
    period.fillList();
    EXPECT_EQ(period.list()->count(), 12);
    period.list()->setCurrentIndex(2);
    period.load();
    EXPECT_EQ(period.key(), QStringLiteral("3"));
    period.list()->setEditText(QStringLiteral("13"));
    period.load();
    EXPECT_FALSE(runChecks(period.checks(QStringLiteral("Select a period"))));
    EXPECT_EQ(ui.lastText(), QStringLiteral("Select a period"));
}

namespace {

// The banks of a receipt: code, name, address; only those of the name given.
Recordset bankRows(const QString& only = {}) {
    std::vector<std::vector<Variant>> rows;
    // An empty name keeps both banks; any other keeps only the bank of that exact name.
    for (const auto& [code, name, address] :
         {std::tuple{"B1", "Quay Bank", "1 Quay"}, {"B2", "Hill Bank", "2 Hill"}})
        if (only.isEmpty() || only == QLatin1String(name))
            rows.push_back({Variant(QString::fromLatin1(code)), Variant(QString::fromLatin1(name)),
                            Variant(QString::fromLatin1(address))});
    return Recordset::detached({{QStringLiteral("Bank_Code_VC"), DataType::Text, 10},
                                {QStringLiteral("Bank_name"), DataType::Text, 40},
                                {QStringLiteral("Bank_Add_VC"), DataType::Text, 60}},
                               std::move(rows));
}

// A receipt's window: the customer and the bank both start a document.
class TwoStartsWindow : public TestEntryWindow {
public:
    KeyHeader* bank;

    // The party posts only CustomerID, with no boxes. The bank reads bankRows: all rows for the
    // list, a name's rows for the pick, the code as key; true given to useKeyHeader makes a bank
    // pick empty the lines, as the test shows.
    TwoStartsWindow() {
        useParty(new PartyHeader(this,
                                 tableReads(QStringLiteral("Customers"),
                                            [](const QString& name) {
                                                return book->Get_Customer_Details(QStringLiteral("Customers"),
                                                                                  name);
                                            }),
                                 0, {{QStringLiteral("CustomerID"), KeyHeader::kKey}}));
        bank = useKeyHeader(
            new KeyHeader(this,
                          {QStringLiteral("cboBank"),
                           QStringLiteral("Bank_T"),
                           QStringLiteral("Bank_name"),
                           {{QStringLiteral("txtBank_Add_VC"), QStringLiteral("Bank_Add_VC")}},
                           {{QStringLiteral("Bank_Code"), KeyHeader::kKey}}},
                          {[] { return bankRows(); }, [](const QString& name) { return bankRows(name); },
                           [](const QString& name) {
                               // The code of the first matching row, or an empty string when no
                               // bank has that name.
                               const Recordset found = bankRows(name);
                               return found.recordCount() ? found.valueAt(0, 0).toString() : QString();
                           }}),
            true);
    }

protected:
    Recordset newHeader() override {
        return buildRecord({{QStringLiteral("EmployeeID"), DataType::BigInt},
                            {QStringLiteral("OrderDate"), DataType::Date},
                            {QStringLiteral("CustomerID"), DataType::Text, 8},
                            {QStringLiteral("Bank_Code"), DataType::Text, 10}},
                           true);
    }
};

using TwoStartingHeadersTest = UiTest;

} // namespace

// The fixture is plain UiTest, so the test makes its own book and sets the pointer before building
// the window.
TEST_F(TwoStartingHeadersTest, EachStartsADocumentWithItsOwnRecordAndTheOtherKeepsItsRecord) {
    FakeEntryData book;
    TestEntryWindow::book = &book;
    TwoStartsWindow window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.load();
    const auto choose = [](QComboBox* list, const QString& name) {
        list->setCurrentIndex(list->findText(name));
        emit list->activated(list->currentIndex());
    };
    // Pacific Traders is C2 of Auckland; a line is dropped, then picking Hill Bank empties the
    // lines while the party keeps its record.
    choose(window.party->cboCompany, QStringLiteral("Pacific Traders"));
    window.cboEmployee->setCurrentIndex(0);
    test::dropPickRow(window, 0);
    choose(window.bank->list(), QStringLiteral("Hill Bank"));
    EXPECT_EQ(window.lines().recordCount(), 0) << "the bank starts a new document too";
    EXPECT_EQ(window.bank->box(QStringLiteral("txtBank_Add_VC"))->text(), QStringLiteral("2 Hill"));
    EXPECT_EQ(window.party->txtCity->text(), QStringLiteral("Auckland")) << "the party keeps its record";

    // A line dropped after both picks posts with C2 and the bank's code B2.
    test::dropPickRow(window, 1);
    window.cmdSend->click();
    ASSERT_EQ(book.postings.size(), 1u);
    EXPECT_EQ(window.header().value(QStringLiteral("CustomerID")).toString(), QStringLiteral("C2"));
    EXPECT_EQ(window.header().value(QStringLiteral("Bank_Code")).toString(), QStringLiteral("B2"));
}
