// Prints what the book is built from, as the schema builder expands it:
//
//   orv_expand NAME...   each trigger, table, view or index of that name, each
//                        rule file or twin file of that name (Sales_T_CN,
//                        Temp_Customers) whole, and each procedure of that name
//                        with its header
//   orv_expand           every name it knows, one a line
//
// Names compare without regard to case. It exits 1 when a name is found nowhere.
#include "db/ProcedureCatalog.h"
#include "db/SchemaBuilder.h"
#include "values/DataError.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <sqlite3.h>

using namespace orv;
using db::SchemaBuilder;

namespace {

struct Statement {
    QString name; // of what it creates; empty for anything else
    QString text; // with the comment lines above it
};

// A file's statements, each ended where SQLite would end it.
std::vector<Statement> statementsOf(const QString& text) {
    static const QRegularExpression creates(
        QStringLiteral(
            R"(^\s*CREATE\s+(?:UNIQUE\s+)?(?:TRIGGER|TABLE|VIEW|INDEX)\s+(?:IF\s+NOT\s+EXISTS\s+)?"?(\w+))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    std::vector<Statement> out;
    QString pending;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        pending += line + QLatin1Char('\n');
        if (!sqlite3_complete(pending.toUtf8().constData()))
            continue;
        const auto m = creates.match(pending);
        out.push_back({m.hasMatch() ? m.captured(1) : QString(), pending.trimmed()});
        pending.clear();
    }
    return out;
}

std::vector<SchemaBuilder::RuleFile> bookFiles() {
    std::vector<SchemaBuilder::RuleFile> files = SchemaBuilder::filesOf(QStringLiteral(":/db/schema"));
    for (auto& file : SchemaBuilder::triggerFiles())
        files.push_back(std::move(file));
    return files;
}

// A column as a procedure's header writes it.
QString headerColumn(const db::ProcedureColumn& c) {
    static const std::pair<DataType, const char*> words[] = {
        {DataType::BigInt, "INTEGER"},  {DataType::Text, "TEXT"},         {DataType::Date, "DATE"},
        {DataType::Boolean, "BOOLEAN"}, {DataType::Currency, "CURRENCY"}, {DataType::Double, "REAL"}};
    QString type = dataTypeName(c.type);
    for (const auto& [t, word] : words)
        if (t == c.type)
            type = QString::fromLatin1(word);
    const bool plain = QRegularExpression(QStringLiteral(R"(^\w+$)")).match(c.name).hasMatch();
    return (plain ? c.name : u'"' + QString(c.name).replace(u'"', QStringLiteral("\"\"")) + u'"') + u' ' +
           type;
}

QString procedureText(const db::Procedure& p) {
    QString head = QStringLiteral("--! procedure %1\n").arg(p.name);
    for (const QString& other : p.also)
        head += QStringLiteral("--! also %1\n").arg(other);
    const auto columns = [](const std::vector<db::ProcedureColumn>& list) {
        QStringList out;
        for (const auto& c : list)
            out << headerColumn(c);
        return out;
    };
    for (const QString& param : columns(p.params))
        head += QStringLiteral("--! param %1\n").arg(param);
    if (!p.results.empty())
        head += QStringLiteral("--! result %1\n").arg(columns(p.results).join(QStringLiteral(", ")));
    return head + p.body.trimmed();
}

void print(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputs("\n\n", stdout);
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<SchemaBuilder::RuleFile> files = bookFiles();
        if (argc < 2) {
            QStringList names;
            for (const auto& file : files) {
                names << QFileInfo(file.name).completeBaseName();
                for (const Statement& st : statementsOf(file.text))
                    if (!st.name.isEmpty())
                        names << st.name;
            }
            for (const QString& name : db::ProcedureCatalog::names())
                names << name;
            names.removeDuplicates();
            for (const QString& name : names)
                std::printf("%s\n", name.toUtf8().constData());
            return 0;
        }
        int missing = 0;
        for (int i = 1; i < argc; ++i) {
            const QString wanted = QString::fromLocal8Bit(argv[i]);
            bool found = false;
            for (const auto& file : files) {
                if (QFileInfo(file.name).completeBaseName().compare(wanted, Qt::CaseInsensitive) == 0) {
                    print(QStringLiteral("-- %1\n%2").arg(file.name, file.text.trimmed()));
                    found = true;
                    continue;
                }
                for (const Statement& st : statementsOf(file.text))
                    if (st.name.compare(wanted, Qt::CaseInsensitive) == 0) {
                        print(QStringLiteral("-- from %1\n%2").arg(file.name, st.text));
                        found = true;
                    }
            }
            if (const db::Procedure* p = db::ProcedureCatalog::find(wanted)) {
                print(procedureText(*p));
                found = true;
            }
            if (!found) {
                std::fprintf(stderr,
                             "orv_expand: no trigger, table, view, index, rule file or procedure %s\n",
                             argv[i]);
                ++missing;
            }
        }
        return missing ? 1 : 0;
    } catch (const DataError& e) {
        std::fprintf(stderr, "orv_expand: %s\n", e.what());
        return 2;
    }
}
