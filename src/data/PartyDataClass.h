#pragma once

#include "DataClass.h"

#include <QDate>
#include <cstdint>

#include <vector>

namespace orv {

// A table of the parties documents name, as the data classes find them: the
// table as the window names it to Get_ID (compared exactly), the column of
// the name the window shows and the column of the key.
struct PartyTable {
    QString table;
    QString nameColumn;
    QString keyColumn;

    // The customers and the suppliers by CompanyName, their key CustomerID;
    // a class may know the suppliers under another spelling of their table.
    static PartyTable customers();
    static PartyTable suppliers(const QString& spelling = QStringLiteral("Creditors"));
    // The banks by Bank_name, their key Bank_Code_VC.
    static PartyTable banks();
};

// The data class of a document that names parties: a customer or a supplier,
// a bank, or both. Get_ID knows their tables, then the employees and the
// tables the class adds; the reads find a party by the name the window shows.
class PartyDataClass : public DataClass {
public:
    // The customer or supplier of one name, every column of its row.
    Recordset Get_Customer_Details(const QString& name);
    // The address (Bank_Add_VC) of the bank of one name.
    Recordset Get_Bank_Details(const QString& name);
    // The day of the translation of the customer's or supplier's invoice that
    // holds a document dated `date` off it: one not yet reversed, whatever
    // its day, or one of that day or later. No date when none does.
    QDate Get_Translation_Day(std::int64_t partyId, std::int64_t invNo, const QDate& date);

protected:
    // The party tables, the customers' or suppliers' first where the document
    // names one.
    explicit PartyDataClass(std::vector<PartyTable> parties, std::vector<IdBranch> more = {});

private:
    std::vector<PartyTable> m_parties;
};

} // namespace orv
