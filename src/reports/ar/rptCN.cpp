// The credit note: the customer and the note in two frames, the lines with
// the invoice each credits, the total with VAT, and the signature on every
// page.
#include "ArReportLayouts.h"
#include "DE_AR.h"

namespace orv::reports {

namespace {

// Builds the sections top to bottom; the group header, detail and group footer repeat for each
// group of the data member's rows, while the page sections come back on every page.
ReportLayout build() {
    using C = ReportControl;
    using ar::key;
    using ar::label;
    using ar::line;
    ReportLayout rpt(QStringLiteral("rptCN"), QStringLiteral("Credit Note Form"));
    // Fields placed with key appear only in the group header and footer, and fields placed with
    // line only in the detail.
    rpt.setDataMember(DE_AR::cmCN_Grouping);
    // At 8790 the width holds the rules, which start at 144 and run 8496 to end at 8640.
    rpt.setWidth(8790);
    rpt.section(SectionKind::PageHeader, 705)
        .add(C::shape(144, 0, 2880, 576))
        .add(C::shape(6624, 0, 2025, 570))
        .add(label("O.R.V CORPORATION", 288, 144, 2592).boldSize(12))
        .add(label("CREDIT NOTE", 6768, 144, 1725).boldSize(12));
    rpt.section(SectionKind::GroupHeader, 1875)
        .add(C::shape(144, 0, 3168, 1152))
        .add(C::shape(6048, 0, 2595, 1155))
        .add(label("Customer :", 288, 144, 1305).size(12))
        .add(key("companyname", 1728, 144, 1440).size(12))
        .add(label("CN No :", 6336, 144, 870).size(12))
        .add(key("cn_no", 7488, 144, 1140).size(12))
        .add(label("Address :", 288, 432, 1290).size(12))
        .add(key("address", 1728, 432, 1440).size(12))
        .add(label("Cur Type:", 6192, 576, 1152).size(12))
        .add(key("cur_type", 7488, 576, 1155).size(12))
        .add(label("Postal :", 288, 720, 1290).size(12))
        .add(key("postalcode", 1728, 720, 1440).size(12))
        .add(C::line(144, 1440, 8496))
        .add(label("Item Code", 144, 1440, 1008).boldSize(12))
        .add(label("Pdt Name", 1440, 1440, 1152).boldSize(12))
        .add(label("INV No", 3024, 1440, 864).boldSize(12))
        .add(label("Description", 4176, 1440, 1440).boldSize(12))
        .add(label("Qty", 5760, 1440, 720).boldSize(12))
        .add(label("U. Price", 6624, 1440, 1005).boldSize(12))
        .add(label("Amt", 7920, 1440, 570).boldSize(12))
        .add(C::line(144, 1728, 8496));
    // Each field starts at or near its heading's left, e.g. qty_cn at 5760 for 720 under the Qty
    // label at 5760, so moving a heading means moving its field too. The picture 0 prints the
    // quantity as a whole number.
    rpt.section(SectionKind::Detail, 384)
        .add(line("pdt_id_vc", 144, 864))
        .add(line("pdt_name_vc", 1440, 1155))
        .add(line("inv_no", 3168, 720).size(12))
        .add(line("descrip_vc", 4176, 1584))
        .add(line("qty_cn", 5760, 720).withFormat(QStringLiteral("0")))
        .add(line("unit_price", 6768, 870).money())
        .add(line("amt", 7920, 720).money());
    // The Total box is marked group(), so it reads the group's own Total field once per group,
    // between the rules at 144 and 432.
    rpt.section(SectionKind::GroupFooter, 585)
        .add(C::line(144, 144, 8496))
        .add(label("Total:", 6768, 144, 720).boldSize(12))
        .add(C::textBox(QStringLiteral("Total"), 7632, 144, 1008).group().money().size(11.25))
        .add(C::line(144, 432, 8496));
    rpt.section(SectionKind::PageFooter, 1986)
        .add(label("For O.R.V CORPORATION", 4464, 288, 3168).boldSize(12))
        .add(C::line(4464, 1296, 3165));
    return rpt;
}

} // namespace

const ReportLayout& rptCN() {
    // A function-local static is built on the first call, and the language makes that first build
    // thread-safe; the same object is returned by reference for the rest of the run.
    static const ReportLayout layout = build();
    return layout;
}

} // namespace orv::reports
