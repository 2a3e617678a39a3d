/*
 * Keeps an editable list of a table's names and a set of read-only boxes that show the record of
 * the name last loaded, with the record read through the caller's KeyReads functions. load finds
 * the key first, then the record, and sets m_loaded and m_hasLoaded. Any later edit of the name
 * clears the boxes, and the first such edit saves the shown name and typed boxes for
 * restoreChosen. m_refilling silences that edit handler while the code itself changes the list.
 * isLoaded, key, valueAtPick, checks and copyInto all go through this loaded state.
 */
#include "KeyHeader.h"

#include "ui/RecordsetModel.h"
#include "ui/setup/SetupSection.h"
#include "uicore/Controls.h"
#include "uicore/UiServices.h"

#include <QComboBox>
#include <QLineEdit>

namespace orv {

namespace {

// A blank value shows as empty text; any other value as its string form.
QString textOf(const Variant& v) {
    return v.isBlank() ? QString() : v.toString();
}

} // namespace

KeyHeader::KeyHeader(QWidget* window, KeyHeaderDef def, KeyReads reads)
    : QObject(window), m_window(window), m_def(std::move(def)), m_reads(std::move(reads)),
      m_list(makeControl<QComboBox>(window, m_def.list)) {
    m_list->setEditable(true);
    // NoInsert keeps typed names out of the items, so findText matches only names that were read
    // or declared.
    m_list->setInsertPolicy(QComboBox::NoInsert);
    for (const KeyDetail& detail : m_def.details) {
        auto* box = makeControl<QLineEdit>(window, detail.control);
        box->setReadOnly(true);
        m_boxes.push_back(box);
    }
    // Any change of the name away from the record shown (typed, pasted or
    // set) empties the boxes, so they never describe another record.
    connect(m_list, &QComboBox::editTextChanged, this, [this](const QString& name) {
        // Refills and restores are ignored, and so is text that returns to the loaded name, so the
        // shown record stays chosen.
        if (m_refilling || (m_hasLoaded && name == m_loaded))
            return;
        // Only the first edit away from a loaded record saves it: clearDetails then drops
        // m_hasLoaded, so with "Acme" loaded, typing "Acm" keeps "Acme" and typing on to "Ac"
        // keeps it still.
        if (m_hasLoaded) {
            m_keptName = m_loaded;
            m_keptTyped.clear();
            for (QLineEdit* box : typedBoxes())
                m_keptTyped.emplace_back(box, box->text());
        }
        clearDetails();
    });
}

// Searches only the detail boxes, so boxes a kind makes itself are not found here.
QLineEdit* KeyHeader::box(const QString& control) const {
    for (QLineEdit* box : m_boxes)
        if (box->objectName() == control)
            return box;
    return nullptr;
}

// --- the list --------------------------------------------------------------

void KeyHeader::fillList() {
    // Fixed entries replace the items each time, never read the table, and leave nothing chosen.
    if (!m_def.entries.isEmpty()) {
        m_list->clear();
        m_list->addItems(m_def.entries);
        m_list->setCurrentIndex(-1);
        return;
    }
    const Recordset rows = m_reads.list();
    fillListFrom(m_list, rows, m_def.nameColumn);
    // The message applies only to a list read from the table.
    if (rows.recordCount() == 0 && !m_def.emptyListMessage.isEmpty())
        UiServices::current().message(m_def.emptyListMessage);
}

void KeyHeader::readListAgain() {
    if (!m_def.entries.isEmpty())
        return;
    // The flag keeps the refill's text changes from emptying the boxes, and the catch lowers it
    // before rethrowing so a failed read cannot leave the handler silenced.
    m_refilling = true;
    try {
        keepingText(m_list, [this] { fillListFrom(m_list, m_reads.list(), m_def.nameColumn); });
    } catch (...) {
        m_refilling = false;
        throw;
    }
    m_refilling = false;
}

// --- the record --------------------------------------------------------------

void KeyHeader::load() {
    // Clearing first leaves the header unchosen if any step below returns early.
    clearDetails();
    const QString name = m_list->currentText();
    // Without an id read, a name is its own key only when it is one of the list's items; anything
    // else gives an empty key.
    const QString key =
        m_reads.id ? m_reads.id(name) : (m_list->findText(name, Qt::MatchExactly) >= 0 ? name : QString());
    if (key.isEmpty())
        return;
    Recordset record;
    if (m_reads.details) {
        record = m_reads.details(name);
        // A name with a key but no record stays unchosen.
        if (record.recordCount() == 0)
            return;
    }
    m_record = record;
    m_key = key;
    m_loaded = name;
    m_hasLoaded = true;
    // A fresh load discards the record kept for restoreChosen.
    m_keptName.clear();
    // Without a details read the record is empty, the boxes stay clear, and the header still
    // counts as loaded.
    if (m_record.recordCount() > 0)
        showRecord(RowView(m_record, 0));
}

void KeyHeader::restoreChosen() {
    if (isLoaded() || m_keptName.isEmpty())
        return;
    // The typed texts are taken before load empties the boxes and are written back after it.
    const auto typed = m_keptTyped;
    m_refilling = true;
    // With the name no longer an item, findText gives -1 and the choice clears, but setEditText
    // still puts the name back.
    m_list->setCurrentIndex(m_list->findText(m_keptName, Qt::MatchExactly));
    m_list->setEditText(m_keptName);
    m_refilling = false;
    load();
    for (const auto& [box, text] : typed)
        box->setText(text);
}

void KeyHeader::showRecord(const RowView& record) {
    // The boxes were made in the order of m_def.details, so index i pairs each box with its
    // column.
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setText(textOf(record.value(m_def.details[i].column)));
}

void KeyHeader::clearDetails() {
    m_hasLoaded = false;
    m_key.clear();
    m_record = Recordset();
    for (QLineEdit* box : m_boxes)
        box->clear();
}

void KeyHeader::clear() {
    clearDetails();
    // Since details are cleared first, the edit handler saves nothing for restoreChosen when the
    // name empties here.
    m_list->setCurrentIndex(-1);
    m_list->setEditText(QString());
}

void KeyHeader::clearKeeping(const QList<QLineEdit*>& kept) {
    QStringList texts;
    // The texts are read before clear and are restored by the same index.
    for (const QLineEdit* box : kept)
        texts << box->text();
    clear();
    for (qsizetype i = 0; i < kept.size(); ++i)
        kept[i]->setText(texts[i]);
}

bool KeyHeader::isLoaded() const {
    // The name is compared as well as the flag, so text changed during a refill also unchooses the
    // header.
    return m_hasLoaded && m_loaded == m_list->currentText();
}

Variant KeyHeader::valueAtPick(const QString& column) const {
    if (!isLoaded() || m_record.recordCount() == 0)
        return Variant();
    return RowView(m_record, 0).value(column);
}

CheckList KeyHeader::checks(const QString& message) const {
    return {
        Check::empty(m_list, message),
        // A typed name that is no record's, or whose record was never read,
        // carries nothing the document could post.
        Check::when([this] { return !isLoaded(); }, message, m_list),
    };
}

bool KeyHeader::copiedValue(const QString& from, Variant* value) const {
    // The order is fixed: the key, then the name, then a detail box by its control name; false
    // lets copyInto fall back to a record column.
    if (from == kKey)
        *value = Variant(key());
    else if (from == kName)
        *value = Variant(m_list->currentText());
    else if (const QLineEdit* shown = box(from))
        *value = Variant(shown->text());
    else
        return false;
    return true;
}

void KeyHeader::copyInto(Recordset& header) const {
    for (const HeaderCopy& copy : m_def.copies) {
        Variant value;
        if (!copiedValue(copy.from, &value))
            value = valueAtPick(copy.from);
        // Every declared copy sets its field, to a blank value when the header is unchosen.
        header.setValue(copy.field, value);
    }
}

} // namespace orv
