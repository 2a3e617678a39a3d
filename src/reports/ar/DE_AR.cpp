#include "DE_AR.h"

#include "ArReportLayouts.h"

#include "data/Connection.h"

namespace orv::reports {

// Registers the commands of the receivables reports, each paired with the layout that prints it,
// on connection conAR. A command names its stored procedure and return-value parameter, then lists
// its inputs in call order. Each input has its type, its size and the window box it is read from.
// Most commands also carry SHAPE text: this groups the procedure's rows by the listed fields and
// computes sums per group. The shape's question marks are the return value and then the inputs,
// one each, so an input list and its CALL must keep the same length and order. The invoice command
// also names the journal command that stands in when an invoice number prints no invoice.
DE_AR::DE_AR() : ReportDataSource(QStringLiteral("DE_AR"), QStringLiteral("conAR"), kShapeReportConnection) {
    // The ageing is grouped twice: customers sharing the same five amounts,
    // then the sums of those groups (which no layout prints).
    addCommand(
        ReportCommand(
            GrandTotal1, QStringLiteral("select_AR_Ageing2"), QStringLiteral("RETURN_VALUE"), {},
            QStringLiteral(
                " SHAPE ( SHAPE {{? = CALL dbo.select_AR_Ageing2 }}  AS cmAgeing2 COMPUTE cmAgeing2 BY "
                "'<30dys','30dys-60dys','60dys-90dys','90dys-120dys','>120dys') AS cmAgeing2_Grouping "
                "COMPUTE SUM(cmAgeing2_Grouping.'<30dys') AS Less30DYS, "
                "SUM(cmAgeing2_Grouping.'30dys-60dys') AS More30DYS, "
                "SUM(cmAgeing2_Grouping.'60dys-90dys') AS More60DYS, "
                "SUM(cmAgeing2_Grouping.'90dys-120dys') AS More90DYS, "
                "SUM(cmAgeing2_Grouping.'>120dys') AS More120DYS, cmAgeing2_Grouping ")),
        &rptAgeing2);
    // The paid and unpaid lists take no inputs and carry no shape text.
    addCommand(ReportCommand(cmPaid, QStringLiteral("select_paid_ar"), QStringLiteral("@RETURN_VALUE"), {}),
               &rptPaid);
    addCommand(
        ReportCommand(cmUnpaid, QStringLiteral("select_unpaid_ar"), QStringLiteral("@RETURN_VALUE"), {}),
        &rptUnpaid);
    // One input, the customer number from txtCustomerid. Grouping by the customer's details,
    // terms, the five ageing amounts and currency makes one group per customer, with the
    // procedure's rows under it.
    addCommand(ReportCommand(
                   cmSOA_Grouping, QStringLiteral("select_stmt_of_acct2"), QStringLiteral("@RETURN_VALUE"),
                   {{QStringLiteral("@custid"), ParameterType::Integer, 0, QStringLiteral("txtCustomerid")}},
                   QStringLiteral(
                       " SHAPE {{? = CALL dbo.select_stmt_of_acct2( ?) }}  AS cmSOA COMPUTE cmSOA BY "
                       "'companyname','address','city','country','phone','fax','customerid','credit_term',"
                       "'<30dys','30dys-60dys','60dys-90dys','90dys-120dys','>120dys','cur_type'")),
               &rptSOA);
    // The invoice number and the date are taken in that order, matching the CALL's two question
    // marks. Each group also gets Amt, SumVAT and SumTotal, summed over its lines.
    addCommand(ReportCommand(
                   cmInvoice_Grouping, QStringLiteral("select_ar_invoice"), QStringLiteral("RETURN_VALUE"),
                   {{QStringLiteral("@invoice"), ParameterType::Integer, 0, QStringLiteral("txtInvoice")},
                    {QStringLiteral("@dates"), ParameterType::DateTime, 0, QStringLiteral("DTPicker1")}},
                   QStringLiteral(
                       " SHAPE {{? = CALL dbo.select_ar_invoice( ?, ?) }}  AS cmInvoice COMPUTE cmInvoice, "
                       "SUM(cmInvoice.'Amount') AS Amt, SUM(cmInvoice.'VAT') AS SumVAT, "
                       "SUM(cmInvoice.'Total') AS SumTotal BY 'CompanyName','Address','inv_no','credit_term',"
                       "'Date','Cur_Type'")),
               &rptInvoice, cmInvoice_Journal);
    // Has no layout of its own and takes the same two inputs, from the same boxes, as the invoice
    // command.
    addCommand(ReportCommand(
        cmInvoice_Journal, QStringLiteral("select_ar_invoice_journal"), QStringLiteral("RETURN_VALUE"),
        {{QStringLiteral("@invoice"), ParameterType::Integer, 0, QStringLiteral("txtInvoice")},
         {QStringLiteral("@dates"), ParameterType::DateTime, 0, QStringLiteral("DTPicker1")}}));
    // The delivery order number is text of at most 10 characters, read from txtDO. Total sums
    // qty_nu per group.
    addCommand(
        ReportCommand(
            cmDO_Grouping, QStringLiteral("select_ar_delivery_order"), QStringLiteral("@RETURN_VALUE"),
            {{QStringLiteral("@order"), ParameterType::VarChar, 10, QStringLiteral("txtDO")}},
            QStringLiteral(" SHAPE {{? = CALL dbo.select_ar_delivery_order( ?) }}  AS cmDO COMPUTE cmDO, "
                           "SUM(cmDO.'qty_nu') AS Total BY 'ShipName','ShipAddress','shipcountry','do_no',"
                           "'orderdate','cur_type'")),
        &rptDO);
    // One integer input from txtCN; Total sums amt per credit note group.
    addCommand(
        ReportCommand(
            cmCN_Grouping, QStringLiteral("select_ar_credit_note"), QStringLiteral("RETURN_VALUE"),
            {{QStringLiteral("@credit"), ParameterType::Integer, 0, QStringLiteral("txtCN")}},
            QStringLiteral(
                " SHAPE {{? = CALL dbo.select_ar_credit_note( ?) }}  AS cmCN COMPUTE cmCN, "
                "SUM(cmCN.'amt') AS Total BY 'companyname','address','postalcode','cur_type','cn_no'")),
        &rptCN);
}

} // namespace orv::reports
