// The statement of account: per customer its particulars in two framed
// blocks, its open items' postings in its currency, and its ageing in local
// currency in a framed grid at the end.
#include "ArReportLayouts.h"
#include "DE_AR.h"

namespace orv::reports {

namespace {

// Both dates of a line print as the printouts print a date short.
const QString kDate = QStringLiteral("dd/MM/yy");

ReportLayout build() {
    using C = ReportControl;
    using ar::key;
    using ar::label;
    using ar::line;
    ReportLayout rpt(QStringLiteral("rptSOA"), QStringLiteral("Statement of Account"));
    // Each group's key fields, such as companyname and customerid, fill its header, and its ageing
    // keys fill its footer.
    rpt.setDataMember(DE_AR::cmSOA_Grouping);
    // Every rule runs from 0 for 8640, inside the width of 8715.
    rpt.setWidth(8715);
    rpt.section(SectionKind::PageHeader, 795)
        .add(label("STATEMENT OF ACCOUNT", 3168, 0, 3450).centred().boldSize(12))
        .add(C::line(0, 720, 8640));
    // The right frame is 1584 tall against the left's 1440 because it holds a fifth row, Cur Type
    // at 1296; both frames end above the heading rule at 1728. credit_term is 576 wide and ends at
    // 7776, where the DYS label begins, so the unit reads straight after the number.
    rpt.section(SectionKind::GroupHeader, 2190)
        .add(C::shape(0, 0, 3168, 1440))
        .add(C::shape(5616, 0, 3030, 1584))
        .add(label("Customer :", 144, 144, 1290).size(12))
        .add(key("companyname", 1584, 144, 1440).size(12))
        .add(label("A/C Code :", 5760, 144, 1305).size(12))
        .add(key("customerid", 7200, 144, 1296).size(12))
        .add(label("Address :", 144, 432, 1290).size(12))
        .add(key("address", 1584, 432, 1440).size(12))
        .add(label("Credit Term :", 5760, 432, 1290).size(12))
        .add(key("credit_term", 7200, 432, 576).size(12))
        .add(label("DYS", 7776, 432, 570).size(12))
        .add(label("City :", 144, 720, 1290).size(12))
        .add(key("city", 1584, 720, 1440).size(12))
        .add(label("Phone:", 6336, 720, 720).size(11.25))
        .add(key("phone", 7200, 720, 720).size(11.25))
        .add(label("Country :", 144, 1008, 1305).size(12))
        .add(key("country", 1584, 1008, 1440).size(12))
        .add(label("Fax :", 6480, 1008, 579).size(11.25))
        .add(key("fax", 7200, 1008, 720).size(11.25))
        .add(label("Cur Type:", 5904, 1296, 1146).size(12))
        .add(key("cur_type", 7200, 1296, 1296).size(12))
        .add(C::line(0, 1728, 8640))
        .add(label("Date", 144, 1728, 864).boldSize(11.25))
        .add(label("Doc Type", 1152, 1728, 1152).boldSize(11.25))
        .add(label("Ref :", 2448, 1728, 435).boldSize(11.25))
        .add(label("Description", 3168, 1728, 1440).boldSize(11.25))
        .add(label("Due Date", 4752, 1728, 1152).boldSize(11.25))
        .add(label("Days Overdue", 6048, 1728, 1584).boldSize(11.25))
        .add(label("Amt", 7920, 1728, 585).boldSize(11.25))
        .add(C::line(0, 2016, 8640));
    // Both dates use kDate. Only amt takes the money picture; the other fields print raw. "Days
    // Overdue" is bound by its name, space included.
    rpt.section(SectionKind::Detail, 375)
        .add(line("date_dt", 0, 1152).withFormat(kDate))
        .add(line("doc_type", 1296, 576))
        .add(line("reference", 2304, 720))
        .add(line("descrip_vc", 3168, 1440))
        .add(line("Due_date", 4752, 1008).withFormat(kDate))
        .add(line("Days Overdue", 6192, 1005))
        .add(line("amt", 7776, 864).money());
    // The grid is one shape from 288, 570 high, ending at 858. The bucket labels fill its first
    // row at 288. On its second row at 576 sit the group's five ageing fields, keyed by the names
    // the result carries, e.g. <30dys.
    rpt.section(SectionKind::GroupFooter, 1080)
        .add(label("Local Currency", 144, 0, 1872).boldSize(11.25))
        .add(C::shape(0, 288, 8640, 570))
        .add(label("DAYS", 144, 288, 720).boldSize(11.25))
        .add(label("<30DYS", 1008, 288, 1005).boldSize(11.25))
        .add(label("30-60DYS", 2304, 288, 1290).boldSize(11.25))
        .add(label("60-90DYS", 4032, 288, 1155).boldSize(11.25))
        .add(label("90-120DYS", 5616, 288, 1305).boldSize(11.25))
        .add(label(">120DYS", 7344, 288, 1140).boldSize(11.25))
        .add(label("Amt", 144, 576, 720).boldSize(11.25))
        .add(key("<30dys", 1152, 576, 720).money().size(11.25))
        .add(key("30dys-60dys", 2304, 576, 1005).money().size(11.25))
        .add(key("60dys-90dys", 4032, 576, 1005).money().size(11.25))
        .add(key("90dys-120dys", 5616, 576, 1155).money().size(11.25))
        .add(key(">120dys", 7344, 576, 1140).money().size(11.25));
    // Empty; it leaves 375 of space at each page foot.
    rpt.section(SectionKind::PageFooter, 375);
    return rpt;
}

} // namespace

const ReportLayout& rptSOA() {
    // Built on the first call and shared for the run.
    static const ReportLayout layout = build();
    return layout;
}

} // namespace orv::reports
