// The local world's exaltation forge through the live session's network pipeline: the client's
// own translators read the forge's base data, balances, offers, results, errors and history, and
// the server reads the client's forge requests.
#include "support/gameserver/localworld/localworldforge.h"
#include "support/assetgen/assetgenerator.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/testgameserver.h"
#include "support/localworldlink/localworldlink.h"

#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/gameclient_improvement.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"
#include "protobuf/protocol/gameserver_container.pb.h"
#include "protobuf/protocol/gameserver_dialog.pb.h"
#include "protobuf/protocol/gameserver_forge.pb.h"
#include "protobuf/protocol/gameserver_information.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"
#include "protocol/protocolmessagequeue.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace
{

using norva::test::TLocalWorldForge;
namespace forgepb = norva::protobuf::protocol;
namespace forgeids = norva::test::assetgen::ids;

// The wire's slots of the hands, and the two upgradeable types.
constexpr int RightHand = 5;
constexpr int LeftHand = 6;
constexpr std::uint32_t Axe = forgeids::Axe;
constexpr std::uint32_t Hammer = forgeids::WarHammer;

// A fusion (without the bought chance and protection) or a transfer of the type's object of the
// tier with, or onto, the second type.
forgepb::GameclientMessageExaltationAction forgeAction(forgepb::EXALTATION_ACTION Action, std::uint32_t TypeId,
                                                       std::uint32_t Tier, std::uint32_t SecondTypeId)
{
    forgepb::GameclientMessageExaltationAction Message;
    Message.set_exaltation_action(Action);
    Message.set_object_type_id(TypeId);
    Message.set_upgrade_tier(Tier);
    Message.set_second_object_type_id(SecondTypeId);
    if (Action == forgepb::EXALTATION_ACTION_FUSE)
    {
        Message.set_success_chance_increased(false);
        Message.set_tier_loss_improved(false);
    }
    return Message;
}

// A fusion group or transfer sources as (type, tier, count) rows.
using ForgeRows = std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>>;

ForgeRows forgeRows(const google::protobuf::RepeatedPtrField<forgepb::UpgradeableAppearanceTypeAndCount>& Entries)
{
    ForgeRows Rows;
    for (const auto& Entry : Entries)
        Rows.emplace_back(Entry.object().type_id(), Entry.object().tier(), Entry.count());
    return Rows;
}

class LocalWorldForgeTest : public testing::Test, protected norva::test::TLocalWorldClientLink
{
protected:
    // Mira carries 250 gold and has BankGold in the bank, a war axe of WeaponTier in her left hand,
    // two plain war axes in her bag and a war hammer in her right hand.
    void enterWorld(std::uint64_t BankGold = 60000, std::uint8_t WeaponTier = 0)
    {
        norva::test::TLocalWorldDescription description;
        description.worldName = norva::test::LocalWorldName;
        norva::test::TLocalWorldCharacterDefinition Mira;
        Mira.name = QStringLiteral("Mira Stonehand");
        Mira.id = description.playerCreatureId;
        Mira.bankGold = BankGold;
        Mira.inventoryGold = 250;
        Mira.warHammer = true;
        Mira.weaponTier = WeaponTier;
        description.characters.push_back(Mira);
        pServer = std::make_unique<norva::test::TListeningLocalWorldServer>(description);
        QObject::connect(pServer.get(), &norva::test::TLocalWorldServer::logLine,
                         [this](const QString& Line) { worldLines.append(Line); });
        buildPipeline();
        QObject::connect(queue.get(), &norva::protocol::TProtocolMessageQueue::receivedMessage,
                         [this](const std::shared_ptr<forgepb::GameserverMessage>& Message)
                         { received.push_back(*Message); });
        ASSERT_TRUE(signIn(*pServer, QStringLiteral("Mira Stonehand")));
        ASSERT_TRUE(norva::test::waitWithEvents(
            [this] { return count(forgepb::GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE) >= 3; }))
            << output();
    }

    int count(forgepb::EGameserverMessageType Type) const
    {
        return static_cast<int>(std::count_if(received.begin(), received.end(),
                                              [Type](const forgepb::GameserverMessage& Message)
                                              { return Message.message_type() == Type; }));
    }

    template <typename TPayload>
    const TPayload& last(forgepb::EGameserverMessageType Type) const
    {
        for (auto It = received.rbegin(); It != received.rend(); ++It)
        {
            if (It->message_type() == Type)
                return It->GetExtension(TPayload::extension);
        }
        throw std::runtime_error("no such message");
    }

    // The forge's three currencies and the two gold balances as last sent; the world's other
    // features send balances of their own.
    std::map<int, std::uint64_t> balances() const
    {
        std::map<int, std::uint64_t> Result;
        for (const auto& Message : received)
        {
            if (Message.message_type() != forgepb::GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE)
            {
                continue;
            }
            const auto& Balance = Message.GetExtension(forgepb::GameserverMessageResourceBalance::extension);
            if (Balance.resource_type() == forgepb::RESOURCE_EXALTED_DUST ||
                Balance.resource_type() == forgepb::RESOURCE_EXALTED_SLIVERS ||
                Balance.resource_type() == forgepb::RESOURCE_EXALTED_CORES ||
                Balance.resource_type() == forgepb::RESOURCE_BANK_GOLD_BALANCE ||
                Balance.resource_type() == forgepb::RESOURCE_INVENTORY_GOLD_BALANCE)
            {
                Result[Balance.resource_type()] = Balance.balance();
            }
        }
        return Result;
    }

    // Sends the request and waits for the answer of the given type.
    void request(const forgepb::GameclientMessageExaltationAction& Message, forgepb::EGameserverMessageType Answer)
    {
        const int Before = count(Answer);
        queue->sendExaltationAction(Message);
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return count(Answer) == Before + 1; })) << output();
    }

    std::string output() const { return worldLines.join('\n').toStdString(); }

    // (slot, type, tier) of an upgradeable object: the wire's inventory slot, 0 inside a container.
    using Placed = std::multiset<std::tuple<int, std::uint32_t, std::uint32_t>>;

    // The upgradeable objects the world's character wears and carries.
    Placed worldCarried() const
    {
        Placed Result;
        std::function<void(const norva::test::TLocalWorldThing&, int)> Visit =
            [&](const norva::test::TLocalWorldThing& Thing, int Slot)
        {
            if (Thing.typeId == forgeids::Axe || Thing.typeId == forgeids::WarHammer)
                Result.emplace(Slot, Thing.typeId, Thing.tier);
            for (const auto& pContent : Thing.contents)
                Visit(*pContent, 0);
        };
        for (const auto& [Slot, pThing] : pServer->getSessions().front()->character->inventory)
            Visit(*pThing, Slot);
        return Result;
    }

    // The upgradeable objects in the slots, as the client's slot messages left them, with the kinds
    // of the last carried counts (slot 0, the count as often as it says).
    Placed clientCarried() const
    {
        std::map<int, std::pair<std::uint32_t, std::uint32_t>> Slots;
        const forgepb::GameserverMessagePlayerInventory* pCounts = nullptr;
        for (const auto& Message : received)
        {
            if (Message.message_type() == forgepb::GAMESERVER_MESSAGE_TYPE_SETINVENTORY)
            {
                const auto& Set = Message.GetExtension(forgepb::GameserverMessageSetInventory::extension);
                const auto& Object = Set.object();
                Slots[Set.position()] = {Object.appearance_type_id(), Object.HasExtension(forgepb::upgradeable_object)
                                                               ? Object.GetExtension(forgepb::upgradeable_object).tier()
                                                               : 0u};
            }
            else if (Message.message_type() == forgepb::GAMESERVER_MESSAGE_TYPE_DELETEINVENTORY)
                Slots.erase(Message.GetExtension(forgepb::GameserverMessageDeleteInventory::extension).position());
            else if (Message.message_type() == forgepb::GAMESERVER_MESSAGE_TYPE_PLAYERINVENTORY)
                pCounts = &Message.GetExtension(forgepb::GameserverMessagePlayerInventory::extension);
        }
        Placed Result;
        for (const auto& [Slot, Kind] : Slots)
        {
            if (Kind.first == forgeids::Axe || Kind.first == forgeids::WarHammer)
                Result.emplace(Slot, Kind.first, Kind.second);
        }
        for (int Index = 0; pCounts && Index < pCounts->items_size(); ++Index)
        {
            const auto& Item = pCounts->items(Index);
            if (Item.object().type_id() == forgeids::Axe || Item.object().type_id() == forgeids::WarHammer)
            {
                for (std::uint32_t Piece = 0; Piece < Item.amount(); ++Piece)
                    Result.emplace(0, Item.object().type_id(), Item.object().data());
            }
        }
        return Result;
    }

    // The free capacity the world last told the client.
    std::uint32_t freeCapacity() const { return pServer->getSessions().front()->character->freeCapacity; }

    // The weight of the coins the character carries, which a forge that takes all the carried
    // gold takes off it too.
    std::uint32_t coinWeight() const
    {
        std::uint32_t Weight = 0;
        std::function<void(const norva::test::TLocalWorldThing&)> Visit = [&](const norva::test::TLocalWorldThing& Thing)
        {
            if (Thing.typeId == forgeids::GoldCoin || Thing.typeId == forgeids::PlatinumCoin ||
                Thing.typeId == forgeids::CrystalCoin)
                Weight += static_cast<std::uint32_t>(norva::test::TLocalWorldCharacter::weightOf(Thing));
            for (const auto& pContent : Thing.contents)
                Visit(*pContent);
        };
        for (const auto& [Slot, pThing] : pServer->getSessions().front()->character->inventory)
            Visit(*pThing);
        return Weight;
    }

    std::unique_ptr<norva::test::TListeningLocalWorldServer> pServer;
    std::vector<forgepb::GameserverMessage> received;
    QStringList worldLines;
};

TEST_F(LocalWorldForgeTest, EnteringBringsTheBaseDataAndTheBalances)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto& Base =
        last<forgepb::GameserverMessageExaltationBaseData>(forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONBASEDATA);
    ASSERT_EQ(Base.gold_costs_size(), 3);
    for (int Tier = 0; Tier < 3; ++Tier)
    {
        EXPECT_EQ(Base.gold_costs(Tier).upgrade_classification(), 2u);
        EXPECT_EQ(Base.gold_costs(Tier).upgrade_tier(), std::uint32_t(Tier));
        EXPECT_EQ(Base.gold_costs(Tier).gold_cost(), TLocalWorldForge::FusionGoldCosts[Tier]);
    }
    EXPECT_EQ(Base.dust_per_sliver(), 20u);
    EXPECT_EQ(Base.slivers_per_conversion(), 3u);
    EXPECT_EQ(Base.slivers_per_core(), 50u);
    EXPECT_EQ(Base.dust_limit_cost_offset(), 75u);
    EXPECT_EQ(Base.current_dust_limit(), 200u);
    EXPECT_EQ(Base.max_dust_limit(), 225u);
    EXPECT_EQ(Base.fusion_dust_cost(), 100u);
    EXPECT_EQ(Base.transfer_dust_cost(), 100u);
    EXPECT_EQ(Base.fusion_success_chance(), 50u);
    EXPECT_EQ(Base.fusion_success_chance_bonus(), 15u);
    EXPECT_EQ(Base.improved_tier_loss(), 50u);
    EXPECT_EQ(balances(), (std::map<int, std::uint64_t>{{forgepb::RESOURCE_BANK_GOLD_BALANCE, 60000},
                                                        {forgepb::RESOURCE_INVENTORY_GOLD_BALANCE, 250},
                                                        {forgepb::RESOURCE_EXALTED_DUST, 200},
                                                        {forgepb::RESOURCE_EXALTED_SLIVERS, 60},
                                                        {forgepb::RESOURCE_EXALTED_CORES, 2}}));
    EXPECT_TRUE(worldLines.contains(QStringLiteral("forge: sent resource balance: dust 200"))) << output();
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join('\n').toStdString();
}

// A dialog that asks for the forge's currencies gets the character's balances as they stand, each
// answered once, in the order asked; the gold stays the gold's.
TEST_F(LocalWorldForgeTest, AskedForItsCurrenciesTheForgeAnswersWithTheCharactersBalances)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    // 60 dust become 3 slivers first, so the answers are the forge's record, not the start.
    forgepb::GameclientMessageExaltationAction Convert;
    Convert.set_exaltation_action(forgepb::EXALTATION_ACTION_CREATE_SLIVERS);
    const int BeforeConversion = count(forgepb::GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE);
    queue->sendExaltationAction(Convert);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return count(forgepb::GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE) == BeforeConversion + 3; }))
        << output();

    const size_t Before = received.size();
    const std::vector<forgepb::RESOURCE> Asked{forgepb::RESOURCE_EXALTED_DUST, forgepb::RESOURCE_EXALTED_SLIVERS,
                                               forgepb::RESOURCE_EXALTED_CORES, forgepb::RESOURCE_BANK_GOLD_BALANCE};
    for (const forgepb::RESOURCE Kind : Asked)
    {
        forgepb::GameclientMessageRequestResourceBalance Request;
        Request.set_resource_type(Kind);
        queue->sendRequestResourceBalance(Request);
    }
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return received.size() >= Before + Asked.size(); })) << output();
    std::vector<std::pair<int, std::uint64_t>> Answers;
    for (size_t Index = Before; Index < received.size(); ++Index)
    {
        ASSERT_EQ(received[Index].message_type(), forgepb::GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE);
        const auto& Balance = received[Index].GetExtension(forgepb::GameserverMessageResourceBalance::extension);
        Answers.emplace_back(Balance.resource_type(), Balance.balance());
    }
    EXPECT_EQ(Answers, (std::vector<std::pair<int, std::uint64_t>>{{forgepb::RESOURCE_EXALTED_DUST, 140},
                                                                   {forgepb::RESOURCE_EXALTED_SLIVERS, 63},
                                                                   {forgepb::RESOURCE_EXALTED_CORES, 2},
                                                                   {forgepb::RESOURCE_BANK_GOLD_BALANCE, 60000}}));
    for (const char* Line : {"resources: client asks for the balance of kind 70", "forge: sent resource balance: dust 140",
                             "forge: sent resource balance: slivers 63", "forge: sent resource balance: cores 2"})
    {
        EXPECT_TRUE(worldLines.contains(QString::fromLatin1(Line))) << Line << "\n" << output();
    }
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join('\n').toStdString();
}

TEST_F(LocalWorldForgeTest, ThePedestalOpensTheForgeWhoseActionsChangeTheOfferBalancesAndHistory)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    // The player carries three war axes and a war hammer of tier 0; nothing has a tier to transfer
    // yet.
    forgepb::GameclientMessageUseObject Use;
    auto* pAt = Use.mutable_object_position()->mutable_worldmap_position();
    pAt->mutable_coordinate()->set_x(TLocalWorldForge::ForgeX);
    pAt->mutable_coordinate()->set_y(TLocalWorldForge::ForgeY);
    pAt->mutable_coordinate()->set_z(TLocalWorldForge::ForgeZ);
    pAt->set_stack_position(1);
    Use.mutable_object_identifier()->set_type_id(forgeids::Pedestal);
    queue->sendUseObject(Use);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [this] { return count(forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONDIALOGREFRESH) == 1; }))
        << output();
    // The pedestal stands a few fields from the start: the character walks next to it first, and
    // the forge opens on arrival.
    {
        const auto Walk =
            worldLines.indexOf(QRegularExpression(QStringLiteral("game: walks \\d+ steps to use the object at %1,%2,%3")
                                                      .arg(TLocalWorldForge::ForgeX)
                                                      .arg(TLocalWorldForge::ForgeY)
                                                      .arg(TLocalWorldForge::ForgeZ)));
        const auto Opened = worldLines.indexOf(QStringLiteral("forge: received open forge at 102,106,7"));
        ASSERT_GE(Walk, 0) << output();
        EXPECT_GT(Opened, Walk) << output();
        const auto& Player = pServer->getSessions().front()->game->getPlayer().position;
        EXPECT_LE(std::abs(Player.x - int(TLocalWorldForge::ForgeX)), 1);
        EXPECT_LE(std::abs(Player.y - int(TLocalWorldForge::ForgeY)), 1);
    }
    {
        const auto& Refresh = last<forgepb::GameserverMessageExaltationDialogRefresh>(
            forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONDIALOGREFRESH);
        ASSERT_EQ(Refresh.fusion_groups_size(), 2);
        EXPECT_EQ(forgeRows(Refresh.fusion_groups(0).objects()), (ForgeRows{{forgeids::Axe, 0, 3}}));
        EXPECT_EQ(forgeRows(Refresh.fusion_groups(1).objects()), (ForgeRows{{forgeids::WarHammer, 0, 1}}));
        EXPECT_EQ(Refresh.transfer_groups_size(), 0);
        EXPECT_EQ(Refresh.current_dust_limit(), 200u);
    }

    // The first fusion without the bought chance succeeds: two axes of tier 0 make one of tier 1.
    forgepb::GameclientMessageExaltationAction Fusion;
    Fusion.set_exaltation_action(forgepb::EXALTATION_ACTION_FUSE);
    Fusion.set_object_type_id(forgeids::Axe);
    Fusion.set_upgrade_tier(0);
    Fusion.set_second_object_type_id(forgeids::Axe);
    Fusion.set_success_chance_increased(false);
    Fusion.set_tier_loss_improved(false);
    ASSERT_NO_FATAL_FAILURE(request(Fusion, forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONRESULT));
    {
        const auto& Result =
            last<forgepb::GameserverMessageExaltationResult>(forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONRESULT);
        EXPECT_EQ(Result.action(), forgepb::EXALTATION_ACTION_FUSE);
        EXPECT_TRUE(Result.success());
        EXPECT_EQ(Result.input_object().tier(), 0u);
        EXPECT_EQ(Result.result_object().type_id(), forgeids::Axe);
        EXPECT_EQ(Result.result_object().tier(), 1u);
        EXPECT_EQ(Result.bonus(), forgepb::EXALTATION_FUSION_BONUS_NONE);
    }
    ASSERT_TRUE(norva::test::waitWithEvents(
        [this] { return count(forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONDIALOGREFRESH) == 2; }));
    {
        const auto& Refresh = last<forgepb::GameserverMessageExaltationDialogRefresh>(
            forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONDIALOGREFRESH);
        ASSERT_EQ(Refresh.fusion_groups_size(), 2);
        EXPECT_EQ(forgeRows(Refresh.fusion_groups(0).objects()),
                  (ForgeRows{{forgeids::Axe, 0, 1}, {forgeids::Axe, 1, 1}}));
        // The axe of tier 1 can give its tier to the hammer, never to the other axe.
        ASSERT_EQ(Refresh.transfer_groups_size(), 1);
        EXPECT_EQ(forgeRows(Refresh.transfer_groups(0).source_objects()), (ForgeRows{{forgeids::Axe, 1, 1}}));
        ASSERT_EQ(Refresh.transfer_groups(0).target_objects_size(), 1);
        EXPECT_EQ(Refresh.transfer_groups(0).target_objects(0).type_id(), forgeids::WarHammer);
        EXPECT_EQ(Refresh.transfer_groups(0).target_objects(0).count(), 1u);
    }
    // The fusion took its dust and the 25,000 gold of tier 0, the carried coins first.
    EXPECT_EQ(balances()[forgepb::RESOURCE_EXALTED_DUST], 100u);
    EXPECT_EQ(balances()[forgepb::RESOURCE_INVENTORY_GOLD_BALANCE], 0u);
    EXPECT_EQ(balances()[forgepb::RESOURCE_BANK_GOLD_BALANCE], 60000u + 250u - 25000u);

    // A second fusion of tier 0 lacks the second axe: the forge's error dialog, nothing else.
    const int RefreshesBefore = count(forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONDIALOGREFRESH);
    ASSERT_NO_FATAL_FAILURE(request(Fusion, forgepb::GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG));
    const auto& Error =
        last<forgepb::GameserverMessageShowMessageDialog>(forgepb::GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG);
    EXPECT_EQ(Error.dialog_type(), forgepb::MESSAGE_EXALTATION_ERROR);
    EXPECT_EQ(Error.message(), "You need two war axes of that tier.");
    EXPECT_EQ(count(forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONDIALOGREFRESH), RefreshesBefore);

    // A transfer onto the source's own kind is refused; onto the hammer it moves tier 1 as tier 0
    // for the gold of a fusion of tier 0, a core and the last dust, and uses the axe up; a
    // conversion then finds too little dust.
    forgepb::GameclientMessageExaltationAction Transfer;
    Transfer.set_exaltation_action(forgepb::EXALTATION_ACTION_TRANSFER);
    Transfer.set_object_type_id(forgeids::Axe);
    Transfer.set_upgrade_tier(1);
    Transfer.set_second_object_type_id(forgeids::Axe);
    ASSERT_NO_FATAL_FAILURE(request(Transfer, forgepb::GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG));
    EXPECT_EQ(
        last<forgepb::GameserverMessageShowMessageDialog>(forgepb::GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG).message(),
        "A tier can only be transferred onto an object of another kind.");
    Transfer.set_second_object_type_id(forgeids::WarHammer);
    ASSERT_NO_FATAL_FAILURE(request(Transfer, forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONRESULT));
    {
        const auto& Result =
            last<forgepb::GameserverMessageExaltationResult>(forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONRESULT);
        EXPECT_EQ(Result.action(), forgepb::EXALTATION_ACTION_TRANSFER);
        EXPECT_EQ(Result.input_object().type_id(), forgeids::Axe);
        EXPECT_EQ(Result.input_object().tier(), 1u);
        EXPECT_EQ(Result.result_object().type_id(), forgeids::WarHammer);
        EXPECT_EQ(Result.result_object().tier(), 0u);
    }
    ASSERT_TRUE(norva::test::waitWithEvents(
        [this] { return count(forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONDIALOGREFRESH) == 3; }));
    {
        const auto& Refresh = last<forgepb::GameserverMessageExaltationDialogRefresh>(
            forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONDIALOGREFRESH);
        ASSERT_EQ(Refresh.fusion_groups_size(), 2);
        EXPECT_EQ(forgeRows(Refresh.fusion_groups(0).objects()), (ForgeRows{{forgeids::Axe, 0, 1}}));
        EXPECT_EQ(forgeRows(Refresh.fusion_groups(1).objects()), (ForgeRows{{forgeids::WarHammer, 0, 1}}));
        EXPECT_EQ(Refresh.transfer_groups_size(), 0);
    }
    forgepb::GameclientMessageExaltationAction Convert;
    Convert.set_exaltation_action(forgepb::EXALTATION_ACTION_CREATE_SLIVERS);
    ASSERT_NO_FATAL_FAILURE(request(Convert, forgepb::GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG));
    EXPECT_EQ(
        last<forgepb::GameserverMessageShowMessageDialog>(forgepb::GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG).message(),
        "You do not have enough dust.");

    // Slivers into a core needs no dust: 60 slivers become 10 and the core the transfer took.
    Convert.set_exaltation_action(forgepb::EXALTATION_ACTION_CREATE_CORE);
    const int BalancesBefore = count(forgepb::GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE);
    queue->sendExaltationAction(Convert);
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return count(forgepb::GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE) == BalancesBefore + 3; }));
    EXPECT_EQ(balances(), (std::map<int, std::uint64_t>{{forgepb::RESOURCE_BANK_GOLD_BALANCE, 10250},
                                                        {forgepb::RESOURCE_INVENTORY_GOLD_BALANCE, 0},
                                                        {forgepb::RESOURCE_EXALTED_DUST, 0},
                                                        {forgepb::RESOURCE_EXALTED_SLIVERS, 10},
                                                        {forgepb::RESOURCE_EXALTED_CORES, 2}}));

    // The history, newest first, in pages of the asked size.
    forgepb::GameclientMessageOpenExaltationHistory History;
    History.set_page(0);
    History.set_entries_per_page(2);
    queue->sendOpenExaltationHistory(History);
    ASSERT_TRUE(
        norva::test::waitWithEvents([this] { return count(forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONHISTORY) == 1; }));
    {
        const auto& Page =
            last<forgepb::GameserverMessageExaltationHistory>(forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONHISTORY);
        EXPECT_EQ(Page.current_page(), 0u);
        EXPECT_EQ(Page.page_count(), 2u);
        ASSERT_EQ(Page.entries_size(), 2);
        EXPECT_EQ(Page.entries(0).action_type(), 2u);
        EXPECT_EQ(Page.entries(1).action_type(), 1u);
    }
    History.set_page(1);
    queue->sendOpenExaltationHistory(History);
    ASSERT_TRUE(
        norva::test::waitWithEvents([this] { return count(forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONHISTORY) == 2; }));
    {
        const auto& Page =
            last<forgepb::GameserverMessageExaltationHistory>(forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONHISTORY);
        EXPECT_EQ(Page.current_page(), 1u);
        ASSERT_EQ(Page.entries_size(), 2);
        EXPECT_EQ(Page.entries(0).action_type(), 0u);
        EXPECT_TRUE(Page.entries(0).is_highlighted());
        EXPECT_EQ(Page.entries(0).details(), "war axe upgraded to tier 1");
        // The character's history holds its visit to the forge before the world started.
        EXPECT_EQ(Page.entries(1).action_type(), 2u);
        EXPECT_EQ(Page.entries(1).details(), "50 slivers converted into an exalted core");
    }

    // Each request is in the world's output with its fields.
    for (const char* Line :
         {"forge: received open forge at 102,106,7",
          "forge: received fusion of 109 tier 0 with 109, success chance 0, tier loss protection 0",
          "forge: received transfer of 109 tier 1 onto 109", "forge: received transfer of 109 tier 1 onto 121",
          "forge: received convert slivers to a core",
          "forge: received history request: page 1, 2 entries per page",
          "forge: sent result: action 0, success, tier 0 to 1, bonus 0"})
    {
        EXPECT_TRUE(worldLines.contains(QString::fromLatin1(Line))) << Line << "\n" << output();
    }
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join('\n').toStdString();
}

// A fusion the character cannot pay is refused in words and takes nothing: the dust, the axes and
// the gold stay.
TEST_F(LocalWorldForgeTest, AFusionWithoutItsGoldIsRefusedAndTakesNothing)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld(1000));
    forgepb::GameclientMessageExaltationAction Fusion;
    Fusion.set_exaltation_action(forgepb::EXALTATION_ACTION_FUSE);
    Fusion.set_object_type_id(forgeids::Axe);
    Fusion.set_upgrade_tier(0);
    Fusion.set_second_object_type_id(forgeids::Axe);
    ASSERT_NO_FATAL_FAILURE(request(Fusion, forgepb::GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG));
    EXPECT_EQ(
        last<forgepb::GameserverMessageShowMessageDialog>(forgepb::GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG).message(),
        "You do not have enough gold: the fusion costs 25,000 gold, you have 1,250 gold.");
    EXPECT_EQ(count(forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONRESULT), 0);
    EXPECT_EQ(balances()[forgepb::RESOURCE_EXALTED_DUST], 200u);
    EXPECT_EQ(balances()[forgepb::RESOURCE_INVENTORY_GOLD_BALANCE], 250u);
    EXPECT_EQ(balances()[forgepb::RESOURCE_BANK_GOLD_BALANCE], 1000u);
}

// What the forge takes and gives is what the character carries: the wielded axe takes the new tier
// of a fusion and a spare one is used up, a failed fusion uses up a spare one, and the client is
// told each change through the slot and carried-count messages; the forge then offers what is left.
TEST_F(LocalWorldForgeTest, AFusionChangesTheCharactersOwnAxes)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld(300000, 1));
    ASSERT_EQ(worldCarried(), (Placed{{LeftHand, Axe, 1}, {0, Axe, 0}, {0, Axe, 0}, {RightHand, Hammer, 0}}));
    // The first fusion's gold takes every carried coin with the spare axe.
    const std::uint32_t CapacityBefore = freeCapacity() + coinWeight();

    ASSERT_NO_FATAL_FAILURE(request(forgeAction(forgepb::EXALTATION_ACTION_FUSE, Axe, 0, Axe),
                                    forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONRESULT));
    ASSERT_TRUE(last<forgepb::GameserverMessageExaltationResult>(forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONRESULT)
                    .success());
    // The two bag axes made one of tier 1 in the bag.
    const Placed AfterSuccess{{LeftHand, Axe, 1}, {0, Axe, 1}, {RightHand, Hammer, 0}};
    EXPECT_EQ(worldCarried(), AfterSuccess);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return clientCarried() == (Placed{{LeftHand, Axe, 1},
                                                                                    {RightHand, Hammer, 0},
                                                                                    {0, Axe, 1},
                                                                                    {0, Axe, 1},
                                                                                    {0, Hammer, 0}}); }))
        << output();
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return freeCapacity() == CapacityBefore + 4000; })) << output();
    {
        const auto& Refresh = last<forgepb::GameserverMessageExaltationDialogRefresh>(
            forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONDIALOGREFRESH);
        ASSERT_EQ(Refresh.fusion_groups_size(), 2);
        EXPECT_EQ(forgeRows(Refresh.fusion_groups(0).objects()), (ForgeRows{{forgeids::Axe, 1, 2}}));
    }

    // The second try without the bought chance fails and costs the spare axe of tier 1; the wielded
    // one stays.
    ASSERT_NO_FATAL_FAILURE(request(forgeAction(forgepb::EXALTATION_ACTION_FUSE, Axe, 1, Axe),
                                    forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONRESULT));
    ASSERT_FALSE(last<forgepb::GameserverMessageExaltationResult>(forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONRESULT)
                     .success());
    EXPECT_EQ(worldCarried(), (Placed{{LeftHand, Axe, 1}, {RightHand, Hammer, 0}}));
    EXPECT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            return clientCarried() ==
                   (Placed{{LeftHand, Axe, 1}, {RightHand, Hammer, 0}, {0, Axe, 1}, {0, Hammer, 0}});
        }))
        << output();
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return freeCapacity() == CapacityBefore + 8000; })) << output();
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join('\n').toStdString();
}

// A transfer uses the wielded axe of tier 2 up and gives the hammer in the other hand tier 1; the
// forge then offers the hammer's tier for the plain axes in the bag.
TEST_F(LocalWorldForgeTest, ATransferChangesTheCharactersOwnObjects)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld(300000, 2));
    // The transfer's gold takes every carried coin with the axe.
    const std::uint32_t CapacityBefore = freeCapacity() + coinWeight();

    ASSERT_NO_FATAL_FAILURE(request(forgeAction(forgepb::EXALTATION_ACTION_TRANSFER, Axe, 2, Hammer),
                                    forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONRESULT));
    EXPECT_EQ(worldCarried(), (Placed{{0, Axe, 0}, {0, Axe, 0}, {RightHand, Hammer, 1}}));
    EXPECT_TRUE(norva::test::waitWithEvents(
        [&]
        {
            return clientCarried() ==
                   (Placed{{RightHand, Hammer, 1}, {0, Axe, 0}, {0, Axe, 0}, {0, Hammer, 1}});
        }))
        << output();
    EXPECT_TRUE(norva::test::waitWithEvents([&] { return freeCapacity() == CapacityBefore + 4000; })) << output();
    ASSERT_TRUE(norva::test::waitWithEvents(
        [this] { return count(forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONDIALOGREFRESH) == 1; }));
    const auto& Refresh = last<forgepb::GameserverMessageExaltationDialogRefresh>(
        forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONDIALOGREFRESH);
    ASSERT_EQ(Refresh.fusion_groups_size(), 2);
    EXPECT_EQ(forgeRows(Refresh.fusion_groups(0).objects()), (ForgeRows{{forgeids::Axe, 0, 2}}));
    EXPECT_EQ(forgeRows(Refresh.fusion_groups(1).objects()), (ForgeRows{{forgeids::WarHammer, 1, 1}}));
    ASSERT_EQ(Refresh.transfer_groups_size(), 1);
    EXPECT_EQ(forgeRows(Refresh.transfer_groups(0).source_objects()), (ForgeRows{{forgeids::WarHammer, 1, 1}}));
    ASSERT_EQ(Refresh.transfer_groups(0).target_objects_size(), 1);
    EXPECT_EQ(Refresh.transfer_groups(0).target_objects(0).type_id(), forgeids::Axe);
    EXPECT_EQ(Refresh.transfer_groups(0).target_objects(0).count(), 2u);
    EXPECT_TRUE(worldLines.contains(QStringLiteral("forge: sent carried objects: 1 war axe of tier 2 used up")))
        << output();
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join('\n').toStdString();
}

} // namespace
