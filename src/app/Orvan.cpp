/*
 * Builds the main menu window as five framed sections of buttons (stock and VAT, payables,
 * receivables, bank and ledger) stacked in one vertical layout. Each button is made through
 * addButton, which records it by object name. Only after every section is built does wireButtons
 * connect each recorded button to its entry in mainMenuTargets, so the build steps must come
 * before the wiring. The label Label1 is made clickable through an event filter and shows the help
 * message, and the exit button calls endProgramAsking.
 */
#include "Orvan.h"

#include "uicore/UiServices.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

namespace {

// T aliases the text table. T[key] yields a caption's text, and T.entry(key) yields the caption
// together with its key, which becomes the widget's object name.
constexpr auto& T = Orvan::kText;

// The caption's key becomes the box's object name, so frames, like buttons, can be found by name.
QGroupBox* frame(PinnedText caption, QWidget* parent) {
    auto* box = new QGroupBox(qtext(caption.text), parent);
    box->setObjectName(qtext(caption.key));
    return box;
}

} // namespace

// wireButtons must run last because it reads m_buttons, which the build steps fill. A button added
// after it would stay enabled but unconnected.
Orvan::Orvan() {
    setObjectName(QStringLiteral("Orvan"));
    setWindowTitle(qtext(T["Orvan"]));
    auto* page = new QVBoxLayout(this);
    buildInventory(page);
    buildPayables(page);
    buildReceivables(page);
    buildBank(page);
    buildLedger(page);
    wireButtons();
}

// Records the button under its object name. A second button with the same key would replace the
// first in m_buttons, leaving the first neither connected nor disabled.
QPushButton* Orvan::addButton(PinnedText caption) {
    auto* b = new QPushButton(qtext(caption.text), this);
    b->setObjectName(qtext(caption.key));
    m_buttons[b->objectName()] = b;
    return b;
}

// Returns nullptr for a name that was never added, instead of inserting an empty entry as
// operator[] would.
QPushButton* Orvan::button(const QString& name) const {
    const auto it = m_buttons.find(name);
    return it == m_buttons.end() ? nullptr : it->second;
}

void Orvan::buildInventory(QVBoxLayout* page) {
    auto* section = frame(T.entry("fraInventory"), this);
    auto* grid = new QGridLayout(section);
    auto* setUp = frame(T.entry("fraStkSetUp"), section);
    (new QVBoxLayout(setUp))->addWidget(addButton(T.entry("cmdCallStk_Setup")));
    auto* report = frame(T.entry("fraStkReport"), section);
    auto* reportRow = new QVBoxLayout(report);
    reportRow->addWidget(addButton(T.entry("cmd_Stk_Adj")));
    reportRow->addWidget(addButton(T.entry("cmdCallStk_Report")));
    auto* vat = frame(T.entry("fraVAT"), section);
    auto* vatGrid = new QGridLayout(vat);
    // The VAT buttons form a two-by-two grid: cmdVAT and Command3 on row 0, Command5 and Command4
    // on row 1.
    vatGrid->addWidget(addButton(T.entry("cmdVAT")), 0, 0);
    vatGrid->addWidget(addButton(T.entry("Command3")), 0, 1);
    vatGrid->addWidget(addButton(T.entry("Command5")), 1, 0);
    vatGrid->addWidget(addButton(T.entry("Command4")), 1, 1);
    Label1 = new QLabel(qtext(T["Label1"]), section);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setCursor(Qt::PointingHandCursor);
    // The filter lets a label, which has no click signal, act on a click; see eventFilter.
    Label1->installEventFilter(this);
    // Column 3 of row 0 holds only the label, at the top right. The VAT frame spans columns 2 and
    // 3 of row 1, and Command6 spans all four columns of row 2.
    grid->addWidget(Label1, 0, 3, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(setUp, 1, 0);
    grid->addWidget(report, 1, 1);
    grid->addWidget(vat, 1, 2, 1, 2);
    grid->addWidget(addButton(T.entry("Command6")), 2, 0, 1, 4);
    page->addWidget(section);
}

// Returns the inner entry frame with no layout of its own, so the caller must give it exactly one:
// addDocumentRows sets a grid on it, and buildBank sets a row.
QGroupBox* Orvan::addEntrySection(QVBoxLayout* page, PinnedText section, PinnedText setUp, PinnedText report,
                                  PinnedText entry) {
    auto* box = frame(section, this);
    auto* row = new QHBoxLayout(box);
    auto* left = new QVBoxLayout;
    left->addWidget(addButton(setUp));
    left->addWidget(addButton(report));
    row->addLayout(left);
    auto* entryFrame = frame(entry, box);
    // Stretch factor 1 gives the entry frame the width left over by the setup and report column.
    row->addWidget(entryFrame, 1);
    page->addWidget(box);
    return entryFrame;
}

void Orvan::addDocumentRows(QGroupBox* entry, const std::array<PinnedText, 7>& buttons) {
    auto* grid = new QGridLayout(entry);
    // The first six buttons take row i / 4 and column i % 4. Indices 0 to 3 fill row 0, and 4 and
    // 5 take columns 0 and 1 of row 1. The seventh button then spans the free columns 2 and 3 of
    // row 1.
    for (int i = 0; i < 6; ++i)
        grid->addWidget(addButton(buttons[i]), i / 4, i % 4);
    grid->addWidget(addButton(buttons[6]), 1, 2, 1, 2);
}

void Orvan::buildPayables(QVBoxLayout* page) {
    QGroupBox* entry = addEntrySection(page, T.entry("fraAP"), T.entry("cmdCallAP_Setup"),
                                       T.entry("cmdCallAP_Report"), T.entry("fraAPEntry"));
    addDocumentRows(entry, {T.entry("cmdCall_GRN"), T.entry("cmdCallPur_Inv"), T.entry("cmdPur_CN"),
                            T.entry("cmdPurInv_Adj"), T.entry("Command2"), T.entry("cmdAP_Adjust"),
                            T.entry("cmdForex")});
}

void Orvan::buildReceivables(QVBoxLayout* page) {
    QGroupBox* entry = addEntrySection(page, T.entry("fraAR"), T.entry("cmdCallAR_Setup"),
                                       T.entry("cmdCallAR_Report"), T.entry("fraAREntry"));
    addDocumentRows(entry, {T.entry("cmdCallDO_Entry"), T.entry("cmdCallSales_Entry"),
                            T.entry("cmdCallSales_CN"), T.entry("cmdSales_Adj"), T.entry("cmdFX_AR"),
                            T.entry("cmdAR_Adjust"), T.entry("cmdAR_UnRG")});
}

void Orvan::buildBank(QVBoxLayout* page) {
    // The bank's entry frame gets a single row of three buttons instead of the seven-button
    // document grid.
    auto* row = new QHBoxLayout(addEntrySection(page, T.entry("fraBank"), T.entry("cmdCallBank_Setup"),
                                                T.entry("cmdCallBank_Report"), T.entry("fraBankEntry")));
    for (PinnedText button : {T.entry("cmdCall_Receipt"), T.entry("cmdCall_Pymnt"), T.entry("cmdCash_Adj")})
        row->addWidget(addButton(button));
}

void Orvan::buildLedger(QVBoxLayout* page) {
    auto* section = frame(T.entry("fraGL"), this);
    auto* h = new QHBoxLayout(section);
    h->addWidget(addButton(T.entry("cmdCallGL_Setup")));
    h->addWidget(addButton(T.entry("Command1")));
    h->addWidget(addButton(T.entry("cmdCallGL_Entry")));
    h->addWidget(addButton(T.entry("cmdGL_Report")));
    h->addWidget(addButton(T.entry("cmdRE_Entry")));
    h->addWidget(addButton(T.entry("cmdExit_Main")));
    page->addWidget(section);
}

void Orvan::wireButtons() {
    const auto targets = mainMenuTargets();
    for (const auto& [name, b] : m_buttons) {
        if (name == QLatin1String("cmdExit_Main")) {
            onClick(b, [this] { cmdExit_Main_Click(); });
            continue;
        }
        const auto it = targets.find(name);
        // A button with no target is disabled rather than left clickable with no effect.
        if (it == targets.end()) {
            b->setEnabled(false);
            continue;
        }
        onClick(b, it->second);
    }
}

bool Orvan::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release on Label1 is handled, and returning true stops it there. Every
    // other event, including other mouse buttons on the label, goes on to Window's filter.
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Label1_Click();
        return true;
    }
    return Window::eventFilter(watched, event);
}

QString Orvan::helpTitle() {
    // "About ", the title, " v", the major version, ".2", the minor version.
    const QStringList version = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    const QString major = version.value(0, QStringLiteral("1"));
    const QString minor = version.value(1, QStringLiteral("0"));
    return qtext(T["HelpTitle"]) + kAppTitle + qtext(T["HelpMajor"]) + major + qtext(T["HelpMinor"]) + minor;
}

void Orvan::Label1_Click() {
    // Shows the help text in a box titled by helpTitle, with the information icon.
    UiServices::current().message(qtext(T["Help"]), helpTitle(), MessageIcon::Information);
}

void Orvan::cmdExit_Main_Click() {
    endProgramAsking();
}

} // namespace orv
