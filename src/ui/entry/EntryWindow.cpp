/*
 * Runs the entry window's frame: the constructor makes the shared controls and routes grid and
 * button signals to the frame's procedures, each wrapped in guarded. Form_Load fills the lists and
 * the pick grid, creates the header and line record sets and binds the lines. A press or Enter on
 * a pick row copies its cells into m_copied, and a drop turns them into a new line of m_lines.
 * Every change to the lines runs Total_All, which sums them through addUp into the total boxes.
 * Send runs the checks, fills the header, posts, and shows either the posting number or the
 * refusal.
 */
#include "EntryWindow.h"

#include "ui/CursorPictures.h"
#include "ui/WriteAnswer.h"
#include "uicore/Controls.h"
#include "uicore/UiServices.h"
#include "values/Clock.h"
#include "values/DataError.h"
#include "values/Format.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <stdexcept>

namespace orv {

EntryWindow::EntryWindow(QWidget* parent)
    : Window(parent), hfgProducts(makeControl<PickGrid>(this, QStringLiteral("hfgProducts"))),
      dgrOrderDetails(makeControl<LineGrid>(this, QStringLiteral("dgrOrderDetails"))),
      cboEmployee(makeControl<QComboBox>(this, QStringLiteral("cboEmployee"))),
      txtSubTotal(makeControl<QLineEdit>(this, QStringLiteral("txtSubTotal"))),
      cmdNew(makeControl<QPushButton>(this, QStringLiteral("cmdNew"))),
      cmdSend(makeControl<QPushButton>(this, QStringLiteral("cmdSend"))),
      dtpOrder(makeControl<QDateEdit>(this, QStringLiteral("dtpOrder"))),
      txtOrderID(makeControl<QLineEdit>(this, QStringLiteral("txtOrderID"))),
      Image1(makeControl<QLabel>(this, QStringLiteral("Image1"))) {
    cboEmployee->setEditable(true);
    // The box accepts typed text but never adds it to the list; the employee checks at post decide
    // whether the name belongs to an employee.
    cboEmployee->setInsertPolicy(QComboBox::NoInsert);
    dtpOrder->setCalendarPopup(true);
    dtpOrder->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    Image1->setToolTip(qtext(kSharedText["Image1"]));
    Image1->setPixmap(loadCursorPicture(kDragPicture));

    connect(hfgProducts, &PickGrid::rowPressed, this,
            [this](int row) { guarded([&] { hfgProducts_MouseDown(row); }); });
    // Enter on a pick row drops it as the mouse would.
    connect(hfgProducts, &PickGrid::rowEntered, this, [this](int row) {
        // Enter skips the drag: it copies the row and runs the drop handler directly, so the
        // duplicate test and totals apply just as for a mouse drop.
        guarded([&] {
            copyPickRow(row);
            dgrOrderDetails_DragDrop();
        });
    });
    connect(dgrOrderDetails, &LineGrid::dragOver, this,
            [this](LineGrid::DragState state) { guarded([&] { dgrOrderDetails_DragOver(state); }); });
    connect(dgrOrderDetails, &LineGrid::dropped, this,
            [this] { guarded([&] { dgrOrderDetails_DragDrop(); }); });
    // Any cell edit sums every line again; the edited row's index is not needed.
    connect(dgrOrderDetails, &LineGrid::afterEdit, this, [this](int) { guarded([&] { Total_All(); }); });
    connect(dgrOrderDetails, &LineGrid::removeAsked, this,
            [this](int row) { guarded([&] { removeLine(row); }); });
    // New drops the lines listed: unposted ones only when the clerk lets them go.
    onClick(cmdNew, [this] {
        // The question is asked only when unposted lines exist; otherwise New runs at once.
        if (!holdsUnpostedWork() || UiServices::current().ask(qtext(kSharedText["DropOnChoice"])))
            cmdNew_Click();
    });
    onClick(cmdSend, [this] { cmdSend_Click(); });
}

// --- load --------------------------------------------------------------

void EntryWindow::Form_Load() {
    // Until the lines are first added up, a total box shows its design text.
    for (const TotalBox& total : totals())
        if (total.box->text().isEmpty())
            total.box->setText(kTotalAtDesign);
    // Each step on its own: a list that cannot be read leaves the rest of
    // the window usable.
    guarded([&] { createDataClass(); });
    fillKeyHeaders();
    guarded([&] { fillLists(); });
    guarded([&] { fillEmployees(); });
    guarded([&] {
        // Without the AtLoad flag only the column widths are set, and the grid stays empty until a
        // New or post reload reads it.
        const PickFeed feed = pickFeed();
        if (feed.reload & AtLoad)
            reloadPick();
        else
            hfgProducts->setColumnWidthsTwips(feed.widths);
    });
    // The header, the lines and the binding form one step, so a record set that cannot be created
    // is never bound.
    guarded([&] {
        Create_New_Order();
        Create_New_Order_Detail();
        bindLines();
    });
    dtpOrder->setDate(orv::today());
    // Each extra picker gets today plus its own offset, e.g. 30 gives the date a month ahead.
    for (const auto& [picker, days] : m_datePickers)
        picker->setDate(orv::today().addDays(days));
    // For typed period boxes this is their only setting from the picker.
    setPeriodFromPicker();
}

// The picker takes dtpOrder's display format; its date is set only in Form_Load from
// m_datePickers.
QDateEdit* EntryWindow::useDatePicker(const QString& name, int daysFromToday) {
    auto* picker = makeControl<QDateEdit>(this, name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(dtpOrder->displayFormat());
    m_datePickers.emplace_back(picker, daysFromToday);
    return picker;
}

void EntryWindow::fillEmployees(bool quiet) {
    const Recordset employees = readTable(QStringLiteral("Employees"));
    fillListFrom(cboEmployee, employees, [](const RowView& employee) {
        return employee.text(QStringLiteral("LastName")) + QStringLiteral(", ") +
               employee.text(QStringLiteral("FirstName"));
    });
    // The quiet flag suppresses the message, which otherwise appears only for an empty Employees
    // table.
    if (employees.recordCount() == 0 && !quiet)
        UiServices::current().message(noEmployeeMessage());
}

void EntryWindow::reloadPick() {
    const PickFeed feed = pickFeed();
    // A feed without a read function leaves the grid as it is.
    if (!feed.read)
        return;
    std::function<Recordset()> more;
    // The grid calls this continuation with its current record set to get further rows.
    if (feed.more)
        more = [this, next = feed.more] { return next(hfgProducts->recordset()); };
    hfgProducts->setRecordset(feed.read(), std::move(more));
    hfgProducts->setColumnWidthsTwips(feed.widths);
}

void EntryWindow::Create_New_Order() {
    m_header = newHeader();
}

void EntryWindow::Create_New_Order_Detail() {
    m_lines = newLines();
}

// Rebinding is needed after each change, because m_lines is replaced by New and changed by drops
// and removals.
void EntryWindow::bindLines() {
    dgrOrderDetails->bind(m_lines);
    const LineLook look = lineLook();
    dgrOrderDetails->setColumnWidthsTwips(look.widths);
    dgrOrderDetails->setLockedColumns(look.locked);
}

// --- period boxes --------------------------------------------------------

void EntryWindow::makePeriodBoxes() {
    txtMonth = makeControl<QLineEdit>(this, QStringLiteral("txtMonth"));
    txtYear = makeControl<QLineEdit>(this, QStringLiteral("txtYear"));
}

void EntryWindow::usePeriodBoxes() {
    // A second call, or a call after useTypedPeriodBoxes, does nothing.
    if (txtMonth) {
        return;
    }
    makePeriodBoxes();
    txtMonth->setReadOnly(true);
    txtYear->setReadOnly(true);
    // The boxes follow every change of the picker's date, so a dropped line
    // always carries the period of its date.
    connect(dtpOrder, &QDateEdit::dateChanged, this, [this] { setPeriodFromPicker(); });
    // The month box always shows the picker's month.
    connect(txtMonth, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Typing "13" while the picker is in March puts "3" back; that setText raises textChanged
        // once more with "3", which matches and ends the loop.
        const QString month = QString::number(dtpOrder->date().month());
        if (text != month) {
            txtMonth->setText(month);
        }
    });
}

void EntryWindow::useTypedPeriodBoxes(const QString& yearMessage, const QString& monthMessage) {
    if (txtMonth) {
        return;
    }
    // The load sets the boxes once, from the picker's first date.
    makePeriodBoxes();
    if (yearMessage.isEmpty())
        return;
    // Builds one test per box: true when the text is not an integer or lies outside the range.
    // "2024" passes 1900..2999, while "abc" raises DataError and counts as outside.
    const auto outside = [](QLineEdit* box, int lowest, int highest) {
        return [box, lowest, highest] {
            try {
                const std::int64_t number = Variant(box->text()).toInt64();
                return number < lowest || number > highest;
            } catch (const DataError&) {
                return true;
            }
        };
    };
    // The year is checked first, then the month.
    m_periodChecks = {Check::when(outside(txtYear, 1900, 2999), yearMessage, txtYear).selectingText(),
                      Check::when(outside(txtMonth, 1, 12), monthMessage, txtMonth).selectingText()};
}

void EntryWindow::setPeriodFromPicker() {
    // A window without period boxes has nothing to set.
    if (!txtMonth) {
        return;
    }
    txtMonth->setText(QString::number(dtpOrder->date().month()));
    txtYear->setText(QString::number(dtpOrder->date().year()));
}

// --- drag and drop -------------------------------------------------------

void EntryWindow::copyPickRow(int row) {
    // Clearing first means a row's cells never mix with those of the row pressed before; m_copied
    // follows copiedColumns' order.
    m_copied.clear();
    // Walking the row's cells leaves the list scrolled where the clerk had it,
    // not at the last cell copied.
    const int scrolled = hfgProducts->horizontalScrollBar()->value();
    for (int column : copiedColumns()) {
        hfgProducts->setCurrentIndex(hfgProducts->model()->index(row, column));
        m_copied << hfgProducts->cellText(row, column);
    }
    hfgProducts->horizontalScrollBar()->setValue(scrolled);
}

// An offered chart takes precedence over the kind's feed; with neither, the empty feed has no
// read, so reloadPick does nothing.
EntryWindow::PickFeed EntryWindow::pickFeed() {
    if (m_chartFeed)
        return *m_chartFeed;
    return m_kind ? m_kind->feed() : PickFeed();
}

void EntryWindow::offerChart(unsigned reload, std::vector<int> widths) {
    // Equal account codes (the chart's first column) show as one cell.
    hfgProducts->mergeEqualNeighbours(0);
    m_chartFeed = PickFeed{[this] { return readChart(); }, reload, std::move(widths)};
}

const LineKind& EntryWindow::declaredKind() const {
    // Calling this without a kind is a programming error, so it throws logic_error instead of
    // returning a default.
    if (!m_kind)
        throw std::logic_error("an entry window computes its lines or declares their kind");
    return *m_kind;
}

EntryWindow::NewLine EntryWindow::newLine() {
    // Without a kind, the empty NewLine copies no columns.
    return m_kind ? NewLine{m_kind->copies(), m_kind->values()} : NewLine{};
}

std::vector<int> EntryWindow::copiedColumns() {
    return newLine().columns();
}

void EntryWindow::fillNewLine(Recordset& lines) {
    newLine().fill(lines, m_copied);
}

void EntryWindow::hfgProducts_MouseDown(int row) {
    // The cells are copied before the drag starts, so the drop already has them.
    copyPickRow(row);
    hfgProducts->startRowDrag();
}

void EntryWindow::dgrOrderDetails_DragOver(LineGrid::DragState state) {
    // Any other drag state leaves the picture unchanged.
    if (state == LineGrid::DragState::Enter) {
        hfgProducts->setDragPicture(kDropPicture);
    } else if (state == LineGrid::DragState::Leave) {
        hfgProducts->setDragPicture(kDragPicture);
    }
}

void EntryWindow::dgrOrderDetails_DragDrop() {
    // The duplicate test compares the copied cells with the existing lines before anything is
    // added; a refused drop beeps, shows a message and adds nothing.
    if (const std::optional<DuplicateTest> test = duplicateTest(); test && test->finds(m_lines, m_copied)) {
        UiServices::current().beep();
        UiServices::current().message(test->message.isEmpty() ? qtext(kSharedText["ItemExists"])
                                                              : test->message);
        return;
    }
    // addNew makes the new row current, and fillNewLine fills the current row.
    m_lines.addNew();
    try {
        fillNewLine(m_lines);
    } catch (...) {
        // A copied cell the line cannot hold adds no half-filled line.
        m_lines.deleteCurrent();
        // Rethrowing lets the caller's guarded report the reason.
        throw;
    }
    bindLines();
    Total_All();
}

void EntryWindow::removeLine(int row) {
    if (row < 0 || row >= m_lines.recordCount())
        return;
    m_lines.moveTo(row);
    m_lines.deleteCurrent();
    bindLines();
    Total_All();
    // Selects the row now at the same index, or the last one: removing index 4 of 5 rows leaves 4
    // and selects index 3. Removing the only line gives -1, which selectLine ignores.
    selectLine(std::min(row, m_lines.recordCount() - 1));
}

// --- total -----------------------------------------------------------------

line::Amounts EntryWindow::computeLine(const RowView& line) {
    return declaredKind().amounts(line);
}

void EntryWindow::checkLine(const RowView& line) {
    if (m_kind)
        m_kind->warn(line);
}

line::Amounts EntryWindow::addUp(bool showing) {
    const std::vector<TotalBox> boxes = totals();
    line::Amounts sum;
    for (const RowView line : m_lines.rows()) {
        // A line's warnings come first: a value they put back is the one the
        // line's figures and the totals count.
        if (showing)
            checkLine(line);
        // A DataError from computeLine leaves addUp unchanged.
        const line::Amounts figures = computeLine(line);
        if (showing) {
            for (const TotalBox& total : boxes)
                if (!total.lineField.isEmpty())
                    line.set(total.lineField, Variant(figures.*total.figure));
        }
        // Currency addition raises DataError on overflow; it is raised again with the frame's
        // TotalTooLarge text.
        try {
            sum.nett += figures.nett;
            sum.vat += figures.vat;
            sum.gross += figures.gross;
        } catch (const DataError&) {
            throw DataError(qtext(kSharedText["TotalTooLarge"]));
        }
    }
    return sum;
}

std::optional<line::Amounts> EntryWindow::documentAmounts() {
    try {
        // With showing false, no warnings run and no line field is written, so the lines stay
        // untouched.
        return addUp(false);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

QString EntryWindow::totalCurrency() const {
    // Lines priced at their own currency rate are in the home currency.
    const bool atHomeRate = m_kind && m_kind->atHomeRate();
    // The code is empty when there is no party, the lines are at home rate, the party is not
    // loaded or it is not foreign.
    if (!party || atHomeRate || !party->isLoaded() || !party->isForeign())
        return {};
    return party->txtCurType->text().trimmed();
}

QString EntryWindow::formatTotal(Currency amount) const {
    const QString code = totalCurrency();
    if (code.isEmpty())
        return formatNumber(Variant(amount), kTotalPicture);
    // The code stands where the home currency's sign does: "-EUR 12.50".
    const QString number = formatNumber(Variant(amount), QStringLiteral("##0.00"));
    return number.startsWith(QLatin1Char('-')) ? QStringLiteral("-%1 %2").arg(code, number.mid(1))
                                               : QStringLiteral("%1 %2").arg(code, number);
}

void EntryWindow::showTotals(const std::optional<line::Amounts>& sum, const QString& empty) {
    // Without a sum, every box shows `empty`.
    for (const TotalBox& total : totals())
        total.box->setText(sum ? formatTotal((*sum).*total.figure) : empty);
}

void EntryWindow::Total_All() {
    if (m_lines.recordCount() == 0) {
        // With no lines, home-currency boxes show the NoTotal text and foreign ones a zero with
        // the code, e.g. "EUR 0.00".
        showTotals(std::nullopt, totalCurrency().isEmpty() ? qtext(kSharedText["NoTotal"]) : formatTotal({}));
        return;
    }
    // A line or a sum beyond what the books can hold leaves no totals rather
    // than those before this change.
    showTotals(std::nullopt, QString());
    // A DataError from addUp passes out of Total_All to the caller's guarded, leaving the blanked
    // boxes.
    showTotals(addUp(true), QString());
}

// The per-line check computes figures alone, without warnings, so the first line that cannot be
// kept becomes current; the sum is checked after every line passes.
CheckList EntryWindow::figureChecks() {
    return {
        eachLine({Check::onLine(
            [this](const RowView& line) {
                try {
                    computeLine(line);
                    return false;
                } catch (const DataError&) {
                    return true;
                }
            },
            qtext(kSharedText["AmountTooLarge"]))}),
        Check::when([this] { return !documentAmounts(); }, qtext(kSharedText["TotalTooLarge"])),
    };
}

// --- lines ---------------------------------------------------------------------

void EntryWindow::selectLine(int row) {
    // Out-of-range rows are ignored; otherwise the record set's current row and the grid's
    // selection are moved together.
    if (row < 0 || row >= m_lines.recordCount())
        return;
    m_lines.moveTo(row);
    dgrOrderDetails->selectLine(row);
}

Check EntryWindow::notBeforeTheGoods(const QString& numberField, const QString& itemField,
                                     const std::function<QDate(std::int64_t, const QString&)>& goodsDay,
                                     const QString& message) {
    // The document date used is the picker's date when the check is built.
    return overLines().notBeforeEarlier(
        numberField, itemField,
        [&](const RowView& line) { return goodsDay(line.integer(numberField), line.text(itemField)); },
        message, dtpOrder->date());
}

Check EntryWindow::notUnderTranslation(const QString& numberField, const QString& dateField) {
    // Without a party, an empty key is passed to translationDay.
    const QString partyKey = party ? party->key() : QString();
    return overLines().notUnderTranslation(
        numberField,
        [&](std::int64_t invoice, const QDate& day) { return translationDay(partyKey, invoice, day); },
        qtext(kSharedText["TranslatedLine"]), dtpOrder->date(), dateField);
}

// --- New and Post -----------------------------------------------------------

void EntryWindow::setEditing(bool editing) {
    cmdSend->setEnabled(editing);
    dgrOrderDetails->setEnabled(editing);
    hfgProducts->setEnabled(editing);
}

bool EntryWindow::holdsUnpostedWork() const {
    // An enabled Send button stands for "not yet posted": a successful post disables it, so posted
    // lines raise no prompt on New or close.
    return m_lines.recordCount() > 0 && cmdSend->isEnabled();
}

void EntryWindow::showEvent(QShowEvent* event) {
    Window::showEvent(event);
    // Focus is placed only on the first show, not on every later show.
    if (m_focusPlaced)
        return;
    m_focusPlaced = true;
    if (m_opensOn) {
        m_opensOn->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Skips cleared pointers, grids, read-only boxes, and disabled, hidden or non-Tab stops; if
    // none is left, focus stays where Qt put it.
    for (QWidget* stop : m_stops) {
        const auto* box = qobject_cast<QLineEdit*>(stop);
        if (!stop || qobject_cast<QAbstractItemView*>(stop) || (box && box->isReadOnly()) ||
            !stop->isEnabled() || !stop->isVisibleTo(this) || !(stop->focusPolicy() & Qt::TabFocus))
            continue;
        stop->setFocus(Qt::OtherFocusReason);
        return;
    }
}

void EntryWindow::closeEvent(QCloseEvent* event) {
    if (holdsUnpostedWork() && !UiServices::current().ask(qtext(kSharedText["DropOnClose"]))) {
        // Ignoring the event keeps the window open with its lines.
        event->ignore();
        return;
    }
    Window::closeEvent(event);
}

// Only the lines are replaced; the header record set from load is kept and refilled at the next
// post.
void EntryWindow::cmdNew_Click() {
    setEditing(true);
    txtOrderID->clear();
    Create_New_Order_Detail();
    if (pickFeed().reload & AtNew)
        reloadPick();
    bindLines();
    Total_All();
}

void EntryWindow::cmdSend_Click() {
    // Cleared so that no earlier post's key is reused. The employee checks run here only when
    // postChecks found no key; the first failing group stops the post.
    m_employeeKey.clear();
    if (!runChecks(postChecks()) || (m_employeeKey.isEmpty() && !runChecks(employeeChecks())) ||
        !runChecks(figureChecks())) {
        return;
    }
    UiServices& ui = UiServices::current();
    ui.setPointer(this, Pointer::Hourglass);
    WriteAnswer answer;
    // A header value that cannot be filled stops the posting with its
    // reason; the document stays as it is and can be posted again.
    const bool sent = guarded([&] {
        // The employee comes first, then the key headers' fields, and fillHeader last, so a
        // window's own values can override earlier ones.
        assignText(m_header, QStringLiteral("EmployeeID"), m_employeeKey);
        copyHeaders();
        fillHeader(m_header);
        // The reason leads: the failure text only where it names the cause.
        answer = sendToBooks([&] { return sendOrder(); }, failureCause(), true);
    });
    const QString& result = answer.text;
    // The pointer is restored whether or not the step completed, before any message or return.
    ui.setPointer(this, Pointer::Arrow);
    if (!sent) {
        return;
    }
    // A numeric reply is the posting number; any other text is the refusal.
    const bool posted = isNumericText(result);
    if (posted) {
        txtOrderID->setText(result);
        ui.message(postedMessage() + result);
        setEditing(false);
    } else {
        ui.message(result);
        // The line the books named is the one to mend.
        if (answer.refusal && answer.refusal->line > 0)
            selectLine(answer.refusal->line - 1);
    }
    // The reload runs after a refusal as well as a post, but not when the sending step itself
    // failed.
    if (pickFeed().reload & AfterPost)
        guarded([&] { reloadPick(); });
    afterPost(posted);
}

} // namespace orv
