/*
 * Turns a party document's party tables into its Get_ID branches, and reads a party's row, a
 * bank's address and the day an invoice was translated, each by the values the window shows.
 */
#include "PartyDataClass.h"

namespace orv {

PartyTable PartyTable::customers() {
    return {QStringLiteral("Customers"), QStringLiteral("CompanyName"), QStringLiteral("CustomerID")};
}

PartyTable PartyTable::suppliers(const QString& spelling) {
    return {spelling, QStringLiteral("CompanyName"), QStringLiteral("CustomerID")};
}

PartyTable PartyTable::banks() {
    return {QStringLiteral("Bank_T"), QStringLiteral("Bank_name"), QStringLiteral("Bank_Code_VC")};
}

PartyDataClass::PartyDataClass(std::vector<PartyTable> parties, std::vector<IdBranch> more)
    : m_parties(std::move(parties)) {
    Class_Initialize();
    // The branches go in this order: one per party table as given, then the employees, then the
    // class's own additions.
    std::vector<IdBranch> branches;
    for (const PartyTable& party : m_parties)
        branches.push_back(
            {party.table, QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(party.table, party.nameColumn),
             party.keyColumn});
    branches.push_back(employeesBranch());
    branches.insert(branches.end(), more.begin(), more.end());
    declareIdBranches(std::move(branches));
}

Recordset PartyDataClass::Get_Customer_Details(const QString& name) {
    // The first party table is the customers or the suppliers, so m_parties must hold at least one
    // table.
    const PartyTable& party = m_parties.front();
    return read(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(party.table, party.nameColumn),
                {Variant(name)});
}

QDate PartyDataClass::Get_Translation_Day(std::int64_t partyId, std::int64_t invNo, const QDate& date) {
    // Any first table other than Customers reads the payables translations table, whatever
    // spelling the suppliers' table has.
    const bool customers = m_parties.front().table == PartyTable::customers().table;
    return readDate(
        QStringLiteral("SELECT Trans_Date FROM %1 WHERE creditorid = ? AND inv_no = ? "
                       "AND (Reversed_By IS NULL OR Trans_Date >= ?) ORDER BY Trans_Date DESC LIMIT 1")
            .arg(customers ? QLatin1String("Forex_Unrealised_AR_T") : QLatin1String("Forex_Unrealised_T")),
        {Variant(partyId), Variant(invNo), Variant(date)});
}

Recordset PartyDataClass::Get_Bank_Details(const QString& name) {
    return read(QStringLiteral("SELECT Bank_Add_VC FROM Bank_T WHERE Bank_name = ?"), {Variant(name)});
}

} // namespace orv
