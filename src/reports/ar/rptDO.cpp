// The delivery order: the ship-to and the order in two frames, the goods
// and their quantities, the total quantity, and the signature on every page.
#include "ArReportLayouts.h"
#include "DE_AR.h"

namespace orv::reports {

namespace {

// Same build order as the credit note, but narrower at 8055, with three columns and a quantity
// total instead of amounts.
ReportLayout build() {
    using C = ReportControl;
    using ar::key;
    using ar::label;
    using ar::line;
    ReportLayout rpt(QStringLiteral("rptDO"), QStringLiteral("Delivery Order Form"));
    rpt.setDataMember(DE_AR::cmDO_Grouping);
    rpt.setWidth(8055);
    // Both frames start at 144 and their labels sit at 288, which leaves a margin inside each
    // frame.
    rpt.section(SectionKind::PageHeader, 930)
        .add(C::shape(144, 144, 2880, 576))
        .add(C::shape(5328, 144, 2592, 555))
        .add(label("O.R.V CORPORATION", 288, 288, 2592).boldSize(12))
        .add(label("DELIVERY ORDER", 5472, 288, 2295).boldSize(12));
    // The rules run from 0 for 7920, just inside the width of 8055. The headings sit on the first
    // rule at 1584, and the second rule at 1872 closes that row.
    rpt.section(SectionKind::GroupHeader, 1995)
        .add(C::shape(144, 0, 3168, 1152))
        .add(C::shape(4896, 0, 3030, 1155))
        .add(label("Customer :", 288, 144, 1305).size(12))
        .add(key("ShipName", 1728, 144, 1440).size(12))
        .add(label("DO No :", 5040, 144, 1290).size(12))
        .add(key("do_no", 6480, 144, 1152).size(12))
        .add(label("ShipAdd :", 288, 432, 1290).size(12))
        .add(key("ShipAddress", 1728, 432, 1440).size(12))
        .add(label("Order Date :", 5040, 432, 1290).size(12))
        .add(key("orderdate", 6480, 432, 1152).size(12))
        .add(label("Country :", 288, 720, 1290).size(12))
        .add(key("shipcountry", 1728, 720, 1440).size(12))
        .add(label("Cur Type:", 5040, 720, 1305).size(12))
        .add(key("cur_type", 6480, 720, 1152).size(12))
        .add(C::line(0, 1584, 7920))
        .add(label("Item Code", 288, 1584, 1305).boldSize(12))
        .add(label("Pdt Name", 2592, 1584, 1305).boldSize(12))
        .add(label("Qty", 5760, 1584, 1290).boldSize(12))
        .add(C::line(0, 1872, 7920));
    // The field lefts match their headings exactly (288, 2592, 5760), so the columns line up.
    rpt.section(SectionKind::Detail, 465)
        .add(line("pdt_id_vc", 288, 1440))
        .add(line("pdt_name_vc", 2592, 1440))
        .add(line("qty_nu", 5760, 1296));
    // The total quantity takes no money picture. It reads the group's Total field through group()
    // rather than adding up the lines here.
    rpt.section(SectionKind::GroupFooter, 810)
        .add(C::line(0, 288, 7920))
        .add(label("Total Qty :", 4320, 288, 1290).boldSize(12))
        .add(C::textBox(QStringLiteral("Total"), 5760, 288, 1296).group().size(11.25))
        .add(C::line(0, 576, 7920));
    rpt.section(SectionKind::PageFooter, 1485)
        .add(label("For O.R.V CORPORATION", 4608, 144, 3300).boldSize(12))
        .add(C::line(4608, 1152, 3168));
    return rpt;
}

} // namespace

const ReportLayout& rptDO() {
    // Built once on the first call and shared for the run.
    static const ReportLayout layout = build();
    return layout;
}

} // namespace orv::reports
