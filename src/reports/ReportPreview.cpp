/*
 * Shows a finished report in a top-level window, one window per layout name, with page and zoom
 * controls and Print and Export PDF buttons. Windows are kept in a file-level registry of guarded
 * pointers. A second present() for the same layout therefore reuses its window and swaps in the
 * new document. The document is held as a shared pointer to const and shared with ReportPageView,
 * which draws one page at a time. Buttons, page keys and the zoom box all go through showPage() or
 * the view's zoom, and refreshControls() brings the label and buttons up to date after each
 * change. Printing and export get their dialogs, progress and errors from UiServices, draw through
 * ReportPainter, and end quietly when ReportCancelled is thrown.
 */
#include "ReportPreview.h"

#include "ReportPageView.h"
#include "ReportPainter.h"
#include "uicore/OnClick.h"
#include "uicore/UiServices.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <exception>
#include <map>

namespace orv::reports {

namespace {

// The zoom percentages offered. Index 2 (100) is the one buildControls selects, so reordering the
// list means changing that index too.
const int kZooms[] = {50, 75, 100, 125, 150, 200};

// Windows by layout name, built on first use. A QPointer reads null once its window is deleted, so
// find() then returns null and present() makes a new window and overwrites the entry.
std::map<QString, QPointer<ReportPreview>>& registry() {
    static std::map<QString, QPointer<ReportPreview>> r;
    return r;
}

// The object name lets a control be looked up with findChild.
QPushButton* navButton(const QString& name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Only a newly made window is sized and placed; an existing one keeps where the user left it. A
// window is made with no parent, so the aboutToQuit hook, wired once per run and only when an
// application object exists, is what deletes them all.
ReportPreview* ReportPreview::present(const QString& layoutName, ReportDocument doc,
                                      const QRect& geometryTwips) {
    ReportPreview* preview = find(layoutName);
    if (!preview) {
        preview = new ReportPreview(layoutName);
        registry()[layoutName] = preview;
        static bool cleanupWired = false;
        if (!cleanupWired && qApp) {
            cleanupWired = true;
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { ReportPreview::destroyAll(); });
        }
        if (!geometryTwips.isEmpty()) {
            // Twips are 1440 to the inch, so a width of 7200 twips (5 inches) becomes 480 pixels
            // at 96 dpi.
            const double px = preview->logicalDpiX() / 1440.0;
            const double py = preview->logicalDpiY() / 1440.0;
            preview->setGeometry(qRound(geometryTwips.x() * px), qRound(geometryTwips.y() * py),
                                 qRound(geometryTwips.width() * px), qRound(geometryTwips.height() * py));
        } else {
            preview->resize(900, 700);
        }
    }
    // Every call replaces the document, even for a window that already exists, then brings the
    // window to the front.
    preview->setDocument(std::move(doc));
    preview->show();
    preview->raise();
    preview->activateWindow();
    return preview;
}

ReportPreview* ReportPreview::find(const QString& layoutName) {
    auto it = registry().find(layoutName);
    // Null when no window was ever made for the name, or when its window has since been deleted.
    return it == registry().end() ? nullptr : it->second.data();
}

void ReportPreview::destroyAll() {
    // The map is taken out and emptied before anything is deleted, so find() returns null
    // throughout and no entry outlives its window. Clearing is still needed because a moved-from
    // map's contents are unspecified. Deleting the null of an already-deleted window does nothing.
    auto all = std::move(registry());
    registry().clear();
    for (auto& [name, preview] : all)
        delete preview.data();
}

ReportPreview::ReportPreview(const QString& layoutName)
    : QWidget(nullptr, Qt::Window), m_layoutName(layoutName), m_doc(std::make_shared<ReportDocument>()) {
    setObjectName(layoutName);
    buildControls();
}

void ReportPreview::buildControls() {
    m_first = navButton(QStringLiteral("cmdFirstPage"), QStringLiteral("|<"), this);
    m_previous = navButton(QStringLiteral("cmdPreviousPage"), QStringLiteral("<"), this);
    m_next = navButton(QStringLiteral("cmdNextPage"), QStringLiteral(">"), this);
    m_last = navButton(QStringLiteral("cmdLastPage"), QStringLiteral(">|"), this);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("lblPage"));
    m_zoom = new QComboBox(this);
    m_zoom->setObjectName(QStringLiteral("cboZoom"));
    for (int z : kZooms)
        m_zoom->addItem(QStringLiteral("%1%").arg(z), z);
    // This is set before currentIndexChanged is connected below, so it does not push a zoom into
    // the view while the window is being built.
    m_zoom->setCurrentIndex(2);
    auto* print = navButton(QStringLiteral("cmdPrint"), QStringLiteral("Print..."), this);
    auto* pdf = navButton(QStringLiteral("cmdExportPdf"), QStringLiteral("Export PDF..."), this);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));

    auto* bar = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_first, m_previous, m_pageLabel, m_next, m_last, m_zoom})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(m_status);
    bar->addWidget(print);
    bar->addWidget(pdf);

    // Created without a parent; setWidget below hands its ownership to the scroll area.
    m_view = new ReportPageView;
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrPage"));
    m_scroll->setWidget(m_view);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);

    auto* box = new QVBoxLayout(this);
    box->addLayout(bar);
    box->addWidget(m_scroll, 1);

    onClick(m_first, [this] { showPage(0); });
    // Previous and Next may ask for a page out of range; showPage clamps it.
    onClick(m_previous, [this] { showPage(currentPage() - 1); });
    onClick(m_next, [this] { showPage(currentPage() + 1); });
    onClick(m_last, [this] { showPage(pageCount() - 1); });
    connect(m_zoom, &QComboBox::currentIndexChanged, this,
            [this](int i) { m_view->setZoom(m_zoom->itemData(i).toInt()); });
    // The page keys turn pages wherever the focus is in the preview.
    const std::pair<QKeySequence, QPushButton*> keys[] = {{QKeySequence(Qt::Key_PageUp), m_previous},
                                                          {QKeySequence(Qt::Key_PageDown), m_next},
                                                          {QKeySequence(Qt::CTRL | Qt::Key_Home), m_first},
                                                          {QKeySequence(Qt::CTRL | Qt::Key_End), m_last}};
    for (const auto& [key, button] : keys) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        // Going through the button's click keeps one path for the keys and the mouse.
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    }
    onClick(print, [this] { printReport(); });
    onClick(pdf, [this] { exportPdf(); });
}

void ReportPreview::setDocument(ReportDocument doc) {
    // The caption is read before the document is moved into the shared pointer.
    setWindowTitle(doc.caption);
    m_doc = std::make_shared<const ReportDocument>(std::move(doc));
    m_view->setDocument(m_doc);
    refreshControls();
}

int ReportPreview::currentPage() const {
    return m_view->page();
}

void ReportPreview::showPage(int page) {
    // The upper bound never drops below 0, so clamp's bounds stay ordered when the document has no
    // pages. With 3 pages, a request for 5 shows page 2, and −1 shows page 0. The scroll area then
    // returns to the top-left of the new page.
    m_view->setPage(std::clamp(page, 0, std::max(0, pageCount() - 1)));
    m_scroll->ensureVisible(0, 0);
    refreshControls();
}

void ReportPreview::setZoom(int percent) {
    // A preset percent is selected in the box, and the box's signal sets the view, so the two stay
    // in step. Any other percent goes straight to the view and leaves the box as it was.
    const int i = m_zoom->findData(percent);
    if (i >= 0)
        m_zoom->setCurrentIndex(i);
    else
        m_view->setZoom(percent);
}

int ReportPreview::zoom() const {
    return m_view->zoom();
}

void ReportPreview::refreshControls() {
    const int page = currentPage();
    // Pages are shown counting from 1. An empty document reads "Page 1 of 0" with all four buttons
    // disabled.
    m_pageLabel->setText(QStringLiteral("Page %1 of %2").arg(page + 1).arg(pageCount()));
    m_first->setEnabled(page > 0);
    m_previous->setEnabled(page > 0);
    m_next->setEnabled(page + 1 < pageCount());
    m_last->setEnabled(page + 1 < pageCount());
}

void ReportPreview::printReport() {
    QPrinter printer(QPrinter::HighResolution);
    // The printer starts from the document's page layout, so the printer dialog opens with it. A
    // declined dialog ends the print.
    printer.setPageLayout(m_doc->pageLayout());
    if (!UiServices::current().askPrinter(this, printer))
        return;
    m_status->clear();
    try {
        // The progress object lives until the try block ends. The painter's callback returns
        // whatever advance() returns.
        const auto progress =
            UiServices::current().beginProgress(this, QStringLiteral("Printing..."), pageCount());
        ReportPainter::print(*m_doc, printer, [&](int done) { return progress->advance(done); });
    } catch (const ReportCancelled&) {
    } catch (const std::exception& e) {
        UiServices::current().reportError(e);
    }
}

namespace {

// The folder the last export of this run went to; empty before the first.
QString& lastExportFolder() {
    // Kept for the run of the program only.
    static QString folder;
    return folder;
}

// Where the export dialog opens: where the last export went, else the
// clerk's documents folder, else the home folder; never the program's
// working folder.
QString exportFolder() {
    if (!lastExportFolder().isEmpty())
        return lastExportFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

} // namespace

void ReportPreview::exportPdf() {
    // Offers the document's caption as the file name in exportFolder(); an empty answer means the
    // dialog was cancelled.
    QString path = UiServices::current().askSaveFileName(
        this, QStringLiteral("Export to PDF"), QDir(exportFolder()).filePath(m_doc->caption + ".pdf"));
    if (path.isEmpty())
        return;
    // The extension is compared without regard to case: "Sales.PDF" is kept as it is, while
    // "Sales" becomes "Sales.pdf".
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    m_status->clear();
    try {
        {
            // The inner block destroys the progress object before the "Saved to" text appears.
            const auto progress =
                UiServices::current().beginProgress(this, QStringLiteral("Exporting to PDF..."), pageCount());
            ReportPainter::exportPdf(*m_doc, path, [&](int done) { return progress->advance(done); });
        }
        m_status->setText(QStringLiteral("Saved to %1").arg(QDir::toNativeSeparators(path)));
        // The folder is remembered only after a successful export, so a cancelled or failed export
        // leaves the next dialog where it was.
        lastExportFolder() = QFileInfo(path).absolutePath();
    } catch (const ReportCancelled&) {
    } catch (const std::exception& e) {
        UiServices::current().reportError(e);
    }
}

} // namespace orv::reports
