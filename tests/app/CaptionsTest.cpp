// Every window shows the captions of its text table: each label, frame and
// button the table names is a control of the open window with that text, and
// the window's own entry (or its Caption) is its title. A caption whose control was never made
// (or was made under another name) would leave the clerk a blank box.
#include "app/Orvan.h"
#include "app/Websitefrm.h"
#include "app/frmLogin.h"
#include "ar/frmAR.h"
#include "ar/frmARSetup.h"
#include "cash/frmCash.h"
#include "cash/frmCashPymnt.h"
#include "cash/frmCashPymnt_Adj.h"
#include "cash/frmCashSetup.h"
#include "cash/frmCash_Rec.h"
#include "forex/frmAP_Forex.h"
#include "forex/frmFX.h"
#include "forex/frmFX_AR.h"
#include "forex/frmFX_Reversal.h"
#include "forex/frmFX_Reversal_AR.h"
#include "gl/frmCOASetup.h"
#include "gl/frmGL.h"
#include "gl/frmGLEntry.h"
#include "gl/frmREEntry.h"
#include "inventory/frmIVSetup.h"
#include "inventory/frmStkAdj.h"
#include "inventory/frmStockReport.h"
#include "purchases/frmAPAdjust.h"
#include "purchases/frmAPReport.h"
#include "purchases/frmAPSetup.h"
#include "purchases/frmGRN.h"
#include "purchases/frmPurCN.h"
#include "purchases/frmPurInv.h"
#include "purchases/frmPurInvAdj.h"
#include "sales/frmAR_Adjust.h"
#include "sales/frmDO_Entry.h"
#include "sales/frmSale_CN.h"
#include "sales/frmSale_Entry.h"
#include "sales/frmSale_Entry_Adj.h"
#include "support/TestBook.h"
#include "support/gui/RecordingUiServices.h"
#include "ui/WindowRegistry.h"
#include "vat/frmVAT.h"
#include "vat/frmVATSetup.h"
#include "vat/frmVAT_Adjust.h"
#include "vat/frmVAT_Recon.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <span>

using namespace orv;

namespace {

// The text a control shows: a frame's title, a button's or a label's text.
QString shownText(const QWidget* control) {
    // Frames are tested first because a QGroupBox is not a button, so its caption lives in
    // title(). Any widget that is not a frame, button or label falls back to its window title.
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    return control->windowTitle();
}

// findChildren searches every descendant, so a label inside a nested frame counts. The text must
// match exactly, with no trimming, and a window with no labels gives false.
bool showsLabel(const QWidget* window, const QString& text) {
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    return std::any_of(labels.begin(), labels.end(), [&](const QLabel* l) { return l->text() == text; });
}

// The prefix match is case-sensitive. For example, "lblTotal", "Frame1" and "cmdNew" are captions,
// while "txtYear" and "LBLx" are not. The key "Caption" starts with none of these prefixes and is
// handled before this check is reached.
bool isCaption(const QString& key) {
    static const char* const kinds[] = {"lbl", "Label", "fra", "Frame", "cmd", "Command"};
    for (const char* kind : kinds) {
        if (key.startsWith(QLatin1String(kind)))
            return true;
    }
    return false;
}

class CaptionsTest : public test::TestBook {
protected:
    // The registry's windows are discarded first, and only then does the base fixture's teardown
    // run.
    void TearDown() override {
        WindowRegistry::shared().discardAll();
        TestBook::TearDown();
    }
    // Every caption of the tables is shown by the open window of type W.
    template <class W> void expectShown(std::initializer_list<std::span<const PinnedText>> tables) {
        // Windows opened by earlier calls stay open until TearDown.
        W* window = WindowRegistry::shared().show<W>();
        // The class name may carry a namespace. For example, "orv::frmGL" becomes "frmGL", which
        // is the key a table uses for the window's own entry, while an unqualified name stays as
        // it is.
        const QString self =
            QString::fromLatin1(W::staticMetaObject.className()).section(QStringLiteral("::"), -1);
        // Tables are read in the order given, so a window's own table comes before the shared
        // tables it takes in. The scoped trace names the window and key in every failure below.
        for (std::span<const PinnedText> table : tables) {
            for (const PinnedText& entry : table) {
                const QString key = qtext(entry.key);
                SCOPED_TRACE(self.toStdString() + " " + key.toStdString());
                // The window's own entry is compared with the title, not with any child control.
                if (key == self || key == QLatin1String("Caption")) {
                    EXPECT_EQ(window->windowTitle(), qtext(entry.text));
                    continue;
                }
                // A key without a caption prefix names a box, not a caption control.
                if (!isCaption(key)) {
                    // A box's caption is a label beside it (or the text the box starts with).
                    const auto* box = window->template findChild<QWidget*>(key);
                    // A null box casts to null, so a missing box skips this step. A line edit
                    // passes here when it starts with the caption as its text.
                    if (const auto* line = qobject_cast<const QLineEdit*>(box);
                        line && line->text() == qtext(entry.text))
                        continue;
                    // Only line edits, combos and spin boxes need some label in the window showing
                    // the caption. Other widgets, and keys with no control, pass unchecked.
                    if (box && (qobject_cast<const QLineEdit*>(box) || qobject_cast<const QComboBox*>(box) ||
                                qobject_cast<const QAbstractSpinBox*>(box))) {
                        EXPECT_TRUE(showsLabel(window, qtext(entry.text)))
                            << "no label shows the box's caption";
                    }
                    continue;
                }
                // A caption key must name a control. ASSERT returns only from this helper, so the
                // remaining entries of this window go unchecked, but the test goes on to the next
                // window.
                const auto* control = window->template findChild<QWidget*>(key);
                ASSERT_NE(control, nullptr) << "no control shows the caption";
                EXPECT_EQ(shownText(control), qtext(entry.text));
            }
        }
    }
    RecordingUiServices ui;
};

// A table less the caption of a control the window does not make.
std::vector<PinnedText> without(std::span<const PinnedText> table, std::string_view key) {
    // Every entry with that key is dropped, duplicates included. If no entry matches, the copy
    // equals the table.
    std::vector<PinnedText> out;
    std::copy_if(table.begin(), table.end(), std::back_inserter(out),
                 [key](const PinnedText& entry) { return entry.key != key; });
    return out;
}

// The span points into W::kText.entries, so that array must outlive every use of the span.
template <class W> std::span<const PinnedText> texts() {
    return std::span<const PinnedText>(W::kText.entries);
}

// Each window is checked against its own table plus the shared tables its captions come from.
TEST_F(CaptionsTest, EveryWindowShowsEveryCaptionOfItsTextTable) {
    // SetupWindow's table is checked together with the window's own.
    expectShown<frmCOASetup>({texts<frmCOASetup>(), texts<SetupWindow>()});
    // Party set-up windows also take in PartySetupWindow's table.
    expectShown<frmARSetup>({texts<frmARSetup>(), texts<PartySetupWindow>(), texts<SetupWindow>()});
    expectShown<frmAPSetup>({texts<frmAPSetup>(), texts<PartySetupWindow>(), texts<SetupWindow>()});
    expectShown<frmIVSetup>({texts<frmIVSetup>()});
    expectShown<frmCashSetup>({texts<frmCashSetup>(), texts<SetupWindow>()});
    expectShown<frmVATSetup>({texts<frmVATSetup>(), texts<SetupWindow>()});
    expectShown<frmGLEntry>({texts<frmGLEntry>()});
    expectShown<frmREEntry>({texts<frmREEntry>()});
    expectShown<frmGRN>({texts<frmGRN>()});
    expectShown<frmPurInv>({texts<frmPurInv>()});
    expectShown<frmStkAdj>({texts<frmStkAdj>()});
    expectShown<frmVAT_Adjust>({texts<frmVAT_Adjust>()});
    expectShown<frmVAT_Recon>({texts<frmVAT_Recon>()});
    expectShown<frmVAT>({texts<frmVAT>()});
    // Adjustment windows add the journal captions of PartyJournalWindow.
    expectShown<frmSale_Entry_Adj>({texts<frmSale_Entry_Adj>(), PartyJournalWindow::kJournalText.entries});
    expectShown<frmPurInvAdj>({texts<frmPurInvAdj>(), PartyJournalWindow::kJournalText.entries});
    expectShown<frmDO_Entry>({texts<frmDO_Entry>()});
    expectShown<frmSale_Entry>({texts<frmSale_Entry>()});
    expectShown<frmGL>({texts<frmGL>()});
    expectShown<frmStockReport>({texts<frmStockReport>()});
    expectShown<frmCashPymnt_Adj>({texts<frmCashPymnt_Adj>()});
    expectShown<frmCash>({texts<frmCash>()});
    expectShown<Websitefrm>({texts<Websitefrm>()});
    expectShown<Orvan>({texts<Orvan>()});
    expectShown<frmLogin>({texts<frmLogin>()});
    expectShown<frmAR>({texts<frmAR>()});
    expectShown<frmAPReport>({texts<frmAPReport>()});
    expectShown<frmAR_Adjust>({texts<frmAR_Adjust>()});
    expectShown<frmAPAdjust>({texts<frmAPAdjust>()});
    expectShown<frmCash_Rec>({texts<frmCash_Rec>()});
    expectShown<frmCashPymnt>({texts<frmCashPymnt>()});
    expectShown<frmSale_CN>({texts<frmSale_CN>()});
    expectShown<frmPurCN>({texts<frmPurCN>()});
    expectShown<frmAP_Forex>({texts<frmAP_Forex>()});
    // The forex windows are given no table of their own, only ForexWindow's forex and translation
    // tables.
    expectShown<frmFX>({ForexWindow::kForexText.entries, ForexWindow::kTranslationText.entries});
    expectShown<frmFX_AR>({ForexWindow::kForexText.entries, ForexWindow::kTranslationText.entries});
    // A reversal lists every translation: it has no period to choose.
    const auto reversal = without(ForexWindow::kForexText.entries, "Frame1");
    // The vector "reversal" lives until the test ends, so the spans built from it stay valid for
    // both calls. It holds the forex captions without Frame1, followed by the reversal captions.
    expectShown<frmFX_Reversal>({reversal, ForexWindow::kReversalText.entries});
    expectShown<frmFX_Reversal_AR>({reversal, ForexWindow::kReversalText.entries});
}

} // namespace
