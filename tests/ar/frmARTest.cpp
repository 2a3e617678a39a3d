// The "AR Reports" window over invoices and a collection posted through
// their data classes: its two frames, the checks and conversions of the
// four number boxes, each report shown and shown again with current
// figures, the layouts printed as the clerk reads them, a long invoice
// whose seller, signature and interest sentence print on every page, and a
// statement of a customer whose name takes more than its line.
#include "ar/frmAR.h"
#include "reports/ReportLauncher.h"
#include "reports/ReportPaginator.h"
#include "reports/ReportPreview.h"
#include "reports/ShapeGrouper.h"
#include "reports/ar/ArReportLayouts.h"
#include "reports/ar/DE_AR.h"
#include "support/SettlementBook.h"
#include "support/gui/PinnedTexts.h"
#include "support/gui/ReportPrint.h"
#include "support/gui/WindowTest.h"
#include "uicore/Controls.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace orv;
using namespace orv::reports;

namespace {

// Each test starts from one invoice of kCustomer, 107.00 with VAT, with 50.00 of it collected by
// cheque, and the window opened over that book.
class frmARTest : public test::WindowTest<test::SettlementBook, frmAR> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        invoiceNo = sellTo(kCustomer, 10, QStringLiteral("10"));
        // The window opens after the posting, so its first report reads the 57.00 left open.
        ASSERT_NE(settle(collection, {{invoiceNo, "50"}}, {.cheque = "CHQ-1"}).toLongLong(), 0)
            << lastReason.toStdString();
        open();
    }
    void TearDown() override {
        // Previews opened by the buttons are destroyed before the base teardown, so no later test
        // finds one left by an earlier test.
        ReportPreview::destroyAll();
        WindowTest::TearDown();
    }
    QLineEdit* box(const char* name) { return window->box(QString::fromLatin1(name)); }
    void press(const char* button) {
        // Clears the recorded messages first, so ui.texts() afterwards holds only what this press
        // raised.
        ui.clear();
        window->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }
    // Reads the result set held by the window's own data source, that is, what the last press ran.
    ShapedRows::Ptr rowsOf(const QString& command) { return window->dataSource().resultSet(command).rows(); }
    // A result set is open only after its command has run, which is how a refused press is shown
    // to have run nothing.
    bool resultOpen(const QString& command) { return window->dataSource().resultSet(command).isOpen(); }

    qint64 invoiceNo = 0;
};

} // namespace

TEST(frmARTexts, CaptionsAndMessagesAreAsWritten) {
    // Texts are pinned by key; in NotAnInvoice, %1 takes the number and %2 the journal entry's
    // party, as the journal entry test shows.
    test::expectPinnedTexts(frmAR::kText, {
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
                                              {"NotAnInvoice", "Number %1 is a journal entry of %2, not a "
                                                               "tax invoice: there is no invoice to print."},
                                          });
}

TEST_F(frmARTest, FormsStandLeftOfReportsWithTheListButtonsLevelWithTheLastThreeRows) {
    EXPECT_EQ(window->windowTitle(), "AR Reports");
    auto* forms = window->findChild<QGroupBox*>("Frame1");
    auto* reports = window->findChild<QGroupBox*>("Frame2");
    ASSERT_TRUE(forms && reports);
    EXPECT_EQ(forms->title(), "FORMS");
    EXPECT_EQ(reports->title(), "REPORTS");
    // The reports frame starts to the right of the forms frame's right edge.
    EXPECT_GT(reports->geometry().left(), forms->geometry().right());
    // The date picker starts at the book's pinned today.
    EXPECT_EQ(window->picker(QStringLiteral("DTPicker1"))->date(), QDate(2010, 11, 22));
    // Each list button's vertical centre, mapped into window coordinates, must lie within 4 pixels
    // of the centre of its paired box.
    const std::pair<const char*, const char*> levels[] = {
        {"Command1", "txtDO"}, {"Command2", "txtCN"}, {"Command3", "txtCustomerid"}};
    for (const auto& [button, row] : levels) {
        auto* b = window->findChild<QPushButton*>(button);
        EXPECT_NEAR(b->mapTo(window.get(), QPoint(0, b->height() / 2)).y(),
                    box(row)->mapTo(window.get(), QPoint(0, box(row)->height() / 2)).y(), 4)
            << button;
    }
}

TEST_F(frmARTest, ANumberBoxLeftEmptyOrNotANumberGetsItsMessageAndRunsNothing) {
    struct Case {
        const char* button;
        const char* box;
        QString command;
        const char* message;
    };
    // All four form boxes start empty; each press must show that box's own prompt, focus and tint
    // the box, and run no command.
    const Case cases[] = {{"Command4", "txtInvoice", DE_AR::cmInvoice_Grouping, " Specify INV Number "},
                          {"Command5", "txtDO", DE_AR::cmDO_Grouping, " Specify DO Number "},
                          {"Command6", "txtCN", DE_AR::cmCN_Grouping, " Specify CN Number "},
                          {"Command7", "txtCustomerid", DE_AR::cmSOA_Grouping, " Specify Customer Code "}};
    for (const Case& c : cases) {
        press(c.button);
        EXPECT_EQ(ui.texts(), QStringList{QString::fromLatin1(c.message)}) << c.button;
        EXPECT_EQ(ui.messages().at(0).title, kAppTitle);
        EXPECT_TRUE(box(c.box)->hasFocus()) << c.box;
        EXPECT_TRUE(isTinted(box(c.box))) << c.box;
        // The command's result set stays closed, so nothing was queried.
        EXPECT_FALSE(resultOpen(c.command)) << c.button;
    }
    // Invoice, credit note and customer boxes need whole numbers, and 99999999999 fails as too
    // long. The delivery order box takes text of at most 10 characters, so 12345678901 fails on
    // length.
    const std::tuple<const char*, const char*, const char*, const char*> unfit[] = {
        {"Command4", "txtInvoice", "12x", "Invoice number: type a whole number"},
        {"Command4", "txtInvoice", "99999999999",
         "Invoice number: the number is too long; type one of fewer digits"},
        {"Command5", "txtDO", "12345678901", "Delivery order number: type at most 10 characters"},
        {"Command6", "txtCN", "1.5", "Credit note number: type a whole number"},
        {"Command7", "txtCustomerid", "Acme", "Customer code: type a whole number"}};
    for (const auto& [button, name, text, message] : unfit) {
        box(name)->setText(QString::fromLatin1(text));
        press(button);
        EXPECT_EQ(ui.texts(), QStringList{QString::fromLatin1(message)}) << text;
        EXPECT_TRUE(box(name)->hasFocus()) << text;
    }
    // No refused press opened an invoice preview.
    EXPECT_EQ(ReportPreview::find(QStringLiteral("rptInvoice")), nullptr);
}

TEST_F(frmARTest, EachButtonShowsItsReportAndASecondPressShowsTheFiguresOfThen) {
    // The unpaid list needs no box, so it runs on the fixture's book as it stands.
    press("Command3");
    ASSERT_TRUE(ui.texts().isEmpty()) << ui.lastText().toStdString();
    ASSERT_NE(ReportPreview::find(QStringLiteral("rptUnpaid")), nullptr);
    EXPECT_EQ(ReportPreview::find(QStringLiteral("rptUnpaid"))->windowTitle(), "Unpaid Invoices Report");
    // 107.00 less the 50.00 collected.
    EXPECT_EQ(rowsOf(DE_AR::cmUnpaid)->value(0, QStringLiteral("Unpaid Amount")).toString(), "57");

    // Another 7.00 is collected between the two presses; the second press shows 50, so the report
    // runs again and does not reuse the first result.
    ASSERT_NE(settle(collection, {{invoiceNo, "7"}}, {.cheque = "CHQ-2"}).toLongLong(), 0);
    press("Command3");
    EXPECT_EQ(rowsOf(DE_AR::cmUnpaid)->value(0, QStringLiteral("Unpaid Amount")).toString(), "50");

    // The delivery order is numbered one below the invoice it was billed from, and credit note 999
    // does not exist.
    box("txtInvoice")->setText(QString::number(invoiceNo));
    box("txtDO")->setText(QString::number(invoiceNo - 1));
    box("txtCustomerid")->setText(QStringLiteral("1200"));
    box("txtCN")->setText(QStringLiteral("999"));
    const std::pair<const char*, const char*> shown[] = {
        {"Command1", "AR Ageing Report"}, {"Command2", "Paid Invoices Report"},
        {"Command4", "Invoice Form"},     {"Command5", "Delivery Order Form"},
        {"Command6", "Credit Note Form"}, {"Command7", "Statement of Account"}};
    for (const auto& [button, caption] : shown) {
        press(button);
        EXPECT_TRUE(ui.texts().isEmpty()) << button << ": " << ui.lastText().toStdString();
        bool found = false;
        // Matches previews by caption, so the check does not rely on which layout a button opens.
        for (const char* layout : {"rptAgeing2", "rptPaid", "rptInvoice", "rptDO", "rptCN", "rptSOA"})
            if (auto* p = ReportPreview::find(QString::fromLatin1(layout)); p && p->windowTitle() == caption)
                found = true;
        EXPECT_TRUE(found) << caption;
    }
    // A missing credit note opens an empty preview and raises no message.
    EXPECT_EQ(rowsOf(DE_AR::cmCN_Grouping)->rowCount(), 0) << "no such credit note: an empty preview";
    // The fixture's collection plus the 7.00 collected above.
    EXPECT_EQ(rowsOf(DE_AR::cmPaid)->rowCount(), 2);
}

TEST_F(frmARTest, EachReportPrintsItsTitleAndItsFiguresWhole) {
    // Skipped when the PDF text tool is missing, since the printed text is read back through it.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    box("txtInvoice")->setText(QString::number(invoiceNo));
    box("txtDO")->setText(QString::number(invoiceNo - 1));
    box("txtCustomerid")->setText(QStringLiteral("1200"));
    // One unit of the invoice credited back: 10.00 and its VAT.
    const QString credited = creditNote({{"A100", invoiceNo, invoiceNo - 1, 1}});
    ASSERT_NE(credited.toLongLong(), 0) << lastReason.toStdString();
    box("txtCN")->setText(credited);
    // All seven buttons are pressed so that each layout's result set is filled before printing.
    for (const char* button :
         {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7"})
        press(button);
    ASSERT_TRUE(ui.texts().isEmpty()) << ui.lastText().toStdString();

    struct Expected {
        const ReportLayout& layout;
        QStringList texts;
    };
    // Each layout is paired with texts its print must contain: its title, captions and the figures
    // traced above, printed with two decimals and credits in brackets.
    const Expected reports[] = {
        {rptAgeing2(), {"AR AGEING REPORT", "90dys-120dys:", "Acme Trading", "46.30"}},
        {rptPaid(), {"PAID INVOICES REPORT", "Cheque No", "CHQ-1", "50.00"}},
        {rptUnpaid(), {"UNPAID INVOICES REPORT", "Unpaid Amount:", "46.30"}},
        {rptSOA(),
         {"STATEMENT OF ACCOUNT", "Local Currency", "Days Overdue", "107.00", "(50.00)", "(10.70)", "46.30"}},
        {rptInvoice(),
         {"O.R.V CORPORATION", "TAX INVOICE", "Total including VAT :", "100.00", "107.00", "20.Jun.10",
          "For O.R.V CORPORATION", "Interest at 1% per month"}},
        {rptDO(), {"DELIVERY ORDER", "Total Qty :", "A100", "For O.R.V CORPORATION"}},
        {rptCN(), {"CREDIT NOTE", "U. Price", "credit A100", "10.00", "10.70", "For O.R.V CORPORATION"}},
    };
    for (const Expected& r : reports) {
        // A4 and the pinned today, so the dates the layouts print match the book's.
        ReportPaginator::Options o;
        o.paper = QPageSize::A4;
        o.today = pinnedToday();
        // The layout's rows come from the window's data source as the pressed buttons left it.
        const ReportDocument doc = ReportPaginator::paginate(
            r.layout, ReportLauncher::layoutRows(window->dataSource(), r.layout), o);
        const QString file = dir.filePath(r.layout.name() + QStringLiteral(".pdf"));
        const QString text = test::pdfText(doc, file);
        for (const QString& t : r.texts)
            EXPECT_TRUE(text.contains(t))
                << r.layout.name().toStdString() << " lacks " << t.toStdString() << "\n"
                << text.toStdString();
        // The invoice's date prints with dots between its day, month and year.
        QStringList faults = test::printFaults(test::pdfText(doc, file, QStringLiteral("-bbox")));
        faults.removeIf([](const QString& f) { return f.endsWith(QStringLiteral("20.Jun.10")); });
        EXPECT_EQ(faults, QStringList()) << r.layout.name().toStdString();
    }
}

TEST(rptInvoice, ALongInvoicePrintsTheSellerTheSignatureAndTheInterestOnEveryPageAndItsTotalsOnce) {
    // Fields are declared in the order of each row's values below: six texts, three integers, the
    // date and four currencies.
    std::vector<FieldInfo> fields;
    for (const char* name : {"CompanyName", "Address", "Cur_Type", "pdt_id_vc", "Pdt_Name_VC", "descrip_vc"})
        fields.push_back({QString::fromLatin1(name), DataType::Text, 30});
    for (const char* name : {"inv_no", "credit_term", "qty_to_bill"})
        fields.push_back({QString::fromLatin1(name), DataType::Integer, 0});
    fields.push_back({QStringLiteral("Date"), DataType::Date, 0});
    for (const char* name : {"unit_price", "VAT", "Amount", "Total"})
        fields.push_back({QString::fromLatin1(name), DataType::Currency, 0});
    std::vector<std::vector<Variant>> rows;
    // 60 identical lines of one unit at 10.00 with 0.70 VAT, so the totals are 60 × 10 = 600.00
    // and 60 × 10.7 = 642.00.
    for (int i = 0; i < 60; ++i)
        rows.push_back({Variant("Acme Trading"), Variant("1 Main St"), Variant("SGD"), Variant("A100"),
                        Variant("Widget"), Variant(QStringLiteral("line %1").arg(i)),
                        Variant(std::int32_t(7)), Variant(std::int32_t(30)), Variant(std::int32_t(1)),
                        Variant(QDate(2010, 6, 20)), Variant(Currency::parse("10")),
                        Variant(Currency::parse("0.7")), Variant(Currency::parse("10")),
                        Variant(Currency::parse("10.7"))});
    const DE_AR source;
    // Groups the detached rows by the invoice command's shape, as the data source would, with no
    // database involved.
    const ShapedRows::Ptr grouped = ShapeGrouper::group(
        source.command(DE_AR::cmInvoice_Grouping).shape(),
        ShapedRows::fromRecordset(Recordset::detached(std::move(fields), std::move(rows))));
    ReportPaginator::Options o;
    o.paper = QPageSize::A4;
    const ReportDocument doc = ReportPaginator::paginate(rptInvoice(), grouped, o);
    // The 60 lines fill exactly three A4 pages.
    ASSERT_EQ(doc.pages.size(), 3u);
    const auto count = [](const ReportPage& page, SectionKind section, const QString& prefix) {
        int n = 0;
        for (const DisplayItem& item : page.items)
            n += item.section == section && item.text.startsWith(prefix) ? 1 : 0;
        return n;
    };
    // The seller, title, signature and interest texts appear once on every page, and the two
    // totals only in the group footer on the last page, index 2.
    for (size_t p = 0; p < doc.pages.size(); ++p) {
        const ReportPage& page = doc.pages[p];
        EXPECT_EQ(count(page, SectionKind::PageHeader, "O.R.V CORPORATION"), 1) << p;
        EXPECT_EQ(count(page, SectionKind::PageHeader, "TAX INVOICE"), 1) << p;
        EXPECT_EQ(count(page, SectionKind::PageFooter, "For O.R.V CORPORATION"), 1) << p;
        EXPECT_EQ(count(page, SectionKind::PageFooter, "Interest at 1% per month"), 1) << p;
        EXPECT_EQ(count(page, SectionKind::GroupFooter, "600.00"), p == 2 ? 1 : 0) << p;
        EXPECT_EQ(count(page, SectionKind::GroupFooter, "642.00"), p == 2 ? 1 : 0) << p;
    }
    for (const DisplayItem& item : doc.pages[0].items) {
        if (item.text.startsWith("Interest at")) {
            // The interest sentence must be italic, wrapped and tall enough for two lines.
            EXPECT_TRUE(item.italic && item.wrap && item.rect.height() >= 2 * 9.75 * 20)
                << "two italic lines";
        }
    }
}

TEST_F(frmARTest, AJournalEntrysNumberPrintedAsAnInvoiceIsToldSoInsteadOfAnEmptyForm) {
    // A journal entry carrying invoice number 7001, a number no tax invoice has.
    ASSERT_GT(journalEntry({{kSales, "5"}}, {.invNo = "7001"}).toLongLong(), 0) << lastReason.toStdString();
    box("txtInvoice")->setText(QStringLiteral("7001"));
    press("Command4");
    // The message names the number and the journal entry's party, and no invoice preview opens.
    EXPECT_EQ(ui.texts(),
              QStringList{"Number 7001 is a journal entry of Acme Trading, not a tax invoice: there is "
                          "no invoice to print."});
    EXPECT_EQ(ReportPreview::find(QStringLiteral("rptInvoice")), nullptr);
    // A journal entry that adds to an invoice leaves it an invoice.
    ASSERT_GT(journalEntry({{kSales, "5"}}, {.invNo = QString::number(invoiceNo)}).toLongLong(), 0);
    box("txtInvoice")->setText(QString::number(invoiceNo));
    press("Command4");
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.lastText().toStdString();
    EXPECT_EQ(rowsOf(DE_AR::cmInvoice_Grouping)->rowCount(), 1);
}

TEST(rptSOA, ALongNameStaysAboveTheAddressAndTheDatesShareOneFormat) {
    std::vector<FieldInfo> fields;
    // Fields are declared in the row's value order: ten texts, three integers, six currencies and
    // two dates.
    for (const char* name : {"companyname", "address", "city", "country", "phone", "fax", "cur_type",
                             "doc_type", "descrip_vc", "reference"})
        fields.push_back({QString::fromLatin1(name), DataType::Text, 60});
    for (const char* name : {"customerid", "credit_term", "Days Overdue"})
        fields.push_back({QString::fromLatin1(name), DataType::Integer, 0});
    for (const char* name : {"<30dys", "30dys-60dys", "60dys-90dys", "90dys-120dys", ">120dys", "amt"})
        fields.push_back({QString::fromLatin1(name), DataType::Currency, 0});
    for (const char* name : {"date_dt", "Due_date"})
        fields.push_back({QString::fromLatin1(name), DataType::Date, 0});
    // A name too long for its line, the case in which the layout must keep the name above the
    // address.
    const QString name = QStringLiteral("Worldwide Precision Engineering Holdings");
    const Variant zero(Currency::parse("0"));
    std::vector<std::vector<Variant>> rows{{Variant(name),
                                            Variant("12 Harbour Front Avenue"),
                                            Variant("Singapore"),
                                            Variant("SINGAPORE"),
                                            Variant("6221 0000"),
                                            Variant("6221 0001"),
                                            Variant("SGD"),
                                            Variant("INV"),
                                            Variant("sold"),
                                            Variant("7"),
                                            Variant(std::int32_t(1200)),
                                            Variant(std::int32_t(30)),
                                            Variant(std::int32_t(43)),
                                            zero,
                                            zero,
                                            zero,
                                            zero,
                                            zero,
                                            Variant(Currency::parse("107")),
                                            Variant(QDate(2026, 10, 1)),
                                            Variant(QDate(2026, 12, 13))}};
    const DE_AR source;
    const ShapedRows::Ptr grouped = ShapeGrouper::group(
        source.command(DE_AR::cmSOA_Grouping).shape(),
        ShapedRows::fromRecordset(Recordset::detached(std::move(fields), std::move(rows))));
    ReportPaginator::Options o;
    o.paper = QPageSize::A4;
    const ReportDocument doc = ReportPaginator::paginate(rptSOA(), grouped, o);
    ASSERT_FALSE(doc.pages.empty());
    // Returns the first page's item with exactly this text, or null when there is none.
    const auto item = [&doc](const QString& text) -> const DisplayItem* {
        for (const DisplayItem& i : doc.pages[0].items)
            if (i.text == text)
                return &i;
        return nullptr;
    };
    const DisplayItem* printed = item(name);
    const DisplayItem* address = item(QStringLiteral("12 Harbour Front Avenue"));
    ASSERT_TRUE(printed && address) << "the name and the address print whole";
    // The name's rectangle must end at or above the top of the address's rectangle.
    EXPECT_LE(printed->rect.bottom(), address->rect.top()) << "the name runs into the address";
    // Both the line's date and its due date print as day, month and two-digit year, separated by
    // slashes.
    EXPECT_TRUE(item(QStringLiteral("01/10/26")) && item(QStringLiteral("13/12/26")))
        << "the line's date and due date in one format";
}
