// The payables ageing: a heading block per group of suppliers owed the same
// five amounts, a line per supplier, and the group's own amounts (not sums)
// between two rules under it.
#include "APReport.h"

namespace orv::reports {

namespace {

ReportLayout build() {
    using C = ReportControl;
    ReportLayout rpt(QStringLiteral("rptAP_Ageing"), QStringLiteral("AP Ageing Report"));
    rpt.setDataMember(APReport::cmAP_Ageing_Grouping);
    rpt.setWidth(10680);
    rpt.section(SectionKind::PageHeader, 435)
        .add(C::shape(3312, 144, 3168, 288))
        .add(C::label(QStringLiteral("AP AGEING REPORT"), 3312, 144, 3165)
                 .centred()
                 .boldSize(12)
                 .withHeight(285));
    // The headings, the detail boxes and the footer boxes stand in the same five columns.
    struct Column {
        const char* heading;
        int headLeft, headWidth;
        const char* field;
        int lineWidth, footWidth;
    };
    const Column columns[] = {{"credtor Code", 144, 1584, "customerid", 1440, 0},
                              {"Company", 1872, 1305, "companyname", 1440, 0},
                              {"< 30 DYS", 3456, 1152, "<30dys", 1152, 1152},
                              {"30-60 DYS", 4752, 1296, "30dys-60dys", 1152, 1152},
                              {"60-90 DYS", 6336, 1296, "60dys-90dys", 1005, 1008},
                              {"90-120 DYS", 7776, 1440, "90dys-120dys", 1296, 1296},
                              {">120 DYS", 9360, 1152, ">120dys", 855, 870}};
    ReportSection& head = rpt.section(SectionKind::GroupHeader, 975);
    ReportSection& detail = rpt.section(SectionKind::Detail, 300);
    ReportSection& foot = rpt.section(SectionKind::GroupFooter, 528);
    head.add(C::line(0, 576, 10512));
    foot.add(C::line(0, 0, 10512));
    for (const Column& c : columns) {
        const QString field = QString::fromLatin1(c.field);
        head.add(C::label(QString::fromLatin1(c.heading), c.headLeft, 576, c.headWidth)
                     .boldSize(12)
                     .withHeight(240));
        C box = C::textBox(field, c.headLeft, 0, c.lineWidth).lineLevel().size(11.25).withHeight(240);
        if (c.footWidth == 0) {
            detail.add(box);
            continue;
        }
        detail.add(box.money());
        foot.add(C::textBox(field, c.headLeft, 0, c.footWidth).group().money().size(11.25).withHeight(240));
    }
    head.add(C::line(0, 864, 10512));
    foot.add(C::line(0, 288, 10512));
    return rpt;
}

} // namespace

const ReportLayout& rptAP_Ageing() {
    static const ReportLayout layout = build();
    return layout;
}

} // namespace orv::reports
