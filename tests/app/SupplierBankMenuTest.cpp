// The "Set Up" buttons of Accounts Payable and Bank open the supplier and
// bank windows; what is created there is listed by name when they reopen.
// The settlement buttons open their windows.
#include "app/Orvan.h"
#include "cash/frmCash.h"
#include "cash/frmCashPymnt.h"
#include "cash/frmCashPymnt_Adj.h"
#include "cash/frmCashSetup.h"
#include "cash/frmCash_Rec.h"
#include "purchases/frmAPAdjust.h"
#include "purchases/frmAPSetup.h"
#include "sales/frmAR_Adjust.h"
#include "support/TestBook.h"
#include "support/gui/RecordingUiServices.h"
#include "ui/WindowRegistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace orv;

namespace {

class SupplierBankMenuTest : public test::TestBook {
protected:
    void SetUp() override {
        TestBook::SetUp();
        addAccount(1020, QStringLiteral("OCBC Current"));
        menu = WindowRegistry::shared().show<Orvan>();
    }
    void TearDown() override {
        WindowRegistry::shared().discardAll();
        TestBook::TearDown();
    }
    QStringList names(const QComboBox* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->itemText(i);
        return out;
    }
    // The button is enabled and opens its window, which lists these parties.
    template <class W> void opens(const char* button, const QStringList& parties) {
        QPushButton* b = menu->button(QString::fromLatin1(button));
        ASSERT_TRUE(b->isEnabled()) << button;
        b->click();
        W* shown = WindowRegistry::shared().find<W>();
        ASSERT_NE(shown, nullptr) << button;
        EXPECT_EQ(names(shown->party->cboCompany), parties) << button;
    }
    RecordingUiServices ui;
    Orvan* menu = nullptr;
};

TEST_F(SupplierBankMenuTest, SetUpButtonsOpenTheSupplierAndBankWindows) {
    addLocalSupplier(1000, QStringLiteral("Harbour"));
    QPushButton* suppliers = menu->button(QStringLiteral("cmdCallAP_Setup"));
    QPushButton* banks = menu->button(QStringLiteral("cmdCallBank_Setup"));
    ASSERT_TRUE(suppliers->isEnabled());
    ASSERT_TRUE(banks->isEnabled());

    suppliers->click();
    frmAPSetup* ap = WindowRegistry::shared().find<frmAPSetup>();
    ASSERT_NE(ap, nullptr);
    EXPECT_EQ(names(ap->cboCompany), QStringList{"Harbour"});

    banks->click();
    frmCashSetup* bank = WindowRegistry::shared().find<frmCashSetup>();
    ASSERT_NE(bank, nullptr);
    bank->cboCompany->setEditText(QStringLiteral("DBS"));
    bank->txtBank_Add_VC->setText(QStringLiteral("12 Marina Blvd"));
    bank->txtBank_Contact_VC->setText(QStringLiteral("63272265"));
    bank->cboCOA->setEditText(QStringLiteral("1020"));
    bank->cmdSend->click();
    EXPECT_EQ(ui.lastText(),
              QStringLiteral("Bank Details would be created under : 1020 for unassigned code"));
    bank->close();
    banks->click();
    bank = WindowRegistry::shared().find<frmCashSetup>();
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(names(bank->cboCompany), QStringList{"DBS"});
    expectBooksSound();
}

} // namespace

// The four settlement buttons open their windows, each listing the parties
// of its side.
TEST_F(SupplierBankMenuTest, TheSettlementButtonsOpenTheirWindows) {
    addLocalSupplier(1000, QStringLiteral("Harbour"));
    opens<frmAR_Adjust>("cmdAR_Adjust", {});
    opens<frmAPAdjust>("cmdAP_Adjust", {"Harbour"});
    opens<frmCash_Rec>("cmdCall_Receipt", {});
    opens<frmCashPymnt>("cmdCall_Pymnt", {"Harbour"});
    // No bank yet: the cash windows say so as they load.
    EXPECT_TRUE(ui.texts().contains(frmCash_Rec::kText.textOf(QStringLiteral("NoBank"))));
    EXPECT_TRUE(ui.texts().contains(frmCashPymnt::kText.textOf(QStringLiteral("NoBank"))));
}

// Adjustment and Report of Bank open the bank adjustment, which lists the
// banks, and the cash-flow report window.
TEST_F(SupplierBankMenuTest, AdjustmentAndReportOpenTheBankAdjustmentAndTheCashFlowReports) {
    addBank(1020, QStringLiteral("OCBC"));
    menu->button(QStringLiteral("cmdCash_Adj"))->click();
    frmCashPymnt_Adj* adjustment = WindowRegistry::shared().find<frmCashPymnt_Adj>();
    ASSERT_NE(adjustment, nullptr);
    EXPECT_EQ(names(adjustment->bank.cboBank), QStringList{"OCBC"});
    menu->button(QStringLiteral("cmdCallBank_Report"))->click();
    EXPECT_NE(WindowRegistry::shared().find<frmCash>(), nullptr);
}
