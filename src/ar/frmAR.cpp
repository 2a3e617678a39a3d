/*
 * Builds the AR Reports window from rows of DE_AR commands. It has four number-driven forms
 * (invoice, delivery order, credit note and statement), each needing its box filled, and three
 * list reports that run on the data as they stand. byNumber turns a box into the required input of
 * a launch, row lays a label, a box and a button side by side, and listButton makes a one-button
 * row with no inputs.
 */
#include "frmAR.h"

#include "reports/ar/ArReportLayouts.h"
#include "reports/ar/DE_AR.h"

namespace orv {

using reports::DE_AR;
using Item = ReportItem;

namespace {

// A document or statement button: the box must not be empty and passes its
// text, converted to the command's input.
ReportLaunch byNumber(const QString& command, const reports::ReportLayout& (*layout)(), const QString& box,
                      const QString& message, const QString& boxName,
                      std::vector<ReportLaunch::BoxInput> more = {}, const QString& emptyCommand = {},
                      const QString& emptyMessage = {}) {
    // The number box always comes first among the inputs, followed by any extras in the order
    // given. For the invoice that gives txtInvoice, then DTPicker1.
    std::vector<ReportLaunch::BoxInput> inputs{{box, boxName}};
    inputs.insert(inputs.end(), more.begin(), more.end());
    // The box is also the one required field, paired with the message shown when it is empty. The
    // layout is passed as a function pointer rather than as a layout.
    return ReportLaunch{command, layout, {{box, message}}, std::move(inputs), {}, emptyCommand, emptyMessage};
}

ReportRow row(PinnedText label, const char* box, PinnedText button, ReportLaunch launch) {
    return {
        {Item::label(label), Item::box(QString::fromLatin1(box)), Item::button(button, std::move(launch))}};
}

// A list launch names no required boxes and no inputs, so its button runs the command at once.
ReportRow listButton(PinnedText button, const QString& command, const reports::ReportLayout& (*layout)()) {
    return {{Item::button(button, ReportLaunch{command, layout, {}, {}})}};
}

} // namespace

frmAR::frmAR(QWidget* parent)
    : ReportWindow(QStringLiteral("frmAR"), qtext(kText["frmAR"]), sourceOf<DE_AR>(), parent) {
    // Only the invoice launch carries an empty-case fallback: cmInvoice_Journal as the command and
    // the NotAnInvoice text as the message. It also passes the picker's value as a second input.
    const ReportLaunch invoice =
        byNumber(DE_AR::cmInvoice_Grouping, &reports::rptInvoice, QStringLiteral("txtInvoice"),
                 qtext(kText["SpecifyInvoice"]), qtext(kText["InvoiceBoxName"]),
                 {{QStringLiteral("DTPicker1"), {}}}, DE_AR::cmInvoice_Journal, qtext(kText["NotAnInvoice"]));
    const ReportLaunch order = byNumber(DE_AR::cmDO_Grouping, &reports::rptDO, QStringLiteral("txtDO"),
                                        qtext(kText["SpecifyDO"]), qtext(kText["DOBoxName"]));
    const ReportLaunch credit = byNumber(DE_AR::cmCN_Grouping, &reports::rptCN, QStringLiteral("txtCN"),
                                         qtext(kText["SpecifyCN"]), qtext(kText["CNBoxName"]));
    const ReportLaunch statement =
        byNumber(DE_AR::cmSOA_Grouping, &reports::rptSOA, QStringLiteral("txtCustomerid"),
                 qtext(kText["SpecifyCustomer"]), qtext(kText["CustomerBoxName"]));
    // Frame2's two empty rows push its three list buttons down to its third, fourth and fifth
    // rows.
    build({{QStringLiteral("Frame1"),
            qtext(kText["Frame1"]),
            {row(kText.entry("Label1"), "txtInvoice", kText.entry("Command4"), invoice),
             {{Item::label(kText.entry("Label5")),
               Item::picker(QStringLiteral("DTPicker1"), StartDate::on(QDate(2010, 11, 22)))}},
             row(kText.entry("Label2"), "txtDO", kText.entry("Command5"), order),
             row(kText.entry("Label3"), "txtCN", kText.entry("Command6"), credit),
             row(kText.entry("Label4"), "txtCustomerid", kText.entry("Command7"), statement)}},
           {QStringLiteral("Frame2"),
            qtext(kText["Frame2"]),
            {{},
             {},
             listButton(kText.entry("Command1"), DE_AR::GrandTotal1, &reports::rptAgeing2),
             listButton(kText.entry("Command2"), DE_AR::cmPaid, &reports::rptPaid),
             listButton(kText.entry("Command3"), DE_AR::cmUnpaid, &reports::rptUnpaid)},
            true}});
}

} // namespace orv
