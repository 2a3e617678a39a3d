// Every document window the main menu opens, at 1024x768, shows at least six
// lines of each of its grids without scrolling the window, and heads each
// column in full; the sales invoice, with a customer's delivered lines and
// one of them billed, shows every value whole too.
#include "app/Orvan.h"
#include "sales/frmSale_Entry.h"
#include "support/SalesBook.h"
#include "support/TestBook.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/RecordingUiServices.h"
#include "support/gui/WindowTest.h"
#include "ui/WindowRegistry.h"
#include "ui/entry/EntryWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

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

void expectRoomForLines(EntryWindow* window) {
    const std::string name = window->metaObject()->className();
    window->resize(kRoomAt1024x768);
    window->layout()->activate();
    QCoreApplication::processEvents();
    const auto* scroll = window->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr) << name;
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << name << " scrolls at 1024x768";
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
