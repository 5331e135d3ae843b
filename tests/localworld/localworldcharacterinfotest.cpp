// The local world's character information through the live session's network pipeline: the
// client's own translators read the combat statistics that the server writes as the character
// enters and on request, the client's request reaches the server, and the conversion puts the
// answers into a character information storage.
#include "support/assetgen/assetgenerator.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/testgameserver.h"
#include "support/localworldlink/localworldlink.h"

#include "cyclopedia/accountinfosstorage.h"
#include "cyclopedia/achievementstorage.h"
#include "cyclopedia/characterinfomessageconversion.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/combatplayerstatisticsprovider.h"
#include "cyclopedia/staticdata.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "support/assetgen/assetgenerator.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>

namespace
{

using norva::cyclopedia::ECharacterInfoDataType;
using norva::cyclopedia::ECharacterInfoErrorType;
using norva::test::LocalWorldName;
using norva::test::TListeningLocalWorldServer;
using norva::test::TLocalWorldDescription;
namespace pbinfo = norva::protobuf::protocol;

class LocalWorldCharacterInfo : public testing::Test, protected norva::test::TLocalWorldClientLink
{
protected:
    static TLocalWorldDescription world()
    {
        TLocalWorldDescription description;
        description.worldName = LocalWorldName;
        // The played character's account has a loyalty title, which its account page tells.
        norva::test::TLocalWorldCharacterDefinition Played;
        Played.name = QStringLiteral("Mira Stonehand");
        Played.id = description.playerCreatureId;
        Played.level = description.map.playerLevel;
        Played.vocation = description.map.playerVocation;
        Played.loyaltyTitle = QStringLiteral("Sentinel of Norhaven");
        description.characters.push_back(Played);
        return description;
    }

    void enterWorld()
    {
        QObject::connect(&server, &norva::test::TLocalWorldServer::logLine,
                         [this](const QString& Line) { worldLines.append(Line); });
        buildPipeline();
        QObject::connect(
            queue.get(), &norva::protocol::TProtocolMessageQueue::receivedMessage,
            [this](const std::shared_ptr<pbinfo::GameserverMessage>& Message)
            {
                if (Message->message_type() == pbinfo::GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS)
                {
                    playerId = Message->GetExtension(pbinfo::GameserverMessageLoginSuccess::extension).player_id();
                }
                if (Message->message_type() == pbinfo::GAMESERVER_MESSAGE_TYPE_CYCLOPEDIACHARACTERINFO)
                {
                    ++answers;
                    norva::cyclopedia::applyCyclopediaCharacterInfoMessage(
                        Message->GetExtension(pbinfo::GameserverMessageCyclopediaCharacterInfo::extension), storage,
                        {});
                }
            });
        ASSERT_TRUE(signIn(server, QStringLiteral("Mira Stonehand")));
    }

    void request(uint32_t CharacterId, ECharacterInfoDataType Kind, uint32_t Page = 1)
    {
        pbinfo::GameclientMessageOpenCyclopediaCharacterInfo message;
        message.set_character_id(CharacterId);
        message.set_info_type(static_cast<pbinfo::CHARACTERINFO_DATA>(Kind));
        if (Kind == ECharacterInfoDataType::RecentDeaths || Kind == ECharacterInfoDataType::RecentPvpKills)
        {
            message.set_entries_per_page(23);
            message.set_page(Page);
        }
        queue->sendOpenCyclopediaCharacterInfo(message);
    }

    TListeningLocalWorldServer server{world()};
    norva::cyclopedia::TCharacterInfoStorage storage;
    uint32_t playerId = 0;
    int answers = 0;
    QStringList worldLines;
};

TEST_F(LocalWorldCharacterInfo, TheCharactersCombatStatisticsArriveOnEntryAndOnRequest)
{
    QSignalSpy updated(&storage, &norva::cyclopedia::TCharacterInfoStorage::infoUpdated);
    QSignalSpy errors(&storage, &norva::cyclopedia::TCharacterInfoStorage::errorReceived);
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return answers == 1; }));
    ASSERT_NE(playerId, 0u);

    // What the world's character holds, through the client's translator and the conversion.
    const norva::test::TLocalWorldCombatStatistics expected;
    const auto pCombat = storage.getCombatStatistics();
    ASSERT_TRUE(pCombat);
    for (int index = 0; index < 6; ++index)
    {
        const norva::game::TSkillValue skill = pCombat->getSkill(23 + index);
        EXPECT_EQ(skill.value, expected.specialSkills[index].first) << index;
        EXPECT_EQ(skill.baseValue, expected.specialSkills[index].second) << index;
    }
    for (int index = 0; index < 9; ++index)
    {
        EXPECT_EQ(pCombat->getCombatBonus(32 + index), expected.bonuses[index]) << index;
    }
    EXPECT_DOUBLE_EQ(pCombat->getOnslaught().value, expected.percentSkills[0].first / 100.0);
    EXPECT_DOUBLE_EQ(pCombat->getMomentum().baseValue, expected.percentSkills[2].second / 100.0);
    EXPECT_EQ(pCombat->getConcoctions().size(), 1u);
    EXPECT_TRUE(worldLines.contains(QStringLiteral("character info: combat statistics sent")))
        << worldLines.join('\n').toStdString();

    // A request for them brings a new copy; another character is refused.
    request(playerId, ECharacterInfoDataType::CombatStats);
    request(playerId + 1, ECharacterInfoDataType::CombatStats);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return answers == 3; })) << worldLines.join('\n').toStdString();
    EXPECT_NE(storage.getCombatStatistics(), pCombat);
    ASSERT_EQ(updated.count(), 2);
    EXPECT_EQ(updated.at(1).at(0).value<ECharacterInfoDataType>(), ECharacterInfoDataType::CombatStats);
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).value<ECharacterInfoDataType>(), ECharacterInfoDataType::CombatStats);
    EXPECT_EQ(errors.at(0).at(1).value<ECharacterInfoErrorType>(), ECharacterInfoErrorType::NoPermissionForCharacter);
    EXPECT_TRUE(worldLines.contains(QStringLiteral("character info: character info request %1 kind 2").arg(playerId)))
        << worldLines.join('\n').toStdString();
}

TEST_F(LocalWorldCharacterInfo, EveryCategoryOfTheOwnCharacterIsAnsweredAndReads)
{
    QSignalSpy errors(&storage, &norva::cyclopedia::TCharacterInfoStorage::errorReceived);
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return answers == 1; }));
    // Id 0 is the player's own character, as the cyclopedia asks for it.
    const ECharacterInfoDataType Kinds[] = {ECharacterInfoDataType::BaseInformation,
                                            ECharacterInfoDataType::GeneralStats,
                                            ECharacterInfoDataType::RecentDeaths,
                                            ECharacterInfoDataType::RecentPvpKills,
                                            ECharacterInfoDataType::Achievements,
                                            ECharacterInfoDataType::ItemSummary,
                                            ECharacterInfoDataType::OutfitsMountsSummonSkins,
                                            ECharacterInfoDataType::StorePurchases,
                                            ECharacterInfoDataType::Inspection,
                                            ECharacterInfoDataType::AccountInfos,
                                            ECharacterInfoDataType::Titles};
    for (const ECharacterInfoDataType Kind : Kinds)
    {
        request(0, Kind);
    }
    // The general statistics request is answered once; the account information has its own.
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return answers == 12; })) << worldLines.join('\n').toStdString();
    EXPECT_EQ(errors.count(), 0);
    ASSERT_TRUE(storage.getBaseInformation().has_value());
    EXPECT_EQ(storage.getBaseInformation()->name, QStringLiteral("Mira Stonehand"));
    EXPECT_TRUE(storage.getBaseInformation()->isOwnCharacter);
    for (const ECharacterInfoDataType Kind : Kinds)
    {
        if (Kind != ECharacterInfoDataType::BaseInformation && Kind != ECharacterInfoDataType::AccountInfos)
        {
            EXPECT_TRUE(storage.hasDataForCategory(Kind)) << static_cast<int>(Kind);
        }
    }
    // The item summary's inventory column lists what the character carries: its backpack and the
    // axe in its hand, the axe with its tier.
    ASSERT_TRUE(storage.getItemSummary().has_value());
    std::map<uint16_t, int32_t> carried;
    std::map<uint16_t, uint32_t> stash, depot, inbox;
    for (const norva::cyclopedia::TItemInformation& item : *storage.getItemSummary())
    {
        carried[item.appearanceTypeId] += item.inventoryAmount;
        for (const auto& [pPlace, Amount] : {std::pair(&stash, item.stashAmount), std::pair(&depot, item.depotAmount),
                                             std::pair(&inbox, item.inboxAmount)})
        {
            if (Amount != 0)
            {
                (*pPlace)[item.appearanceTypeId] += uint32_t(Amount);
            }
        }
        EXPECT_EQ(item.storeInboxAmount, 0) << item.appearanceTypeId;
        EXPECT_EQ(item.hasUpgradeTier, item.appearanceTypeId == norva::test::assetgen::ids::Axe)
            << item.appearanceTypeId;
    }
    EXPECT_GE(carried[norva::test::assetgen::ids::Backpack], 1);
    EXPECT_GE(carried[norva::test::assetgen::ids::Axe], 1);
    // The stash, depot and inbox columns are what the world holds for a character as it enters.
    const auto pEntered = norva::test::TLocalWorldCharacter::make(norva::test::TLocalWorldMapDescription::makeDefault(),
                                                                  1, QStringLiteral("Mira Stonehand"));
    ASSERT_FALSE(pEntered->stash.empty());
    EXPECT_EQ(stash, pEntered->stash);
    EXPECT_EQ(depot, pEntered->depot);
    EXPECT_EQ(inbox, pEntered->inbox);
    ASSERT_TRUE(storage.getAccountInfos());
    EXPECT_EQ(storage.getAccountInfos()->loyaltyTitle, QStringLiteral("Sentinel of Norhaven"));
    EXPECT_EQ(storage.getDeathsPageCount(), 2);
    ASSERT_TRUE(storage.getInspection().has_value());
    EXPECT_FALSE(storage.getInspection()->empty());
    EXPECT_EQ(storage.getInspection()->back().name, QStringLiteral("Mira Stonehand"));

    // The second page of deaths.
    request(0, ECharacterInfoDataType::RecentDeaths, 2);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return answers == 13; }));
    EXPECT_EQ(storage.getDeathsCurrentPage(), 2);
    ASSERT_EQ(storage.getRecentDeaths()->size(), 1u);
    EXPECT_EQ(storage.getRecentDeaths()->front().description, QStringLiteral("Died at Level 7 by a <b>bandit</b>."));
    EXPECT_TRUE(worldLines.contains(QStringLiteral("character info: character info request 0 kind 3 page 2")))
        << worldLines.join('\n').toStdString();
}

TEST_F(LocalWorldCharacterInfo, TheAchievementsPageListsARegularAndASecretAchievement)
{
    // The regular achievement's texts come from the static data that the world's client reads.
    norva::cyclopedia::storeStaticContentInformation(
        norva::cyclopedia::parseStaticData(norva::test::assetgen::makeStaticData()));
    const struct TForgetStaticData
    {
        ~TForgetStaticData() { norva::cyclopedia::storeStaticContentInformation({}); }
    } ForgetStaticData;
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return answers == 1; }));
    request(0, ECharacterInfoDataType::Achievements);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return answers == 2; })) << worldLines.join('\n').toStdString();
    const norva::cyclopedia::TAchievementStorage& achievements = *storage.achievements();
    const std::vector<norva::cyclopedia::TAchievementEntry>& entries = achievements.getAchievements();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id, 5);
    EXPECT_FALSE(entries[0].secret);
    EXPECT_EQ(entries[0].name, QStringLiteral("First Steps"));
    EXPECT_EQ(entries[0].grade, 1);
    EXPECT_NE(entries[0].unlockTime, 0u);
    // The secret one dates from the listed kill of the trading partner.
    EXPECT_TRUE(entries[1].secret);
    EXPECT_EQ(entries[1].name, QStringLiteral("Broken Bargain"));
    EXPECT_EQ(entries[1].description, QStringLiteral("Killed a trading partner."));
    EXPECT_EQ(entries[1].unlockTime, 1700000500u);
    // The points are the grades' sum.
    EXPECT_EQ(achievements.getAchievementPoints(), entries[0].grade + entries[1].grade);
    EXPECT_EQ(achievements.getSecretAchievementTotal(), 2);
    EXPECT_FALSE(achievements.containsAchievement(2)) << "the backpack's achievement stays locked";
}

} // namespace
