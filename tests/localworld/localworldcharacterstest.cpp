// The characters of the login web service's accounts in the local world: each plays under an id of
// its own (which the client keeps its settings under), and what the world says of its level,
// experience, blessings and gold agrees wherever the client reads it, through the client's own
// translators, the player data handler and the character information conversion; the highscores
// list the same characters with the same level, vocation and experience.
#include "support/assetgen/assetgenerator.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldhighscores.h"
#include "support/gameserver/localworld/localworldhunting.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldstore.h"
#include "support/gameserver/testgameserver.h"
#include "support/localworldlink/localworldlink.h"

#include "creatures/creaturestorage.h"
#include "cyclopedia/characterinfomessageconversion.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/combatplayerstatisticsprovider.h"
#include "cyclopedia/generalplayerstatisticsprovider.h"
#include "game/outfitdialogstorage.h"
#include "game/player/cooldownstorage.h"
#include "game/player/playerdata.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/premiumprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "input/actions/gameactiontrytoswitchhotkeyset.h"
#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_combat.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_ranking.pb.h"
#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"
#include "protobuf/protocol/gameclient_trade.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_container.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_highscores.pb.h"
#include "protobuf/protocol/gameserver_information.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protobuf/protocol/gameserver_text.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protocol/protocolmessagequeue.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace
{

using norva::cyclopedia::ECharacterInfoDataType;
using norva::test::TLocalWorldCharacterDefinition;
using norva::test::TLocalWorldDescription;
namespace pbchar = norva::protobuf::protocol;

constexpr uint32_t FirstCharacterId = 0x10000001;

// An account of two characters as the login web service's accounts file lists them: the first
// with the defaults of what the list does not show, the second with blessings and gold of its own.
QJsonObject twoCharacterAccounts()
{
    const QJsonArray Characters{
        QJsonObject{{"name", "Local Knight"}, {"worldid", 1}, {"level", 12}, {"vocation", "Knight"}},
        QJsonObject{{"name", "Local Sorcerer"},
                    {"worldid", 1},
                    {"level", 31},
                    {"vocation", "Master Sorcerer"},
                    {"blessings", 0x1FF},
                    {"bankgold", 98765},
                    {"inventorygold", 4321},
                    {"vips", QJsonArray{"Local Knight"}}}};
    return QJsonObject{
        {"worlds", QJsonArray{QJsonObject{{"id", 1}, {"name", "Aldora"}}}},
        {"accounts",
         QJsonArray{QJsonObject{{"email", "player@local"}, {"password", "player"}, {"characters", Characters}},
                    QJsonObject{{"email", "other@local"},
                                {"password", "player"},
                                {"session", QJsonObject{{"isreturner", true}}},
                                {"characters", QJsonArray{QJsonObject{{"name", "Other"}, {"level", 3}}}}}}}};
}

// A world with the characters of twoCharacterAccounts.
TLocalWorldDescription worldOfTheAccounts()
{
    TLocalWorldDescription World;
    QString Error;
    EXPECT_TRUE(
        TLocalWorldCharacterDefinition::fromAccounts(twoCharacterAccounts(), FirstCharacterId, World.characters, Error))
        << Error.toStdString();
    return World;
}

// One client of the world: its link, the player data the session's player handler fills, the
// premium time the session's premium handler keeps and the character information the cyclopedia
// shows.
struct TCharacterClient : norva::test::TLocalWorldClientLink
{
    TCharacterClient()
        : playerData(std::make_shared<norva::game::TPlayerData>())
        , handler(playerData, std::make_shared<norva::creatures::TCreatureStorage>(),
                  std::make_shared<norva::game::TCooldownStorage>(),
                  std::make_shared<norva::game::TOutfitDialogStorage>(), clock, false)
        , premium(std::make_shared<norva::game::TPremiumTimeStorage>(clock))
    {
        premiumHandler.setPremiumTimeStorage(premium);
    }

    bool enter(const norva::test::TLocalWorldServer& Server, const QString& Name)
    {
        buildPipeline();
        using Queue = norva::protocol::TProtocolMessageQueue;
        using Handler = norva::game::TPlayerProtocolMessageHandler;
        QObject::connect(queue.get(), &Queue::receivedPlayerDataCurrentMessage, &handler,
                         &Handler::handlePlayerDataCurrentMessage);
        QObject::connect(queue.get(), &Queue::receivedPlayerDataBasicMessage, &handler,
                         &Handler::handlePlayerDataBasicMessage);
        QObject::connect(queue.get(), &Queue::receivedPlayerDataBasicMessage, &premiumHandler,
                         &norva::game::TPremiumProtocolMessageHandler::handlePlayerDataBasicMessage);
        QObject::connect(queue.get(), &Queue::receivedBlessingsMessage, &handler, &Handler::handleBlessingsMessage);
        QObject::connect(queue.get(), &Queue::receivedResourceBalanceMessage, &handler,
                         &Handler::handleResourceBalanceMessage);
        QObject::connect(queue.get(), &Queue::receivedSwitchPresetMessage, &handler,
                         &Handler::handleSwitchPresetMessage);
        QObject::connect(&handler, &Handler::publishGameAction,
                         [this](const std::shared_ptr<norva::input::IGameAction>& pAction)
                         {
                             if (const auto pSwitch =
                                     std::dynamic_pointer_cast<norva::input::TGameActionTryToSwitchHotkeySet>(pAction))
                             {
                                 presets << pSwitch->getPresetName();
                             }
                         });
        QObject::connect(
            queue.get(), &Queue::receivedMessage,
            [this](const std::shared_ptr<pbchar::GameserverMessage>& Message)
            {
                if (Message->message_type() == pbchar::GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS)
                {
                    playerId = Message->GetExtension(pbchar::GameserverMessageLoginSuccess::extension).player_id();
                }
                if (Message->message_type() == pbchar::GAMESERVER_MESSAGE_TYPE_FULLMAP)
                {
                    const auto& Map = Message->GetExtension(pbchar::GameserverMessageFullMap::extension);
                    entryField = {int(Map.position().x()), int(Map.position().y()), int(Map.position().z())};
                    for (const pbchar::MapField& Field : Map.map_area().field_data().fields().fields())
                    {
                        for (const pbchar::AppearanceInstance& Thing : Field.appearance_instances())
                        {
                            if (Thing.HasExtension(pbchar::creature_data) &&
                                Thing.GetExtension(pbchar::creature_data).creature_id() == playerId)
                            {
                                entryCreature = Thing.GetExtension(pbchar::creature_data);
                            }
                        }
                    }
                }
                if (Message->message_type() == pbchar::GAMESERVER_MESSAGE_TYPE_BLESSINGSDIALOG)
                {
                    blessingsDialogs.push_back(
                        Message->GetExtension(pbchar::GameserverMessageBlessingsDialog::extension));
                }
                if (Message->message_type() == pbchar::GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC)
                {
                    basicPremium.push_back(
                        Message->GetExtension(pbchar::GameserverMessagePlayerDataBasic::extension).is_premium());
                }
                if (Message->message_type() == pbchar::GAMESERVER_MESSAGE_TYPE_CREDITBALANCE)
                {
                    storeCoins.push_back(Message->GetExtension(pbchar::GameserverMessageCreditBalance::extension)
                                             .balance()
                                             .total_balance());
                }
                if (Message->message_type() == pbchar::GAMESERVER_MESSAGE_TYPE_SHOWGAMENEWS)
                {
                    news.push_back(Message->GetExtension(pbchar::GameserverMessageShowGameNews::extension));
                }
                if (Message->message_type() == pbchar::GAMESERVER_MESSAGE_TYPE_MESSAGE)
                {
                    texts << QString::fromStdString(
                        Message->GetExtension(pbchar::GameserverMessageMessage::extension).text());
                }
                if (Message->message_type() == pbchar::GAMESERVER_MESSAGE_TYPE_TALK)
                {
                    talks.push_back(Message->GetExtension(pbchar::GameserverMessageTalk::extension));
                }
                if (Message->message_type() == pbchar::GAMESERVER_MESSAGE_TYPE_HIGHSCORES)
                {
                    highscores.push_back(Message->GetExtension(pbchar::GameserverMessageHighscores::extension));
                }
                if (Message->message_type() == pbchar::GAMESERVER_MESSAGE_TYPE_PLAYERINVENTORY)
                {
                    namespace ids = norva::test::assetgen::ids;
                    coinWorth = 0;
                    carried.clear();
                    for (const auto& Item :
                         Message->GetExtension(pbchar::GameserverMessagePlayerInventory::extension).items())
                    {
                        const uint32_t Type = Item.object().type_id();
                        carried[Type] += Item.amount();
                        coinWorth += int64_t(Item.amount()) * (Type == ids::GoldCoin       ? 1
                                                               : Type == ids::PlatinumCoin ? 100
                                                               : Type == ids::CrystalCoin  ? 10000
                                                                                           : 0);
                    }
                }
                if (Message->message_type() == pbchar::GAMESERVER_MESSAGE_TYPE_CONTAINER)
                {
                    containers.push_back(Message->GetExtension(pbchar::GameserverMessageContainer::extension));
                }
                if (Message->message_type() == pbchar::GAMESERVER_MESSAGE_TYPE_CYCLOPEDIACHARACTERINFO)
                {
                    ++infoAnswers;
                    norva::cyclopedia::applyCyclopediaCharacterInfoMessage(
                        Message->GetExtension(pbchar::GameserverMessageCyclopediaCharacterInfo::extension), info, {});
                }
            });
        if (!signIn(Server, Name))
        {
            return false;
        }
        // The gold arrives last on entering; the combat statistics come with the entry as well.
        if (!norva::test::waitWithEvents([this]
                                         { return playerData->getInventoryGoldBalance() != 0 && infoAnswers == 1; }))
        {
            return false;
        }
        pbchar::GameclientMessageOpenCyclopediaCharacterInfo Request;
        Request.set_character_id(0);
        Request.set_info_type(static_cast<pbchar::CHARACTERINFO_DATA>(ECharacterInfoDataType::GeneralStats));
        queue->sendOpenCyclopediaCharacterInfo(Request);
        return norva::test::waitWithEvents([this] { return infoAnswers == 2 && info.getGeneralStatistics(); });
    }

    std::shared_ptr<norva::game::TPlayerData> playerData;
    norva::game::TPlayerProtocolMessageHandler handler;
    std::shared_ptr<norva::game::TPremiumTimeStorage> premium;
    norva::game::TPremiumProtocolMessageHandler premiumHandler;
    // The premium flag of each basic data the world sent, in order.
    std::vector<bool> basicPremium;
    norva::cyclopedia::TCharacterInfoStorage info;
    uint32_t playerId = 0;
    // The field the world entry's full map centres on, and the character's creature as that map
    // shows it.
    norva::test::TLocalWorldPosition entryField;
    pbchar::CreatureData entryCreature;
    int infoAnswers = 0;
    // The hotkey presets the player handler asked to switch to.
    QStringList presets;
    std::vector<pbchar::GameserverMessageHighscores> highscores;
    std::vector<pbchar::GameserverMessageTalk> talks;
    // The texts of the world's text messages, in order.
    QStringList texts;
    std::vector<pbchar::GameserverMessageShowGameNews> news;
    std::vector<pbchar::GameserverMessageBlessingsDialog> blessingsDialogs;
    // The store coins of each balance the world sent, in order.
    std::vector<int32_t> storeCoins;
    // The worth in gold of the coins the last carried counts told.
    int64_t coinWorth = -1;
    // The carried objects' counts by type, as the last carried counts told them.
    std::map<uint32_t, uint32_t> carried;
    // The containers the world opened, in order.
    std::vector<pbchar::GameserverMessageContainer> containers;
};

// Attacks the slime of the world's map, whose kill brings experience and its loot's gold.
void attackTheSlime(const norva::test::TLocalWorldServer& Server, TCharacterClient& Client)
{
    const auto& Creatures = Server.getWorld().map.creatures;
    const auto Slime =
        std::find_if(Creatures.begin(), Creatures.end(), [](const auto& Creature) { return Creature.type == 1; });
    ASSERT_NE(Slime, Creatures.end());
    pbchar::GameclientMessageAttack Attack;
    Attack.set_creature_id(Slime->id);
    Attack.set_echo_id(Slime->id);
    Client.queue->sendAttack(Attack);
}

TEST(LocalWorldCharacters, EachCharacterPlaysUnderItsOwnIdAndEveryAnswerTellsItsDefinition)
{
    const TLocalWorldDescription World = worldOfTheAccounts();
    ASSERT_EQ(World.characters.size(), 3u);
    EXPECT_TRUE(World.characters[0].vips.isEmpty());
    // The account's session flags its characters as returning ones.
    EXPECT_FALSE(World.characters[0].returner);
    EXPECT_TRUE(World.characters[2].returner);
    EXPECT_EQ(World.characters[1].vips, QStringList{QStringLiteral("Local Knight")});
    norva::test::TListeningLocalWorldServer Server(World);

    struct TExpected
    {
        const char* name;
        const char* preset;
        uint32_t id;
        uint16_t level;
        int vocation;
        int blessings;
        size_t blessingSet;
        int64_t bankGold;
        int64_t inventoryGold;
    };
    // The default blessings are turn of fortune and calm of the hermit: 2 of 8; all nine bits are
    // the eight countable ones and the adventurer's.
    const TExpected Cases[] = {{"Local Knight", "Knight", FirstCharacterId, 12, 1, 2, 2, 1000, 250},
                               {"Local Sorcerer", "Sorcerer", FirstCharacterId + 1, 31, 13, 8, 9, 98765, 4321}};
    std::vector<std::unique_ptr<TCharacterClient>> Clients;
    for (const TExpected& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        Clients.push_back(std::make_unique<TCharacterClient>());
        TCharacterClient& Client = *Clients.back();
        ASSERT_TRUE(Client.enter(Server, QString::fromLatin1(Case.name)))
            << Client.connectionErrors.join('\n').toStdString();

        EXPECT_EQ(Client.playerId, Case.id);
        // Each character's action bars are those of its vocation's hotkey preset, a promoted
        // vocation's too.
        EXPECT_EQ(Client.presets, QStringList{QString::fromLatin1(Case.preset)});
        const auto& Player = *Client.playerData;
        const auto& General = *Client.info.getGeneralStatistics();
        const auto pCombat = Client.info.getCombatStatistics();
        ASSERT_TRUE(pCombat);
        // The level and experience of the player data are those of the character page.
        EXPECT_EQ(Player.getLevel(), Case.level);
        EXPECT_EQ(General.getLevel(), Case.level);
        EXPECT_EQ(Player.getExperience(), General.getExperience());
        EXPECT_EQ(Player.getLevelPercent(), General.getLevelPercent());
        // So are the condition figures the skills widget shows beside the character page's.
        EXPECT_EQ(Player.getFoodTime(), General.getFoodTime());
        EXPECT_EQ(Player.getStamina(), General.getStamina());
        EXPECT_EQ(Player.getOfflineTrainingTime(), General.getOfflineTrainingTime());
        EXPECT_EQ(Player.getSoulPoints(), General.getSoulPoints());
        EXPECT_EQ(Player.getSpeed().baseValue, General.getSpeed().baseValue);
        EXPECT_GE(Player.getExperience(),
                  static_cast<int64_t>(norva::test::TLocalWorldCharacter::experienceForLevel(Case.level)));
        EXPECT_LT(Player.getExperience(),
                  static_cast<int64_t>(norva::test::TLocalWorldCharacter::experienceForLevel(Case.level + 1)));
        // The blessings the inventory's button shows are those the character page counts.
        EXPECT_EQ(Player.getBlessings().size(), Case.blessingSet);
        EXPECT_EQ(pCombat->getMessage().blessings(), static_cast<uint32_t>(Case.blessings));
        EXPECT_EQ(pCombat->getMessage().max_blessings(), 8u);
        // The blessings dialog lists every blessing the character page counts, with a charge for
        // each the character holds.
        Client.queue->sendBlessingsDialog(pbchar::GameclientMessageBlessingsDialog());
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return Client.blessingsDialogs.size() == 1; }));
        const auto& Dialog = Client.blessingsDialogs.front();
        EXPECT_EQ(static_cast<uint32_t>(Dialog.blessings_size()), pCombat->getMessage().max_blessings());
        const auto Charged = std::count_if(Dialog.blessings().begin(), Dialog.blessings().end(),
                                           [](const auto& Blessing) { return Blessing.charges() > 0; });
        EXPECT_EQ(static_cast<uint32_t>(Charged), pCombat->getMessage().blessings());
        // What a promotion takes off the loss at death is a share of it, promoted or not.
        EXPECT_EQ(Dialog.is_promoted(), Case.vocation >= 10);
        EXPECT_EQ(Dialog.loss_reduction(), 30u);
        // The character knows the world's spells, among them one of every vocation (29).
        EXPECT_EQ(Player.getKnownSpells().count(29), 1u);
        EXPECT_GE(Player.getKnownSpells().size(), 2u);
        // The gold the cyclopedia and every dialog read from the player data.
        EXPECT_EQ(Player.getBankGoldBalance(), Case.bankGold);
        EXPECT_EQ(Player.getInventoryGoldBalance(), Case.inventoryGold);
        // The carried gold is the coins the character carries.
        EXPECT_EQ(Client.coinWorth, Case.inventoryGold);
        // Their accounts do not return: only the news button is pointed at.
        ASSERT_EQ(Client.news.size(), 1u);
        EXPECT_TRUE(Client.news[0].notification_only());
    }

    // A returning account's character is shown the returners' news at once, and is given the
    // reward they promise once: the text of its first entry names it, a later entry has none.
    const QString ReturnerReward = QStringLiteral(
        "Welcome back! Your reward for returning: 3 instant reward accesses. Open the reward wall to collect "
        "today's reward with them.");
    TCharacterClient Returning;
    ASSERT_TRUE(Returning.enter(Server, QStringLiteral("Other")));
    ASSERT_EQ(Returning.news.size(), 2u);
    EXPECT_EQ(Returning.news[1].news_type(), 3u);
    EXPECT_FALSE(Returning.news[1].notification_only());
    EXPECT_EQ(Returning.texts.count(ReturnerReward), 1) << Returning.texts.join('\n').toStdString();
    TCharacterClient ReturningAgain;
    ASSERT_TRUE(ReturningAgain.enter(Server, QStringLiteral("Other")));
    EXPECT_FALSE(ReturningAgain.texts.contains(ReturnerReward));

    // A character the accounts do not list plays as the world's player creature, at the map's level.
    TCharacterClient Stranger;
    ASSERT_TRUE(Stranger.enter(Server, QStringLiteral("Stranger")));
    EXPECT_EQ(Stranger.playerId, World.playerCreatureId);
    EXPECT_EQ(Stranger.playerData->getLevel(), World.map.playerLevel);
}

// The coins a character carries are its carried gold: changing the gold changes the backpack's
// loose coins first and the bag's only when they alone are worth more.
TEST(LocalWorldCharacters, TheCarriedCoinsAreWorthTheCarriedGold)
{
    namespace ids = norva::test::assetgen::ids;
    const auto coinThings = [](const norva::test::TLocalWorldThing& Container)
    {
        std::vector<std::pair<uint16_t, int>> Coins;
        for (const auto& pThing : Container.contents)
        {
            if (pThing->typeId == ids::GoldCoin || pThing->typeId == ids::PlatinumCoin ||
                pThing->typeId == ids::CrystalCoin)
            {
                Coins.emplace_back(pThing->typeId, pThing->count);
            }
        }
        return Coins;
    };
    using TCoins = std::vector<std::pair<uint16_t, int>>;
    const TCoins BagCoins{{ids::GoldCoin, 2}, {ids::GoldCoin, 6}};
    struct TCase
    {
        uint64_t gold;
        TCoins loose;
        TCoins bag;
    };
    const TCase Cases[] = {
        {250, {{ids::PlatinumCoin, 2}, {ids::GoldCoin, 42}}, BagCoins},
        {9, {{ids::GoldCoin, 1}}, BagCoins},
        {5, {{ids::GoldCoin, 5}}, {}},
        {0, {}, {}},
        {1234567,
         {{ids::CrystalCoin, 100}, {ids::CrystalCoin, 23}, {ids::PlatinumCoin, 45}, {ids::GoldCoin, 59}},
         BagCoins},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.gold);
        const auto pCharacter = norva::test::TLocalWorldCharacter::make(
            norva::test::TLocalWorldMapDescription::makeDefault(), 1, QStringLiteral("Coin Counter"));
        ASSERT_EQ(pCharacter->coinGold(), pCharacter->inventoryGold);
        pCharacter->setCoinGold(Case.gold);
        EXPECT_EQ(pCharacter->coinGold(), Case.gold);
        EXPECT_EQ(pCharacter->inventoryGold, Case.gold);
        EXPECT_EQ(pCharacter->bankGold, 1000u);
        const norva::test::TLocalWorldThing& Backpack =
            *pCharacter->inventory.at(norva::test::TLocalWorldCharacter::BackSlot);
        EXPECT_EQ(coinThings(Backpack), Case.loose);
        // The bag keeps the backpack's first slot.
        ASSERT_TRUE(Backpack.contents.at(0)->isContainer());
        EXPECT_EQ(coinThings(*Backpack.contents.at(0)), Case.bag);
    }
}

TEST(LocalWorldCharacters, TheCharactersOfOneAccountShareItsStoreCoins)
{
    norva::test::TListeningLocalWorldServer Server(worldOfTheAccounts());
    // The knight spends 15 coins of the account while the sorcerer of the same account plays: the
    // sorcerer is told the new balance at once, the other account's character keeps its own.
    TCharacterClient Knight;
    ASSERT_TRUE(Knight.enter(Server, QStringLiteral("Local Knight")));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !Knight.storeCoins.empty(); }));
    const int32_t Coins = Knight.storeCoins.back();
    TCharacterClient Sorcerer;
    ASSERT_TRUE(Sorcerer.enter(Server, QStringLiteral("Local Sorcerer")));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !Sorcerer.storeCoins.empty(); }));
    EXPECT_EQ(Sorcerer.storeCoins, std::vector<int32_t>{Coins});
    TCharacterClient Other;
    ASSERT_TRUE(Other.enter(Server, QStringLiteral("Other")));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !Other.storeCoins.empty(); }));

    pbchar::GameclientMessageBuyStoreOffer Purchase;
    Purchase.set_offer_id(2002);
    Knight.queue->sendBuyStoreOffer(Purchase);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Knight.storeCoins.size() == 2; }));
    EXPECT_EQ(Knight.storeCoins.back(), Coins - 15);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Sorcerer.storeCoins.size() == 2; }));
    EXPECT_EQ(Sorcerer.storeCoins.back(), Coins - 15);
    EXPECT_EQ(Other.storeCoins, std::vector<int32_t>{Coins});

    // A character of the account entering later enters with what is left (taking the sorcerer over).
    TCharacterClient Later;
    ASSERT_TRUE(Later.enter(Server, QStringLiteral("Local Sorcerer")));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !Later.storeCoins.empty(); }));
    EXPECT_EQ(Later.storeCoins.front(), Coins - 15);
}

// One character plays in one place: a second sign-in takes it over, the earlier client is told so
// in words and its link ends. The character enters again with the experience and the gold it had
// when it left.
TEST(LocalWorldCharacters, ASecondSignInTakesTheCharacterOverWithItsExperienceAndGold)
{
    norva::test::TListeningLocalWorldServer Server(worldOfTheAccounts());
    TCharacterClient First;
    QStringList FirstErrors;
    QObject::connect(First.loginHandler.get(),
                     &norva::authentication::TLoginProtocolMessageHandler::gameLoginErrorMessage,
                     [&](const QString& Text) { FirstErrors << Text; });
    ASSERT_TRUE(First.enter(Server, QStringLiteral("Local Knight")));
    const int64_t StartExperience = First.playerData->getExperience();
    const int64_t StartGold = First.playerData->getInventoryGoldBalance();

    // The slime's kill brings experience and its loot's gold.
    ASSERT_NO_FATAL_FAILURE(attackTheSlime(Server, First));
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            return First.playerData->getExperience() > StartExperience &&
                   First.playerData->getInventoryGoldBalance() != StartGold;
        }));
    const int64_t Experience = First.playerData->getExperience();
    const int64_t Gold = First.playerData->getInventoryGoldBalance();
    const int Level = First.playerData->getLevel();

    TCharacterClient Second;
    ASSERT_TRUE(Second.enter(Server, QStringLiteral("Local Knight")));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !FirstErrors.isEmpty(); }));
    EXPECT_EQ(FirstErrors, QStringList{QStringLiteral("Local Knight was signed in from another client.")});
    EXPECT_EQ(Server.countCharactersInWorld(), 1);
    EXPECT_EQ(Second.playerData->getExperience(), Experience);
    EXPECT_EQ(Second.playerData->getLevel(), Level);
    EXPECT_EQ(Second.playerData->getInventoryGoldBalance(), Gold);
    EXPECT_EQ(Second.info.getGeneralStatistics()->getExperience(), Experience);
    EXPECT_TRUE(Second.connectionErrors.isEmpty()) << Second.connectionErrors.join('\n').toStdString();
}

// The field the world has the character of the name stand on, as its session in the world has it.
norva::test::TLocalWorldPosition standingField(const norva::test::TLocalWorldServer& Server, const QString& Name)
{
    for (const auto& pSession : Server.getSessions())
    {
        if (pSession->isInWorld() && pSession->game && pSession->character->creature.name == Name)
        {
            return pSession->game->getPlayer().position;
        }
    }
    return {-1, -1, -1};
}

// Walks the client's character along Steps and waits until the world has it stand on To.
void walkTo(const norva::test::TLocalWorldServer& Server, TCharacterClient& Client, const QString& Name,
            std::initializer_list<pbchar::STEP_DIRECTION> Steps, const norva::test::TLocalWorldPosition& To)
{
    pbchar::GameclientMessageGoPath Path;
    for (const pbchar::STEP_DIRECTION Step : Steps)
    {
        Path.add_steps(Step);
    }
    Client.queue->sendGoPath(Path);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return standingField(Server, Name) == To; }))
        << standingField(Server, Name).x << "," << standingField(Server, Name).y;
}

// A character comes back to the world as it left it: on the field it stood on, facing the way it
// faced, with the hit points the slime's blow left it and its mana; after a logout as after a
// takeover by a second sign-in.
TEST(LocalWorldCharacters, ACharacterComesBackWhereItLeftTheWorldWithItsHitPointsAndMana)
{
    const QString Knight = QStringLiteral("Local Knight");
    norva::test::TListeningLocalWorldServer Server(worldOfTheAccounts());
    auto pFirst = std::make_unique<TCharacterClient>();
    ASSERT_TRUE(pFirst->enter(Server, Knight));
    ASSERT_EQ(pFirst->entryField, Server.getWorld().map.start);
    const uint16_t FullHitPoints = pFirst->playerData->getHitPoints();
    ASSERT_NO_FATAL_FAILURE(attackTheSlime(Server, *pFirst));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pFirst->playerData->getHitPoints() < FullHitPoints; }));
    const uint16_t HitPoints = pFirst->playerData->getHitPoints();
    const uint16_t Mana = pFirst->playerData->getMana();
    const auto HealthPercent = uint32_t(HitPoints * 100 / pFirst->playerData->getMaxHitPoints());
    // West, then north: the knight faces north on (99, 101).
    const norva::test::TLocalWorldPosition Left{99, 101, 7};
    ASSERT_NO_FATAL_FAILURE(
        walkTo(Server, *pFirst, Knight, {pbchar::STEP_DIRECTION_WEST, pbchar::STEP_DIRECTION_NORTH}, Left));
    pFirst->queue->sendQuitGame(pbchar::GameclientMessageQuitGame());
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Server.countCharactersInWorld() == 0; }));
    pFirst.reset();

    struct TCase
    {
        const char* how;
        norva::test::TLocalWorldPosition field;
        pbchar::CREATURE_DIRECTION direction;
    };
    std::vector<std::unique_ptr<TCharacterClient>> Clients;
    // The second client signs in after the logout, walks one step east and is taken over there.
    for (const TCase& Case : {TCase{"after a logout", Left, pbchar::CREATURE_DIRECTION_NORTH},
                              TCase{"after a takeover", {100, 101, 7}, pbchar::CREATURE_DIRECTION_EAST}})
    {
        SCOPED_TRACE(Case.how);
        if (!Clients.empty())
        {
            ASSERT_NO_FATAL_FAILURE(walkTo(Server, *Clients.back(), Knight, {pbchar::STEP_DIRECTION_EAST}, Case.field));
        }
        Clients.push_back(std::make_unique<TCharacterClient>());
        TCharacterClient& Client = *Clients.back();
        ASSERT_TRUE(Client.enter(Server, Knight));
        EXPECT_EQ(Server.countCharactersInWorld(), 1);
        EXPECT_EQ(Client.entryField, Case.field);
        EXPECT_EQ(Client.entryCreature.direction(), Case.direction);
        EXPECT_EQ(Client.entryCreature.health_percent(), HealthPercent);
        EXPECT_EQ(Client.playerData->getHitPoints(), HitPoints);
        EXPECT_EQ(Client.playerData->getMana(), Mana);
    }
}

// A character whose field no longer takes one comes back at the map's start: the knight left the
// world on the field of the slime it killed, and the slime stands there again once the world was
// empty.
TEST(LocalWorldCharacters, ACharacterWhoseFieldIsTakenAgainComesBackAtTheStart)
{
    const QString Knight = QStringLiteral("Local Knight");
    norva::test::TListeningLocalWorldServer Server(worldOfTheAccounts());
    const norva::test::TLocalWorldPosition SlimeField = Server.getWorld().map.creatures.front().position;
    ASSERT_EQ(SlimeField, (norva::test::TLocalWorldPosition{108, 100, 7}));
    auto pFirst = std::make_unique<TCharacterClient>();
    ASSERT_TRUE(pFirst->enter(Server, Knight));
    ASSERT_NO_FATAL_FAILURE(attackTheSlime(Server, *pFirst));
    const uint32_t SlimeId = Server.getWorld().map.creatures.front().id;
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Server.getKillerOf(SlimeId) != 0; }));
    // Along the row of the start past the inner wall, then up to the slime's field.
    ASSERT_NO_FATAL_FAILURE(
        walkTo(Server, *pFirst, Knight,
               {pbchar::STEP_DIRECTION_EAST, pbchar::STEP_DIRECTION_EAST, pbchar::STEP_DIRECTION_EAST,
                pbchar::STEP_DIRECTION_EAST, pbchar::STEP_DIRECTION_EAST, pbchar::STEP_DIRECTION_EAST,
                pbchar::STEP_DIRECTION_EAST, pbchar::STEP_DIRECTION_NORTHEAST, pbchar::STEP_DIRECTION_NORTH},
               SlimeField));
    pFirst->queue->sendQuitGame(pbchar::GameclientMessageQuitGame());
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Server.countCharactersInWorld() == 0; }));
    pFirst.reset();

    TCharacterClient Again;
    ASSERT_TRUE(Again.enter(Server, Knight));
    EXPECT_EQ(Again.entryField, Server.getWorld().map.start);
    EXPECT_EQ(Server.getKillerOf(SlimeId), 0u);
}

// A character that left the world stands in the highscores as its next sign-in brings it back:
// the experience of the slime it killed counts there after it logged out.
TEST(LocalWorldCharacters, TheHighscoresTellTheExperienceACharacterKeptFromItsLastSession)
{
    norva::test::TListeningLocalWorldServer Server(worldOfTheAccounts());
    auto pKiller = std::make_unique<TCharacterClient>();
    ASSERT_TRUE(pKiller->enter(Server, QStringLiteral("Local Knight")));
    const int64_t StartExperience = pKiller->playerData->getExperience();
    ASSERT_NO_FATAL_FAILURE(attackTheSlime(Server, *pKiller));
    ASSERT_TRUE(
        norva::test::waitWithEvents([&] { return pKiller->playerData->getExperience() > StartExperience; }));
    const int64_t Experience = pKiller->playerData->getExperience();
    pKiller.reset();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Server.countCharactersInWorld() == 0; }));

    TCharacterClient Other;
    ASSERT_TRUE(Other.enter(Server, QStringLiteral("Other")));
    pbchar::GameclientMessageHighscores Request;
    Request.set_request_type(pbchar::HIGHSCORES_REQUEST_REGULAR);
    Request.set_world_name("");
    Request.set_category(int32_t(norva::test::TLocalWorldHighscores::ExperienceCategory));
    Request.set_vocation_filter(pbchar::VOCATION_FILTER_ANY);
    Request.set_page(1);
    Request.set_entries_per_page(20);
    Other.queue->sendHighscoresMessage(Request);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !Other.highscores.empty(); }));
    const auto& Entries = Other.highscores.back().entries();
    const auto Knight = std::find_if(Entries.begin(), Entries.end(),
                                     [](const pbchar::HighscoreEntry& Entry)
                                     { return Entry.character_name() == "Local Knight"; });
    ASSERT_NE(Knight, Entries.end());
    EXPECT_EQ(int64_t(Knight->value()), Experience);
}

// What a character owns stays its own from one session to its next, and through a takeover: the
// torch bought from the trader in its backpack (with its weight on the free capacity), the potions
// bought in the store in its store inbox, the blessing bought there with its charge from the store;
// the gold and the store coins paid for them stay spent.
TEST(LocalWorldCharacters, WhatTheCharacterBoughtIsItsOwnAtItsNextSignInAndAfterATakeover)
{
    namespace ids = norva::test::assetgen::ids;
    constexpr uint32_t SparkOfRenewalOffer = 6003;
    constexpr uint32_t SparkOfRenewal = 8;
    constexpr uint32_t InboxWindow = 7;
    norva::test::TListeningLocalWorldServer Server(worldOfTheAccounts());
    auto pFirst = std::make_unique<TCharacterClient>();
    ASSERT_TRUE(pFirst->enter(Server, QStringLiteral("Local Knight")));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !pFirst->storeCoins.empty() && !pFirst->carried.empty(); }));
    const uint32_t TorchesAtFirst = pFirst->carried[ids::Torch];

    pbchar::GameclientMessageTalk Hi;
    Hi.set_mode(pbchar::CHATMESSAGE_MODE_SAY);
    Hi.set_text("hi");
    pFirst->queue->sendTalkMessage(Hi);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            return std::any_of(pFirst->talks.begin(), pFirst->talks.end(),
                               [](const auto& Talk) { return Talk.speaker_name() == "Ilka"; });
        }));
    pbchar::GameclientMessageBuyObject Torch;
    Torch.mutable_object_identifier()->set_type_id(ids::Torch);
    Torch.set_amount(1);
    pFirst->queue->sendBuyObject(Torch);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pFirst->carried[ids::Torch] == TorchesAtFirst + 1; }));
    for (const uint32_t Offer : {uint32_t(3005), SparkOfRenewalOffer})
    {
        pbchar::GameclientMessageBuyStoreOffer Purchase;
        Purchase.set_offer_id(Offer);
        pFirst->queue->sendBuyStoreOffer(Purchase);
    }
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pFirst->storeCoins.size() == 3; }));
    ASSERT_EQ(pFirst->playerData->getBlessings().count(SparkOfRenewal), 1u);
    const int64_t Gold = pFirst->playerData->getInventoryGoldBalance();
    const int64_t Bank = pFirst->playerData->getBankGoldBalance();
    const int32_t Coins = pFirst->storeCoins.back();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pFirst->playerData->getFreeCapacity() != 0; }));
    const uint32_t FreeCapacity = pFirst->playerData->getFreeCapacity();
    pFirst.reset();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Server.countCharactersInWorld() == 0; }));

    const auto ownsItsPurchases = [&](TCharacterClient& Client)
    {
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return !Client.storeCoins.empty() && !Client.carried.empty(); }));
        EXPECT_EQ(Client.carried[ids::Torch], TorchesAtFirst + 1);
        EXPECT_EQ(Client.playerData->getInventoryGoldBalance(), Gold);
        EXPECT_EQ(Client.coinWorth, Gold);
        EXPECT_EQ(Client.playerData->getBankGoldBalance(), Bank);
        EXPECT_EQ(Client.storeCoins.front(), Coins);
        EXPECT_EQ(Client.playerData->getFreeCapacity(), FreeCapacity);

        Client.queue->sendBlessingsDialog(pbchar::GameclientMessageBlessingsDialog());
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return Client.blessingsDialogs.size() == 1; }));
        const auto& Blessings = Client.blessingsDialogs.front().blessings();
        const auto Spark = std::find_if(Blessings.begin(), Blessings.end(),
                                        [&](const auto& Blessing) { return Blessing.blessing() == SparkOfRenewal; });
        ASSERT_NE(Spark, Blessings.end());
        EXPECT_EQ(Spark->charges(), 1u);
        EXPECT_EQ(Spark->charges_from_store(), 1u);

        pbchar::GameclientMessageUseObject Open;
        Open.mutable_object_position()->mutable_inventory_position()->set_slot(
            static_cast<pbchar::INVENTORY_POSITION>(norva::test::TLocalWorldCharacter::StoreInboxSlot));
        Open.mutable_object_identifier()->set_type_id(ids::StoreInbox);
        Open.set_container_id(InboxWindow);
        Client.queue->sendUseObject(Open);
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return !Client.containers.empty(); }));
        const auto& Inbox = Client.containers.back();
        EXPECT_EQ(Inbox.container_id(), InboxWindow);
        std::vector<uint32_t> Types;
        for (const auto& Object : Inbox.objects())
        {
            Types.push_back(Object.appearance_type_id());
        }
        EXPECT_EQ(Types, std::vector<uint32_t>(5, ids::ManaPotion)) << "the mana potions wait in the store inbox";
    };
    TCharacterClient Second;
    ASSERT_TRUE(Second.enter(Server, QStringLiteral("Local Knight")));
    {
        SCOPED_TRACE("the next sign-in");
        ownsItsPurchases(Second);
    }
    TCharacterClient Third;
    ASSERT_TRUE(Third.enter(Server, QStringLiteral("Local Knight")));
    {
        SCOPED_TRACE("a takeover");
        ownsItsPurchases(Third);
    }
    EXPECT_EQ(Server.countCharactersInWorld(), 1);
}

// Premium time bought by one character is its whole account's, to the midnight that ends the
// offer's last day: the buyer is told at once (its known spells kept), a second purchase adds its
// days to the end, a character of the account entering later enters premium, and another
// account's stays free.
TEST(LocalWorldCharacters, PremiumTimeBoughtByOneCharacterIsItsWholeAccounts)
{
    using norva::test::TLocalWorldStore;
    constexpr uint32_t Day = 86400;
    constexpr uint32_t OfferDays = TLocalWorldStore::PremiumTimeOfferDays;
    norva::test::TListeningLocalWorldServer Server(worldOfTheAccounts());
    TCharacterClient Knight;
    ASSERT_TRUE(Knight.enter(Server, QStringLiteral("Local Knight")));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !Knight.storeCoins.empty(); }));
    EXPECT_FALSE(Knight.premium->hasPremium());
    const auto Spells = Knight.playerData->getKnownSpells();
    ASSERT_FALSE(Spells.empty());

    pbchar::GameclientMessageBuyStoreOffer Purchase;
    Purchase.set_offer_id(TLocalWorldStore::PremiumTimeOfferId);
    const auto Before = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
    Knight.queue->sendBuyStoreOffer(Purchase);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Knight.premium->isPremium(); }));
    const auto After = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
    const uint32_t End = Knight.premium->getPremiumEnd();
    EXPECT_EQ(End % Day, 0u);
    EXPECT_GE(End, Before + OfferDays * Day);
    EXPECT_LT(End, After + (OfferDays + 1) * Day);
    EXPECT_EQ(Knight.premium->getRemainingPremiumDays(), int(OfferDays));
    EXPECT_EQ(Knight.premium->getPremiumStatus(), norva::game::TPremiumTimeStorage::PremiumStatusPremiumAccount);
    EXPECT_EQ(Knight.playerData->getKnownSpells(), Spells);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Knight.storeCoins.size() == 2; }));
    EXPECT_EQ(Knight.storeCoins.back(), Knight.storeCoins.front() - 250);

    Knight.queue->sendBuyStoreOffer(Purchase);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Knight.premium->getPremiumEnd() != End; }));
    EXPECT_EQ(Knight.premium->getPremiumEnd(), End + OfferDays * Day);

    TCharacterClient Sorcerer;
    ASSERT_TRUE(Sorcerer.enter(Server, QStringLiteral("Local Sorcerer")));
    EXPECT_TRUE(Sorcerer.premium->isPremium());
    EXPECT_EQ(Sorcerer.premium->getPremiumEnd(), End + OfferDays * Day);
    ASSERT_FALSE(Sorcerer.basicPremium.empty());
    EXPECT_EQ(std::count(Sorcerer.basicPremium.begin(), Sorcerer.basicPremium.end(), false), 0)
        << "every basic data of the entry says premium";
    TCharacterClient Other;
    ASSERT_TRUE(Other.enter(Server, QStringLiteral("Other")));
    EXPECT_FALSE(Other.premium->hasPremium());
    ASSERT_FALSE(Other.basicPremium.empty());
    EXPECT_EQ(std::count(Other.basicPremium.begin(), Other.basicPremium.end(), true), 0);
}

// The highscores rows are the accounts' characters as the character model tells them: the level,
// vocation and experience the character list and the character page show, the session's own row
// as it plays, a kill's experience included; the magic level orders them in its category.
TEST(LocalWorldCharacters, TheHighscoresListTheAccountsCharactersAsTheirPagesAndPlayTellThem)
{
    const TLocalWorldDescription World = worldOfTheAccounts();
    norva::test::TListeningLocalWorldServer Server(World);
    TCharacterClient Client;
    ASSERT_TRUE(Client.enter(Server, QStringLiteral("Local Knight")))
        << Client.connectionErrors.join('\n').toStdString();
    const auto ask = [&Client](uint32_t Category, pbchar::VOCATION_FILTER Vocation)
    {
        const std::size_t Answers = Client.highscores.size();
        pbchar::GameclientMessageHighscores Request;
        Request.set_request_type(pbchar::HIGHSCORES_REQUEST_REGULAR);
        Request.set_world_name("OWN");
        Request.set_category(int32_t(Category));
        Request.set_vocation_filter(Vocation);
        Request.set_page(1);
        Request.set_entries_per_page(20);
        Client.queue->sendHighscoresMessage(Request);
        return norva::test::waitWithEvents([&Client, Answers] { return Client.highscores.size() == Answers + 1; });
    };

    ASSERT_TRUE(ask(norva::test::TLocalWorldHighscores::ExperienceCategory, pbchar::VOCATION_FILTER_ANY));
    const pbchar::GameserverMessageHighscores& Experience = Client.highscores.back();
    struct TRow
    {
        std::string name;
        pbchar::VOCATION vocation;
        bool promoted;
        uint32_t level;
        uint64_t experience;
        bool own;
    };
    const auto experienceOf = [](uint16_t Level)
    {
        TLocalWorldCharacterDefinition Definition;
        Definition.level = Level;
        return norva::test::TLocalWorldCharacter::make(norva::test::TLocalWorldMapDescription(), Definition)
            ->experience;
    };
    // Best first; the one without a vocation from the file shows none.
    const std::vector<TRow> Expected{
        {"Local Sorcerer", pbchar::VOCATION_SORCERER, true, 31, experienceOf(31), false},
        {"Local Knight", pbchar::VOCATION_KNIGHT, false, 12, uint64_t(Client.playerData->getExperience()), true},
        {"Other", pbchar::VOCATION_NONE, false, 3, experienceOf(3), false}};
    ASSERT_EQ(Experience.entries_size(), int(Expected.size()));
    EXPECT_EQ(Experience.value_type(), pbchar::HIGHSCORES_POINTS);
    EXPECT_EQ(Experience.selected_index(), 1);
    for (int Index = 0; Index < Experience.entries_size(); ++Index)
    {
        const pbchar::HighscoreEntry& Entry = Experience.entries(Index);
        const TRow& Row = Expected[std::size_t(Index)];
        SCOPED_TRACE(Row.name);
        EXPECT_EQ(Entry.rank(), uint32_t(Index + 1));
        EXPECT_EQ(Entry.character_name(), Row.name);
        EXPECT_EQ(Entry.vocation(), Row.vocation);
        EXPECT_EQ(Entry.is_promoted(), Row.promoted);
        EXPECT_EQ(Entry.world_name(), World.worldName.toStdString());
        EXPECT_EQ(Entry.level(), Row.level);
        EXPECT_EQ(Entry.value(), Row.experience);
        EXPECT_EQ(Entry.is_own_character(), Row.own);
    }
    // The own row's experience is the one the character page shows.
    EXPECT_EQ(int64_t(Experience.entries(1).value()), Client.info.getGeneralStatistics()->getExperience());

    // A kill's experience is the character's: the player data and the highscores' own row grow by
    // what the kill's message tells.
    const int64_t Before = Client.playerData->getExperience();
    ASSERT_NO_FATAL_FAILURE(attackTheSlime(Server, Client));
    const int64_t Gained = int64_t(norva::test::TLocalWorldHunting::BaseExperience *
                                   norva::test::TLocalWorldHunting::ExperienceBonusPercent / 100);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Client.playerData->getExperience() != Before; }));
    EXPECT_EQ(Client.playerData->getExperience(), Before + Gained);
    EXPECT_EQ(Client.playerData->getLevel(), 12);
    // The looted coins are carried gold, and lie in the backpack.
    EXPECT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            return Client.playerData->getInventoryGoldBalance() ==
                       250 + norva::test::TLocalWorldHunting::GoldCoinsDropped &&
                   Client.coinWorth == Client.playerData->getInventoryGoldBalance();
        }))
        << Client.playerData->getInventoryGoldBalance() << " in coins worth " << Client.coinWorth;
    // The rates of the skills (the player data) are those of the character page, and they make
    // the kill's experience of its base.
    const norva::game::TExperienceGain& Rates = Client.playerData->getExperienceGain();
    EXPECT_EQ(Rates, Client.info.getGeneralStatistics()->getExperienceGain());
    EXPECT_DOUBLE_EQ((Rates.baseGainRate + Rates.lowLevelBonus + Rates.storeBoost) * Rates.staminaFactor *
                         double(norva::test::TLocalWorldHunting::BaseExperience),
                     double(Gained));
    ASSERT_TRUE(ask(norva::test::TLocalWorldHighscores::ExperienceCategory, pbchar::VOCATION_FILTER_KNIGHT));
    ASSERT_EQ(Client.highscores.back().entries_size(), 1);
    EXPECT_EQ(int64_t(Client.highscores.back().entries(0).value()), Before + Gained);

    // The sorcerers only, in magic level: the character's magic level, as a skill.
    ASSERT_TRUE(ask(norva::test::TLocalWorldHighscores::MagicLevelCategory, pbchar::VOCATION_FILTER_SORCERER));
    const pbchar::GameserverMessageHighscores& Magic = Client.highscores.back();
    EXPECT_EQ(Magic.value_type(), pbchar::HIGHSCORES_SKILL_LEVEL);
    ASSERT_EQ(Magic.entries_size(), 1);
    EXPECT_EQ(Magic.entries(0).character_name(), "Local Sorcerer");
    EXPECT_EQ(Magic.entries(0).value(), norva::test::TLocalWorldCharacter().skills[0]);
    EXPECT_LT(Magic.selected_index(), 0) << "the knight is not listed";

    // The trader greets the character that says "hi" and pays for a sword it sells into its gold.
    pbchar::GameclientMessageTalk Hi;
    Hi.set_mode(pbchar::CHATMESSAGE_MODE_SAY);
    Hi.set_text("hi");
    Client.queue->sendTalkMessage(Hi);
    const auto greeted = [&]
    {
        return std::any_of(Client.talks.begin(), Client.talks.end(),
                           [](const pbchar::GameserverMessageTalk& Talk)
                           {
                               return Talk.speaker_name() == "Ilka" &&
                                      Talk.mode() == pbchar::CHATMESSAGE_MODE_NPC_FROM_START_BLOCK &&
                                      Talk.text() == "Welcome, Local Knight! Have a look at my wares.";
                           });
    };
    EXPECT_TRUE(norva::test::waitWithEvents(greeted));
    const int64_t GoldBefore = Client.playerData->getInventoryGoldBalance();
    pbchar::GameclientMessageSellObject Sale;
    Sale.mutable_object_identifier()->set_type_id(norva::test::assetgen::ids::Sword);
    Sale.set_amount(1);
    Client.queue->sendSellObject(Sale);
    EXPECT_TRUE(
        norva::test::waitWithEvents([&] { return Client.playerData->getInventoryGoldBalance() == GoldBefore + 120; }))
        << Client.playerData->getInventoryGoldBalance();
    EXPECT_TRUE(Client.texts.contains(QStringLiteral("Sold 1x short sword for 120 gold.")))
        << Client.texts.join('\n').toStdString();

    // A purchase is paid with the carried coins first and says what was bought; the bought vial
    // is carried.
    const int64_t BankBefore = Client.playerData->getBankGoldBalance();
    pbchar::GameclientMessageBuyObject Purchase;
    Purchase.mutable_object_identifier()->set_type_id(norva::test::assetgen::ids::Vial);
    Purchase.mutable_object_identifier()->set_data(1);
    Purchase.set_amount(2);
    Client.queue->sendBuyObject(Purchase);
    EXPECT_TRUE(norva::test::waitWithEvents(
        [&] { return Client.texts.contains(QStringLiteral("Bought 2x vial of water for 20 gold.")); }))
        << Client.texts.join('\n').toStdString();
    EXPECT_EQ(Client.playerData->getInventoryGoldBalance(), GoldBefore + 120 - 20);
    EXPECT_EQ(Client.playerData->getBankGoldBalance(), BankBefore);
}

// A purchase of several non-stackable goods delivers one object each and takes the gold for all of
// them; the text names the count bought.
TEST(LocalWorldCharacters, ATraderSellsTheAmountAskedOneObjectEachAndTakesTheGoldForAll)
{
    namespace ids = norva::test::assetgen::ids;
    norva::test::TListeningLocalWorldServer Server(worldOfTheAccounts());
    TCharacterClient Client;
    ASSERT_TRUE(Client.enter(Server, QStringLiteral("Local Knight")));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !Client.carried.empty(); }));
    const uint32_t SwordsBefore = Client.carried[ids::Sword];
    const int64_t GoldBefore = Client.playerData->getInventoryGoldBalance() + Client.playerData->getBankGoldBalance();
    ASSERT_GE(GoldBefore, 1200);

    pbchar::GameclientMessageTalk Hi;
    Hi.set_mode(pbchar::CHATMESSAGE_MODE_SAY);
    Hi.set_text("hi");
    Client.queue->sendTalkMessage(Hi);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            return std::any_of(Client.talks.begin(), Client.talks.end(),
                               [](const auto& Talk) { return Talk.speaker_name() == "Ilka"; });
        }));
    pbchar::GameclientMessageBuyObject Swords;
    Swords.mutable_object_identifier()->set_type_id(ids::Sword);
    Swords.set_amount(3);
    Client.queue->sendBuyObject(Swords);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return Client.texts.filter(QStringLiteral("Bought")).size() == 1; }))
        << Client.texts.join('\n').toStdString();
    EXPECT_EQ(Client.texts.filter(QStringLiteral("Bought")).front(),
              QStringLiteral("Bought 3x short sword for 1,200 gold."));
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return Client.carried[ids::Sword] == SwordsBefore + 3; }))
        << Client.carried[ids::Sword];
    EXPECT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            return Client.playerData->getInventoryGoldBalance() + Client.playerData->getBankGoldBalance() ==
                   GoldBefore - 1200;
        }))
        << Client.playerData->getInventoryGoldBalance() << " + " << Client.playerData->getBankGoldBalance();
}

// The blessings dialog's losses follow the blessings held: a death by creatures or players is
// reduced more and the backpack is less likely lost with each blessing, also right after one is
// bought; a character holding all of them loses no backpack.
TEST(LocalWorldCharacters, TheBlessingsDialogsLossesFollowTheBlessingsHeld)
{
    // What the world sends for each count of blessings held.
    const std::map<int, std::pair<uint32_t, uint32_t>> Figures{{0, {10, 100}}, {1, {20, 87}}, {2, {30, 75}},
                                                               {3, {40, 62}},  {4, {50, 50}}, {5, {60, 37}},
                                                               {8, {90, 0}}};
    // Asks for the dialog and checks its figures; says how many blessings it lists held.
    const auto expectFigures = [&](TCharacterClient& Client)
    {
        const size_t Before = Client.blessingsDialogs.size();
        Client.queue->sendBlessingsDialog(pbchar::GameclientMessageBlessingsDialog());
        EXPECT_TRUE(norva::test::waitWithEvents([&] { return Client.blessingsDialogs.size() == Before + 1; }));
        if (Client.blessingsDialogs.size() != Before + 1)
        {
            return -1;
        }
        const auto& Dialog = Client.blessingsDialogs.back();
        const int Held = int(std::count_if(Dialog.blessings().begin(), Dialog.blessings().end(),
                                           [](const auto& Blessing) { return Blessing.charges() > 0; }));
        SCOPED_TRACE(testing::Message() << Held << " blessings held");
        const auto Expected = Figures.find(Held);
        EXPECT_NE(Expected, Figures.end());
        if (Expected != Figures.end())
        {
            EXPECT_EQ(Dialog.pvp_death_min(), Expected->second.first);
            EXPECT_EQ(Dialog.pvp_death_max(), Expected->second.first);
            EXPECT_EQ(Dialog.pve_death(), Expected->second.first);
            EXPECT_EQ(Dialog.pve_container_loss_percent(), Expected->second.second);
            EXPECT_EQ(Dialog.pvp_container_loss_percent(), Expected->second.second);
            EXPECT_EQ(Dialog.pve_item_loss_percent(), Expected->second.second / 10);
        }
        return Held;
    };
    norva::test::TListeningLocalWorldServer Server(worldOfTheAccounts());
    TCharacterClient Knight;
    ASSERT_TRUE(Knight.enter(Server, QStringLiteral("Local Knight")));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !Knight.storeCoins.empty(); }));
    // The knight holds two blessings at first; the spark of renewal bought is its third, held at
    // once and counted in the next dialog.
    int Held = expectFigures(Knight);
    EXPECT_EQ(Held, 2);
    for (const uint32_t Offer : {6003u})
    {
        const size_t Balances = Knight.storeCoins.size();
        pbchar::GameclientMessageBuyStoreOffer Purchase;
        Purchase.set_offer_id(Offer);
        Knight.queue->sendBuyStoreOffer(Purchase);
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return Knight.storeCoins.size() == Balances + 1; }));
        const int Now = expectFigures(Knight);
        EXPECT_EQ(Now, Held + 1);
        Held = Now;
    }

    TCharacterClient Sorcerer;
    ASSERT_TRUE(Sorcerer.enter(Server, QStringLiteral("Local Sorcerer")));
    EXPECT_EQ(expectFigures(Sorcerer), 8);
}

TEST(LocalWorldCharacters, AnAccountsFileOfAnotherShapeOrWithSharedIdsIsRefused)
{
    struct TCase
    {
        const char* name;
        QJsonObject accounts;
    };
    const auto withCharacters = [](const QJsonArray& Characters) {
        return QJsonObject{{"accounts", QJsonArray{QJsonObject{{"email", "a@local"}, {"characters", Characters}}}}};
    };
    const TCase Cases[] = {
        {"no accounts", QJsonObject{{"worlds", QJsonArray{}}}},
        {"a character without a name", withCharacters({QJsonObject{{"level", 3}}})},
        {"a level of 0", withCharacters({QJsonObject{{"name", "A"}, {"level", 0}}})},
        {"negative gold", withCharacters({QJsonObject{{"name", "A"}, {"bankgold", -1}}})},
        {"a blessing bit beyond the nine", withCharacters({QJsonObject{{"name", "A"}, {"blessings", 0x200}}})},
        {"a tier the forge has no costs for", withCharacters({QJsonObject{{"name", "A"}, {"weapontier", 3}}})},
        {"one id twice",
         withCharacters({QJsonObject{{"name", "A"}, {"id", 7}}, QJsonObject{{"name", "B"}, {"id", 7}}})},
        {"one name twice", withCharacters({QJsonObject{{"name", "A"}}, QJsonObject{{"name", "A"}}})},
        {"a tournament phase beyond finished",
         QJsonObject{{"accounts", QJsonArray{QJsonObject{{"email", "a@local"},
                                                         {"session", QJsonObject{{"tournamentcyclephase", 3}}},
                                                         {"characters", QJsonArray{QJsonObject{{"name", "A"}}}}}}}}},
    };
    for (const TCase& Case : Cases)
    {
        std::vector<TLocalWorldCharacterDefinition> Definitions(1);
        QString Error;
        EXPECT_FALSE(TLocalWorldCharacterDefinition::fromAccounts(Case.accounts, FirstCharacterId, Definitions, Error))
            << Case.name;
        EXPECT_FALSE(Error.isEmpty()) << Case.name;
        EXPECT_EQ(Definitions.size(), 1u) << Case.name << ": what was read before stays";
    }
}

TEST(LocalWorldCharacters, TheAccountsFileGivesTheAxeInTheHandItsTier)
{
    const QJsonArray Characters{QJsonObject{{"name", "Plain"}}, QJsonObject{{"name", "Tiered"}, {"weapontier", 2}}};
    const QJsonObject Accounts{{"accounts", QJsonArray{QJsonObject{{"email", "a@local"}, {"characters", Characters}}}}};
    std::vector<TLocalWorldCharacterDefinition> Definitions;
    QString Error;
    ASSERT_TRUE(TLocalWorldCharacterDefinition::fromAccounts(Accounts, FirstCharacterId, Definitions, Error))
        << Error.toStdString();
    ASSERT_EQ(Definitions.size(), 2u);
    const TLocalWorldDescription World;
    for (const auto& [Index, Tier] : {std::pair{0, 0}, std::pair{1, 2}})
    {
        SCOPED_TRACE(Index);
        const auto pCharacter = norva::test::TLocalWorldCharacter::make(World.map, Definitions[size_t(Index)]);
        const auto pHeld = pCharacter->inventory.at(norva::test::TLocalWorldCharacter::LeftHandSlot);
        ASSERT_NE(pHeld, nullptr);
        EXPECT_EQ(pHeld->typeId, norva::test::assetgen::ids::Axe);
        EXPECT_EQ(pHeld->tier, Tier);
    }
}

// The tournament's phase and ticket of the example accounts' character list are each of the
// account's characters'; an account that names none has no ticket and no phase. Only the
// tournament account's participants on tournament worlds are tournament characters.
TEST(LocalWorldCharacters, TheExampleAccountsGiveTheirCharactersTheAccountsTournament)
{
    QFile File(QStringLiteral(NORVA_BINARY_DIR "/tests/support/loginservice/example-accounts.json"));
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    std::vector<TLocalWorldCharacterDefinition> Definitions;
    QString Error;
    ASSERT_TRUE(TLocalWorldCharacterDefinition::fromAccounts(QJsonDocument::fromJson(File.readAll()).object(),
                                                             FirstCharacterId, Definitions, Error))
        << Error.toStdString();
    int Tournament = 0;
    for (const TLocalWorldCharacterDefinition& Definition : Definitions)
    {
        SCOPED_TRACE(Definition.name.toStdString());
        const bool Listed = Definition.account == QStringLiteral("tournament@local");
        Tournament += Listed ? 1 : 0;
        // A regular ticket bought in the sign-up phase.
        EXPECT_EQ(Definition.tournamentTicketState, Listed ? 2 : 0);
        EXPECT_EQ(Definition.tournamentPhase, Listed ? 0 : -1);
        // Its tournament characters are those taking part on a tournament world, by that world.
        using ETournamentCharacter = TLocalWorldCharacterDefinition::ETournamentCharacter;
        EXPECT_EQ(Definition.tournamentCharacter, Definition.name == QStringLiteral("Contender") ? ETournamentCharacter::Regular
                                                  : Definition.name == QStringLiteral("Outsider")
                                                      ? ETournamentCharacter::RestrictedStore
                                                      : ETournamentCharacter::None);
    }
    EXPECT_EQ(Tournament, 3);
}

} // namespace
