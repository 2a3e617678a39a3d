/*
 * Places each cash-flow column twice, its heading in the page header and its field in the detail,
 * so both cash-flow reports build their columns with one loop.
 */
#include "CashReportLayouts.h"

namespace orv::reports {

void addCashColumns(ReportLayout& rpt, int headingTop, std::initializer_list<CashColumn> columns) {
    constexpr int kHeight = 240;
    ReportSection& heads = rpt.section(SectionKind::PageHeader);
    ReportSection& detail = rpt.section(SectionKind::Detail);
    for (const CashColumn& c : columns) {
        heads.add(
            ReportControl::label(QString::fromLatin1(c.heading), c.headingLeft, headingTop, c.headingWidth)
                .withHeight(kHeight));
        ReportControl box = ReportControl::textBox(QString::fromLatin1(c.field), c.fieldLeft, 0, c.fieldWidth)
                                .withHeight(kHeight);
        // Columns passed with amount false, such as codes and names, stay plain text.
        detail.add(c.amount ? box.money() : box);
    }
}

} // namespace orv::reports
