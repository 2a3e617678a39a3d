// Random books over every kind of document and request, about one step in
// ten refused on purpose: after every step the books keep all their rules and
// agree with the shadow model. A failure names its seed and step; the seed
// replays alone:
//   ORV_RANDOM_SEED=<seed> [ORV_RANDOM_STEPS=<n>] test_reliability --gtest_filter=RandomBookTest.*
// The long run (ctest label "long") takes 10,000 steps when ORV_LONG=1:
//   ORV_LONG=1 ctest -L long --output-on-failure
#include "support/RandomBook.h"
#include "support/TestBook.h"

#include <QElapsedTimer>
#include <cstdio>
#include <map>

using namespace orv;

namespace {

class RandomBookTest : public test::TestBook {
protected:
    // Runs the seed's steps; the first broken rule fails naming seed and step.
    void run(std::uint64_t seed, int steps) {
        test::RandomBook book(seed);
        book.makeMasters();
        std::map<QString, int> refused;
        int invalid = 0;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < steps; ++i) {
            const test::RandomBook::Step s = book.step();
            const QString failure = s.failure.isEmpty() ? book.checkBook() : s.failure;
            if (!failure.isEmpty()) {
                FAIL() << "seed " << seed << " step " << s.index << " (" << s.kind.toStdString()
                       << (s.invalid ? ", made invalid" : "") << "): " << failure.toStdString()
                       << "\nreplay: ORV_RANDOM_SEED=" << seed << " ORV_RANDOM_STEPS=" << s.index
                       << " test_reliability --gtest_filter=RandomBookTest.*";
            }
            if (s.invalid) {
                ++invalid;
                ++refused[s.expected];
            }
        }
        std::printf("seed %llu: %d steps, %d refused on purpose, %lld ms; %s\n",
                    static_cast<unsigned long long>(seed), steps, invalid,
                    static_cast<long long>(clock.elapsed()), qPrintable(book.summary()));
        for (const auto& [reason, n] : refused)
            std::printf("  %4d  %s\n", n, qPrintable(reason));
        EXPECT_GE(invalid, steps / 20) << "seed " << seed << ": too few steps were made invalid";
    }

    static int stepsFromEnvironment(int fallback) {
        return qEnvironmentVariableIsSet("ORV_RANDOM_STEPS")
                   ? qEnvironmentVariableIntValue("ORV_RANDOM_STEPS")
                   : fallback;
    }
};

// A few hundred steps each: fewer under the sanitizers, whose build is slower.
constexpr int kSteps = test::kSanitized ? 60 : 400;

} // namespace

TEST_F(RandomBookTest, EveryStepKeepsTheBooksAndAgreesWithTheShadow) {
    if (qEnvironmentVariableIsSet("ORV_RANDOM_SEED"))
        return run(qEnvironmentVariable("ORV_RANDOM_SEED").toULongLong(), stepsFromEnvironment(kSteps));
    run(20101215, stepsFromEnvironment(kSteps));
}

TEST_F(RandomBookTest, ASecondSeed) {
    if (qEnvironmentVariableIsSet("ORV_RANDOM_SEED"))
        GTEST_SKIP() << "replaying one seed";
    run(7, stepsFromEnvironment(kSteps));
}

TEST_F(RandomBookTest, AThirdSeed) {
    if (qEnvironmentVariableIsSet("ORV_RANDOM_SEED"))
        GTEST_SKIP() << "replaying one seed";
    run(1963, stepsFromEnvironment(kSteps));
}

TEST_F(RandomBookTest, TenThousandSteps) {
    if (!qEnvironmentVariableIsSet("ORV_LONG"))
        GTEST_SKIP() << "the long run: ORV_LONG=1 ctest -L long";
    run(qEnvironmentVariableIsSet("ORV_RANDOM_SEED") ? qEnvironmentVariable("ORV_RANDOM_SEED").toULongLong()
                                                     : 44,
        stepsFromEnvironment(10000));
}
