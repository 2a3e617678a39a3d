#pragma once

#include "../entry/FakeEntryData.h"
#include "ui/RecordFields.h"
#include "ui/entry/EntryWindow.h"

#include <QComboBox>
#include <QPushButton>
#include <functional>
#include <vector>

namespace orv::test {

// A bare entry window for the tests of a kind of lines: the test gives its
// line fields, its pick rows (or the chart), the line a drop adds (none: the
// kind's) and the checks of a post; the kind declared on it does the rest.
// It posts as number 1.
class KindWindow : public EntryWindow {
public:
    std::vector<FieldDef> lineFields;
    Recordset pick;
    Recordset chart;
    int chartReads = 0;
    NewLine dropped;
    std::function<CheckList()> checks = [] { return CheckList(); };

    // Loads the window with an employee chosen and a new document started.
    void start() {
        setAttribute(Qt::WA_DeleteOnClose, false);
        load();
        cboEmployee->setCurrentIndex(0);
        cmdNew->click();
    }
    // The frame's parts the tests declare on.
    static constexpr unsigned kAtLoad = AtLoad;
    using EntryWindow::eachLine;
    using EntryWindow::kindChecks;
    using EntryWindow::offerChart;
    using EntryWindow::useLines;

protected:
    void createDataClass() override {}
    Recordset readTable(const QString& table) override { return m_book.Get_Table_Recordset(table); }
    QString lookupId(const QString& table, const QString& value) override {
        return m_book.Get_ID(table, value);
    }
    Recordset newHeader() override {
        return buildRecord({{QStringLiteral("EmployeeID"), DataType::BigInt}}, true);
    }
    Recordset newLines() override { return buildRecord(lineFields, false); }
    QString sendOrder() override { return QStringLiteral("1"); }
    LineLook lineLook() const override { return {}; }
    Recordset readChart() override {
        ++chartReads;
        return chart;
    }
    PickFeed pickFeed() override {
        return pick.fieldCount() ? PickFeed{[this] { return pick; }, AtNew} : EntryWindow::pickFeed();
    }
    NewLine newLine() override { return dropped.copies.empty() ? EntryWindow::newLine() : dropped; }
    CheckList postChecks() override { return checks(); }
    QString postedMessage() const override { return QStringLiteral("Posted: "); }
    QString employeeMessage() const override { return QStringLiteral("Specify an Employee"); }

private:
    FakeEntryData m_book;
};

} // namespace orv::test
