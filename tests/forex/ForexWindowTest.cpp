// The translation and reversal windows, one frame with four declarations: a
// period chosen from the list, items dragged in read-only with their
// translation amounts, the year and period boxes checked, and the document
// posted or refused; a reversal's list read at load and NEW.
#include "cash/frmCashPymnt.h"
#include "forex/frmFX.h"
#include "forex/frmFX_AR.h"
#include "forex/frmFX_Reversal.h"
#include "forex/frmFX_Reversal_AR.h"
#include "sales/frmSale_CN.h"
#include "sales/frmSale_Entry_Adj.h"
#include "support/ForexBook.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/WindowTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace orv;

namespace {

template <class W> class ForexWindowTest : public test::WindowTest<test::ForexBook, W> {
protected:
    void SetUp() override {
        test::WindowTest<test::ForexBook, W>::SetUp();
        // The three rates, all at 1.30, are what the windows' period list offers: June 2010 and
        // March and May 2011. Each translation amount is then the item's 1,070.00 at 1.30 less its
        // own rate. A zero result from postRates means the rates were not posted, so nothing after
        // it would be meaningful.
        ASSERT_NE(this->postRates({{2010, 6, "1.30"}, {2011, 3, "1.30"}, {2011, 5, "1.30"}}).toLongLong(), 0);
        // 1,070.00 USD each: the customer's at 1.25, the supplier's at 3.80.
        item = this->sellTo(this->kForeign, 10, QStringLiteral("100"), QStringLiteral("1.25"));
        // The supplier's invoice id is not kept, so tests name it by its number 8001, through
        // postForex and pickRowOf. Its translation is 1,070 x (1.30 - 3.80) = -2,675.00.
        this->buyFrom(this->kForeignSupplier, 8001, 10, QStringLiteral("100"), QStringLiteral("3.80"));
    }
    using test::WindowTest<test::ForexBook, W>::post;
    // No line cell and no total can be typed into: the window shows what is posted.
    void expectReadOnly() {
        // Only row 0 is checked, because each test drags in a single line before calling this.
        const QAbstractItemModel* model = this->window->dgrOrderDetails->model();
        for (int column = 0; column < model->columnCount(); ++column)
            EXPECT_FALSE(model->flags(model->index(0, column)) & Qt::ItemIsEditable) << column;
        EXPECT_TRUE(this->window->txtSubTotal->isReadOnly());
    }
    // The boxes are set as plain text with no check. post() is what reads and validates them.
    void boxes(const QString& year, const QString& period) {
        this->window->txtYear->setText(year);
        this->window->txtMonth->setText(period);
    }
    // This is the id sellTo returned. Tests pass it to postForex and format it into the expected
    // refusal messages.
    qint64 item = 0;
};

using TranslationTest = ForexWindowTest<frmFX_AR>;
using PayablesTranslationTest = ForexWindowTest<frmFX>;
using ReversalTest = ForexWindowTest<frmFX_Reversal>;
// The documents that change an item a translation holds off.
using PaymentTest = ForexWindowTest<frmCashPymnt>;
using CreditNoteTest = ForexWindowTest<frmSale_CN>;
using JournalEntryTest = ForexWindowTest<frmSale_Entry_Adj>;

} // namespace

TEST_F(TranslationTest, TheChecksRunInOrderThenThePeriodsItemsPostUnderTheBoxesYearAndPeriod) {
    // Collected in part after the period: all 1,070 open at its end is still translated.
    ASSERT_NE(settle(collection, {{item, "500"}},
                     {.party = "1210",
                      .partyName = "Boston Imports",
                      .currency = "USD",
                      .rate = "1.32",
                      .date = QDate(2011, 6, 5)})
                  .toLongLong(),
              0)
        << lastReason.toStdString();
    // The window is opened only after the settlement, so whatever it lists is read with the
    // collection already in the book.
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("FOREX TRANSLATION"));
    EXPECT_EQ(items(window->cboCompany).size(), 12);
    EXPECT_FALSE(window->cmdNew->isVisible()) << "choosing a period starts a translation";
    // With no line dragged in, the boxes start at the first rate on record (2010/6) and the total
    // is zero.
    EXPECT_EQ((QStringList{window->txtYear->text(), window->txtMonth->text(), window->txtSubTotal->text()}),
              (QStringList{"2010", "6", "$0.00"}));
    // The boxes come first, before the employee and the lines.
    boxes(QStringLiteral("2O11"), QStringLiteral("5"));
    EXPECT_EQ(post(), qtext(ForexWindow::kForexText["Year"]));
    boxes(QStringLiteral("2011"), QStringLiteral("13"));
    // A period of 13 is refused by the period check, which runs only once the year is accepted.
    EXPECT_EQ(post(), qtext(ForexWindow::kForexText["Period"]));
    boxes(QStringLiteral("2011"), QStringLiteral("5"));
    EXPECT_EQ(post(), qtext(ForexWindow::kForexText["SpecifyEmployee"]));
    window->cboEmployee->setCurrentIndex(0);
    EXPECT_EQ(post(), qtext(ForexWindow::kForexText["NoLines"]));

    // Period 3 lists the items of March's latest rate (2011); the boxes say May 2011.
    choose(window->cboCompany, QStringLiteral("3"));
    ASSERT_EQ(window->hfgProducts->rows(), 1);
    test::dropPickRow(*window, 0);
    EXPECT_EQ(test::lineCell(*window, 0, ForexLines::kAmountField), QStringLiteral("53.5"));
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 53.50")) << "1,070 x (1.30 - 1.25)";
    expectReadOnly();
    // ui is cleared so the next check counts only the beep and message from the repeated drag.
    ui.clear();
    test::dropPickRow(*window, 0);
    // Dragging the same item a second time is refused with one beep and the ItemsExist message.
    EXPECT_EQ(ui.beeps(), 1);
    EXPECT_EQ(ui.texts(), QStringList(qtext(ForexWindow::kForexText["ItemsExist"])));
    // On success, post() returns the Posted text followed by the new document's number.
    const QString said = post();
    EXPECT_EQ(said, qtext(ForexWindow::kForexText["Posted"]) + window->txtOrderID->text());
    EXPECT_TRUE(test::isPosted(*window));
    // After posting, the period choice empties.
    EXPECT_EQ(window->cboCompany->currentText(), QString());
    // The row carries the boxes' 2011/5, not the chosen period 3. Its date is the last day of May,
    // and its vat_rate is null, which shows as 'none'.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Year_SI || '/' || Period_TI || ' ' || Trans_Date || ' ' || "
                                    "COALESCE(vat_rate, 'none') FROM Forex_Unrealised_AR_T")),
              QStringLiteral("2011/5 2011-05-31 none"));
}

// Period 6 (June 2010) is chosen, but the boxes say 2011/1, a period with no rate on record, so
// the line-level check refuses the post.
TEST_F(TranslationTest, ARefusedTranslationKeepsItsLinesAndSaysWhy) {
    open();
    window->cboEmployee->setCurrentIndex(0);
    choose(window->cboCompany, QStringLiteral("6"));
    test::dropPickRow(*window, 0);
    boxes(QStringLiteral("2011"), QStringLiteral("1"));
    EXPECT_EQ(post(), QStringLiteral("Line 1: the closing rate of invoice %1 is not the rate on record for "
                                     "period 1 of 2011; type the year and period of the rate chosen in the "
                                     "Year and Period boxes.\n%2")
                          .arg(item)
                          .arg(ForexLines::kFailureText));
    // Nothing is written, the line stays in the grid, and the window is not marked posted.
    EXPECT_EQ(count(QStringLiteral("Forex_Unrealised_AR_T")), 0);
    EXPECT_EQ(window->lines().recordCount(), 1);
    EXPECT_FALSE(test::isPosted(*window));
}

// On the payables side the same figures give a loss: 1,070 x (1.30 - 3.80) = -2,675.00. The sign
// is shown before the dollar sign.
TEST_F(PayablesTranslationTest, ALossOnAPayableShowsItsSignAndTheRowsCarryThePlaceholderRate) {
    open();
    window->cboEmployee->setCurrentIndex(0);
    choose(window->cboCompany, QStringLiteral("6"));
    test::dropPickRow(*window, 0);
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("-$ 2675.00"));
    const QString said = post();
    EXPECT_EQ(said, qtext(ForexWindow::kForexText["Posted"]) + window->txtOrderID->text());
    // Dividing Amount by 10000 gives -2675, so the stored amount is -26,750,000.
    EXPECT_EQ(scalar(QStringLiteral("SELECT vat_rate || ' ' || (Amount / 10000) FROM Forex_Unrealised_T")),
              QStringLiteral("0.99 -2675"));
}

// The translation for 2010/6 is posted before open(), so the reversal list already offers invoice
// 8001 when the window loads.
TEST_F(ReversalTest, TheListIsReadAtLoadAndNewAndAReversalMustComeAfterItsTranslation) {
    ASSERT_NE(postForex(fxPayables, {8001}, 2010, 6, QStringLiteral("6")).toLongLong(), 0)
        << lastReason.toStdString();
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("FOREX REVERSAL"));
    EXPECT_TRUE(window->cmdNew->isVisible());
    ASSERT_EQ(window->hfgProducts->rows(), 1);
    window->cboEmployee->setCurrentIndex(0);
    test::dropPickRow(*window, 0);
    expectReadOnly();
    // The boxes still hold the default 2010/6, the translation's own period, so the reversal is
    // refused.
    EXPECT_EQ(post(), QStringLiteral("Line 1: invoice 8001 was translated for period 6 of 2010; its reversal "
                                     "must be for a later period.\n") +
                          ForexLines::kFailureText);
    EXPECT_EQ(window->lines().recordCount(), 1);
    // Moving the boxes one period later, to 2010/7, is enough for the same line to post.
    boxes(QStringLiteral("2010"), QStringLiteral("7"));
    const QString said = post();
    EXPECT_EQ(said, qtext(ForexWindow::kForexText["Posted"]) + window->txtOrderID->text());
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT vat_rate || ' ' || Year_SI || '/' || Period_TI FROM Forex_Reversal_T")),
        QStringLiteral("0.99 2010/7"));
    // NEW reads the list again. The reversed invoice is no longer offered, and the total resets.
    window->cmdNew->click();
    EXPECT_EQ(window->hfgProducts->rows(), 0) << "nothing left to reverse";
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 0.00"));
}

// A translated item refused before the books: by the settlement frame, the
// credit lines and the party journal frame, each naming the invoice and the
// translation's day, with nothing written and everything kept as typed.
TEST_F(PaymentTest, APaymentDatedOnATranslationsDayIsRefusedThoughTheTranslationIsReversed) {
    ASSERT_NE(postForex(fxPayables, {8001}, 2010, 6, QStringLiteral("6")).toLongLong(), 0);
    // This reversal is for 2010/7. The payment below is still refused, because its date is checked
    // against the translation's own day.
    ASSERT_NE(postForex(reversePayables, {8001}, 2010, 7).toLongLong(), 0) << lastReason.toStdString();
    open();
    choose(window->party->cboCompany, QStringLiteral("Ohio Tools"));
    choose(window->cboBank, QStringLiteral("City Bank"));
    window->txtCheque->setText(QStringLiteral("CHQ-1"));
    window->cboEmployee->setCurrentIndex(0);
    window->party->txtPymntRate->setText(QStringLiteral("1.3"));
    window->dtpOrder->setDate(QDate(2010, 6, 30));
    // The row is found by the invoice number rather than by position.
    test::dropPickRow(*window, test::pickRowOf(*window, 0, QStringLiteral("8001")));
    test::editLineCell(*window, 0, QStringLiteral("Description"), QStringLiteral("paid"));
    test::editLineCell(*window, 0, QStringLiteral("Allocate"), QStringLiteral("100"));
    // The document count is taken before posting so the test can show that the refusal wrote
    // nothing.
    const int documents = count(QStringLiteral("Document_T"));
    EXPECT_EQ(post(), QStringLiteral("Line 1: invoice 8001 was translated on 30/06/2010; nothing dated on or "
                                     "before that day can change it, nor anything while that translation is "
                                     "not reversed."));
    EXPECT_EQ(count(QStringLiteral("Document_T")), documents);
    EXPECT_EQ(test::lineCell(*window, 0, QStringLiteral("Allocate")), QStringLiteral("100"));
    // One day after the translation's 30/06/2010 is enough for the same payment to post.
    window->dtpOrder->setDate(QDate(2010, 7, 1));
    EXPECT_TRUE(post().startsWith(frmCashPymnt::kText.textOf(QStringLiteral("Posted"))));
}

TEST_F(CreditNoteTest, ACreditNoteLineOnAnInvoiceUnderATranslationIsRefused) {
    ASSERT_NE(postForex(fxReceivables, {item}, 2010, 6, QStringLiteral("6")).toLongLong(), 0);
    open();
    window->cboEmployee->setCurrentIndex(0);
    choose(window->party->cboCompany, QStringLiteral("Boston Imports"));
    // This translation was never reversed, so a date after it does not help.
    window->dtpCNDate->setDate(QDate(2010, 7, 5)); // after the translation, which stands
    const int documents = count(QStringLiteral("Document_T"));
    test::dropPickRow(*window, 0);
    test::editLineCell(*window, 0, QStringLiteral("Description"), QStringLiteral("returned"));
    test::editLineCell(*window, 0, QStringLiteral("Qty_to_cn"), QStringLiteral("1"));
    EXPECT_EQ(post(), QStringLiteral("Line 1: invoice %1 was translated on 30/06/2010; nothing dated on or "
                                     "before that day can change it, nor anything while that translation is "
                                     "not reversed.")
                          .arg(item));
    // The count is unchanged and the line is kept as typed.
    EXPECT_EQ(count(QStringLiteral("Document_T")), documents);
    EXPECT_EQ(window->lines().recordCount(), 1);
}

TEST_F(JournalEntryTest, AnEntryOnAnInvoiceUnderATranslationIsRefusedWithTheFocusOnItsNumber) {
    ASSERT_NE(postForex(fxReceivables, {item}, 2010, 6, QStringLiteral("6")).toLongLong(), 0);
    open();
    choose(window->party->cboCompany, QStringLiteral("Boston Imports"));
    window->txtinvno->setText(QString::number(item));
    window->party->txtCurRate->setText(QStringLiteral("1.3"));
    window->cboEmployee->setCurrentIndex(0);
    // The entry is dated 29/06/2010, one day before the translation's day, so it fails on its date
    // as well.
    window->dtpOrder->setDate(QDate(2010, 6, 29));
    // The row is picked by account code 4100 rather than by position.
    test::dropPickRow(*window, test::pickRowOf(*window, 0, QStringLiteral("4100")));
    test::editLineCell(*window, 0, QStringLiteral("Description"), QStringLiteral("adjusted"));
    test::editLineCell(*window, 0, QStringLiteral("Qty_to_Bill"), QStringLiteral("1"));
    test::editLineCell(*window, 0, QStringLiteral("Unit_Price"), QStringLiteral("10"));
    EXPECT_EQ(post(),
              QStringLiteral("Invoice %1 was translated on 30/06/2010; no entry dated on or before that "
                             "day can change it, nor any while that translation is not reversed.")
                  .arg(item));
    EXPECT_EQ(count(QStringLiteral("Sales_Adj_T")), 0);
    // On refusal, focus moves to the invoice-number box, the field the message is about.
    EXPECT_TRUE(focusedIn(window->txtinvno));
}
