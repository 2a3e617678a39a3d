// "DO", "INV" and "CN" of Accounts Receivable open the delivery order, the
// sales invoice and the sales credit note, "CN" of Accounts Payable the
// purchase credit note and "JE" of each ledger its journal entry, each the one
// modeless window of its kind.
#include "app/Orvan.h"
#include "purchases/frmPurCN.h"
#include "purchases/frmPurInvAdj.h"
#include "sales/frmDO_Entry.h"
#include "sales/frmSale_CN.h"
#include "sales/frmSale_Entry.h"
#include "sales/frmSale_Entry_Adj.h"
#include "support/TestBook.h"
#include "support/gui/RecordingUiServices.h"
#include "ui/WindowRegistry.h"

#include <QPushButton>

using namespace orv;

namespace {

class SalesMenuTest : public test::TestBook {
protected:
    void TearDown() override {
        WindowRegistry::shared().discardAll();
        TestBook::TearDown();
    }
    template <class W> void expectOpens(const char* button, const char* caption) {
        QPushButton* b = WindowRegistry::shared().show<Orvan>()->button(QString::fromLatin1(button));
        ASSERT_TRUE(b->isEnabled()) << button;
        EXPECT_EQ(b->text(), QString::fromLatin1(caption));
        b->click();
        W* window = WindowRegistry::shared().find<W>();
        ASSERT_NE(window, nullptr) << button;
        EXPECT_EQ(window->windowModality(), Qt::NonModal);
        b->click();
        EXPECT_EQ(WindowRegistry::shared().find<W>(), window) << "the same window again";
    }
    RecordingUiServices ui;
};

} // namespace

TEST_F(SalesMenuTest, DoInvAndTheCreditNotesOpenTheirWindowsModeless) {
    expectOpens<frmDO_Entry>("cmdCallDO_Entry", "DO");
    expectOpens<frmSale_Entry>("cmdCallSales_Entry", "INV");
    expectOpens<frmSale_CN>("cmdCallSales_CN", "CN");
    expectOpens<frmPurCN>("cmdPur_CN", "CN");
}

TEST_F(SalesMenuTest, JeOfEachLedgerOpensItsJournalEntryModeless) {
    expectOpens<frmSale_Entry_Adj>("cmdSales_Adj", "JE");
    expectOpens<frmPurInvAdj>("cmdPurInv_Adj", "JE");
}
