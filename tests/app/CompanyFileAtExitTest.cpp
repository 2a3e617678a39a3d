// The program run as the clerk runs it: ended by a signal, it leaves the
// books in the company file alone, with no write-ahead log beside it.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// The number of accounts in a company file, or -1 when it cannot be read.
int accounts(const QString& path) {
    sqlite3* db = nullptr;
    int n = -1;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM COA_T", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return n;
}

// The program on its first start, its company file in a folder of its own.
class FirstStart {
public:
    void start() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/orvanwise"), {});
        ASSERT_TRUE(program.waitForStarted(10000));
    }
    void interrupt() { ::kill(static_cast<pid_t>(program.processId()), SIGINT); }
    // Whether the program has the company file open.
    bool holdsTheBook() const {
        const QString fds = QStringLiteral("/proc/%1/fd/").arg(program.processId());
        const QString file = QFileInfo(book).canonicalFilePath();
        for (const QString& fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            if (QFile::symLinkTarget(fds + fd) == file)
                return true;
        return false;
    }
    // Ended normally, the program leaves the chart in the company file
    // alone: a copy of the file without its log holds every account.
    void expectTheBookWholeInItsOneFile() {
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_FALSE(QFile::exists(book + QStringLiteral("-wal")));
        const QString copy = data.path() + QStringLiteral("/copy.sqlite");
        ASSERT_TRUE(QFile::copy(book, copy));
        EXPECT_GT(accounts(copy), 0) << "the copy of the company file alone holds the chart";
    }

    QTemporaryDir data;
    const QString book = data.path() + QStringLiteral("/orvanwise/orvan.sqlite");
    QProcess program;
};

TEST(CompanyFileAtExit, ASignalClosesTheBookIntoItsOneFile) {
    for (const bool terminate : {true, false}) {
        SCOPED_TRACE(terminate ? "terminate" : "interrupt");
        FirstStart first;
        first.start();
        // The first start creates the book with its starter chart.
        QDeadlineTimer deadline(30000);
        while (accounts(first.book) <= 0 && !deadline.hasExpired())
            QThread::msleep(20);
        ASSERT_GT(accounts(first.book), 0);
        if (terminate)
            first.program.terminate(); // SIGTERM
        else
            first.interrupt();
        first.expectTheBookWholeInItsOneFile();
    }
}

// The test holds the new, still empty company file locked, so the program,
// which has taken over its signals before it opens the file, is waiting in
// the middle of making its book when the interrupt comes. Once the lock is
// let go it makes the book whole, and only then ends.
TEST(CompanyFileAtExit, AnInterruptWhileTheBookIsMadeEndsWithTheBookWhole) {
    FirstStart first;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(first.book).absolutePath()));
    ASSERT_TRUE(QFile(first.book).open(QIODevice::WriteOnly));
    sqlite3* lock = nullptr;
    ASSERT_EQ(sqlite3_open_v2(first.book.toUtf8().constData(), &lock, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(lock, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    first.start();
    QDeadlineTimer deadline(30000);
    while (!first.holdsTheBook() && !deadline.hasExpired())
        QThread::msleep(5);
    const bool waiting = first.holdsTheBook();
    if (waiting) {
        first.interrupt();
        QThread::msleep(200);
        EXPECT_EQ(accounts(first.book), -1) << "the book was made while the test held it";
    }
    sqlite3_exec(lock, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(lock);
    ASSERT_TRUE(waiting) << "the program never opened its company file";
    first.expectTheBookWholeInItsOneFile();
}

TEST(CompanyFileAtExit, ASignalEndsTheProgramWhileItSaysTheCompanyFileIsRefused) {
    // A file that is no company file: the program says so in a box that waits for the clerk.
    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("orvanwise")));
    QFile book(data.path() + QStringLiteral("/orvanwise/orvan.sqlite"));
    ASSERT_TRUE(book.open(QIODevice::WriteOnly));
    book.write(QByteArray(4096, 'x'));
    book.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const int ends[] = {SIGTERM, SIGHUP, SIGINT};
    QProcess programs[3];
    for (QProcess& program : programs) {
        program.setProcessEnvironment(env);
        program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/orvanwise"), {});
        ASSERT_TRUE(program.waitForStarted(10000));
    }
    QThread::msleep(2000);
    for (int i = 0; i < 3; ++i)
        ::kill(static_cast<pid_t>(programs[i].processId()), ends[i]);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(ends[i]);
        EXPECT_TRUE(programs[i].waitForFinished(15000)) << "the program still waits";
        EXPECT_EQ(programs[i].exitStatus(), QProcess::NormalExit);
        programs[i].kill();
        programs[i].waitForFinished(5000);
    }
}

TEST(CompanyFileAtExit, WithoutADisplayTheProgramSaysSoAndEnds) {
    QTemporaryDir data;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/orvanwise"), {});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(program.readAllStandardError().contains("needs a graphical session"));
}

} // namespace
