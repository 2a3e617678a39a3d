// Rule files written once: a template's twins and a part used by several
// triggers come out as the rule files the book is built from, and a
// procedure file written once for twins declares each.
#include "db/ProcedureCatalog.h"
#include "db/SchemaBuilder.h"
#include "values/DataError.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace orv;
using db::SchemaBuilder;

namespace {

struct Folder {
    QTemporaryDir dir;
    void write(const QString& name, const char* text) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    std::map<QString, QString> files() const {
        std::map<QString, QString> out;
        for (const auto& file : SchemaBuilder::filesOf(dir.path()))
            out[file.name] = file.text;
        return out;
    }
};

const char* const kPart = "-- What every request checks first.\n"
                          "--   Masters  the master table\n"
                          "SELECT db_fail('${Requests}: no ${missing}')\n"
                          "  WHERE NOT EXISTS (SELECT 1 FROM ${Masters});\n\n";

} // namespace

TEST(RuleTemplatesTest, TwinsAndPartsAreWrittenOutAsTheRuleFilesOfTheBook) {
    Folder folder;
    folder.write(QStringLiteral("Request_Rules.sqlt"), kPart);
    folder.write(QStringLiteral("Temp_Bank.sql"), "BEGIN\n"
                                                  "  -- @use Request_Rules\n"
                                                  "  --   ${Masters} = Bank_T\n"
                                                  "  --   ${missing} = bank\n"
                                                  "  SELECT 1;\n"
                                                  "END;\n");
    folder.write(QStringLiteral("Parties.sqlt"), "-- @twin Temp_Customers\n"
                                                 "--   ${Parties} = Customers\n"
                                                 "-- @twin Temp_Suppliers\n"
                                                 "--   ${Parties} = Creditors\n"
                                                 "BEGIN\n"
                                                 "  -- @use Request_Rules\n"
                                                 "  --   ${Masters} = ${Parties}\n"
                                                 "  --   ${missing} = party\n"
                                                 "END;\n");
    const auto files = folder.files();
    // The part makes no file of its own.
    ASSERT_EQ(files.size(), 3U);
    EXPECT_EQ(files.at(QStringLiteral("Temp_Bank.sql")),
              QStringLiteral("BEGIN\n"
                             "  SELECT db_fail('Temp_Bank: no bank')\n"
                             "    WHERE NOT EXISTS (SELECT 1 FROM Bank_T);\n"
                             "  SELECT 1;\n"
                             "END;\n"));
    EXPECT_EQ(files.at(QStringLiteral("Temp_Suppliers.sql")),
              QStringLiteral("BEGIN\n"
                             "  SELECT db_fail('Temp_Suppliers: no party')\n"
                             "    WHERE NOT EXISTS (SELECT 1 FROM Creditors);\n"
                             "END;\n"));
    EXPECT_TRUE(files.at(QStringLiteral("Temp_Customers.sql")).contains(QLatin1String("FROM Customers)")));
}

TEST(RuleTemplatesTest, AWordNobodyGivesOrAMissingPartStopsTheBuild) {
    const struct {
        const char* file;
        const char* text;
    } refused[] = {
        {"Banks.sqlt", "-- @twin Temp_Bank\n--   ${Masters} = Bank_T\nSELECT ${Masters}, ${Other};\n"},
        {"Temp_Bank.sql", "-- @use Request_Rules\n--   ${Masters} = Bank_T\n"},
        {"Temp_Bank.sql", "-- @use No_Such_Rules\n"},
        // A kind rule of a table no trigger guards would refuse every line.
        {"Temp_Bank.sql", "SELECT 1 WHERE 'X' NOT IN (${Bank_T_kinds});\n"},
    };
    for (const auto& [file, text] : refused) {
        SCOPED_TRACE(text);
        Folder folder;
        folder.write(QStringLiteral("Request_Rules.sqlt"), kPart);
        folder.write(QString::fromLatin1(file), text);
        EXPECT_THROW(folder.files(), DataError);
    }
}

// A kind rule gets the kinds the folder's guards are named after, each
// file's guards counted, however it spells them.
TEST(RuleTemplatesTest, AKindRuleListsTheKindsGuarded) {
    Folder folder;
    folder.write(QStringLiteral("Lines_T.sql"), "CREATE TRIGGER Lines_T_kind BEFORE INSERT ON Lines_T\n"
                                                "WHEN NEW.kind NOT IN (${Lines_T_kinds}) BEGIN END;\n");
    folder.write(QStringLiteral("Lines_T_A.sql"),
                 "CREATE TRIGGER Lines_T_guard_rc BEFORE INSERT ON Lines_T BEGIN END;\n"
                 "CREATE TRIGGER Other_T_guard_XX BEFORE INSERT ON Other_T BEGIN END;\n");
    folder.write(QStringLiteral("Lines_T_B.sql"),
                 "CREATE TRIGGER Lines_T_guard_AR BEFORE INSERT ON Lines_T BEGIN END;\n");
    EXPECT_EQ(folder.files().at(QStringLiteral("Lines_T.sql")),
              QStringLiteral("CREATE TRIGGER Lines_T_kind BEFORE INSERT ON Lines_T\n"
                             "WHEN NEW.kind NOT IN ('AR', 'RC') BEGIN END;\n"));
}

// A procedure file written once for twins: the procedure and each twin with
// its own words, each with the other names it is called by.
TEST(RuleTemplatesTest, AProcedureFileDeclaresEachTwinWithItsWordsAndNames) {
    const QString file =
        QStringLiteral("--! procedure store_ar_open\n"
                       "--!   ${Parties} = Customers\n"
                       "--!   ${Settled} = Allocated\n"
                       "--! also store_receipt_open\n"
                       "--! also store_ap_open\n"
                       "--!   ${Parties} = Creditors\n"
                       "--!   ${Settled} = Paid\n"
                       "--! also store_payment_open\n"
                       "--! param Name TEXT\n"
                       "--! result \"${Settled}\" CURRENCY\n"
                       "-- The open items of the ${Parties} named.\n"
                       "SELECT 0 AS \"${Settled}\" FROM ${Parties} WHERE CompanyName = :Name;\n");
    const std::vector<db::Procedure> declared = db::ProcedureCatalog::parseAll(file);
    ASSERT_EQ(declared.size(), 2U);
    EXPECT_EQ(declared[0].name, QStringLiteral("store_ar_open"));
    EXPECT_EQ(declared[0].also, QStringList{QStringLiteral("store_receipt_open")});
    EXPECT_EQ(declared[1].name, QStringLiteral("store_ap_open"));
    EXPECT_EQ(declared[1].also, QStringList{QStringLiteral("store_payment_open")});
    EXPECT_EQ(declared[1].results.at(0).name, QStringLiteral("Paid"));
    EXPECT_EQ(declared[1].body.trimmed(),
              QStringLiteral("-- The open items of the Creditors named.\n"
                             "SELECT 0 AS \"Paid\" FROM Creditors WHERE CompanyName = :Name;"));
    // A twin that does not give a word the file uses stops the build.
    EXPECT_THROW(db::ProcedureCatalog::parseAll(
                     QString(file).replace(QStringLiteral("--!   ${Settled} = Paid\n"), QString())),
                 DataError);
}
