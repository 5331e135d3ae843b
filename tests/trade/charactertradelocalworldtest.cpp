// The real game client with a live session on the local world's server: the character, its
// featurable items and highlights come on request into the session's character trade storage, a
// check reaches the server with the chosen items, store items (tier 0) and highlights, and the
// server's summary comes back with its fee.
#include "../client/gameclient/localworldsessiontest.h"

#include "client/session/gameservergamesession.h"
#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldchartrade.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/localworldsignin/localworldsignin.h"
#include "trade/charactertrade/charactertradeprotocolmessagehandler.h"
#include "trade/charactertrade/charactertradestorage.h"

#include <gtest/gtest.h>

namespace
{

using norva::test::TLocalWorldCharTrade;
namespace ids = norva::test::assetgen::ids;

using CharacterTradeInTheLocalWorld = norva::test::TLocalWorldSessionTest;

QStringList actionLines(const norva::test::TLocalWorldSession& Session)
{
    QStringList Lines;
    for (const QByteArray& Message : Session.clientMessages)
    {
        const QString Line = TLocalWorldCharTrade::describeClientMessage(Message);
        if (!Line.isEmpty())
            Lines.append(Line);
    }
    return Lines;
}

TEST_F(CharacterTradeInTheLocalWorld, TheDataComesOnRequestAndACheckCarriesTheChoicesToTheServer)
{
    const auto pStorage = session->findPart<norva::trade::TCharacterTradeStorage>();
    const auto pHandler = session->findPart<norva::trade::TCharacterTradeProtocolMessageHandler>();
    ASSERT_NE(pStorage, nullptr);
    ASSERT_NE(pHandler, nullptr);

    pHandler->sendRequestConditions();
    pHandler->sendRequestHighlights();
    ASSERT_TRUE(waitFor([&] { return pStorage->getCharacterInfo().minimumAllowedMinimumBid == 57; }));
    ASSERT_TRUE(waitFor([&] { return !pStorage->getTextualCategories().empty(); }));
    const auto& Info = pStorage->getCharacterInfo();
    EXPECT_FALSE(Info.characterName.isEmpty());
    EXPECT_FALSE(Info.vocation.isEmpty());
    EXPECT_LT(Info.minimumAuctionEndTimestamp, Info.maximumAuctionEndTimestamp);
    ASSERT_EQ(Info.sellConditions.size(), 2U);
    EXPECT_TRUE(Info.sellConditions[0].fulfilled && Info.sellConditions[1].fulfilled);
    EXPECT_EQ(pStorage->getItems(), (std::vector<norva::trade::TCharacterTradeItem>{{uint16_t(ids::Sword), 0, 1},
                                                                                    {uint16_t(ids::Axe), 2, 1}}));
    EXPECT_EQ(pStorage->getStoreItems(),
              (std::vector<norva::trade::TCharacterTradeItem>{{uint16_t(ids::Torch), 0, 3}}));
    ASSERT_EQ(pStorage->getTextualCategories()[0].entries.size(), 2U);

    norva::trade::TCharacterTradeConfigurationRequestData Data;
    Data.minimumBid = 57;
    Data.auctionEndTimestamp = Info.maximumAuctionEndTimestamp;
    Data.selectedItems = {{uint16_t(ids::Axe), 2}};
    Data.selectedStoreItems = {{uint16_t(ids::Torch), 0}};
    Data.selectedTextualHighlightIds = {2};
    pHandler->sendCheckConfiguration(Data);
    ASSERT_TRUE(waitFor([&] { return pStorage->getAuctionFee() == TLocalWorldCharTrade::AuctionFee; }));
    EXPECT_TRUE(pStorage->getSummaryErrors().empty());
    const QString Check = QStringLiteral("action 2 bid 57 end %1 items [109/2] store items [110/0] highlights [2]")
                              .arg(Info.maximumAuctionEndTimestamp);
    EXPECT_TRUE(actionLines(localWorld.serverSession()).contains(Check))
        << actionLines(localWorld.serverSession()).join('\n').toStdString();
    EXPECT_EQ(actionLines(localWorld.serverSession()).mid(0, 2), (QStringList{"action 0", "action 1"}));
}

} // namespace
