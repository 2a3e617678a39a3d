#pragma once

#include "PartyHeader.h"
#include "data/PartyDataClass.h"
#include "ui/RecordFields.h"
#include "ui/Window.h"
#include "ui/lines/LineGrid.h"
#include "ui/lines/LineKind.h"
#include "ui/lines/PickGrid.h"
#include "uicore/Check.h"
#include "uicore/TextTable.h"
#include "values/Currency.h"
#include "values/Money.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace orv {

// The frame of every entry window: the clerk drags rows from the pick grid
// into the line grid, edits the lines and posts the document, which the
// window's data class writes and numbers. The frame holds the header and line
// record sets (as the data class declares them), the shared controls and the
// common steps of load, drop, total, New and Post; a window gives what is its
// own by overriding the hooks below and lays out the controls. Windows never
// touch SQL: the hooks reach the window's data class.
class EntryWindow : public Window {
    Q_OBJECT
public:
    // The texts of the frame, and those that several entry windows share.
    static constexpr auto kSharedText = makeTextTable({
        {"Image1", "Left click mouse on a row and drag to bottom"},
        {"NoTotal", "$ 0.00"},
        {"NoEmployee", " No records was found in Employees Table "},
        {"ItemExists", "Item already exists!"},
        {"NoLines", "No items listed in the order detail section!"},
        {"AmountTooLarge",
         "The amount of this line is too large to be kept: enter a smaller quantity or price"},
        {"TotalTooLarge",
         "The lines are too large to be added up: enter smaller quantities or prices, or post fewer lines"},
        {"DropOnChoice", "The lines listed are not posted. Start a new document and discard them?"},
        {"DropOnClose", "The lines listed are not posted. Close the window and discard them?"},
        {"TranslatedLine", "Line %1: invoice %2 was translated on %3; nothing dated on or before that day "
                           "can change it, nor anything while that translation is not reversed."},
        {"Translated", "Invoice %1 was translated on %2; no entry dated on or before that day can change it, "
                       "nor any while that translation is not reversed."},
    });
    static inline const QString kTotalPicture = QStringLiteral("$ ##0.00");
    // What a total box without a design text of its own shows until the
    // lines are first added up.
    static inline const QString kTotalAtDesign = QStringLiteral("$0.00");

    explicit EntryWindow(QWidget* parent = nullptr);

    // The controls every entry window has.
    PickGrid* hfgProducts;
    LineGrid* dgrOrderDetails;
    QComboBox* cboEmployee;
    QLineEdit* txtSubTotal;
    QPushButton* cmdNew;
    QPushButton* cmdSend;
    QDateEdit* dtpOrder;
    QLineEdit* txtOrderID;
    QLabel* Image1;
    // The period boxes of the journal windows (null unless the window uses them).
    QLineEdit* txtMonth = nullptr;
    QLineEdit* txtYear = nullptr;
    // The document's party (null unless the window has one).
    PartyHeader* party = nullptr;

    const Recordset& header() const { return m_header; }
    // The document's figures as posting would take them: every line computed
    // afresh and summed; none when a line or a sum is beyond the money range.
    std::optional<line::Amounts> documentAmounts();
    const Recordset& lines() const { return m_lines; }
    // Lines are listed and the document can still be posted.
    bool holdsUnpostedWork() const override;
    // The cells of the pick-grid row last pressed, one per copied column.
    const QStringList& copiedCells() const { return m_copied; }

    // The procedures of the frame; the event handlers call them guarded.
    void Create_New_Order();
    void Create_New_Order_Detail();
    virtual void Total_All();
    void hfgProducts_MouseDown(int row);
    // Copies a pick row's cells for the drop that follows.
    void copyPickRow(int row);
    // Reads the pick grid's feed again and shows it.
    void reloadPick();
    void dgrOrderDetails_DragOver(LineGrid::DragState state);
    void dgrOrderDetails_DragDrop();
    // Removes a line and adds the rest up again.
    void removeLine(int row);
    void cmdNew_Click();
    void cmdSend_Click();
    // The clerk chose a record in a header that starts documents (the party,
    // a bank, ...): that header reads its record and a new document starts;
    // every other header keeps the record it shows.
    virtual void startDocument(KeyHeader* chosen);

protected:
    // The line grid's look (LineLook).
    using LineLook = orv::LineLook;
    // A drop the window refuses (without a message of its own: ItemExists).
    using DuplicateTest = orv::DuplicateTest;
    // A total box: the figure of every line it sums, and the line field that
    // keeps the line's own figure (none: the line keeps it nowhere).
    struct TotalBox {
        QLineEdit* box;
        Currency line::Amounts::*figure = &line::Amounts::gross;
        QString lineField = {};
    };
    // The pick grid's feed, read again at load, New or after a post as its
    // Reload flags say.
    using PickFeed = orv::PickFeed;
    using enum PickFeed::Reload;

    // --- the data class -------------------------------------------------
    virtual void createDataClass() = 0;
    // Every row of a table (Get_Table_Recordset).
    virtual Recordset readTable(const QString& table) = 0;
    // The key of a name in a table (Get_ID).
    virtual QString lookupId(const QString& table, const QString& value) = 0;
    // The document's records as the data class declares them: the header
    // with its one row, the lines empty.
    virtual Recordset newHeader() = 0;
    virtual Recordset newLines() = 0;
    // Writes the document (Send_Order with header and lines): the posting
    // number, or the data class's failure text.
    virtual QString sendOrder() = 0;
    // The cause of a refusal the failure text names (kCauseExists, ...): the
    // clerk reads that text only for a refusal of it, and otherwise the reason
    // alone. None: the text names no cause and follows the reason.
    virtual QString failureCause() const { return {}; }
    // The accounts of the chart (Get_GL_Code); none unless the window's data
    // class serves the frame (DataEntryWindow).
    virtual Recordset readChart() { return {}; }
    // The day of a translation of the party's invoice that holds a document
    // dated `date` off it (Get_Translation_Day): none unless the window's
    // data class serves the frame and is a party's (PartyDataClass).
    virtual QDate translationDay(const QString& partyKey, std::int64_t invoice, const QDate& date) {
        (void)partyKey, (void)invoice, (void)date;
        return {};
    }

    // --- the window's own ------------------------------------------------
    virtual LineLook lineLook() const = 0;
    // The pick grid's feed: by default the chart, where the window offers it.
    virtual PickFeed pickFeed();
    // A dropped line (NewLine): by default as the window's kind of lines
    // declares it.
    using NewLine = orv::NewLine;
    virtual NewLine newLine();
    // The pick-grid columns a mouse press copies, in order: by default those
    // the new line copies.
    virtual std::vector<int> copiedColumns();
    // By default the one of the window's kind of lines.
    virtual std::optional<DuplicateTest> duplicateTest() const {
        return m_kind ? m_kind->duplicateTest() : std::nullopt;
    }
    // Sets the fields of the line just added (the current line): by default
    // as newLine() declares them.
    virtual void fillNewLine(Recordset& lines);
    // A line's figures (nothing else: the frame also computes them to check
    // a post); throws DataError when one is beyond the money range. By
    // default as the window's kind of lines prices them.
    virtual line::Amounts computeLine(const RowView& line);
    // The warnings of one line while the lines are added up, before its
    // figures are computed: a value a warning puts back is the one counted.
    // By default those of the window's kind of lines.
    virtual void checkLine(const RowView& line);
    // The total boxes, each with the figure it sums.
    virtual std::vector<TotalBox> totals() const { return {{txtSubTotal}}; }
    // The boxes of a document priced with VAT: the gross, the VAT and the
    // nett, each figure also kept in the line field of its name.
    static std::vector<TotalBox> pricedTotals(QLineEdit* gross, QLineEdit* vat, QLineEdit* nett) {
        return {{gross, &line::Amounts::gross, QStringLiteral("Gross")},
                {vat, &line::Amounts::vat, QStringLiteral("VAT_Total")},
                {nett, &line::Amounts::nett, QStringLiteral("Nett")}};
    }
    // The post checks, in order.
    virtual CheckList postChecks() = 0;
    // A header field the post fills from a box of the window (HeaderBox).
    using HeaderBox = orv::HeaderBox;
    // The header fields filled from the window's own boxes, after the
    // employee and what the key headers copy.
    virtual std::vector<HeaderBox> headerBoxes() const { return {}; }
    // Fills the rest of the header, last.
    virtual void fillHeader(Recordset& header) { (void)header; }
    // The text that precedes the posting number.
    virtual QString postedMessage() const = 0;
    // After a document went to the books, posted or refused.
    virtual void afterPost(bool posted) { (void)posted; }
    // Shown at load when there is no employee.
    virtual QString noEmployeeMessage() const { return qtext(kSharedText["NoEmployee"]); }
    // Lists of the window's own, filled at load after the key headers' and
    // before the employees.
    virtual void fillLists() {}

    // The load procedure's common steps, in the frame's order.
    void Form_Load() override;
    // Binds the line grid to the line record set again, with widths and locks.
    void bindLines();
    // The window's kind of lines (LineKind): a drop adds a line, its
    // figures and warnings are worked out, a drop is refused and the pick
    // grid is fed as the kind declares, where the window's own hooks do not
    // say otherwise. Gives the kind as the frame holds it.
    template <class Kind> const Kind& useLines(Kind kind) {
        auto held = std::make_unique<Kind>(std::move(kind));
        const Kind& declared = *held;
        m_kind = std::move(held);
        return declared;
    }
    // The kind declared, as what it is.
    template <class Kind> const Kind& lineKind() const { return dynamic_cast<const Kind&>(declaredKind()); }
    // The kind's checks over every line from the first.
    Check kindChecks() { return eachLine(declaredKind().lineChecks()); }
    // The pick grid's widths of the chart's first five columns, in twips.
    static inline const std::vector<int> kChartWidths{1200, 1300, 1300, 1000, 800};
    // The pick grid offers the chart (readChart), read as `reload` says
    // (Reload flags), with equal account codes shown as one cell.
    void offerChart(unsigned reload, std::vector<int> widths = kChartWidths);
    // Runs the line checks over every line from the first; the first line
    // that fails is made the grid's current row.
    Check eachLine(std::vector<Check> perLine) { return overLines().each(std::move(perLine)); }
    // Makes a line the current one, in the record set and in the grid.
    void selectLine(int row);
    // The checks over the lines (LineChecks), each making the line it finds
    // the current one.
    LineChecks overLines() {
        return LineChecks(m_lines, [this](int row) { selectLine(row); });
    }
    Check refusingLine(int row, const QString& message, QWidget* focus = nullptr) {
        return overLines().refusing(row, message, focus);
    }
    // Fails when the document has no line, with the window's message.
    Check noLinesCheck(const QString& message) { return overLines().none(message); }
    Check linesInOneYear(const QString& dateField, const QString& message) {
        return overLines().inOneYear(dateField, message);
    }
    // Fails at the first line whose goods (the delivery or receipt it bills,
    // numbered in numberField, of the item in itemField) are dated after the
    // document's date: goodsDay reads their day (LineChecks::notBeforeEarlier).
    Check notBeforeTheGoods(const QString& numberField, const QString& itemField,
                            const std::function<QDate(std::int64_t number, const QString& item)>& goodsDay,
                            const QString& message);
    // Fails at the first line whose invoice (numberField) a translation of
    // the party's holds off (translationDay): one not yet reversed, or one
    // dated on or after the line's date (dateField; the document's where
    // none). The refusal names the line, the invoice and that day.
    Check notUnderTranslation(const QString& numberField, const QString& dateField = {});
    // The last checks of a document that bills an earlier one's lines: the
    // kind's checks over every line, no line dated before its goods, and at
    // least one line.
    CheckList billedLineChecks(const QString& numberField, const QString& itemField,
                               const std::function<QDate(std::int64_t number, const QString& item)>& goodsDay,
                               const QString& beforeMessage, const QString& noLinesMessage) {
        return {kindChecks(), notBeforeTheGoods(numberField, itemField, goodsDay, beforeMessage),
                noLinesCheck(noLinesMessage)};
    }
    // Creates txtMonth and txtYear, which show the period of dtpOrder.
    void usePeriodBoxes();
    // Creates txtMonth and txtYear for the clerk to type into: they take the
    // month and year of the day at load and then hold what is typed; the
    // picker leaves them be. periodChecks() then refuses a year box without a
    // whole number from 1900 to 2999 (yearMessage) and a month box without
    // one from 1 to 12 (monthMessage), each with the focus on the box and its
    // text selected; the window puts them first in postChecks(). Without the
    // messages the boxes only show the period and nothing checks them.
    void useTypedPeriodBoxes(const QString& yearMessage = {}, const QString& monthMessage = {});
    // The checks of the typed period boxes (none without their messages).
    const CheckList& periodChecks() const { return m_periodChecks; }
    // The document can be changed and posted (after load and New) or not
    // (after a successful posting).
    void setEditing(bool editing);
    // Takes the party header the window composes: its list is filled at load,
    // read again when the books changed, and choosing a party starts a new
    // document (startDocument).
    void useParty(PartyHeader* header);
    // Takes a key header the window declares, filled and read again as the
    // party's; with startsDocument, choosing a record starts a new document
    // (several headers may). The post copies the header fields the header
    // declares.
    KeyHeader* useKeyHeader(KeyHeader* header, bool startsDocument = false);
    // A list of a table's records by CompanyName (a key header without
    // boxes) whose key the post copies into a header field; an empty table
    // shows the message at load.
    KeyHeader* useNameList(const QString& list, const QString& table, const QString& keyField,
                           const QString& emptyMessage);
    // A date picker beside dtpOrder, in its look, that shows today plus
    // some days once the window has loaded.
    QDateEdit* useDatePicker(const QString& name, int daysFromToday);
    // The window's layout, declared: bands from top to bottom, each one or
    // more blocks side by side ("|" alone: room between them). A block is
    // rows of control names, the rows parted by "/" and the names by blanks;
    // "Frame1:" before the rows puts them in that frame. One row outside a
    // frame runs across the window, "|" putting what follows at the right;
    // the rows of other blocks stand as a grid. A grid named in a row stands
    // under it, across the window. A name the texts give a text to has that
    // caption before it (a button, label or frame shows it itself), a name
    // that is no control is a label of its text, ">" aligns a box's text
    // right, and a line field the texts name heads its column so. Tab goes
    // in the order of the names; a control not named is hidden. The window
    // opens at its size within the available screen, its contents
    // scrolling where the screen is smaller.
    using Band = std::initializer_list<const char*>;
    void layOut(std::initializer_list<std::span<const PinnedText>> texts, std::initializer_list<Band> bands,
                QSize size);
    template <std::size_t N>
    void layOut(const TextTable<N>& texts, std::initializer_list<Band> bands, QSize size) {
        layOut({std::span<const PinnedText>(texts.entries)}, bands, size);
    }
    // The bank of a cash document (BankHeader); an empty bank table shows
    // emptyMessage at load (none: no message).
    using BankHeader = orv::BankHeader;
    BankHeader useBankHeader(std::function<Recordset(const QString&)> details, const QString& emptyMessage);
    // The reads of a key header over a table through the data class: its
    // rows, Get_ID and, where given, the record of a name.
    KeyReads tableReads(const QString& table, std::function<Recordset(const QString&)> details = {});

    // The employee: empty, then a name that is no employee's, each with the
    // window's message and the focus on the list. The key the check finds is
    // the one posted; a window that does not place the checks in its list
    // has them run after its own.
    CheckList employeeChecks();
    virtual QString employeeMessage() const = 0;
    // The party's credit (PartyHeader::creditCheck) against postingGross().
    Check creditCheck(const QString& message);
    // The document's gross as posted: every line computed afresh; none when
    // a line or the sum is beyond the money range.
    virtual std::optional<Currency> postingGross();

    void refreshLists() override;
    // The window opens with the focus on the first box the clerk fills: the
    // first one its layout names that is no grid and can be typed into (the
    // party, where the document has one).
    void showEvent(QShowEvent* event) override;
    // Closing with unposted lines asks first; No keeps the window open.
    void closeEvent(QCloseEvent* event) override;
    // A cell that holds nothing, or only blanks.
    static bool isBlankCell(const Variant& v) { return v.isBlank() || v.toString().trimmed().isEmpty(); }
    // Whether a line's field holds nothing, or only blanks (a line check's test).
    static auto blankField(const char* field) {
        return [field](const RowView& line) { return isBlankCell(line.value(QString::fromLatin1(field))); };
    }

    Recordset m_header;
    Recordset m_lines;
    QStringList m_copied;
    // The control the window opens on where the clerk starts elsewhere than
    // its first box (a document started by dragging from the pick grid).
    QWidget* m_opensOn = nullptr;

private:
    void fillEmployees(bool quiet = false);
    void fillKeyHeaders();
    void copyHeaders();
    void makePeriodBoxes();
    // A choice in a header that starts documents may go on: no unposted
    // lines, or the clerk lets them go; No shows the record chosen before.
    bool mayStartAnew(KeyHeader* chosen);
    void setPeriodFromPicker();
    // The window's kind of lines; none is a fault of the window.
    const LineKind& declaredKind() const;
    // The sum of every line's figures; with `showing`, each line's warnings
    // run and each figure a total box names is kept in its line field.
    line::Amounts addUp(bool showing);
    void showTotals(const std::optional<line::Amounts>& sum, const QString& empty);
    // A FOREIGN party's amounts are shown with its own currency code in
    // place of the home currency's "$": the code, or none where the figures
    // are in the home currency (no party, a LOCAL one, or lines priced at
    // their own currency rate).
    QString totalCurrency() const;
    QString formatTotal(Currency amount) const;
    // The frame's own post checks: every line's figures can be kept, and
    // summed.
    CheckList figureChecks();

    std::vector<std::pair<QDateEdit*, int>> m_datePickers; // a picker and its days from today
    std::vector<KeyHeader*> m_keyHeaders;                  // the party first, where there is one
    QString m_employeeKey;                                 // found by the employee check of this post
    std::unique_ptr<LineKind> m_kind;                      // the window's kind of lines, where declared
    std::optional<PickFeed> m_chartFeed;                   // the chart, where offered
    CheckList m_periodChecks;                              // of the typed period boxes
    QList<QPointer<QWidget>> m_stops;                      // Tab's stops, as the layout names them
    bool m_focusPlaced = false;                            // the opening focus was given
};

// An entry window whose data class serves the frame directly: the class's
// Get_Table_Recordset, Get_ID and Send_Order(header, lines). Base is the
// frame the window follows (EntryWindow or a frame built on it).
template <class Data, class Base = EntryWindow> class DataEntryWindow : public Base {
public:
    using Base::Base;

protected:
    void createDataClass() override { m_data = std::make_unique<Data>(); }
    Recordset readTable(const QString& table) override { return m_data->Get_Table_Recordset(table); }
    Recordset newHeader() override { return m_data->newHeader(); }
    Recordset newLines() override { return m_data->newLines(); }
    QString lookupId(const QString& table, const QString& value) override {
        return m_data->Get_ID(table, Variant(value));
    }
    QString sendOrder() override { return m_data->Send_Order(this->m_header, this->m_lines); }
    QString failureCause() const override {
        if constexpr (requires { Data::kFailureCause; })
            return Data::kFailureCause;
        else
            return {};
    }
    Recordset readChart() override { return m_data->Get_GL_Code(); }
    QDate translationDay(const QString& partyKey, std::int64_t invoice, const QDate& date) override {
        // A party's data class declares the read by its base class: one that
        // lacks or misnames it does not build, rather than reading none.
        if constexpr (std::derived_from<Data, PartyDataClass>)
            return m_data->Get_Translation_Day(partyKey.toLongLong(), invoice, date);
        else
            return Base::translationDay(partyKey, invoice, date);
    }
    // The party reads of the data class over a table of parties: its
    // Get_Table_Recordset, Get_Customer_Details and Get_ID.
    KeyReads partyReads(const QString& table) {
        return this->tableReads(table,
                                [this](const QString& name) { return m_data->Get_Customer_Details(name); });
    }
    // The read of a balance box (PartyHeader::BalanceBox): the first row's
    // outstanding_amt of the data class's read of a party by name.
    PartyHeader::BalanceRead balanceRead(Recordset (Data::*read)(const QString& name)) {
        return [this, read](const QString& name) {
            const Recordset rows = (m_data.get()->*read)(name);
            return rows.recordCount() > 0 ? RowView(rows, 0).value(QStringLiteral("outstanding_amt"))
                                          : Variant();
        };
    }

    std::unique_ptr<Data> m_data;
};

} // namespace orv
