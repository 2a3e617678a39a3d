#pragma once

#include "PartyDataClass.h"

#include <vector>

namespace orv {

// What the sales and purchase journal entries' data classes share: an entry
// is one Document_T row naming the party, the clerk's number and the date,
// whose DocID numbers it, and one row per line in the kind's line table (an
// account of the chart, a description, a quantity and a signed unit price,
// with the document's values copied onto it). The database books each line
// against the party's open item of that number.
class PartyJournalDataClass : public PartyDataClass {
public:
    // Writes the entry (newHeader, newLines): its number, or the kind's
    // failure text with nothing kept.
    QString Send_Order(const Recordset& header, const Recordset& lines) {
        return writeDocument(m_failureText, header, lines);
    }

protected:
    // The party table, the kind's line table, the columns its lines write
    // after the common ones, and the kind's failure text.
    PartyJournalDataClass(PartyTable party, const QString& lineTable, std::vector<DocColumn> ownColumns,
                          QString failureText);

private:
    QString m_failureText;
};

} // namespace orv
