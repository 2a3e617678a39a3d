/*
 * Keeps a report's commands by lower-case name, each with its result set, an optional layout and
 * the name of an empty-result command, and runs them through a runner that can be replaced. A
 * command must be added before any lookup by its name. run checks the input count, fetches rows
 * over the source's connection string, groups them when the command is grouped and opens them in
 * the command's own result set.
 */
#include "ReportDataSource.h"

#include "ReportMemory.h"
#include "ShapeGrouper.h"
#include "data/Connection.h"
#include "values/DataError.h"

namespace orv::reports {

ReportDataSource::ReportDataSource(const QString& name, const QString& connectionName,
                                   const QString& connectionString)
    : m_name(name), m_connectionName(connectionName), m_connectionString(connectionString) {}

void ReportDataSource::addCommand(ReportCommand command, LayoutOf layout, const QString& emptyCommand) {
    // A grouped command is refused unless the source uses the shaping connection, so the mismatch
    // shows when the command is added, not when it runs.
    if (command.isGrouped() && m_connectionString != kShapeReportConnection)
        throw DataError(
            QStringLiteral("The grouped command %1 needs the connection with grouping.").arg(command.name()));
    const QString key = command.name().toLower();
    ReportResultSet result(command.resultSetName());
    // Erasing first lets a later add under the same name, in any case, replace the earlier entry
    // and its result set; emplace alone would keep the old entry.
    m_commands.erase(key);
    m_commands.emplace(key, Entry{std::move(command), std::move(result), layout, emptyCommand});
}

bool ReportDataSource::hasCommand(const QString& name) const {
    return m_commands.count(name.toLower()) != 0;
}

ReportDataSource::Entry& ReportDataSource::entry(const QString& commandName) {
    auto it = m_commands.find(commandName.toLower());
    if (it == m_commands.end())
        throw DataError(
            QStringLiteral("The report data source %1 has no command %2.").arg(m_name, commandName));
    return it->second;
}

const ReportCommand& ReportDataSource::command(const QString& name) const {
    // command is const but entry is not; the cast reuses entry's lookup and its throw for unknown
    // names.
    return const_cast<ReportDataSource*>(this)->entry(name).command;
}

const ReportLayout& ReportDataSource::layoutOf(const QString& commandName) {
    const Entry& e = entry(commandName);
    if (!e.layout)
        throw DataError(
            QStringLiteral("The command %1 of %2 shows no layout.").arg(e.command.name(), m_name));
    return e.layout();
}

ReportResultSet& ReportDataSource::resultSet(const QString& commandName) {
    return entry(commandName).result;
}

void ReportDataSource::run(const QString& commandName, const std::vector<Variant>& inputs) {
    Entry& e = entry(commandName);
    const ReportCommand& cmd = e.command;
    if (inputs.size() != cmd.inputs().size())
        throw DataError(QStringLiteral("The command %1 takes %2 inputs, not %3.")
                            .arg(cmd.name())
                            .arg(cmd.inputs().size())
                            .arg(inputs.size()));
    keepReportMemoryInHeap(); // the rows of the result closed before are used again
    // If the runner or the grouping throws, open is never reached and the result set keeps its
    // earlier rows.
    ShapedRows::Ptr rows = ShapedRows::fromRecordset(m_runner(m_connectionString, cmd.callText(), inputs));
    if (cmd.isGrouped())
        rows = ShapeGrouper::group(cmd.shape(), rows);
    e.result.open(std::move(rows));
}

Recordset ReportDataSource::runOnDatabase(const QString& connectionString, const QString& callText,
                                          const std::vector<Variant>& inputs) {
    Connection con(connectionString);
    // With a client-side cursor, the recordset's rows stay readable after the connection closes
    // below.
    con.setCursorLocation(CursorLocation::Client);
    con.open();
    Recordset rs = con.execute(callText, inputs);
    con.close();
    return rs;
}

} // namespace orv::reports
