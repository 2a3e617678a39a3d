// The customer collection: a customer, a bank and a cheque chosen, open
// invoices dragged in and amounts typed, the receipt checked in order and
// posted against the bank, or refused by the books with every box kept.
#include "cash/frmCash_Rec.h"
#include "support/SettlementBook.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/WindowTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace orv;

namespace {

// Drives the customer receipt window over two sales to the same customer, made in SetUp before the
// window opens. The helpers fill the header, drop an invoice from the pick list onto a line with a
// description and an amount, and count the header, bank and customer tables so a post's writes can
// be measured. The first test fixes one box per post to walk the checks in order, then posts. The
// second shows two refusals by the books, a used cheque and an invoice settled since, each writing
// nothing and keeping the receipt as typed.
class frmCash_RecTest : public test::WindowTest<test::SettlementBook, frmCash_Rec> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        first = sellTo(kCustomer, 10, QStringLiteral("10")); // 107 open each, dated 20/06/2010
        second = sellTo(kCustomer, 5, QStringLiteral("20"));
        open();
    }
    void start(const QString& cheque) {
        choose(window->party->cboCompany, QStringLiteral("Acme Trading"));
        choose(window->cboBank, QStringLiteral("City Bank"));
        window->txtCheque->setText(cheque);
        window->cboEmployee->setCurrentIndex(0);
        // A date after the sales' 20/06/2010, so an invoice's date does not stop the post.
        window->dtpOrder->setDate(QDate(2010, 6, 25));
    }
    void allocate(qint64 invoice, const QString& amount) {
        // Finds the invoice's pick row by its number in column 0; the line this makes is the last.
        test::dropPickRow(*window, test::pickRowOf(*window, 0, QString::number(invoice)));
        const int line = window->lines().recordCount() - 1;
        test::editLineCell(*window, line, QStringLiteral("Description"), QStringLiteral("paid"));
        test::editLineCell(*window, line, QStringLiteral("allocate"), amount);
    }
    static QString text(const char* key) { return frmCash_Rec::kText.textOf(QString::fromLatin1(key)); }
    // The headers, bank lines and customer lines in the books.
    std::vector<int> rows() {
        std::vector<int> out;
        // Counts in this order: headers, bank lines, customer lines.
        for (const char* table : {"Document_T", "Cash_T", "Sales_T"})
            out.push_back(count(QString::fromLatin1(table)));
        return out;
    }

    qint64 first = 0;
    qint64 second = 0;
};

} // namespace

TEST_F(frmCash_RecTest, TheChecksRunInOrderAndAReceiptIsOneBankLineAndALinePerInvoice) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Create Receipt"));
    EXPECT_EQ(post(), text("PartyInvalid")) << "no customer";
    choose(window->party->cboCompany, QStringLiteral("Acme Trading"));
    EXPECT_EQ(post(), text("SpecifyBank"));
    choose(window->cboBank, QStringLiteral("City Bank"));
    EXPECT_EQ(window->txtBank_Add_VC->isReadOnly(), true);
    EXPECT_EQ(post(), text("SpecifyCheque"));
    window->txtCheque->setText(QStringLiteral("   "));
    EXPECT_EQ(post(), text("SpecifyCheque")) << "blanks are no number";
    window->txtCheque->setText(QStringLiteral("CHQ-1"));
    EXPECT_EQ(post(), text("SpecifyEmployee"));
    window->cboEmployee->setCurrentIndex(0);
    EXPECT_EQ(window->party->txtPymntRate->text(), QStringLiteral("1"));
    // A local customer's rate is fixed at 1 and cannot be typed.
    EXPECT_FALSE(window->party->txtPymntRate->isEnabled()) << "a LOCAL customer's rate";
    EXPECT_EQ(post(), text("NoLines"));
    test::dropPickRow(*window, test::pickRowOf(*window, 0, QString::number(first)));
    EXPECT_EQ(post(), text("SpecifyDescription"));
    test::editLineCell(*window, 0, QStringLiteral("Description"), QStringLiteral("paid"));
    EXPECT_EQ(post(), text("SpecifyAmount"));
    test::editLineCell(*window, 0, QStringLiteral("allocate"), QStringLiteral("107"));
    // No date has been set yet, so the window's own date, before 20/06/2010, refuses the line; the
    // date is set just below.
    EXPECT_EQ(
        post(),
        QStringLiteral("Line 1: invoice %1 is dated 20/06/2010, after this document's date.").arg(first))
        << "today is before the invoice";
    window->dtpOrder->setDate(QDate(2010, 6, 25));
    allocate(second, QStringLiteral("50"));
    // 107 on the first invoice plus 50 on the second.
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 157.00"));

    const std::vector<int> before = rows();
    const QString posted = post();
    ASSERT_TRUE(posted.startsWith(text("Posted"))) << posted.toStdString();
    const QString number = posted.mid(text("Posted").size());
    EXPECT_TRUE(test::isPosted(*window));
    // A post writes one header, one bank line and a customer line per invoice.
    EXPECT_EQ(rows(), (std::vector<int>{before[0] + 1, before[1] + 1, before[2] + 2}));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT group_concat(do_no || '/' || Bank_Code_VC || '/' || date_dt, ' ') "
                              "FROM Sales_T WHERE doc_type = 'RC'")),
        QStringLiteral("%1/1000/2010-06-25 %1/1000/2010-06-25").arg(number));
    // The customer owed 107 + 107 = 214, so 214 − 157 = 57.00 is still open, and the bank takes in
    // the 157.
    EXPECT_EQ(balance(kCustomer), QStringLiteral("57.00"));
    EXPECT_EQ(balance(kBank), QStringLiteral("157.00"));
    // Unlike the adjustment window, the receipt window empties its header boxes after posting.
    EXPECT_TRUE(window->txtCheque->text().isEmpty());
    EXPECT_TRUE(window->cboBank->currentText().isEmpty());
    EXPECT_TRUE(window->party->cboCompany->currentText().isEmpty());
}

TEST_F(frmCash_RecTest, ACheckAPaymentTookOrAnInvoiceSettledSinceIsRefusedAndTheReceiptStaysAsTyped) {
    buyFrom(kSupplier, 7001, 10, QStringLiteral("10"));
    // A supplier payment takes CHQ-9 first, so the receipt's cheque repeats one the books already
    // hold.
    ASSERT_NE(
        settle(payment, {{7001, "7"}}, {.party = "2010", .partyName = "Harbour Supplies", .cheque = "CHQ-9"})
            .toLongLong(),
        0)
        << lastReason.toStdString();
    start(QStringLiteral("CHQ-9"));
    allocate(first, QStringLiteral("107"));
    std::vector<int> before = rows();
    EXPECT_EQ(post(),
              clsCashRec::kFailureText +
                  QStringLiteral("\nCheque number CHQ-9 is already in the books; a cheque is entered once."));
    EXPECT_EQ(rows(), before) << "nothing of the receipt stays";
    EXPECT_EQ((QStringList{window->party->cboCompany->currentText(), window->cboBank->currentText(),
                           window->txtCheque->text(), window->cboEmployee->currentText(),
                           test::lineCell(*window, 0, QStringLiteral("allocate"))}),
              (QStringList{"Acme Trading", "City Bank", "CHQ-9", window->cboEmployee->itemText(0), "107"}));

    // Settled elsewhere since the list was read.
    ASSERT_NE(settle(collection, {{first, "100"}}, {.cheque = "CHQ-2"}).toLongLong(), 0)
        << lastReason.toStdString();
    // A new cheque leaves only the over-allocation for the books to refuse.
    window->txtCheque->setText(QStringLiteral("CHQ-3"));
    before = rows();
    EXPECT_EQ(post(), QStringLiteral("Line 1: the amount is more than is still open on invoice %1; it may "
                                     "have been settled since the list was read, so read the invoices again.")
                          .arg(first))
        << "the cheque is new: the reason alone";
    EXPECT_EQ(rows(), before);
    // The line stays for the clerk to change.
    EXPECT_EQ(window->lines().recordCount(), 1);
}
