// A helper program posts random documents and requests of every kind through
// the data classes: killed (SIGKILL) at random moments, at chosen steps
// inside each kind's write and inside a write the books refuse, the book
// reopens sound, every acknowledged document is whole, the one in flight is
// whole or absent, and posting goes on; two of them posting on one book at
// once (two workstations) use no number twice, and a write that meets the
// other's lock says the book is in use.
#include "PosterRun.h"
#include "db/CompanyDatabase.h"
#include "support/RandomBook.h"
#include "support/TestBook.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <map>
#include <optional>
#include <random>

using namespace orv;
using test::Clock;
using test::PosterRun;
using test::secondsFromNow;

namespace {

class PosterTest : public test::TestBook {
protected:
    using Key = std::pair<QString, qint64>; // (DOC|ORD, number)

    // The random book's masters and a first history, made in this process.
    void SetUp() override {
        TestBook::SetUp();
        test::RandomBook book(11);
        book.makeMasters();
        for (int i = 0; i < 80; ++i) {
            const test::RandomBook::Step s = book.step(false);
            ASSERT_TRUE(s.failure.isEmpty()) << s.failure.toStdString();
            if (!s.seq.isEmpty())
                acknowledged[{s.seq, s.number}] = test::RandomBook::linesOf(s.seq, s.number);
        }
        db::CompanyDatabase::closeConnection();
    }

    // Reads a run's lines into the acknowledged documents and the write in
    // flight; returns the first line of another kind ("ready", "stopped ...",
    // "done"), or the empty text at the deadline or the end. A refusal fails
    // the test: one writer alone meets none.
    QString readRun(PosterRun& run, Clock::time_point deadline, bool untilPosted = false) {
        for (;;) {
            const QString line = run.nextLine(deadline);
            if (line.startsWith(QLatin1String("writing "))) {
                inFlight = line.mid(8).split(QLatin1Char('|'));
            } else if (line.startsWith(QLatin1String("posted "))) {
                const QStringList w = line.split(QLatin1Char(' '));
                acknowledged[{w[1], w[2].toLongLong()}] = w[3].toInt();
                inFlight.clear();
                if (untilPosted)
                    return QString();
            } else if (line.startsWith(QLatin1String("made "))) {
                inFlight.clear();
            } else if (line.startsWith(QLatin1String("declined "))) {
                inFlight.clear(); // refused as expected: nothing of it is kept
            } else if (line.startsWith(QLatin1String("refused "))) {
                ADD_FAILURE() << line.toStdString();
            } else {
                return line;
            }
        }
    }

    // Opens the book again and checks it whole. A document the book holds
    // that no run acknowledged can only be the write in flight, whole.
    void expectBookWhole(const QString& when) {
        SCOPED_TRACE(when.toStdString());
        EXPECT_EQ(scalar(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        Recordset documents = db::CompanyDatabase::execute(QStringLiteral(
            "SELECT 'DOC', DocID FROM Document_T UNION ALL SELECT 'ORD', OrderID FROM Orders ORDER BY 1, 2"));
        std::map<Key, int> found;
        for (documents.moveFirst(); !documents.eof(); documents.moveNext()) {
            const Key key{documents.value(0).toString(), documents.value(1).toInt64()};
            const int lines = test::RandomBook::linesOf(key.first, key.second);
            found[key] = lines;
            if (acknowledged.count(key)) {
                EXPECT_EQ(lines, acknowledged[key]) << key.first.toStdString() << " " << key.second;
                continue;
            }
            ASSERT_EQ(inFlight.size(), 3)
                << "document " << key.first.toStdString() << " " << key.second << " was never written";
            EXPECT_EQ(key.first, inFlight[1]);
            // A closing keeps one line more: the transfer to retained earnings.
            EXPECT_TRUE(lines == inFlight[2].toInt() ||
                        (inFlight[0] == QLatin1String("closing") && lines == inFlight[2].toInt() + 1))
                << inFlight.join(QLatin1Char('|')).toStdString() << " kept as " << lines << " lines";
            acknowledged[key] = lines;
            inFlight.clear();
        }
        for (const auto& [key, lines] : acknowledged)
            EXPECT_TRUE(found.count(key))
                << "acknowledged " << key.first.toStdString() << " " << key.second << " is lost";
        for (const char* table : {"Write_Ctx_T", "Touched_Doc_T", "Closing_Ctx_T"})
            EXPECT_EQ(count(QString::fromLatin1(table)), 0) << table;
        expectBooksSound();
        EXPECT_EQ(scalar(QStringLiteral("PRAGMA foreign_key_check")), QString());
        inFlight.clear();
        db::CompanyDatabase::closeConnection();
    }

    std::map<Key, int> acknowledged; // document -> its lines
    QStringList inFlight;            // kind, seq, lines of the write under way
    std::mt19937_64 random{20101216};
};

} // namespace

TEST_F(PosterTest, AKillAtAnyMomentLeavesEveryDocumentWholeOrAbsent) {
    int killedWhilePosting = 0;
    for (int run = 1; run <= 30; ++run) {
        PosterRun poster(bookPath(), run, random());
        ASSERT_EQ(readRun(poster, secondsFromNow(30)), QStringLiteral("ready")) << "run " << run;
        const std::size_t before = acknowledged.size();
        ASSERT_EQ(readRun(poster, secondsFromNow(30), true), QString()) << "run " << run;
        const auto until = Clock::now() + std::chrono::microseconds(std::uniform_int_distribution<int>(
                                              0, test::kSanitized ? 400000 : 60000)(random));
        ASSERT_EQ(readRun(poster, until), QString()) << "run " << run;
        poster.kill();
        // What the poster wrote before it died was acknowledged before it died.
        EXPECT_EQ(readRun(poster, secondsFromNow(5)), QString());
        if (acknowledged.size() > before + 1)
            ++killedWhilePosting;
        expectBookWhole(QStringLiteral("run %1").arg(run));
        if (HasFatalFailure())
            return;
    }
    EXPECT_GE(killedWhilePosting, 10) << "too few kills landed while documents were being posted";
}

TEST_F(PosterTest, AKillInsideEachKindsWriteLeavesItWholeOrAbsent) {
    const struct {
        const char* kind;
        const char* step;
    } stops[] = {
        {"journal", "Document_T"},
        {"journal", "Journal_T:2"},
        {"journal", "checked"},
        {"closing", "Journal_T:1"},
        {"goods received", "Temp_Stock_T:1"},
        {"goods received", "checked"},
        {"purchase invoice", "Purchases_T:1"},
        {"purchase invoice", "committed"},
        {"delivery", "Orders"},
        {"delivery", "Temp_Stock_T:1"},
        {"sales invoice", "Sales_T:1"},
        {"sales invoice", "checked"},
        {"stock count", "Stock_Adj_T:1"},
        {"VAT adjustment", "Temp_VAT_Control:1"},
        {"VAT reconciliation", "VAT_Return:1"},
        {"AR adjustment", "Sales_T:1"},
        {"AP adjustment", "checked"},
        {"collection", "Cash_T"},
        {"payment", "Purchases_T:1"},
        {"sales credit note", "Sales_T:1"},
        {"purchase credit note", "checked"},
        {"sales journal entry", "Sales_Adj_T:1"},
        {"purchase journal entry", "Purchases_Adj_T:1"},
        {"item request", "Temp_Product_T"},
        {"customer request", "Temp_Customers"},
        {"shipper request", "checked"},
        {"closing rate", "Forex_Master_Org_T:1"},
        {"translation", "checked"},
        {"reversal", "checked"},
    };
    int run = 100;
    for (const auto& s : stops) {
        const QString step = QString::fromLatin1(s.step);
        SCOPED_TRACE(std::string(s.kind) + " at " + s.step);
        PosterRun poster(bookPath(), ++run, random(),
                         {QStringLiteral("ORV_BOOK_KINDS=") + QLatin1String(s.kind),
                          QStringLiteral("ORV_CRASH_STOP=") + step, QStringLiteral("ORV_CRASH_DOCUMENT=2")});
        ASSERT_EQ(readRun(poster, secondsFromNow(30)), QStringLiteral("ready"));
        const QStringList words = readRun(poster, secondsFromNow(30)).split(QLatin1Char(' '));
        ASSERT_EQ(words.size(), 4) << words.join(QLatin1Char(' ')).toStdString();
        ASSERT_EQ(words[0], QStringLiteral("stopped"));
        EXPECT_EQ(words[1], step);
        poster.kill();
        readRun(poster, secondsFromNow(5));
        const bool kept = step == QLatin1String("committed");
        if (words[2] != QLatin1String("-")) {
            const QString query = words[2] == QLatin1String("DOC")
                                      ? QStringLiteral("SELECT count(*) FROM Document_T WHERE DocID = ")
                                      : QStringLiteral("SELECT count(*) FROM Orders WHERE OrderID = ");
            EXPECT_EQ(scalar(query + words[3]), kept ? QStringLiteral("1") : QStringLiteral("0"));
        }
        if (!kept)
            inFlight.clear(); // the write stopped before its commit: nothing of it may be kept
        expectBookWhole(QStringLiteral("%1 at %2").arg(QLatin1String(s.kind), step));
        if (HasFatalFailure())
            return;
    }
}

TEST_F(PosterTest, AKillInsideADocumentBackDatedAroundATranslationLeavesNothingOfIt) {
    // Settlements, credit notes and journal entries among translations and
    // their reversals, some made invalid on purpose: the poster stops in the
    // first the books must refuse for a translation, once its header is saved.
    PosterRun poster(
        bookPath(), 60, random(),
        {QStringLiteral("ORV_BOOK_REFUSALS=1"),
         QStringLiteral("ORV_BOOK_KINDS=closing rate,translation,reversal,sales invoice,purchase "
                        "invoice,collection,payment,AR adjustment,AP adjustment,sales credit "
                        "note,purchase credit note,sales journal entry"),
         QStringLiteral("ORV_CRASH_STOP=Document_T"),
         QStringLiteral("ORV_CRASH_REFUSAL=held back by a translation")});
    ASSERT_EQ(readRun(poster, secondsFromNow(30)), QStringLiteral("ready"));
    const QStringList words =
        readRun(poster, secondsFromNow(test::kSanitized ? 600 : 120)).split(QLatin1Char(' '));
    ASSERT_EQ(words.size(), 4) << words.join(QLatin1Char(' ')).toStdString();
    ASSERT_EQ(words[0], QStringLiteral("stopped"));
    poster.kill();
    readRun(poster, secondsFromNow(5));
    inFlight.clear(); // stopped before its refusal: nothing of it may be kept
    expectBookWhole(QStringLiteral("killed inside a refused document"));
}

TEST_F(PosterTest, TwoWritersAtOnceKeepEveryDocumentWholeAndNumberedOnce) {
    // The first holds its first checked write open; the second starts only
    // then, so that its first write meets the lock whatever the machine's
    // speed. The hold ends once the second was told the book is in use.
    const QString hold = QFileInfo(bookPath()).absolutePath() + QStringLiteral("/hold");
    ASSERT_TRUE(QFile(hold).open(QIODevice::WriteOnly));
    const QString steps = QStringLiteral("ORV_BOOK_STEPS=%1").arg(test::kSanitized ? 60 : 150);
    PosterRun first(bookPath(), 1, random(),
                    {steps, QStringLiteral("ORV_BOOK_HOLD=1"), QStringLiteral("ORV_BOOK_HOLD_FILE=") + hold});
    const std::uint64_t secondSeed = random();
    std::optional<PosterRun> second;
    std::map<Key, int> posted[2];
    int inUse = 0;
    int raced = 0;
    int done = 0;
    const auto deadline = secondsFromNow(300);
    PosterRun* runs[2] = {&first, nullptr};
    while (done < 2 && Clock::now() < deadline) {
        for (int w = 0; w < 2; ++w) {
            if (!runs[w])
                continue;
            const QString line = runs[w]->nextLine(Clock::now() + std::chrono::milliseconds(20));
            if (line.startsWith(QLatin1String("posted "))) {
                const QStringList words = line.split(QLatin1Char(' '));
                const Key key{words[1], words[2].toLongLong()};
                EXPECT_FALSE(acknowledged.count(key)) << "number used twice: " << line.toStdString();
                acknowledged[key] = words[3].toInt();
                posted[w][key] = words[3].toInt();
            } else if (line.startsWith(QLatin1String("refused "))) {
                const QString reason = line.section(QLatin1Char('|'), 1);
                if (reason.contains(QLatin1String("in use")))
                    ++inUse;
                else if (reason.contains(QLatin1String("lock"), Qt::CaseInsensitive) ||
                         reason.contains(QLatin1String("busy"), Qt::CaseInsensitive))
                    ADD_FAILURE() << "writer " << w + 1 << ": " << line.toStdString();
                else {
                    ++raced; // the other took what the list offered first
                    std::printf("writer %d: %s\n", w + 1, qPrintable(line));
                }
            } else if (line == QLatin1String("done")) {
                ++done;
            } else if (line == QLatin1String("holding") && !second) {
                second.emplace(bookPath(), 2, secondSeed, QStringList{steps});
                runs[1] = &*second;
            }
        }
        if (inUse > 0)
            QFile::remove(hold);
    }
    ASSERT_EQ(done, 2) << "the writers did not finish";
    std::printf("two writers: %zu and %zu documents, %d refused in use, %d refused after the other's write\n",
                posted[0].size(), posted[1].size(), inUse, raced);
    EXPECT_GT(posted[0].size(), 20U);
    EXPECT_GT(posted[1].size(), 20U);
    EXPECT_GE(inUse, 1) << "the held write kept no one waiting";
    expectBookWhole(QStringLiteral("after both writers"));
}
