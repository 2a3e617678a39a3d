// The tax invoice: the customer and the invoice in two frames, its lines,
// the totals excluding and including VAT under the amounts, and on every
// page the signature and the interest charged on overdue amounts.
#include "ArReportLayouts.h"
#include "DE_AR.h"

namespace orv::reports {

namespace {

// Each detail field starts at or just right of its heading, e.g. the QTY heading at 4752 and
// qty_to_bill at 4896.
ReportLayout build() {
    using C = ReportControl;
    using ar::key;
    using ar::label;
    using ar::line;
    ReportLayout rpt(QStringLiteral("rptInvoice"), QStringLiteral("Invoice Form"));
    // Each group prints one header with its inv_no, then its lines in the detail, then its three
    // totals in the footer.
    rpt.setDataMember(DE_AR::cmInvoice_Grouping);
    rpt.setWidth(8790);
    rpt.section(SectionKind::PageHeader, 795)
        .add(C::shape(0, 0, 2880, 570))
        .add(C::shape(6624, 0, 1872, 576))
        .add(label("O.R.V CORPORATION", 144, 144, 2592).boldSize(12))
        .add(label("TAX INVOICE", 6768, 144, 1590).boldSize(12));
    // The Date key carries the Qt picture d.MMM.yy, so it prints a day, a short month name and a
    // two-digit year.
    rpt.section(SectionKind::GroupHeader, 1785)
        .add(C::shape(0, 0, 3744, 1152))
        .add(C::shape(5328, 0, 3168, 1152))
        .add(label("Customer :", 144, 144, 1290).size(12))
        .add(key("CompanyName", 1584, 144, 2016).size(12))
        .add(label("INV No :", 5472, 144, 864).size(12))
        .add(key("inv_no", 6912, 144, 1440).size(12))
        .add(label("Address:", 144, 432, 1290).size(12))
        .add(key("Address", 1584, 432, 1872).size(12))
        .add(label("Credit Term :", 5472, 432, 1305).size(12))
        .add(key("credit_term", 6912, 432, 1440).size(12))
        .add(label("Cur Type:", 144, 720, 1305).size(12))
        .add(key("Cur_Type", 1584, 720, 1440).size(12))
        .add(label("Date", 5472, 720, 1290).size(12))
        .add(key("Date", 6912, 720, 1440).withFormat(QStringLiteral("d.MMM.yy")).size(12))
        .add(C::line(0, 1440, 8496))
        .add(label("Item Code", 144, 1440, 1290).boldSize(12))
        .add(label("Pdt Name", 1584, 1440, 1296).boldSize(12))
        .add(label("Description", 3024, 1440, 1575).boldSize(12))
        .add(label("QTY", 4752, 1440, 576).boldSize(12))
        .add(label("Unit Price", 5472, 1440, 1155).boldSize(12))
        .add(label("VAT", 6768, 1440, 564).boldSize(12))
        .add(label("Amt", 7632, 1440, 720).boldSize(12))
        .add(C::line(0, 1728, 8496));
    // unit_price and Amount take the money picture, while qty_to_bill and VAT print as they come.
    rpt.section(SectionKind::Detail, 390)
        .add(line("pdt_id_vc", 144, 1008))
        .add(line("Pdt_Name_VC", 1584, 855))
        .add(line("descrip_vc", 3024, 1584))
        .add(line("qty_to_bill", 4896, 420))
        .add(line("unit_price", 5616, 870).money())
        .add(line("VAT", 6768, 600))
        .add(line("Amount", 7632, 855).money());
    // The three totals stand 288 apart (288, 576, 864) and read the group's Amt, SumVAT and
    // SumTotal fields instead of summing the lines here. The short rules at 864 and 1152, from
    // 7344 for 1152, box only the total including VAT.
    rpt.section(SectionKind::GroupFooter, 1260)
        .add(C::line(0, 288, 8496))
        .add(label("Total excluding VAT :", 4752, 288, 2592).boldSize(12))
        .add(key("Amt", 7632, 288, 864).money().size(11.25))
        .add(label("   VAT:", 6480, 576, 864).boldSize(12))
        .add(key("SumVAT", 7776, 576, 720).money().size(11.25))
        .add(label("Total including VAT :", 4896, 864, 2448).boldSize(12))
        .add(C::line(7344, 864, 1152))
        .add(key("SumTotal", 7632, 864, 864).money().size(11.25))
        .add(C::line(7344, 1152, 1152));
    // The interest notice runs from 288 for 8064 and is 576 high, so it can wrap to a second line
    // and still end at 1728, inside the footer's 1815.
    rpt.section(SectionKind::PageFooter, 1815)
        .add(label("For O.R.V CORPORATION", 5184, 144, 3315).boldSize(12))
        .add(C::line(5184, 1008, 3315))
        .add(label("Interest at 1% per month is imposed on any outstanding amount overdue more than credit "
                   "term from invoice date",
                   288, 1152, 8064)
                 .italicSize(9.75)
                 .withHeight(576));
    return rpt;
}

} // namespace

const ReportLayout& rptInvoice() {
    // Built on the first call and kept for the run.
    static const ReportLayout layout = build();
    return layout;
}

} // namespace orv::reports
