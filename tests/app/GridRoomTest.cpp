// Every document window the main menu opens, at 1024x768, shows at least six
// lines of each of its grids without scrolling the window, heads each column
// in full, and cuts no box, button or caption nor pushes one off the window:
// a list shows a name of 30 characters, a total an amount in the billions,
// another box a code of 10; the sales invoice, with a customer's delivered
// lines and one of them billed, shows every value whole too. Each opens as
// wide as its boxes need where the screen has room.
#include "app/Orvan.h"
#include "sales/frmSale_Entry.h"
#include "support/SalesBook.h"
#include "support/TestBook.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/RecordingUiServices.h"
#include "support/gui/WindowTest.h"
#include "ui/WindowRegistry.h"
#include "ui/entry/EntryWindow.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

using namespace orv;

namespace {

// A window's own area on a screen of 1024x768: a task bar of 40 pixels
// below it, a title bar and borders around it.
constexpr QSize kRoomAt1024x768(1024 - 8, 768 - 40 - 36);
constexpr int kLinesSeen = 6;

class GridRoomTest : public test::TestBook {
protected:
    void TearDown() override {
        WindowRegistry::shared().discardAll();
        TestBook::TearDown();
    }
    RecordingUiServices ui;
};

// The document windows open now, each once.
QList<EntryWindow*> openDocuments() {
    QList<EntryWindow*> windows;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<EntryWindow*>(top); window && window->isVisible())
            windows << window;
    return windows;
}

// The text a box must show whole: a name in a list, an amount in a total.
QString longestShown(const QWidget* box) {
    if (qobject_cast<const QComboBox*>(box))
        return QStringLiteral("Worldwide Engineering Pte Ltd.");
    if (const auto* line = qobject_cast<const QLineEdit*>(box); line && line->alignment() & Qt::AlignRight)
        return QStringLiteral("$ 999,999,999.99");
    return QStringLiteral("1234567890");
}

void expectNothingCut(EntryWindow* window, const QScrollArea* scroll) {
    const std::string name = window->metaObject()->className();
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << name << " scrolls sideways at 1024x768";
    const QRect shown = scroll->viewport()->rect();
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        const bool box = qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w);
        const bool caption = qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w);
        if ((!box && !caption && !qobject_cast<const QDateEdit*>(w)) || !w->isVisibleTo(window) ||
            qobject_cast<const QComboBox*>(w->parentWidget()) ||
            qobject_cast<const QAbstractSpinBox*>(w->parentWidget()) || w->objectName().isEmpty())
            continue;
        const std::string where = name + "." + w->objectName().toStdString();
        EXPECT_TRUE(shown.contains(QRect(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size())))
            << where << " is pushed off the window";
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << where << " is cut";
        if (caption) {
            EXPECT_GE(w->width(), w->sizeHint().width()) << where << " cuts its caption";
        }
        if (box) {
            const QString text = longestShown(w);
            EXPECT_GT(w->width(), w->fontMetrics().horizontalAdvance(text) + 8)
                << where << " cannot show " << text.toStdString();
        }
    }
}

// A window opens as wide as its boxes need, where the screen has room.
void expectOpenedWideEnough(EntryWindow* window) {
    const auto* scroll = window->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    const int room = window->screen()->availableGeometry().width() - 16;
    EXPECT_GE(window->width(), std::min(scroll->widget()->minimumSizeHint().width(), room))
        << window->metaObject()->className() << " opens narrower than its boxes";
}

void expectRoomForLines(EntryWindow* window) {
    const std::string name = window->metaObject()->className();
    window->resize(kRoomAt1024x768);
    window->layout()->activate();
    QCoreApplication::processEvents();
    const auto* scroll = window->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr) << name;
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << name << " scrolls at 1024x768";
    expectNothingCut(window, scroll);
    int grids = 0;
    for (const QTableView* grid : window->findChildren<QTableView*>()) {
        if (!grid->isVisibleTo(window))
            continue;
        ++grids;
        const std::string where = name + "." + grid->objectName().toStdString();
        // A pick grid read once a party is chosen has no heading yet; its
        // lines will share the room with one.
        const QHeaderView* heading = grid->horizontalHeader();
        const int room =
            grid->viewport()->height() - (heading->count() == 0 ? heading->sizeHint().height() : 0);
        EXPECT_GE(room / grid->verticalHeader()->defaultSectionSize(), kLinesSeen) << where;
        for (int column = 0; column < heading->count(); ++column) {
            if (!heading->isSectionHidden(column)) {
                const std::string caption =
                    grid->model()->headerData(column, Qt::Horizontal).toString().toStdString();
                EXPECT_GE(grid->columnWidth(column), heading->sectionSizeHint(column))
                    << where << " cuts the heading " << caption;
                EXPECT_GE(grid->columnWidth(column),
                          static_cast<const QAbstractItemView*>(grid)->sizeHintForColumn(column))
                    << where << " cuts the values of " << caption;
            }
        }
    }
    EXPECT_GE(grids, 2) << name << ": a pick grid and a line grid at least";
}

} // namespace

TEST_F(GridRoomTest, EveryDocumentWindowShowsSixLinesOfEachGridAndWholeHeadings) {
    addEmployee(QStringLiteral("Tan"), QStringLiteral("Mary"));
    QSet<QString> seen;
    for (const auto& [button, open] : mainMenuTargets()) {
        open();
        for (EntryWindow* window : openDocuments()) {
            if (seen.contains(window->metaObject()->className()))
                continue;
            seen << window->metaObject()->className();
            expectOpenedWideEnough(window);
            expectRoomForLines(window);
        }
    }
    EXPECT_GE(seen.size(), 8) << "every document window of the main menu";
}

class SalesInvoiceRoomTest : public test::WindowTest<test::SalesBook, frmSale_Entry> {};

TEST_F(SalesInvoiceRoomTest, ACustomersDeliveredLinesAndABilledOneShowWhole) {
    ASSERT_EQ(receive({{"A100", 10, "10.5"}, {"B200", 5, "3"}}), QStringLiteral("1"));
    ASSERT_EQ(deliver({{"A100", 8}, {"B200", 2}}), QStringLiteral("1"));
    open();
    choose(window->party->cboCompany, QStringLiteral("Acme Trading"));
    ASSERT_EQ(window->hfgProducts->rows(), 2);
    test::dropPickRow(*window, 0);
    ASSERT_EQ(window->lines().recordCount(), 1);
    expectRoomForLines(window.get());
}
