/*
 * Builds the GL report window from a declarative layout. The FINANCIAL REPORTS frame has five
 * rows, each a caption label and a button that runs one DE_GL_Report command. The TRANSACTION
 * LISTING frame has its button and a row with the starting and ending account-code boxes. A bottom
 * row holds REFRESH and the reporting-year box. The ReportWindow base receives the window title
 * and the report source.
 */
#include "frmGL.h"

#include "reports/gl/DE_GL_Report.h"

#include <QLineEdit>

namespace orv {

using reports::DE_GL_Report;
using Item = ReportItem;

frmGL::frmGL(QWidget* parent) : ReportWindow(kText.entry("frmGL"), sourceOf<DE_GL_Report>(), parent) {
    constexpr auto& T = kText;
    // A report over the reporting year alone; the balance sheet without codes
    // focuses an empty year box but leaves its colour.
    const auto yearReport = [](PinnedText label, PinnedText button, const QString& command,
                               bool tint = true) {
        // One row per report: the caption label, then the button bound to the command, with tint
        // passed to the button item.
        return ReportRow{{Item::label(label), Item::report(button, command, tint)}};
    };
    build({ReportFrame::of(
               T.entry("Frame2"),
               {yearReport(T.entry("Label4"), T.entry("Command1"), DE_GL_Report::TB_Bal),
                yearReport(T.entry("Label5"), T.entry("Command2"), DE_GL_Report::cmBS),
                yearReport(T.entry("Label14"), T.entry("Command9"), DE_GL_Report::cmdBS_NoCode, false),
                yearReport(T.entry("Label6"), T.entry("Command3"), DE_GL_Report::cmPL),
                yearReport(T.entry("Label7"), T.entry("Command4"), DE_GL_Report::cm12_YTD)}),
           ReportFrame::of(T.entry("Frame1"),
                           {{{Item::label(T.entry("Label9")),
                              Item::report(T.entry("Command6"), DE_GL_Report::cmGListing_Grouping)}},
                            {{Item::label(T.entry("Label10")),
                              Item::box("txtAcctCode", {}, {T["StartCodeBoxName"], T["SpecifyStartCode"]}),
                              Item::label(T.entry("Label11")),
                              Item::box("txtAcctCode2", {}, {T["EndCodeBoxName"], T["SpecifyEndCode"]})},
                             true}}),
           {{},
            {},
            {{{Item::button(T.entry("Command8"), [this] { Command8_Click(); }), Item::stretch(),
               Item::label(T.entry("Label13")),
               Item::box(T.entry("txtYear"), {T["YearBoxName"], T["SpecifyYear"]})}}}}});
}

// REFRESH empties the three boxes; their colours stay and nothing runs.
void frmGL::Command8_Click() {
    // The boxes are looked up by object name, which the two code boxes get from their Item::box
    // calls and the year box from its text-table entry.
    for (const char* name : {"txtYear", "txtAcctCode", "txtAcctCode2"})
        box(QString::fromLatin1(name))->clear();
}

} // namespace orv
