// The VAT "Set Up" button opens the VAT code window; a code created there is
// listed when the window opens again. "Adjust" opens the VAT adjustment,
// "Recon" the reconciliation and "Report" the VAT listing.
#include "app/Orvan.h"
#include "support/TestBook.h"
#include "support/gui/RecordingUiServices.h"
#include "ui/WindowRegistry.h"
#include "vat/frmVAT.h"
#include "vat/frmVATSetup.h"
#include "vat/frmVAT_Adjust.h"
#include "vat/frmVAT_Recon.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace orv;

namespace {

// Tear-down discards the registry's windows before the book, so each test opens its windows
// afresh.
class VatMenuTest : public test::TestBook {
protected:
    void TearDown() override {
        WindowRegistry::shared().discardAll();
        TestBook::TearDown();
    }
    RecordingUiServices ui;
};

TEST_F(VatMenuTest, SetUpOpensTheVatWindowAndReloadsItAfterClose) {
    Orvan* menu = WindowRegistry::shared().show<Orvan>();
    QPushButton* setUp = menu->button(QStringLiteral("cmdVAT"));
    ASSERT_TRUE(setUp->isEnabled());
    setUp->click();
    frmVATSetup* vat = WindowRegistry::shared().find<frmVATSetup>();
    ASSERT_NE(vat, nullptr);
    // The VAT window opens as a top-level window with no parent widget.
    EXPECT_EQ(vat->parentWidget(), nullptr);
    vat->cboCompany->setEditText(QStringLiteral("Reduced"));
    vat->txtAddress->setText(QStringLiteral("Reduced-rate supplies"));
    // As the staging record requires, the city box carries the VAT registration and the credit
    // boxes carry the code's numbers.
    vat->txtCity->setText(QStringLiteral("VAT-000-001"));
    vat->txtCreditTerm->setText(QStringLiteral("4"));
    vat->txtCreditLimit->setText(QStringLiteral("5"));
    vat->cboCOA->setEditText(QStringLiteral("2200"));
    vat->cmdSend->click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("VAT code created under : Reduced"));
    // A click while the window is still open answers the same shared window.
    setUp->click();
    EXPECT_EQ(WindowRegistry::shared().find<frmVATSetup>(), vat) << "one shared window";
    // Closing and clicking again opens the window anew, and the new list must include the code
    // created above.
    vat->close();
    setUp->click();
    vat = WindowRegistry::shared().find<frmVATSetup>();
    ASSERT_NE(vat, nullptr);
    // findText gives -1 when the text is absent; here "Reduced" must be the fourth entry, index 3.
    EXPECT_EQ(vat->cboCompany->findText(QStringLiteral("Reduced")), 3);
    EXPECT_TRUE(vat->cmdSend->isEnabled());
    expectBooksSound();
}

TEST_F(VatMenuTest, AdjustOpensTheVatAdjustment) {
    Orvan* menu = WindowRegistry::shared().show<Orvan>();
    // On the menu, Command3 is "Adjust", Command5 "Recon" and Command4 "Report".
    QPushButton* adjust = menu->button(QStringLiteral("Command3"));
    ASSERT_TRUE(adjust->isEnabled());
    adjust->click();
    frmVAT_Adjust* window = WindowRegistry::shared().find<frmVAT_Adjust>();
    ASSERT_NE(window, nullptr);
    // Nothing has been created in this test, so the three entries are what a fresh book holds.
    EXPECT_EQ(window->cboCompany->count(), 3) << "the starter codes";
}

TEST_F(VatMenuTest, ReconAndReportOpenTheReconciliationAndTheListing) {
    Orvan* menu = WindowRegistry::shared().show<Orvan>();
    menu->button(QStringLiteral("Command5"))->click();
    ASSERT_NE(WindowRegistry::shared().find<frmVAT_Recon>(), nullptr);
    menu->button(QStringLiteral("Command4"))->click();
    ASSERT_NE(WindowRegistry::shared().find<frmVAT>(), nullptr);
}

} // namespace
