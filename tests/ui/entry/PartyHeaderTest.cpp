// The party header that document windows compose: the list, the details of
// the chosen party, its currency kind with the rate box, credit and balance.
#include "ui/entry/PartyHeader.h"
#include "FakeEntryData.h"
#include "support/gui/UiTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <stdexcept>

using namespace orv;
using namespace orv::test;

namespace {

class PartyHeaderTest : public UiTest {
protected:
    // Replaces the fake's two customers with three chosen for their edge cases. C1 has Forex "0"
    // and a balance parsed from "400.5". C2 has a padded " 1 " and a null balance. C3 has a null
    // Forex and a blank text balance. Every credit limit is 1000.
    PartyHeaderTest() {
        book.customers = {
            {"C1", "Harbour Supplies", "Singapore", Variant(QStringLiteral("0")),
             Variant(Currency::parse(QStringLiteral("400.5"))), 1000},
            {"C2", "Pacific Traders", "Auckland", Variant(QStringLiteral(" 1 ")), Variant::null(), 1000},
            {"C3", "Quiet Goods", "Penang", Variant::null(), Variant(QStringLiteral("  ")), 1000},
        };
    }

    // Wires the header's key reads to the fake's Customers list, details and id lookup, then fills
    // the list so each test starts with names loaded and none chosen. A balance box is declared
    // only when withBalance is set, and then with a read that goes to balanceOf.
    PartyHeader* make(int boxes, bool withBalance = false) {
        KeyReads reads;
        reads.list = [this] { return book.Get_Table_Recordset(QStringLiteral("Customers")); };
        reads.details = [this](const QString& name) {
            return book.Get_Customer_Details(QStringLiteral("Customers"), name);
        };
        reads.id = [this](const QString& name) { return book.Get_ID(QStringLiteral("Customers"), name); };
        PartyHeader::Boxes declared = boxes;
        if (withBalance)
            declared =
                boxes | PartyHeader::BalanceBox([this](const QString& name) { return book.balanceOf(name); });
        // Each call makes a fresh window for the header's controls and drops any previous one.
        host = std::make_unique<QWidget>();
        auto* header = new PartyHeader(host.get(), std::move(reads), declared);
        header->fillList();
        return header;
    }
    // Selects the entry by its shown text, then calls load explicitly. A name not in the list
    // gives index -1, which clears the selection.
    static void choose(PartyHeader& header, const QString& name) {
        header.cboCompany->setCurrentIndex(header.cboCompany->findText(name));
        header.load();
    }

    FakeEntryData book;
    std::unique_ptr<QWidget> host; // the window the header's controls belong to
};

} // namespace

// C1's Forex "0" shows as local, with the rate fixed at 1 and disabled. C2's " 1 " counts as
// foreign only after trimming, and its rate box is left empty for typing. C3's null Forex falls
// back to local. With no credit or balance boxes declared, those pointers stay null.
TEST_F(PartyHeaderTest, TheKindOfAPartySetsTheRateBox) {
    auto header = make(PartyHeader::RateBox);
    EXPECT_EQ(header->cboCompany->count(), 3);
    EXPECT_EQ(header->cboCompany->currentIndex(), -1) << "nothing is chosen at first";
    EXPECT_EQ(header->txtCreditLimit, nullptr);
    EXPECT_EQ(header->txtbalance, nullptr);

    choose(*header, QStringLiteral("Harbour Supplies"));
    EXPECT_EQ(header->cboCreditor->text(), PartyHeader::kLocal);
    EXPECT_EQ(header->txtCurRate->text(), QStringLiteral("1"));
    EXPECT_FALSE(header->txtCurRate->isEnabled());
    EXPECT_EQ(header->txtCity->text(), QStringLiteral("Singapore"));
    EXPECT_TRUE(header->txtRegion->text().isEmpty()) << "a null region shows empty";
    EXPECT_EQ(header->key(), QStringLiteral("C1"));

    choose(*header, QStringLiteral("Pacific Traders"));
    EXPECT_TRUE(header->isForeign()) << "Forex is 1 once trimmed";
    EXPECT_TRUE(header->txtCurRate->text().isEmpty());
    EXPECT_TRUE(header->txtCurRate->isEnabled());

    choose(*header, QStringLiteral("Quiet Goods"));
    EXPECT_EQ(header->cboCreditor->text(), PartyHeader::kLocal) << "a null Forex is local";
    // With a party chosen and loaded, the checks named "Name a party" pass.
    EXPECT_TRUE(runChecks(header->checks(QStringLiteral("Name a party"))));
}

// The balance shows the stored value as text, so 400.5 reads "400.5", while C2's null and C3's
// blank text both show "0". The credit term is the fixed 30 that every customer row carries.
TEST_F(PartyHeaderTest, CreditAndBalanceAreReadWithThePartyAndAMissingBalanceIsZero) {
    // An empty read is refused at run time with std::invalid_argument; the misuse build cases
    // cover declaring the box with no read at all.
    EXPECT_THROW(PartyHeader::BalanceBox({}), std::invalid_argument) << "no balance box without its read";
    auto header = make(PartyHeader::RateBox | PartyHeader::CreditBoxes, true);
    choose(*header, QStringLiteral("Harbour Supplies"));
    EXPECT_EQ(header->txtCreditTerm->text(), QStringLiteral("30"));
    EXPECT_EQ(header->txtCreditLimit->text(), QStringLiteral("1000"));
    EXPECT_EQ(header->txtbalance->text(), QStringLiteral("400.5"));
    for (const char* name : {"Pacific Traders", "Quiet Goods"}) {
        choose(*header, QString::fromLatin1(name));
        EXPECT_EQ(header->txtbalance->text(), QStringLiteral("0")) << name;
    }
}

// Typing a different name over a loaded party blanks the details and marks the header unloaded, so
// the checks fail and show their message. Only an explicit load brings in the typed party's
// details, and clear empties both the name and the details.
TEST_F(PartyHeaderTest, TypingOverAChosenPartyEmptiesItsDetailsUntilOneIsChosen) {
    auto header = make(PartyHeader::RateBox | PartyHeader::CreditBoxes);
    choose(*header, QStringLiteral("Harbour Supplies"));
    // Selecting all first makes the typed keys replace the whole name instead of adding to it.
    header->cboCompany->lineEdit()->selectAll();
    QTest::keyClicks(header->cboCompany->lineEdit(), QStringLiteral("Pacific Traders"));

    for (QLineEdit* box : {header->txtCity, header->cboCreditor, header->txtCurType, header->txtCurRate,
                           header->txtCreditLimit})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_FALSE(header->isLoaded());
    // The message shown afterwards is the text that was passed to checks.
    EXPECT_FALSE(runChecks(header->checks(QStringLiteral("Name a party"))))
        << "another party's name without its details cannot post";
    EXPECT_EQ(ui.lastText(), QStringLiteral("Name a party"));

    header->load();
    EXPECT_EQ(header->txtCity->text(), QStringLiteral("Auckland"));
    EXPECT_TRUE(header->isLoaded());

    header->clear();
    EXPECT_TRUE(header->cboCompany->currentText().isEmpty());
    EXPECT_TRUE(header->txtCity->text().isEmpty());
    EXPECT_FALSE(runChecks(header->checks(QStringLiteral("Name a party"))));
}
