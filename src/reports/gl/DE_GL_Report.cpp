/*
 * Registers the ledger commands on the shape connection. The trial balance and the listing are
 * data-shaping SHAPE commands whose parent rows carry computed sums; the other four are plain
 * procedure calls that take the year. Each command is paired with the layout that prints it.
 */
#include "DE_GL_Report.h"

#include "GlReportLayouts.h"

#include "data/Connection.h"

namespace orv::reports {

namespace {

const QString kReturnValue = QStringLiteral("RETURN_VALUE");

// The year parameter that most commands share: a small integer named without an @, filled from
// txtYear.
ReportParameter smallYear() {
    return {QStringLiteral("year"), ParameterType::SmallInt, 0, QStringLiteral("txtYear")};
}

} // namespace

// The ? marks in a SHAPE text are filled in order: first the return value, then the parameter list
// as given. The list order must therefore match the call's arguments, e.g. year, acctcode1,
// acctcode2 for the listing.
DE_GL_Report::DE_GL_Report()
    : ReportDataSource(QStringLiteral("DE_GL_Report"), QStringLiteral("conGL"), kShapeReportConnection) {
    // The trial balance: one group over every account, with the totals of the two columns.
    addCommand(
        ReportCommand(TB_Bal, QStringLiteral("select_chart_of_acct"), kReturnValue,
                      {{QStringLiteral("year"), ParameterType::Integer, 0, QStringLiteral("txtYear")}},
                      QStringLiteral(" SHAPE {{? = CALL dbo.select_chart_of_acct( ?) }}  AS cmGL COMPUTE "
                                     "SUM(cmGL.'Debit Bal') AS Debit, SUM(cmGL.'Credit Bal') AS "
                                     "Credit, cmGL ")),
        &rptCOA);
    // These four commands take the year as SmallInt through smallYear(), while the trial balance
    // above takes it as Integer.
    addCommand(ReportCommand(cmBS, QStringLiteral("select_balance_sheet_YTD"), kReturnValue, {smallYear()}),
               &rptBS);
    addCommand(ReportCommand(cmdBS_NoCode, QStringLiteral("select_BS_without_acctcode"), kReturnValue,
                             {smallYear()}),
               &rptBS_No_Acctcode);
    addCommand(ReportCommand(cmPL, QStringLiteral("select_profit_loss"), kReturnValue, {smallYear()}),
               &rptPL);
    addCommand(ReportCommand(cm12_YTD, QStringLiteral("select_12mth_PL_YTD"), kReturnValue, {smallYear()}),
               &rpt12_YTD);
    // The listing: one group per account. Account codes run past 32767, so the range travels
    // as 32-bit whole numbers, as wide as the codes themselves.
    addCommand(
        ReportCommand(
            cmGListing_Grouping, QStringLiteral("select_general_ledger_listing"), kReturnValue,
            {smallYear(),
             {QStringLiteral("acctcode1"), ParameterType::Integer, 0, QStringLiteral("txtAcctCode")},
             {QStringLiteral("acctcode2"), ParameterType::Integer, 0, QStringLiteral("txtAcctCode2")}},
            QStringLiteral(" SHAPE {{? = CALL dbo.select_general_ledger_listing( ?, ?, ?) }}  AS cmGListing "
                           "COMPUTE cmGListing, SUM(cmGListing.'Period Dr') AS SumDr, "
                           "SUM(cmGListing.'Period Cr') AS SumCr BY 'GL_ID'")),
        &rptGLListing);
}

} // namespace orv::reports
