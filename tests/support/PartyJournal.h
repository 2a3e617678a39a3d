#pragma once

#include "data/PartyJournalDataClass.h"
#include "ui/RecordFields.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace orv::test {

// One line of a party's journal entry: the account, the quantity and the
// signed unit price; the description is the account's.
struct JournalEntryLine {
    int glId;
    QString price;
    std::optional<int> qty = 1; // none: the cell left blank
};
// The entry itself: its number, the party's currency and the rate, its date.
struct JournalEntryNote {
    QString invNo = QStringLiteral("7001");
    QString currency = QStringLiteral("SGD");
    QString rate = QStringLiteral("1");
    QDate date = QDate(2010, 6, 25);
};

// A sales or purchase journal entry's records as its data class declares
// them, filled the way the window fills them; the entry's number, or the
// class's failure text (its reason in `reason`).
inline QString writePartyJournal(PartyJournalDataClass& entry, qint64 employee, int party,
                                 const std::vector<JournalEntryLine>& lines, const JournalEntryNote& note,
                                 QString* reason) {
    Recordset header = entry.newHeader();
    assignText(header, QStringLiteral("CustomerID"), QString::number(party));
    assignText(header, QStringLiteral("EmployeeID"), QString::number(employee));
    assignText(header, QStringLiteral("inv_no"), note.invNo);
    header.setValue(QStringLiteral("Date"), Variant(note.date));
    assignText(header, QStringLiteral("Cur_Type"), note.currency);
    assignText(header, QStringLiteral("Cur_Rate"), note.rate);
    Recordset rows = entry.newLines();
    for (const JournalEntryLine& l : lines) {
        rows.addNew();
        assignText(rows, QStringLiteral("GL_ID"), QString::number(l.glId));
        assignText(rows, QStringLiteral("GL_Name_VC"), QStringLiteral("account %1").arg(l.glId));
        assignText(rows, QStringLiteral("Description"), QStringLiteral("entry on %1").arg(l.glId));
        if (l.qty)
            assignText(rows, QStringLiteral("Qty_to_Bill"), QString::number(*l.qty));
        assignText(rows, QStringLiteral("Unit_Price"), l.price);
    }
    const QString result = entry.Send_Order(header, rows);
    *reason = entry.lastFailureReason();
    return result;
}

} // namespace orv::test
