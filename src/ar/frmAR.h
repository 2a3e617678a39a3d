#pragma once

#include "reports/ar/DE_AR.h"
#include "ui/report/ReportWindow.h"

namespace orv {

// "AR Reports": prints a customer's tax invoice, delivery order, credit note
// or statement by its number or code (FORMS), and previews the ageing and
// the paid and unpaid invoices as they stand (REPORTS). Each button runs one
// command of DE_AR and shows its layout; an invoice number that is a
// customer's journal entry is told so instead of printing an empty form.
class frmAR : public ReportWindow {
    Q_OBJECT
public:
    // The captions under their controls' names, then the messages and the
    // names the messages give the boxes.
    static constexpr auto kText = makeTextTable({
        {"frmAR", "AR Reports"},
        {"Frame1", "FORMS"},
        {"Frame2", "REPORTS"},
        {"Label1", "INVOICE NO :"},
        {"Command4", "Print Invoice"},
        {"Label5", "INV DATE :"},
        {"Label2", "DELIVERY ORDER :"},
        {"Command5", "Print DO"},
        {"Label3", "CREDIT NOTE :"},
        {"Command6", "Print CN"},
        {"Label4", "CUST CODE :"},
        {"Command7", "Print SOA"},
        {"Command1", "Print AR Ageing"},
        {"Command2", "Print Paid Invoices"},
        {"Command3", "Print Unpaid Invoices"},
        {"SpecifyInvoice", " Specify INV Number "},
        {"SpecifyDO", " Specify DO Number "},
        {"SpecifyCN", " Specify CN Number "},
        {"SpecifyCustomer", " Specify Customer Code "},
        {"InvoiceBoxName", "Invoice number"},
        {"DOBoxName", "Delivery order number"},
        {"CNBoxName", "Credit note number"},
        {"CustomerBoxName", "Customer code"},
        {"NotAnInvoice",
         "Number %1 is a journal entry of %2, not a tax invoice: there is no invoice to print."},
    });

    explicit frmAR(QWidget* parent = nullptr)
        : ReportWindow(kText.entry("frmAR"), sourceOf<reports::DE_AR>(), parent) {
        constexpr auto& T = kText;
        build(
            {ReportFrame::of(
                 T.entry("Frame1"),
                 {{{Item::label(T.entry("Label1")),
                    Item::box("txtInvoice", {}, {T["InvoiceBoxName"], T["SpecifyInvoice"]}),
                    Item::report(T.entry("Command4"), reports::DE_AR::cmInvoice_Grouping)
                        .whenEmpty(T["NotAnInvoice"])}},
                  {{Item::label(T.entry("Label5")),
                    Item::picker(QStringLiteral("DTPicker1"), StartDate::on(QDate(2010, 11, 22)))}},
                  {{Item::label(T.entry("Label2")), Item::box("txtDO", {}, {T["DOBoxName"], T["SpecifyDO"]}),
                    Item::report(T.entry("Command5"), reports::DE_AR::cmDO_Grouping)}},
                  {{Item::label(T.entry("Label3")), Item::box("txtCN", {}, {T["CNBoxName"], T["SpecifyCN"]}),
                    Item::report(T.entry("Command6"), reports::DE_AR::cmCN_Grouping)}},
                  {{Item::label(T.entry("Label4")),
                    Item::box("txtCustomerid", {}, {T["CustomerBoxName"], T["SpecifyCustomer"]}),
                    Item::report(T.entry("Command7"), reports::DE_AR::cmSOA_Grouping)}}}),
             ReportFrame::of(T.entry("Frame2"),
                             {{},
                              {},
                              {{Item::report(T.entry("Command1"), reports::DE_AR::GrandTotal1)}},
                              {{Item::report(T.entry("Command2"), reports::DE_AR::cmPaid)}},
                              {{Item::report(T.entry("Command3"), reports::DE_AR::cmUnpaid)}}},
                             true)});
    }
};

} // namespace orv
