// Posts random documents and requests of every kind to a company file that
// holds the random book's masters, through the data classes, until it is
// killed or has made its steps. The crash test kills it; the two-writer test
// runs two at once.
//
//   orvan_book_poster <company file> <tag> <seed>
//
// Standard output says, one line each, written whole and unbuffered:
//   ready                          the book is open, posting starts
//   writing <kind>|<seq>|<lines>   a write starts
//   posted <seq> <number> <lines>  the book acknowledged a document (lines as kept)
//   made <kind>                    the book took a request
//   refused <kind>|<reason>        a write was refused; posting goes on
//   declined <kind>|<reason>       a write made invalid on purpose was refused
//                                  as expected
//   stopped <step> <seq> <number>  the chosen step of a write was reached;
//                                  the program waits there to be killed
//   done                           the steps are made
// From the environment: ORV_BOOK_KINDS, the kinds to make (comma-separated;
// all by default); ORV_BOOK_STEPS, how many steps (no end by default);
// ORV_CRASH_STOP, "<table>" or "<table>:<i>" (that table's i-th row saved),
// "checked" or "committed", in the write ORV_CRASH_DOCUMENT (1 = the first);
// ORV_BOOK_HOLD, a write (1 = the first; or the next to pass its checks)
// held open once checked while the file ORV_BOOK_HOLD_FILE exists (at most a
// minute), so that another writer meets the lock; it says "holding" then.
// ORV_BOOK_REFUSALS: about one step in ten is made invalid on purpose, the
// refusal expected; with ORV_CRASH_REFUSAL, the write ORV_CRASH_STOP stops in
// is the first such step whose expected reason holds that text instead.
#include "db/CompanyDatabase.h"
#include "support/RandomBook.h"
#include "values/DataError.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <unistd.h>

using namespace orv;

namespace {

void say(const QString& line) {
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::write(STDOUT_FILENO, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            std::_Exit(4);
        done += n;
    }
}

// Where a write stops or is held, and how far the current one has come.
struct Probe {
    QString stop;
    int stopAt = 1;
    int holdAt = 0;
    QByteArray holdFile;
    int write = 0; // the write under way (1 = the first)
    std::map<QString, int> saved;
    QString seq;
    QString number;

    void reached(const QString& here) {
        if (holdAt > 0 && write >= holdAt && here == QLatin1String("checked")) {
            holdAt = 0; // once
            say(QStringLiteral("holding"));
            for (int i = 0; i < 1200 && ::access(holdFile.constData(), F_OK) == 0; ++i)
                ::usleep(50000);
        }
        if (write == stopAt && here == stop) {
            say(QStringLiteral("stopped %1 %2 %3")
                    .arg(here, seq.isEmpty() ? QStringLiteral("-") : seq,
                         number.isEmpty() ? QStringLiteral("-") : number));
            for (;;)
                ::pause();
        }
    }
    void rowSaved(const QString& table) {
        if (table == QLatin1String("Document_T") || table == QLatin1String("Orders")) {
            const bool doc = table == QLatin1String("Document_T");
            Recordset newest =
                db::CompanyDatabase::execute(doc ? QStringLiteral("SELECT max(DocID) FROM Document_T")
                                                 : QStringLiteral("SELECT max(OrderID) FROM Orders"));
            newest.moveFirst();
            seq = doc ? QStringLiteral("DOC") : QStringLiteral("ORD");
            number = newest.value(0).toString();
            reached(table);
            return;
        }
        reached(QStringLiteral("%1:%2").arg(table).arg(++saved[table]));
        reached(table);
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        say(QStringLiteral("refused usage|orvan_book_poster <file> <tag> <seed>"));
        return 2;
    }
    const int tag = QByteArray(argv[2]).toInt();
    test::RandomBook book(QByteArray(argv[3]).toULongLong(), tag);
    if (qEnvironmentVariableIsSet("ORV_BOOK_KINDS"))
        book.restrictTo(qEnvironmentVariable("ORV_BOOK_KINDS").split(QLatin1Char(',')));
    const int steps =
        qEnvironmentVariableIsSet("ORV_BOOK_STEPS") ? qEnvironmentVariableIntValue("ORV_BOOK_STEPS") : -1;
    Probe probe;
    probe.stop = qEnvironmentVariable("ORV_CRASH_STOP");
    if (qEnvironmentVariableIsSet("ORV_CRASH_DOCUMENT"))
        probe.stopAt = qEnvironmentVariableIntValue("ORV_CRASH_DOCUMENT");
    probe.holdAt = qEnvironmentVariableIntValue("ORV_BOOK_HOLD");
    probe.holdFile = qgetenv("ORV_BOOK_HOLD_FILE");
    if (!probe.stop.isEmpty() || probe.holdAt > 0) {
        db::CompanyDatabase::setWriteProbe(
            [&probe](db::CompanyDatabase::WriteStep step, const QString& table) {
                using Step = db::CompanyDatabase::WriteStep;
                if (step == Step::RowSaved)
                    probe.rowSaved(table);
                else
                    probe.reached(step == Step::Checked ? QStringLiteral("checked")
                                                        : QStringLiteral("committed"));
            });
    }
    const bool refusals = qEnvironmentVariableIsSet("ORV_BOOK_REFUSALS");
    const QString stopInRefusal = qEnvironmentVariable("ORV_CRASH_REFUSAL");
    if (!stopInRefusal.isEmpty())
        probe.stopAt = 0;
    book.beforeWrite = [&probe, stopInRefusal](const test::RandomBook::Step& s) {
        ++probe.write;
        if (probe.stopAt == 0 && !stopInRefusal.isEmpty() && s.invalid && s.expected.contains(stopInRefusal))
            probe.stopAt = probe.write;
        probe.saved.clear();
        probe.seq.clear();
        probe.number.clear();
        say(QStringLiteral("writing %1|%2|%3").arg(s.kind, s.seq).arg(s.lines));
    };

    db::CompanyDatabase::setPath(QString::fromLocal8Bit(argv[1]));
    db::CompanyDatabase::setToday(QDate(2010, 6, 15));
    try {
        db::CompanyDatabase::handle();
        book.attach();
    } catch (const std::exception& e) {
        say(QStringLiteral("refused start|%1").arg(QString::fromUtf8(e.what())));
        return 3;
    }
    say(QStringLiteral("ready"));
    for (int i = 0; steps < 0 || i < steps; ++i) {
        const test::RandomBook::Step s = book.step(refusals);
        if (!s.failure.isEmpty())
            say(QStringLiteral("refused %1|%2").arg(s.kind, s.reason.isEmpty() ? s.failure : s.reason));
        else if (s.invalid)
            say(QStringLiteral("declined %1|%2").arg(s.kind, s.reason));
        else if (s.seq.isEmpty())
            say(QStringLiteral("made %1").arg(s.kind));
        else
            say(QStringLiteral("posted %1 %2 %3")
                    .arg(s.seq)
                    .arg(s.number)
                    .arg(test::RandomBook::linesOf(s.seq, s.number)));
    }
    say(QStringLiteral("done"));
    return 0;
}
