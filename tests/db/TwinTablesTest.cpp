// Tables written once for twins come out of the book with one shape: the same
// columns, types, keys and checks, but for the words each twin gives and a
// column one of them has of its own.
#include "support/TestBook.h"

#include <QRegularExpression>

using namespace orv;

namespace {

class TwinTablesTest : public test::TestBook {
protected:
    // The table's text as built, without its comments and with each word the
    // twin gives put back as the word's name.
    QString shapeOf(const QString& table, const std::vector<std::pair<QString, QString>>& words) {
        static const QRegularExpression comment(QStringLiteral("--[^\n]*"));
        static const QRegularExpression blanks(QStringLiteral(R"(\s+)"));
        QString text = scalar(
            QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = '%1'").arg(table));
        text.replace(comment, QString()).replace(blanks, QStringLiteral(" "));
        for (const auto& [word, given] : words)
            text.replace(given, word);
        return text;
    }
};

} // namespace

TEST_F(TwinTablesTest, EachPairHasOneShape) {
    using Words = std::vector<std::pair<QString, QString>>;
    const struct {
        Words first, second;
    } twins[] = {
        {{{"${Lines}", "Forex_Unrealised_T"}}, {{"${Lines}", "Forex_Unrealised_AR_T"}}},
        {{{"${Lines}", "Forex_Reversal_T"}}, {{"${Lines}", "Forex_Reversal_AR_T"}}},
        {{{"${Lines}", "Sales_Adj_T"}, {"${Parties}", "Customers"}},
         {{"${Lines}", "Purchases_Adj_T"},
          {"${Parties}", "Creditors"},
          {"", ", vat_rate REAL CHECK (vat_rate IS NULL OR (typeof(vat_rate) IN ('real', 'integer')))"}}},
    };
    for (const auto& [first, second] : twins) {
        SCOPED_TRACE(first.front().second.toStdString());
        const QString shape = shapeOf(first.front().second, first);
        EXPECT_TRUE(shape.startsWith(QLatin1String("CREATE TABLE ${Lines} ("))) << shape.toStdString();
        EXPECT_EQ(shape.toStdString(), shapeOf(second.front().second, second).toStdString());
    }
}
