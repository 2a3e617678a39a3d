#pragma once

#include "BookBuilder.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <tuple>
#include <vector>

namespace orv {
class DataClass;
}

namespace orv::test {

// True in the sanitizers' build, where every step is several times slower:
// the random books and the poster runs are made shorter there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

// A random book, seeded and reproducible: the same seed posts the same
// documents and requests in the same order. Every step goes through the data
// class of the window that makes it, with the header and line records filled
// as that window fills them and inputs taken from the lists the procedures
// offer. About one step in ten is made invalid in a way the database must
// refuse; such a step must come back with its writer's failure text and the
// expected reason, and leave every table as it was. A shadow model kept here
// follows what each accepted step must have done, and checkBook compares it
// with the book.
//
// A kind is one step function (a valid attempt, and its invalid variants);
// kinds() names them for the crash and two-writer runs.
class RandomBook : public BookBuilder {
public:
    // tag tells the runs of several processes apart in the names and numbers
    // they make (new items, shippers, supplier invoice numbers).
    explicit RandomBook(std::uint64_t seed, int tag = 0);

    // The masters the documents stand on, each through its set-up data class.
    void makeMasters();
    // Finds the masters in a book another run made.
    void attach();

    struct Step {
        int index = 0;
        QString kind;
        bool invalid = false; // made invalid on purpose
        QString expected;     // the reason the database must give then
        QString result;       // the writer's text
        QString reason;       // the database's reason; empty when accepted
        QString seq;          // "DOC" or "ORD" for a document, empty for a request
        qint64 number = 0;    // the posting number of an accepted document
        int lines = 0;        // the lines written
        QString failure;      // what broke; empty when the step kept every rule
    };
    // One step of a kind chosen at random (among `only` when given); with
    // refusals, about one in ten is made invalid on purpose.
    Step step(bool refusals = true);
    // Called just before the write of a step, with what is about to be written.
    std::function<void(const Step&)> beforeWrite;
    // Keeps the steps to these kinds (all when empty).
    void restrictTo(const QStringList& only) { m_only = only; }
    static QStringList kinds();

    // After a step: check_invariants and the foreign keys find nothing, every
    // year's trial balance nets to zero, and the shadow model agrees with the
    // book. The first disagreement, or the empty text.
    QString checkBook();
    // The lines a document holds in the book now (the closing's appended
    // line included).
    static int linesOf(const QString& seq, qint64 number);

    // What the shadow model holds: open items, items, documents by kind.
    QString summary() const;

private:
    // One write a step makes, and what it does to the shadow model.
    struct Attempt {
        QString seq; // "DOC", "ORD" or "" for a request
        int lines = 0;
        QString expected; // the reason, when made invalid
        std::function<QString()> write;
        std::function<void(qint64 number)> apply = [](qint64) {};
        DataClass* writer = nullptr;
        QString failureText;
    };
    using Maker = Attempt (RandomBook::*)(bool invalid);
    struct Kind {
        QString name;
        int weight;
        Maker make;
    };
    static const std::vector<Kind>& kindTable();

    Attempt journal(bool invalid);
    Attempt closing(bool invalid);
    Attempt goodsReceived(bool invalid);
    Attempt purchaseInvoice(bool invalid);
    Attempt delivery(bool invalid);
    Attempt salesInvoice(bool invalid);
    Attempt stockCount(bool invalid);
    Attempt vatAdjustment(bool invalid);
    Attempt vatReconciliation(bool invalid);
    Attempt bankAdjustment(bool invalid);
    // Closing rates, and the translations of open foreign items and their
    // reversals, of customers or suppliers at random.
    Attempt closingRate(bool invalid);
    Attempt forex(bool reversal, bool invalid);
    Attempt translation(bool invalid) { return forex(false, invalid); }
    Attempt reversal(bool invalid) { return forex(true, invalid); }
    // The four documents that take amounts off open invoices, one step each.
    enum class Settles { ArAdjustment, ApAdjustment, Collection, Payment };
    Attempt settlement(Settles which, bool invalid);
    Attempt arAdjustment(bool invalid) { return settlement(Settles::ArAdjustment, invalid); }
    Attempt apAdjustment(bool invalid) { return settlement(Settles::ApAdjustment, invalid); }
    Attempt collection(bool invalid) { return settlement(Settles::Collection, invalid); }
    Attempt payment(bool invalid) { return settlement(Settles::Payment, invalid); }
    // The two credit notes, which credit whole billed lines left on open invoices.
    Attempt creditNote(bool customers, bool invalid);
    Attempt salesCredit(bool invalid) { return creditNote(true, invalid); }
    Attempt purchaseCredit(bool invalid) { return creditNote(false, invalid); }
    Attempt salesJournalEntry(bool invalid) { return partyJournalEntry(invalid, true); }
    Attempt purchaseJournalEntry(bool invalid) { return partyJournalEntry(invalid, false); }
    Attempt partyJournalEntry(bool invalid, bool sales);
    Attempt itemRequest(bool invalid);
    Attempt customerRequest(bool invalid);
    Attempt shipperRequest(bool invalid);
    Attempt masterRequest(bool invalid);

    // Up to n of the rows (at least one), each at most once, in random order.
    template <class T> void choose(std::vector<T>& rows, int n) {
        std::shuffle(rows.begin(), rows.end(), m_random);
        rows.resize(std::min<size_t>(rows.size(), static_cast<size_t>(1 + pick(n))));
    }
    int pick(int n) { return static_cast<int>(m_random() % static_cast<std::uint64_t>(n)); }
    bool chance(int oneIn) { return pick(oneIn) == 0; }
    QDate nextDate();
    // Whether a translation holds a document dated `date` off a party's item:
    // one not yet reversed, or one of that day or later.
    bool translationHolds(bool customers, int party, qint64 invNo, const QDate& date);
    QString price(int lowUnits, int highUnits);
    QStringList items();
    // Every table's row count and a checksum of the posted tables.
    static QString footprint();
    QString checkShadow();

    std::mt19937_64 m_random;
    std::uint64_t m_seed;
    int m_tag;
    int m_steps = 0;
    int m_made = 0; // names and numbers made so far
    QDate m_date = QDate(2010, 1, 4);
    qint64 m_employee = 0;
    qint64 m_shipper = 0;
    QStringList m_only;
    QStringList m_spareShippers;
    bool m_closingJustPosted = false;
    std::vector<std::tuple<int, QString, QDate>> m_lastClosing; // account, amount, date

    // The shadow model: what the accepted steps must have left.
    std::map<QString, qint64> m_stock;                       // item -> quantity on hand
    std::map<std::tuple<QChar, int, qint64>, qint64> m_open; // (C|S, party, inv_no) -> open, raw
    std::map<QString, int> m_documents;                      // kind -> documents posted
    std::map<int, qint64> m_banks;                           // bank -> balance, raw
    std::map<int, std::vector<qint64>> m_invoiceNumbers;     // supplier -> its invoice numbers used
    std::map<int, std::vector<qint64>> m_creditNumbers;      // supplier -> its credit note numbers used
};

} // namespace orv::test
