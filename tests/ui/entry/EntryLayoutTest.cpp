// The declared layout of the entry frame on a small order: a frame of two
// rows beside a column, a pick grid under the row that names it, a caption
// that is no control, a total at the right; captions from the window's texts,
// Tab in the order of the names, and the window within the screen.
#include "support/gui/UiTest.h"
#include "ui/RecordFields.h"
#include "ui/entry/EntryWindow.h"
#include "uicore/Controls.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <stdexcept>

using namespace orv;
using namespace orv::test;

namespace {

class LaidOutWindow : public EntryWindow {
public:
    static constexpr auto kText = makeTextTable({
        {"Caption", "Stock Order"},
        {"Frame1", "Customer Detail"},
        {"txtCity", "City :"},
        {"cboEmployee", "Employee"},
        {"hfgProducts", "Available Products"},
        {"Label9", "Order Items"},
        {"txtSubTotal", "Total :"},
        {"cmdNew", "New Order"},
        {"Qty", "Qty Ordered"},
    });

    explicit LaidOutWindow(QSize size, const char* lastRow = "| >txtSubTotal")
        : txtCity(makeControl<QLineEdit>(this, QStringLiteral("txtCity"))),
          txtPO(makeControl<QLineEdit>(this, QStringLiteral("txtPO"))),
          txtNote(makeControl<QLineEdit>(this, QStringLiteral("txtNote"))) {
        layOut(kText,
               {{"Frame1: txtCity txtPO / cboEmployee", "|", "dtpOrder / cmdNew cmdSend"},
                {"hfgProducts Image1 | txtOrderID"},
                {"Label9"},
                {"dgrOrderDetails"},
                {lastRow}},
               size);
    }

    QLineEdit* txtCity;
    QLineEdit* txtPO;
    QLineEdit* txtNote; // named nowhere in the layout

protected:
    void createDataClass() override {}
    Recordset readTable(const QString&) override { return {}; }
    QString lookupId(const QString&, const QString&) override { return {}; }
    Recordset newHeader() override {
        return buildRecord({{QStringLiteral("EmployeeID"), DataType::BigInt}}, true);
    }
    Recordset newLines() override {
        return buildRecord(
            {{QStringLiteral("Qty"), DataType::Integer}, {QStringLiteral("Qty_Bal"), DataType::Integer}},
            false);
    }
    QString sendOrder() override { return {}; }
    LineLook lineLook() const override { return {}; }
    line::Amounts computeLine(const RowView&) override { return {}; }
    CheckList postChecks() override { return {}; }
    QString postedMessage() const override { return {}; }
    QString employeeMessage() const override { return {}; }
};

// Where a control stands in its window.
QRect placeOf(const QWidget* control) {
    return {control->mapTo(control->window(), QPoint(0, 0)), control->size()};
}

// The caption the layout set before a control.
QLabel* captionOf(const QWidget* window, const QWidget* control) {
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() == control)
            return label;
    return nullptr;
}

} // namespace

TEST(EntryLayoutTest, RowsCaptionsTabOrderAndTheScreen) {
    RecordingUiServices ui;
    LaidOutWindow window({700, 500});
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.load();
    window.show();
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();

    // Captions from the texts: the window, the frame, a button, a box's
    // label before it, a caption that is no control, a line field's heading.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Stock Order"));
    auto* frame = window.findChild<QGroupBox*>(QStringLiteral("Frame1"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("Customer Detail"));
    EXPECT_EQ(window.cmdNew->text(), QStringLiteral("New Order"));
    ASSERT_NE(captionOf(&window, window.txtCity), nullptr);
    EXPECT_EQ(captionOf(&window, window.txtCity)->text(), QStringLiteral("City :"));
    EXPECT_EQ(captionOf(&window, window.txtPO), nullptr) << "no text, no caption";
    auto* label9 = window.findChild<QLabel*>(QStringLiteral("Label9"));
    ASSERT_NE(label9, nullptr);
    EXPECT_EQ(label9->text(), QStringLiteral("Order Items"));
    const QAbstractItemModel* lines = window.dgrOrderDetails->model();
    EXPECT_EQ(lines->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Qty Ordered"));
    EXPECT_EQ(lines->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Qty on Order"))
        << "a field the texts do not name keeps its usual caption";

    // The rows: captions before their boxes, boxes of a row side by side,
    // the frame's rows one under the other, the column beside the frame, a
    // grid under the row that names it, the total at the right.
    const QRect city = placeOf(window.txtCity);
    EXPECT_LT(placeOf(captionOf(&window, window.txtCity)).right(), city.left());
    EXPECT_EQ(placeOf(window.txtPO).top(), city.top());
    EXPECT_GT(placeOf(window.txtPO).left(), city.right());
    EXPECT_GT(placeOf(window.cboEmployee).top(), city.bottom());
    EXPECT_TRUE(frame->isAncestorOf(window.cboEmployee));
    EXPECT_GT(placeOf(window.dtpOrder).left(), placeOf(frame).right());
    const QRect pick = placeOf(window.hfgProducts);
    EXPECT_GT(pick.top(), placeOf(window.txtOrderID).bottom());
    EXPECT_GT(pick.top(), placeOf(frame).bottom());
    EXPECT_GT(placeOf(label9).top(), pick.bottom());
    EXPECT_GT(placeOf(window.dgrOrderDetails).top(), placeOf(label9).bottom());
    EXPECT_GT(placeOf(window.txtSubTotal).left(), window.width() / 2);
    EXPECT_TRUE(window.txtSubTotal->alignment() & Qt::AlignRight);
    EXPECT_FALSE(window.txtNote->isVisible()) << "a control the layout does not name is not shown";

    // Tab follows the names (a date picker takes one press a part).
    window.txtCity->setFocus(Qt::TabFocusReason);
    QStringList walked;
    for (int i = 0; i < 20 && walked.size() < 11; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && qobject_cast<QComboBox*>(focus->parentWidget()))
            focus = focus->parentWidget();
        const QString name = focus ? focus->objectName() : QStringLiteral("(none)");
        if (walked.isEmpty() || walked.last() != name)
            walked << name;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(walked,
              (QStringList{"txtCity", "txtPO", "cboEmployee", "dtpOrder", "cmdNew", "cmdSend", "txtOrderID",
                           "hfgProducts", "dgrOrderDetails", "txtSubTotal", "txtCity"}));

    // A window designed larger than the screen opens within it; what does
    // not fit scrolls.
    LaidOutWindow large({5000, 4000});
    const QSize area = large.screen()->availableGeometry().size();
    EXPECT_LE(large.width(), area.width());
    EXPECT_LE(large.height(), area.height());
    EXPECT_LE(large.minimumSizeHint().height(), area.height());

    // A name that is neither a control nor a text is a mistake of the window.
    EXPECT_THROW(LaidOutWindow({700, 500}, "| >txtSubTotal txtMissing"), std::logic_error);
}
