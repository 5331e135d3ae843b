#include "support/englishtexts.h"

#include "cyclopedia/ui/items/npctradelines.h"

#include <gtest/gtest.h>

namespace npctradelinestest
{
namespace
{

using norva::appearances::TNpcTradeData;
using norva::cyclopedia::buildNpcTradeLines;

TNpcTradeData trader(const char* Name, norva::appearances::TNpcTradeLocations Locations, quint32 Sale, quint32 Buy)
{
    TNpcTradeData Entry;
    Entry.NpcName = QString::fromLatin1(Name);
    Entry.Locations = std::move(Locations);
    Entry.SalePrice = Sale;
    Entry.BuyPrice = Buy;
    return Entry;
}

QString expectedLine(quint32 Price, const QString& Currency, const char* Name, const QString& Location)
{
    return qtTrId("iteminfo_npcdata")
        .arg(QLocale(QLocale::English).toString(Price), Currency, QString::fromLatin1(Name), Location);
}

class NpcTradeLinesTest : public testing::Test
{
protected:
    norva::test::TEnglishTexts m_Texts;
    const QString m_Gold = qtTrId("iteminfo_npcdata_common_currency");
    const QString m_Various = qtTrId("iteminfo_npc_multiple_locations");
};

TEST_F(NpcTradeLinesTest, BuyersComeDearestFirstAndSellersCheapestFirstWithTiesByLocationsThenNames)
{
    const norva::appearances::TNpcTradeList Entries = {
        trader("Ulla", {"Harbour"}, 0, 1500),  trader("Berrit", {"Harbour", "Mill"}, 0, 1500),
        trader("Anker", {"Harbour"}, 0, 1500), trader("Dag", {}, 2000, 900),
        trader("Ilka", {"Mill"}, 2500, 0),
    };
    const auto Lines = buildNpcTradeLines(Entries, nullptr);
    // Equal buy prices: the location list "Harbour" is a prefix of "Harbour, Mill" and comes first;
    // the two at "Harbour" by name. Two locations and none both read as several places.
    EXPECT_EQ(
        Lines.buyLines,
        QStringList({expectedLine(1500, m_Gold, "Anker", "Harbour"), expectedLine(1500, m_Gold, "Ulla", "Harbour"),
                     expectedLine(1500, m_Gold, "Berrit", m_Various), expectedLine(900, m_Gold, "Dag", m_Various)}));
    // Dag both buys and sells.
    EXPECT_EQ(Lines.saleLines,
              QStringList({expectedLine(2000, m_Gold, "Dag", m_Various), expectedLine(2500, m_Gold, "Ilka", "Mill")}));
    EXPECT_TRUE(Lines.buyLines.front().contains(QStringLiteral("1,500")));
}

TEST_F(NpcTradeLinesTest, OtherCurrenciesAreNamed)
{
    auto ForTokens = trader("Ilka", {"Mill"}, 12, 0);
    ForTokens.Currency = norva::trade::TObjectTypeCurrency{3100};
    auto ForFavour = trader("Dag", {"Mill"}, 30, 0);
    ForFavour.Currency = norva::trade::TQuestFlagCurrency{QStringLiteral("harbour favour")};
    const auto Lines = buildNpcTradeLines({ForTokens, ForFavour}, [](quint16 Id)
                                          { return Id == 3100 ? QStringLiteral("Silver Token") : QString(); });
    EXPECT_EQ(Lines.saleLines,
              QStringList(
                  {expectedLine(12, qtTrId("iteminfo_npcdata_other_currency").arg("Silver Token"), "Ilka", "Mill"),
                   expectedLine(30, qtTrId("iteminfo_npcdata_other_currency").arg("harbour favour"), "Dag", "Mill")}));
    EXPECT_TRUE(Lines.buyLines.isEmpty());
}

} // namespace
} // namespace npctradelinestest
