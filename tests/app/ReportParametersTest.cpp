// Every report button's command passes what its procedure's header declares:
// as many values, each of a type the procedure takes, each read from a box of
// the window that gives that type; and the command has a layout to show.
#include "ar/frmAR.h"
#include "cash/frmCash.h"
#include "db/ProcedureCatalog.h"
#include "gl/frmGL.h"
#include "inventory/frmStockReport.h"
#include "purchases/frmAPReport.h"
#include "support/gui/UiTest.h"
#include "vat/frmVAT.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>

using namespace orv;
using reports::ParameterType;

namespace {

// Both integer widths map to BigInt, so a SmallInt input matches a BigInt declaration. Boolean
// leaves the switch and reaches the final return, as does any value outside the listed cases.
DataType declaredAs(ParameterType type) {
    switch (type) {
    case ParameterType::Integer:
    case ParameterType::SmallInt:
        return DataType::BigInt;
    case ParameterType::VarChar:
        return DataType::Text;
    case ParameterType::DateTime:
        return DataType::Date;
    case ParameterType::Boolean:
        break;
    }
    return DataType::Boolean;
}

// A null box casts to null and gives false. Integer, SmallInt and VarChar inputs all need a line
// edit.
bool boxGives(const QWidget* box, ParameterType type) {
    if (type == ParameterType::Boolean)
        return qobject_cast<const QCheckBox*>(box);
    if (type == ParameterType::DateTime)
        return qobject_cast<const QDateEdit*>(box);
    return qobject_cast<const QLineEdit*>(box);
}

class ReportParametersTest : public test::UiTest {
protected:
    // The window is built directly rather than through the registry, and it names failures by its
    // objectName.
    template <class W> void expectDeclaredAlike() {
        W window;
        const QString where = window.objectName();
        ASSERT_FALSE(window.reportCommands().empty()) << where.toStdString();
        for (const QString& name : window.reportCommands()) {
            const std::string what = (where + u'.' + name).toStdString();
            const reports::ReportCommand& command = window.dataSource().command(name);
            const db::Procedure* procedure = db::ProcedureCatalog::find(command.procedure());
            ASSERT_NE(procedure, nullptr) << what;
            // The counts are asserted equal before inputs()[i] is indexed, so a shorter inputs()
            // list stops this window instead of being read out of range.
            ASSERT_EQ(command.inputs().size(), procedure->params.size()) << what;
            for (std::size_t i = 0; i < procedure->params.size(); ++i) {
                const reports::ReportParameter& p = command.inputs()[i];
                EXPECT_EQ(declaredAs(p.type), procedure->params[i].type) << what << " " << i;
                // The procedure's declared order must match the order of the command's inputs.
                // Each input's box is looked up by name among all descendants.
                EXPECT_TRUE(boxGives(window.template findChild<QWidget*>(p.box), p.type))
                    << what << " reads " << p.box.toStdString();
            }
            // The layout's command is compared case-insensitively. For example, "Stock_Age" and
            // "stock_age" match.
            EXPECT_EQ(window.dataSource().layoutOf(name).command().toLower(), name.toLower()) << what;
        }
    }
};

} // namespace

TEST_F(ReportParametersTest, EveryReportWindowPassesWhatItsProceduresDeclare) {
    expectDeclaredAlike<frmAR>();
    expectDeclaredAlike<frmAPReport>();
    expectDeclaredAlike<frmCash>();
    expectDeclaredAlike<frmGL>();
    expectDeclaredAlike<frmStockReport>();
    expectDeclaredAlike<frmVAT>();
}
