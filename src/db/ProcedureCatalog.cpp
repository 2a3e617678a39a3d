/*
 * Loads the SQL procedures from the .sql files of :/db/procedures into one registry keyed by
 * lower-cased name. parseAll splits a file into its procedure and its twins, and parse reads each
 * one's --! header lines. On first use, registry loads every file, appends the queries of any
 * matching parts folder and files each procedure under its name and its aliases.
 */
#include "ProcedureCatalog.h"

#include "SchemaBuilder.h"
#include "values/DataError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <map>

namespace orv::db {

namespace {

// Reads the whole file as UTF-8. A file that cannot be opened stops the load with DataError naming
// it.
QString readFile(const QDir& dir, const QString& file) {
    QFile f(dir.filePath(file));
    if (!f.open(QIODevice::ReadOnly))
        throw DataError(QStringLiteral("Cannot read procedure %1").arg(file));
    return QString::fromUtf8(f.readAll());
}

// A procedure made of parts: each file of the folder named after it (beside
// its own file) is one query, and the procedure returns the rows of all of
// them, in file-name order, after what its own file says first (helper tables
// they share). A check gains a rule by a file, without editing the others.
void addParts(Procedure& p, const QDir& folder) {
    QStringList parts;
    for (const QString& file : folder.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QString part = readFile(folder, file).trimmed();
        // Trailing semicolons are chopped because each part becomes a subquery in parentheses. For
        // example, a.sql "SELECT 1;" and b.sql "SELECT 2" append SELECT * FROM (SELECT 1) UNION
        // ALL SELECT * FROM (SELECT 2), with newlines between.
        while (part.endsWith(QLatin1Char(';')))
            part.chop(1);
        parts << QStringLiteral("SELECT * FROM (\n%1\n)").arg(part);
    }
    if (!parts.isEmpty())
        p.body += QLatin1Char('\n') + parts.join(QStringLiteral("\nUNION ALL\n"));
}

std::map<QString, Procedure>& registry() {
    static std::map<QString, Procedure> procedures;
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        const QDir dir(QStringLiteral(":/db/procedures"));
        for (const QString& file : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            for (Procedure& p : ProcedureCatalog::parseAll(readFile(dir, file))) {
                // The parts folder shares the file's base name (checks.sql has checks/) and
                // applies to every procedure that file yields.
                const QDir parts(dir.filePath(QFileInfo(file).completeBaseName()));
                if (parts.exists())
                    addParts(p, parts);
                // Each alias gets a copy before the procedure is moved into the map. A later file
                // that uses the same name replaces the earlier entry.
                for (const QString& other : p.also)
                    procedures[other.toLower()] = p;
                procedures[p.name.toLower()] = std::move(p);
            }
        }
    }
    return procedures;
}

// Type names match without regard to case, and INTEGER maps to BigInt.
DataType typeNamed(const QString& name, const QString& line) {
    const QString t = name.toUpper();
    if (t == QLatin1String("INTEGER"))
        return DataType::BigInt;
    if (t == QLatin1String("TEXT"))
        return DataType::Text;
    if (t == QLatin1String("DATE"))
        return DataType::Date;
    if (t == QLatin1String("BOOLEAN"))
        return DataType::Boolean;
    if (t == QLatin1String("CURRENCY"))
        return DataType::Currency;
    if (t == QLatin1String("REAL"))
        return DataType::Double;
    throw DataError(QStringLiteral("Unknown type in procedure header: %1").arg(line));
}

// "name TYPE" items separated by commas outside double quotes; a quoted
// name has "" for a quote inside it.
std::vector<ProcedureColumn> parseColumns(const QString& list, const QString& line) {
    std::vector<ProcedureColumn> out;
    int i = 0;
    const int n = static_cast<int>(list.size());
    while (i < n) {
        while (i < n && list.at(i).isSpace())
            ++i;
        QString name;
        if (i < n && list.at(i) == QLatin1Char('"')) {
            ++i;
            for (;;) {
                if (i >= n)
                    throw DataError(QStringLiteral("Unclosed quote in procedure header: %1").arg(line));
                if (list.at(i) == QLatin1Char('"')) {
                    if (i + 1 < n && list.at(i + 1) == QLatin1Char('"')) {
                        name += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                name += list.at(i++);
            }
        } else {
            while (i < n && !list.at(i).isSpace() && list.at(i) != QLatin1Char(','))
                name += list.at(i++);
        }
        while (i < n && list.at(i).isSpace())
            ++i;
        // The type is everything up to the next comma, trimmed. So "Inv No" INTEGER, Payable
        // CURRENCY gives (Inv No, BigInt) and (Payable, Currency), and a type with extra words
        // fails in typeNamed.
        QString type;
        while (i < n && list.at(i) != QLatin1Char(','))
            type += list.at(i++);
        if (name.isEmpty() || type.trimmed().isEmpty())
            throw DataError(QStringLiteral("Bad column in procedure header: %1").arg(line));
        out.push_back({name, typeNamed(type.trimmed(), line)});
        if (i < n)
            ++i; // the comma
    }
    return out;
}

} // namespace

Procedure ProcedureCatalog::parse(const QString& fileText) {
    Procedure p;
    QStringList bodyLines;
    for (const QString& raw : fileText.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (!line.startsWith(QLatin1String("--!"))) {
            bodyLines << raw;
            continue;
        }
        const QString rest = line.mid(3).trimmed();
        const qsizetype blank = rest.indexOf(QLatin1Char(' '));
        const QString word = rest.left(blank).toLower();
        const QString arg = blank < 0 ? QString() : rest.mid(blank + 1).trimmed();
        // A later procedure line replaces the name. Param and result lines append, so a list may
        // run over several header lines. Any other word is refused.
        if (word == QLatin1String("procedure"))
            p.name = arg;
        else if (word == QLatin1String("also"))
            p.also << arg;
        else if (word == QLatin1String("param"))
            for (auto& c : parseColumns(arg, line))
                p.params.push_back(c);
        else if (word == QLatin1String("result"))
            for (auto& c : parseColumns(arg, line))
                p.results.push_back(c);
        else
            throw DataError(QStringLiteral("Unknown procedure header line: %1").arg(line));
    }
    if (p.name.isEmpty())
        throw DataError(QStringLiteral("A procedure file names no procedure"));
    p.body = bodyLines.join(QLatin1Char('\n'));
    return p;
}

std::vector<Procedure> ProcedureCatalog::parseAll(const QString& fileText) {
    static const QRegularExpression nameLine(QStringLiteral(R"(^\s*--!\s*(procedure|also)\s+(\S+)\s*$)"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression wordLine(QStringLiteral(R"(^\s*--!\s+\$\{(\w+)\}\s*=(.*)$)"));
    struct Declared {
        QString name;
        QHash<QString, QString> words;
        bool own = false; // the procedure or a twin; else another name of the one above
    };
    // Entry 0 is the file's own procedure and is always produced first, so out.back() exists
    // whenever a plain alias is reached.
    std::vector<Declared> declared(1); // the procedure the file is named after first
    declared.front().own = true;
    std::size_t at = 0;
    bool anyWords = false;
    QStringList rest;
    for (const QString& line : fileText.split(QLatin1Char('\n'))) {
        if (const auto m = nameLine.match(line); m.hasMatch()) {
            if (m.captured(1).compare(QLatin1String("procedure"), Qt::CaseInsensitive) == 0) {
                declared.front().name = m.captured(2);
                at = 0;
            } else {
                declared.push_back({m.captured(2), {}, false});
                at = declared.size() - 1;
            }
        } else if (const auto w = wordLine.match(line); w.hasMatch()) {
            // A word line belongs to the entry opened last and makes that entry a twin: a
            // procedure of its own, with its own words.
            declared[at].words.insert(w.captured(1), w.captured(2).trimmed());
            declared[at].own = true;
            anyWords = true;
        } else {
            rest << line;
        }
    }
    if (declared.front().name.isEmpty())
        throw DataError(QStringLiteral("A procedure file names no procedure"));
    const QString body = rest.join(QLatin1Char('\n'));
    std::vector<Procedure> out;
    for (const Declared& d : declared) {
        if (!d.own) {
            // An entry without words is another name for the procedure produced just before it.
            out.back().also << d.name;
            continue;
        }
        // For example, ${side} = C under the procedure and ${side} = S under an also line yield
        // two procedures from one body, each filled with its own words.
        const QString text = anyWords ? SchemaBuilder::fillWords(body, d.words, d.name) : body;
        // The name line goes back in front so that parse sets the name; parse also reads the param
        // and result lines left in the text.
        Procedure p = parse(QStringLiteral("--! procedure %1\n%2").arg(d.name, text));
        out.push_back(std::move(p));
    }
    return out;
}

const Procedure* ProcedureCatalog::find(const QString& name) {
    auto& r = registry();
    const auto it = r.find(name.toLower());
    // The pointer stays valid while other names are added or this one is re-added, until its key
    // is removed.
    return it == r.end() ? nullptr : &it->second;
}

bool ProcedureCatalog::remove(const QString& name) {
    return registry().erase(name.toLower()) > 0;
}

void ProcedureCatalog::add(const QString& fileText) {
    // A procedure added here replaces any other of the same name, and no parts folder is read for
    // it.
    for (Procedure& p : parseAll(fileText))
        registry()[p.name.toLower()] = std::move(p);
}

std::vector<QString> ProcedureCatalog::names() {
    std::vector<QString> out;
    // One entry per key, in lower-cased key order, so a procedure with aliases appears once more
    // for each alias.
    for (const auto& [key, p] : registry())
        out.push_back(p.name);
    return out;
}

} // namespace orv::db
