/*
 * Runs a report button: it closes the command's open result, runs the checks, converts each input,
 * runs the command under a progress that can cancel it, and then either tells what an empty result
 * means or lays out and previews the rows. One progress, begun in launch, covers both the
 * procedure's run and the laying out that showReport carries on. Data and connection failures
 * reach the outer catch in launch and are shown as an error; a cancel ends quietly with false.
 */
#include "ReportLauncher.h"

#include "ParameterConversion.h"
#include "ReportPaginator.h"
#include "ReportPreview.h"
#include "db/CompanyDatabase.h"
#include "uicore/UiServices.h"
#include "values/DataError.h"

#include <QWidget>

namespace orv::reports {

namespace {

// While it lives, the statements of the books report to the progress, and
// Cancel stops the one running.
class WatchedRun {
public:
    explicit WatchedRun(Progress& progress) {
        // The callback holds this and the progress by reference, so the watch must be cleared
        // before either dies; the destructor does that. A false from advance both records the
        // cancel and tells the database to stop.
        db::CompanyDatabase::watchLongWork([&progress, this] {
            m_cancelled = !progress.advance(0);
            return !m_cancelled;
        });
    }
    ~WatchedRun() { db::CompanyDatabase::watchLongWork({}); }
    WatchedRun(const WatchedRun&) = delete;
    WatchedRun& operator=(const WatchedRun&) = delete;
    bool cancelled() const { return m_cancelled; }

private:
    bool m_cancelled = false;
};

QString preparingText(const ReportLayout& layout) {
    return QStringLiteral("Preparing %1...").arg(layout.caption());
}

} // namespace

bool ReportLauncher::launch(const ReportButton& button) {
    try {
        ReportDataSource& source = button.dataSource();
        ReportResultSet& result = source.resultSet(button.command);
        if (result.isOpen())
            result.close();
        if (!runChecks(button.checks))
            return false;
        std::vector<Variant> values;
        if (!convertInputs(button, source.command(button.command), &values))
            return false;
        const ReportLayout& layout = button.layout();
        // The busy pointer from the procedure's run on, and the dialog with
        // Cancel once it has run half a second, through to the preview.
        const std::unique_ptr<Progress> progress =
            UiServices::current().beginProgress(nullptr, preparingText(layout), 0);
        {
            // The block ends the watch before emptyNote runs its own command, which therefore runs
            // unwatched.
            WatchedRun run(*progress);
            try {
                source.run(button.command, values);
            } catch (const std::exception&) {
                // A stopped statement throws; the flag tells a cancel from a real failure, which
                // is rethrown to the outer catch.
                if (run.cancelled())
                    return false; // the clerk stopped it: nothing to say
                throw;
            }
            if (run.cancelled())
                return false;
        }
        if (const QString note = emptyNote(button, source, values); !note.isEmpty()) {
            UiServices::current().message(note);
            return false;
        }
        // The progress begun here goes on into the laying out, and it lives until launch returns.
        return showReport(layout, layoutRows(source, layout), progress.get());
    } catch (const std::exception& e) {
        UiServices::current().reportError(e);
        return false;
    }
}

bool ReportLauncher::convertInputs(const ReportButton& button, const ReportCommand& command,
                                   std::vector<Variant>* values) {
    const std::vector<ReportParameter>& params = command.inputs();
    // A count mismatch is a fault of the button's setup. It is thrown as a DataError and shown
    // through reportError.
    if (button.inputs.size() != params.size())
        throw DataError(QStringLiteral("The button gives %1 inputs; the command %2 takes %3.")
                            .arg(button.inputs.size())
                            .arg(command.name())
                            .arg(params.size()));
    for (size_t i = 0; i < params.size(); ++i) {
        const LauncherInput& in = button.inputs[i];
        // A computed value wins over any box and is never converted.
        if (in.value) {
            values->push_back(in.value());
            continue;
        }
        // A message names the box by its caption, never by a control's name.
        const QString name = !in.boxName.isEmpty()                           ? in.boxName
                             : in.box && !in.box->accessibleName().isEmpty() ? in.box->accessibleName()
                                                                             : QStringLiteral("This box");
        QString problem;
        // When fromBox returns nothing, problem holds the message; refuse shows it and nothing
        // runs.
        std::optional<Variant> v = ParameterConversion::fromBox(in.box, params[i], name, &problem);
        if (!v) {
            refuse(in.box, problem);
            return false;
        }
        values->push_back(*v);
    }
    return true;
}

QString ReportLauncher::emptyNote(const ReportButton& button, ReportDataSource& source,
                                  const std::vector<Variant>& values) {
    // Nothing is said without an empty command, or when the main result has rows.
    if (button.emptyCommand.isEmpty() || source.resultSet(button.command).rows()->rowCount() > 0)
        return {};
    ReportResultSet& result = source.resultSet(button.emptyCommand);
    if (result.isOpen())
        result.close();
    source.run(button.emptyCommand, values);
    const ShapedRows::Ptr rows = result.rows();
    if (rows->rowCount() == 0)
        return {};
    // %n stands for the n-th column; a value is put in whole, never read again for %n.
    const QString& message = button.emptyMessage;
    QString note;
    for (qsizetype i = 0; i < message.size(); ++i) {
        // Only one digit after '%' is read. With "Code %1 has %2" and two columns, "%1" prints
        // column 0 of the first row. "%3", "%0" or a non-digit after '%' (column -1 or below) stay
        // as written, and "%12" prints column 0 and then "2".
        const int column = i + 1 < message.size() ? message.at(i + 1).digitValue() - 1 : -1;
        if (message.at(i) == QLatin1Char('%') && column >= 0 && column < rows->columnCount()) {
            note += rows->value(0, column).toString();
            // Skips the digit just used.
            ++i;
        } else {
            note += message.at(i);
        }
    }
    return note;
}

void ReportLauncher::refuse(QWidget* box, const QString& message) {
    UiServices::current().message(message);
    if (box)
        box->setFocus(Qt::OtherFocusReason);
}

ShapedRows::Ptr ReportLauncher::layoutRows(ReportDataSource& source, const ReportLayout& layout) {
    ShapedRows::Ptr rows = source.resultSet(layout.command()).rows();
    // Each child level flattens the rows of the one before it.
    for (const QString& level : layout.childLevels())
        rows = rows->flattenChild(level);
    return rows;
}

bool ReportLauncher::showReport(const ReportLayout& layout, const ShapedRows::Ptr& rows,
                                Progress* following) {
    ReportPaginator::Options options;
    std::unique_ptr<Progress> own;
    Progress* progress = following;
    bool counted = false;
    // Without a progress to follow, the first call begins one with the real total. With one (begun
    // by launch with total 0), the total is set once, on the first call.
    options.progress = [&](int done, int total) {
        if (!progress) {
            own = UiServices::current().beginProgress(nullptr, preparingText(layout), total);
            progress = own.get();
        } else if (!counted && following) {
            progress->setTotal(total);
        }
        counted = true;
        // A false here makes the paginator throw ReportCancelled, which the catch below turns into
        // false.
        return progress->advance(done);
    };
    try {
        ReportDocument doc = ReportPaginator::layOut(layout, rows, options);
        ReportPreview::present(layout.name(), std::move(doc), layout.previewGeometry());
        return true;
    } catch (const ReportCancelled&) {
        return false; // the clerk stopped it: no preview, nothing to say
    }
}

} // namespace orv::reports
