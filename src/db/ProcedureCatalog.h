#pragma once

#include "values/Variant.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace orv::db {

struct ProcedureColumn {
    QString name;
    DataType type = DataType::Text;
};

// A stored procedure: one file under db/procedures whose "--!" header lines
// declare its name, parameters (in call order) and result columns. A
// procedure that other windows call by other names lists them ("--! also").
// A file may be written once for twins, such as the customers' procedure
// and the suppliers': words below a name ("--!   ${Parties} = Customers")
// are put in place of ${Parties} throughout the file for that name, and an
// "also" name that gives words of its own is a twin, the file with its own
// words; one that gives none is another name of the procedure or twin above.
struct Procedure {
    QString name;
    QStringList also;
    std::vector<ProcedureColumn> params;
    std::vector<ProcedureColumn> results;
    QString body;
};

class ProcedureCatalog {
public:
    // Parses the text of one procedure; throws DataError naming the bad header line.
    static Procedure parse(const QString& fileText);
    // Every procedure a file declares, the one it is named after first, each
    // with its words in place and its other names; throws DataError when a
    // name does not give a word the file uses.
    static std::vector<Procedure> parseAll(const QString& fileText);
    // Procedures by name, compared without regard to case; nullptr if absent.
    static const Procedure* find(const QString& name);
    // Adds or replaces a procedure (the program's own files load on first use).
    static void add(const QString& fileText);
    // Takes a procedure out of the catalog; false if there was none.
    static bool remove(const QString& name);
    static std::vector<QString> names();
};

} // namespace orv::db
