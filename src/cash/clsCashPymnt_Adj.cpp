/*
 * Declares the bank adjustment's record shapes and how its rows are stored, so that newHeader,
 * newLines and Send_Order all follow one layout.
 */
#include "clsCashPymnt_Adj.h"

namespace orv {

// The only party table is the banks.
clsCashPymnt_Adj::clsCashPymnt_Adj() : PartyDataClass({PartyTable::banks()}) {
    // First the header fields (employee, date, bank code, a cheque of at most 10 characters) and
    // the line fields, then the tables: Document_T takes the employee and date, Cash_Adj_T one row
    // per line keyed by DocID, and Cash_T the bank row. GL_Name_VC and Acct_Type are line fields
    // that no table receives.
    declareDocument(
        {{{QStringLiteral("EmployeeID"), DataType::BigInt},
          {QStringLiteral("Date"), DataType::Date},
          {QStringLiteral("Bank_Code_VC"), DataType::Integer},
          {QStringLiteral("Chq_No_VC"), DataType::Text, 10}},
         {{QStringLiteral("GL_ID"), DataType::Integer},
          {QStringLiteral("GL_Name_VC"), DataType::Text, 20},
          {QStringLiteral("Acct_Type"), DataType::Text, 10},
          {QStringLiteral("Descrip_VC"), DataType::Text, 50},
          {QStringLiteral("Amount_NU"), DataType::Currency}}},
        {QStringLiteral("Document_T"),
         {fromHeader(QStringLiteral("EmployeeID"), QStringLiteral("EmployeeID")),
          fromHeader(QStringLiteral("date_dt"), QStringLiteral("Date"))},
         QStringLiteral("Cash_Adj_T"),
         {fromSaved(QStringLiteral("Doc_No_VC"), QStringLiteral("DocID")),
          fromLine(QStringLiteral("GL_ID"), QStringLiteral("GL_ID")),
          fromLine(QStringLiteral("Amount_NU"), QStringLiteral("Amount_NU")),
          fromLine(QStringLiteral("Descrip_VC"), QStringLiteral("Descrip_VC")),
          fromSaved(QStringLiteral("date_dt"), QStringLiteral("date_dt")),
          fromSaved(QStringLiteral("Chq_No_VC"), QStringLiteral("Cash_T"), QStringLiteral("Chq_No_VC")),
          fromSaved(QStringLiteral("Bank_Code_VC"), QStringLiteral("Cash_T"),
                    QStringLiteral("Bank_Code_VC"))},
         QStringLiteral("DocID"),
         {{QStringLiteral("Cash_T"),
           {fromHeader(QStringLiteral("Bank_Code_VC"), QStringLiteral("Bank_Code_VC")),
            fromHeader(QStringLiteral("Chq_No_VC"), QStringLiteral("Chq_No_VC")),
            fixed(QStringLiteral("Cash_Category_VC"), Variant(QStringLiteral("CH"))),
            fromSaved(QStringLiteral("Doc_No"), QStringLiteral("DocID"))}}}});
}

} // namespace orv
