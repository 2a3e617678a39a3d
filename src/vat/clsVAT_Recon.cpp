/*
 * Describes how a VAT reconciliation is stored and reads the VAT records to choose from. Each
 * chosen line becomes one VAT_Return row. The row carries the listed record's values, the
 * Document_T row's saved DocID as postingid, the header Date as vat_date and the status from
 * statusTaken. The two overloads of Get_Customer_Order call the same procedure, for the whole list
 * or for one page.
 */
#include "clsVAT_Recon.h"

namespace orv {

namespace {

// A record listed unmatched (0) is matched; one listed matched, or with
// any other status, is unmatched again.
Variant statusTaken(const DocumentValues& v) {
    const Variant listed = v.line(QStringLiteral("vat_status"));
    // Only a non-blank 0 counts as unmatched: a listed 0 writes 1, while a listed 1, 2 or blank
    // writes 0.
    const bool unmatched = !listed.isBlank() && listed.toInt64() == 0;
    return Variant(std::int32_t{unmatched ? 1 : 0});
}

} // namespace

clsVAT_Recon::clsVAT_Recon() {
    Class_Initialize();
    declareIdBranches({employeesBranch()});
    // Document_T gets only EmployeeID; the header Date goes to each line's vat_date instead.
    declareDocument(
        {{{QStringLiteral("EmployeeID"), DataType::BigInt}, {QStringLiteral("Date"), DataType::Date}},
         {{QStringLiteral("customerid"), DataType::Integer},
          {QStringLiteral("vat_ref"), DataType::Text, 20},
          {QStringLiteral("vat_code"), DataType::Integer},
          {QStringLiteral("vat_rate"), DataType::Currency},
          {QStringLiteral("vat_status"), DataType::Integer},
          {QStringLiteral("vat_type"), DataType::Text, 1},
          {QStringLiteral("descrip_vc"), DataType::Text, 50},
          {QStringLiteral("unit_price"), DataType::Currency},
          {QStringLiteral("Cur_Type"), DataType::Text, 10}}},
        {QStringLiteral("Document_T"),
         {fromHeader(QStringLiteral("EmployeeID"), QStringLiteral("EmployeeID"))},
         QStringLiteral("VAT_Return"),
         {fromSaved(QStringLiteral("postingid"), QStringLiteral("DocID")),
          fromLine(QStringLiteral("customerid"), QStringLiteral("customerid")),
          fromLine(QStringLiteral("vat_ref"), QStringLiteral("vat_ref")),
          fromLine(QStringLiteral("vat_code"), QStringLiteral("vat_code")),
          fromLine(QStringLiteral("vat_rate"), QStringLiteral("vat_rate")),
          computed(QStringLiteral("vat_status"), statusTaken),
          fromLine(QStringLiteral("vat_type"), QStringLiteral("vat_type")),
          fromHeader(QStringLiteral("vat_date"), QStringLiteral("Date")),
          fromLine(QStringLiteral("Descrip_VC"), QStringLiteral("descrip_vc")),
          fixed(QStringLiteral("qty_to_bill"), Variant(std::int32_t{1})),
          fromLine(QStringLiteral("unit_price"), QStringLiteral("unit_price"))},
         QStringLiteral("DocID")});
}

Recordset clsVAT_Recon::Get_Customer_Order(const QString& status) {
    return read(QStringLiteral("EXEC select_vat_control ?"), {Variant(status)});
}

Recordset clsVAT_Recon::Get_Customer_Order(const QString& status, const QDate& afterDate, qint64 afterId,
                                           int records) {
    // An invalid date, such as a default QDate, is sent as null. afterId and records are cast to
    // the 64-bit and 32-bit types before binding.
    return read(QStringLiteral("EXEC select_vat_control ?, ?, ?, ?"),
                {Variant(status), afterDate.isValid() ? Variant(afterDate) : Variant::null(),
                 Variant(static_cast<std::int64_t>(afterId)), Variant(std::int32_t{records})});
}

} // namespace orv
