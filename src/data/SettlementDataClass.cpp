/*
 * Builds, from one Settlement description, the records and the layout of a settlement document,
 * and reads the open items the clerk settles. The constructor builds recordsOf and layoutOf from
 * the same kind, so the bank and GL_ID variants of the records match those of the layout. The
 * reads list the party's open items through the kind's procedure and find an item's invoice day in
 * Ledger_T.
 */
#include "SettlementDataClass.h"

namespace orv {

namespace {

DocumentRecords recordsOf(const Settlement& kind) {
    // Here the party key is held as text of at most 8 characters. A cash document adds the bank's
    // code and the cheque number.
    std::vector<FieldInfo> header{{QStringLiteral("CustomerID"), DataType::Text, 8},
                                  {QStringLiteral("EmployeeID"), DataType::BigInt},
                                  {QStringLiteral("Date"), DataType::Date},
                                  {QStringLiteral("Cur_Type"), DataType::Text, 10},
                                  {QStringLiteral("Pymnt_Rate"), DataType::Currency}};
    if (kind.bank) {
        header.push_back({QStringLiteral("Bank_Code_VC"), DataType::Integer});
        header.push_back({QStringLiteral("Chq_No_VC"), DataType::Text, 10});
    }
    std::vector<FieldInfo> line{
        {kind.invoiceField, DataType::Integer},          {QStringLiteral("Description"), DataType::Text, 20},
        {QStringLiteral("Payable"), DataType::Currency}, {kind.settledField, DataType::Currency},
        {kind.allocateField, DataType::Currency},        {QStringLiteral("Balance"), DataType::Currency}};
    // Only adjustment lines carry GL_ID, because a cash document's amounts go to the bank named in
    // its header.
    if (!kind.bank)
        line.push_back({QStringLiteral("GL_ID"), DataType::Integer});
    line.push_back({QStringLiteral("Cur_Rate"), DataType::Currency});
    return {std::move(header), std::move(line)};
}

DocumentLayout layoutOf(const Settlement& kind) {
    std::vector<DocColumn> header{fromHeader(QStringLiteral("customerid"), QStringLiteral("CustomerID")),
                                  fromHeader(QStringLiteral("EmployeeID"), QStringLiteral("EmployeeID"))};
    if (kind.datedHeader)
        header.push_back(fromHeader(QStringLiteral("date_dt"), QStringLiteral("Date")));
    // unit_price is the line's allocated amount times -1 at quantity 1, so an allocation of 250.00
    // is written as unit_price -250.00.
    std::vector<DocColumn> line{fromSaved(QStringLiteral("customerid"), QStringLiteral("customerid")),
                                fromLine(QStringLiteral("Descrip_VC"), QStringLiteral("Description")),
                                fixed(QStringLiteral("qty_to_bill"), Variant(std::int32_t{1})),
                                scaledLine(QStringLiteral("unit_price"), kind.allocateField, -1),
                                fromSaved(QStringLiteral("do_no"), QStringLiteral("DocID")),
                                fromLine(QStringLiteral("inv_no"), kind.invoiceField),
                                fixed(QStringLiteral("doc_type"), Variant(kind.docType))};
    std::vector<DocRow> rows;
    if (kind.bank) {
        // A cash document writes one Cash_T row keyed by the saved DocID. Its lines then copy
        // Bank_Code_VC back from that saved Cash_T row.
        rows.push_back({QStringLiteral("Cash_T"),
                        {fromSaved(QStringLiteral("Doc_No"), QStringLiteral("DocID")),
                         fromHeader(QStringLiteral("Bank_Code_VC"), QStringLiteral("Bank_Code_VC")),
                         fromHeader(QStringLiteral("Chq_No_VC"), QStringLiteral("Chq_No_VC"))}});
        line.push_back(fromSaved(QStringLiteral("Bank_Code_VC"), QStringLiteral("Cash_T"),
                                 QStringLiteral("Bank_Code_VC")));
    }
    // The lines take the date from the header record even when datedHeader keeps it off the
    // Document_T row.
    line.push_back(fromHeader(QStringLiteral("date_dt"), QStringLiteral("Date")));
    line.push_back(fromHeader(QStringLiteral("Cur_Type"), QStringLiteral("Cur_Type")));
    line.push_back(fromHeader(QStringLiteral("Pymnt_Rate"), QStringLiteral("Pymnt_Rate")));
    if (!kind.bank)
        line.push_back(fromLine(QStringLiteral("GL_ID"), QStringLiteral("GL_ID")));
    line.push_back(fromLine(QStringLiteral("cur_rate"), QStringLiteral("Cur_Rate")));
    if (kind.placeholderVat)
        line.push_back(fixed(QStringLiteral("vat_rate"), Variant(0.99)));
    return {QStringLiteral("Document_T"), std::move(header), kind.lineTable, std::move(line),
            QStringLiteral("DocID"),      std::move(rows)};
}

} // namespace

SettlementDataClass::SettlementDataClass(const Settlement& kind, QString failureText)
    : PartyDataClass(kind.bank ? std::vector<PartyTable>{kind.party, PartyTable::banks()}
                               : std::vector<PartyTable>{kind.party}),
      m_openItems(kind.openItems),
      m_partyKind(kind.party.table == PartyTable::customers().table ? QStringLiteral("C")
                                                                    : QStringLiteral("S")),
      m_failureText(std::move(failureText)) {
    declareDocument(recordsOf(kind), layoutOf(kind));
}

Recordset SettlementDataClass::Get_Customer_Order(const QString& name) {
    return read(QStringLiteral("EXEC %1 ?").arg(m_openItems), {Variant(name)});
}

Recordset SettlementDataClass::Get_Customer_Order(const QString& name, const QString& after, int items) {
    return read(QStringLiteral("EXEC %1 ?, ?, ?").arg(m_openItems),
                {Variant(name), after.isEmpty() ? Variant::null() : Variant(after), Variant(items)});
}

QDate SettlementDataClass::Get_Invoice_Date(std::int64_t partyId, std::int64_t invNo) {
    Recordset found = read(
        QStringLiteral("SELECT date_dt FROM Ledger_T WHERE Party_Kind = ? AND Party_ID = ? AND Inv_No = ? "
                       "AND Leg IN ('ITEM', 'SETTLE') AND Leg = 'ITEM' ORDER BY date_dt LIMIT 1"),
        {Variant(m_partyKind), Variant(partyId), Variant(invNo)});
    // The earliest ITEM entry of the party's invoice gives the date. No row, or a null date,
    // yields an invalid QDate.
    if (found.recordCount() == 0)
        return QDate();
    found.moveFirst();
    return found.value(0).isNull() ? QDate() : found.value(0).toDate();
}

} // namespace orv
