// The local world's depot through the live session's network pipeline: the client's own
// translators read the stash, the depot search's result and its detail list that the server
// writes, and the server reads the client's stash and depot-search requests.
#include "support/gameserver/localworld/localworlddepot.h"
#include "support/assetgen/assetgenerator.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldmap.h"
#include "support/gameserver/localworld/localworldobjects.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/testgameserver.h"
#include "support/localworldlink/localworldlink.h"

#include "authentication/gameserverlogin/gameserverloginprocesscontroller.h"
#include "protobuf/protocol/gameclient_container.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameclient_stashandteam.pb.h"
#include "protobuf/protocol/gameserver_container.pb.h"
#include "protobuf/protocol/gameserver_dialog.pb.h"
#include "protobuf/protocol/gameserver_information.pb.h"
#include "protobuf/protocol/gameserver_inspection.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"
#include "protocol/protocolmessagequeue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace
{

using norva::test::LocalWorldName;
using norva::test::TListeningLocalWorldServer;
using norva::test::TLocalWorldDepot;
using norva::test::TLocalWorldDescription;
using norva::test::TLocalWorldServer;
namespace pb = norva::protobuf::protocol;
namespace ids = norva::test::assetgen::ids;

class LocalWorldDepot : public testing::Test, protected norva::test::TLocalWorldClientLink
{
protected:
    static TLocalWorldDescription world()
    {
        TLocalWorldDescription description;
        description.worldName = LocalWorldName;
        return description;
    }

    void enterWorld()
    {
        buildPipeline();
        QObject::connect(queue.get(), &norva::protocol::TProtocolMessageQueue::receivedMessage,
                         [this](const std::shared_ptr<pb::GameserverMessage>& Message)
                         { received.push_back(*Message); });
        ASSERT_TRUE(signIn(server, QStringLiteral("Mira Stonehand")));
        ASSERT_TRUE(norva::test::waitWithEvents(
            [this] { return count(pb::GAMESERVER_MESSAGE_TYPE_SPECIALCONTAINERSAVAILABLE) == 1; }));
    }

    int count(pb::EGameserverMessageType Type) const
    {
        return static_cast<int>(std::count_if(received.begin(), received.end(),
                                              [Type](const pb::GameserverMessage& Message)
                                              { return Message.message_type() == Type; }));
    }

    const pb::GameserverMessage& last(pb::EGameserverMessageType Type) const
    {
        for (auto It = received.rbegin(); It != received.rend(); ++It)
        {
            if (It->message_type() == Type)
            {
                return *It;
            }
        }
        throw std::runtime_error("no such message");
    }

    // Closes Window and waits for the world's first close of a window, which must be Window's.
    void closeWindow(std::uint32_t Window)
    {
        pb::GameclientMessageCloseContainer close;
        close.set_container_id(Window);
        queue->sendCloseContainer(close);
        ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_CLOSECONTAINER) == 1; }));
        EXPECT_EQ(last(pb::GAMESERVER_MESSAGE_TYPE_CLOSECONTAINER)
                      .GetExtension(pb::GameserverMessageCloseContainer::extension)
                      .container_id(),
                  Window);
    }

    // A use of the locker on its field, opening it into Window.
    static pb::GameclientMessageUseObject lockerUse(std::uint32_t Window)
    {
        pb::GameclientMessageUseObject use;
        auto* pAt = use.mutable_object_position()->mutable_worldmap_position();
        pAt->mutable_coordinate()->set_x(TLocalWorldDepot::LockerX);
        pAt->mutable_coordinate()->set_y(TLocalWorldDepot::LockerY);
        pAt->mutable_coordinate()->set_z(TLocalWorldDepot::LockerZ);
        pAt->set_stack_position(1);
        use.mutable_object_identifier()->set_type_id(ids::Locker);
        use.set_container_id(Window);
        return use;
    }

    // Asks the supply stash's dialog for Count objects of the type.
    void retrieveFromStash(std::uint32_t TypeId, std::uint32_t Count)
    {
        pb::GameclientMessageStashAction take;
        take.set_action(pb::STASH_ACTION_RETRIEVE);
        take.mutable_object_identifier()->set_type_id(TypeId);
        take.set_count(Count);
        take.set_retrieve_source(pb::STASH_RETRIEVE_SOURCE_STASH);
        queue->sendStashAction(take);
    }
    // The text of the last message box the world sent.
    std::string lastDialogText() const
    {
        return last(pb::GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG)
            .GetExtension(pb::GameserverMessageShowMessageDialog::extension)
            .message();
    }
    // The stowed counts by type of the last stash the world sent.
    std::map<std::uint32_t, std::uint32_t> lastStash() const
    {
        std::map<std::uint32_t, std::uint32_t> stowed;
        for (const auto& entry :
             last(pb::GAMESERVER_MESSAGE_TYPE_STASH).GetExtension(pb::GameserverMessageStash::extension).stowed_objects())
        {
            stowed[entry.type_id()] = entry.count();
        }
        return stowed;
    }

    TListeningLocalWorldServer server{world()};
    std::vector<pb::GameserverMessage> received;
};

TEST_F(LocalWorldDepot, TheStashAndTheDepotSearchAnswerTheClientsRequests)
{
    QStringList WorldLines;
    QObject::connect(&server, &TLocalWorldServer::logLine, [&WorldLines](const QString& Line) { WorldLines << Line; });
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    EXPECT_TRUE(last(pb::GAMESERVER_MESSAGE_TYPE_SPECIALCONTAINERSAVAILABLE)
                    .GetExtension(pb::GameserverMessageSpecialContainersAvailable::extension)
                    .stash_available());

    // Using the supply stash brings its content.
    pb::GameclientMessageUseObject use;
    auto* pAt = use.mutable_object_position()->mutable_worldmap_position();
    pAt->mutable_coordinate()->set_x(TLocalWorldDepot::StashX);
    pAt->mutable_coordinate()->set_y(TLocalWorldDepot::StashY);
    pAt->mutable_coordinate()->set_z(TLocalWorldDepot::StashZ);
    pAt->set_stack_position(1);
    use.mutable_object_identifier()->set_type_id(ids::SupplyStash);
    queue->sendUseObject(use);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_STASH) == 1; }));
    const auto& stash = last(pb::GAMESERVER_MESSAGE_TYPE_STASH).GetExtension(pb::GameserverMessageStash::extension);
    std::map<std::uint32_t, std::uint32_t> stowed;
    for (const auto& entry : stash.stowed_objects())
    {
        stowed[entry.type_id()] = entry.count();
    }
    EXPECT_EQ(stowed,
              (std::map<std::uint32_t, std::uint32_t>{{ids::PlatinumCoin, 25}, {ids::Sword, 3}, {ids::Axe, 12}}));
    EXPECT_EQ(stash.remaining_stash_slots(), TLocalWorldDepot::StashSlots - (25 + 3 + 12)) << "one slot per piece";

    // The depot search: the found types with their amounts in the depot, the inbox and the stash
    // together, as the details name them; the war axe with its tier.
    queue->sendOpenDepotSearch(pb::GameclientMessageOpenDepotSearch());
    ASSERT_TRUE(
        norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHRESULT) == 1; }));
    const auto& result = last(pb::GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHRESULT)
                             .GetExtension(pb::GameserverMessageDepotSearchResult::extension);
    std::map<std::uint32_t, std::uint32_t> found;
    for (const auto& entry : result.found_objects())
    {
        found[entry.object().type_id()] = entry.count();
    }
    EXPECT_EQ(found,
              (std::map<std::uint32_t, std::uint32_t>{
                  {ids::Backpack, 1}, {ids::Sword, 6}, {ids::Letter, 2}, {ids::Axe, 12}, {ids::PlatinumCoin, 25}}));

    // The details of the sword: two in the depot, one in the inbox, three stowed.
    pb::GameclientMessageDepotSearchType type;
    type.mutable_object_type()->set_type_id(ids::Sword);
    queue->sendDepotSearchType(type);
    ASSERT_TRUE(
        norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHDETAILLIST) == 1; }));
    const auto& details = last(pb::GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHDETAILLIST)
                              .GetExtension(pb::GameserverMessageDepotSearchDetailList::extension);
    EXPECT_EQ(details.object_type().type_id(), ids::Sword);
    EXPECT_EQ(details.depot_total_count(), 2u);
    EXPECT_EQ(details.depot_objects_size(), 2);
    EXPECT_EQ(details.inbox_total_count(), 1u);
    EXPECT_EQ(details.inbox_objects_size(), 1);
    ASSERT_EQ(details.stash_counts_size(), 1);
    EXPECT_EQ(details.stash_counts(0).count(), 3u);

    // The war axe carries its tier both ways.
    type.mutable_object_type()->set_type_id(ids::Axe);
    type.mutable_object_type()->set_tier(0);
    queue->sendDepotSearchType(type);
    ASSERT_TRUE(
        norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHDETAILLIST) == 2; }));
    const auto& axe = last(pb::GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHDETAILLIST)
                          .GetExtension(pb::GameserverMessageDepotSearchDetailList::extension);
    EXPECT_EQ(axe.object_type().type_id(), ids::Axe);
    EXPECT_TRUE(axe.object_type().has_tier());
    ASSERT_EQ(axe.stash_counts_size(), 1);
    EXPECT_EQ(axe.stash_counts(0).count(), 12u);

    // Retrieve requests reach the server whole and take the objects out into the backpack (three
    // free slots) and on into the bag in it: the inbox's sword and all five stowed axes asked for;
    // the details and the stash show what is left.
    const auto carried = [this]
    {
        std::map<std::uint32_t, std::uint32_t> counts;
        for (const auto& item : last(pb::GAMESERVER_MESSAGE_TYPE_PLAYERINVENTORY)
                                    .GetExtension(pb::GameserverMessagePlayerInventory::extension)
                                    .items())
        {
            counts[item.object().type_id()] += item.amount();
        }
        return counts;
    };
    const auto carriedBefore = carried();
    std::vector<QString> requests;
    QObject::connect(&server, &TLocalWorldServer::clientMessageReceived,
                     [&requests](const QByteArray& Message)
                     {
                         const QString line = TLocalWorldDepot::describeClientMessage(Message);
                         if (!line.isEmpty())
                         {
                             requests.push_back(line);
                         }
                     });
    pb::GameclientMessageDepotSearchRetrieve retrieve;
    retrieve.mutable_object_type()->set_type_id(ids::Sword);
    retrieve.set_retrieve_source(pb::DEPOT_SEARCH_RETRIEVE_SOURCE_INBOX);
    queue->sendDepotSearchRetrieve(retrieve);
    pb::GameclientMessageStashAction take;
    take.set_action(pb::STASH_ACTION_RETRIEVE);
    take.mutable_object_identifier()->set_type_id(ids::Axe);
    take.set_count(5);
    take.set_retrieve_source(pb::STASH_RETRIEVE_SOURCE_DEPOT_SEARCH);
    queue->sendStashAction(take);
    queue->sendUseObject(use);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_STASH) == 2; }));
    EXPECT_EQ(requests, (std::vector<QString>{QStringLiteral("search retrieve type 107 tier 0 source 2"),
                                              QStringLiteral("retrieve type 109 count 5 source 1")}));
    // The sword's details, then the axe's.
    ASSERT_EQ(count(pb::GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHDETAILLIST), 4);
    std::vector<pb::GameserverMessageDepotSearchDetailList> detailLists;
    for (const auto& message : received)
    {
        if (message.message_type() == pb::GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHDETAILLIST)
        {
            detailLists.push_back(message.GetExtension(pb::GameserverMessageDepotSearchDetailList::extension));
        }
    }
    EXPECT_EQ(detailLists[2].object_type().type_id(), ids::Sword);
    EXPECT_EQ(detailLists[2].depot_total_count(), 2u);
    EXPECT_EQ(detailLists[2].inbox_total_count(), 0u);
    EXPECT_EQ(detailLists[2].inbox_objects_size(), 0);
    EXPECT_EQ(detailLists[3].object_type().type_id(), ids::Axe);
    ASSERT_EQ(detailLists[3].stash_counts_size(), 1);
    const std::uint32_t axesLeft = detailLists[3].stash_counts(0).count();
    EXPECT_EQ(axesLeft, 7u);
    auto carriedAfter = carried();
    EXPECT_EQ(carriedAfter[ids::Sword], carriedBefore.at(ids::Sword) + 1);
    EXPECT_EQ(carriedAfter[ids::Axe], carriedBefore.at(ids::Axe) + 5);
    EXPECT_EQ(count(pb::GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG), 0);
    stowed.clear();
    for (const auto& entry :
         last(pb::GAMESERVER_MESSAGE_TYPE_STASH).GetExtension(pb::GameserverMessageStash::extension).stowed_objects())
    {
        stowed[entry.type_id()] = entry.count();
    }
    EXPECT_EQ(stowed,
              (std::map<std::uint32_t, std::uint32_t>{{ids::PlatinumCoin, 25}, {ids::Sword, 3}, {ids::Axe, axesLeft}}));
    EXPECT_EQ(last(pb::GAMESERVER_MESSAGE_TYPE_STASH).GetExtension(pb::GameserverMessageStash::extension).remaining_stash_slots(),
              TLocalWorldDepot::StashSlots - (25 + 3 + axesLeft))
        << "the retrieved axes' slots are free again";
    // The world's output names each request once by what it asks, none by its opcode alone.
    EXPECT_EQ(WorldLines.count(QStringLiteral("depot: search open")), 1) << WorldLines.join('\n').toStdString();
    EXPECT_EQ(WorldLines.count(QStringLiteral("depot: search retrieve type 107 tier 0 source 2")), 1);
    EXPECT_TRUE(WorldLines.filter(QStringLiteral("client message")).isEmpty()) << WorldLines.join('\n').toStdString();
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join(QLatin1Char('\n')).toStdString();
}

// While the depot search shows a type's details, a retrieve of that type from the supply stash's
// dialog shows them anew with what is left; another type's retrieve leaves them, and after the
// search went back to its list none are sent.
TEST_F(LocalWorldDepot, TheDepotSearchsDetailsFollowARetrieveFromTheStashDialog)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    queue->sendOpenDepotSearch(pb::GameclientMessageOpenDepotSearch());
    pb::GameclientMessageDepotSearchType type;
    type.mutable_object_type()->set_type_id(ids::Axe);
    type.mutable_object_type()->set_tier(0);
    queue->sendDepotSearchType(type);
    const auto details = [this]
    {
        return last(pb::GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHDETAILLIST)
            .GetExtension(pb::GameserverMessageDepotSearchDetailList::extension);
    };
    ASSERT_TRUE(
        norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHDETAILLIST) == 1; }));
    ASSERT_EQ(details().stash_counts_size(), 1);
    const std::uint32_t stowed = details().stash_counts(0).count();

    const auto retrieveFromStashDialog = [this](std::uint32_t TypeId)
    {
        pb::GameclientMessageStashAction take;
        take.set_action(pb::STASH_ACTION_RETRIEVE);
        take.mutable_object_identifier()->set_type_id(TypeId);
        take.set_count(1);
        take.set_retrieve_source(pb::STASH_RETRIEVE_SOURCE_STASH);
        queue->sendStashAction(take);
    };
    retrieveFromStashDialog(ids::Axe);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_STASH) == 1; }));
    ASSERT_TRUE(
        norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHDETAILLIST) == 2; }))
        << "the details stay stale";
    EXPECT_EQ(details().object_type().type_id(), ids::Axe);
    ASSERT_EQ(details().stash_counts_size(), 1);
    EXPECT_EQ(details().stash_counts(0).count(), stowed - 1);

    // A sword from the stash, then (the search back at its list) another axe: no details.
    retrieveFromStashDialog(ids::Sword);
    queue->sendOpenDepotSearch(pb::GameclientMessageOpenDepotSearch());
    retrieveFromStashDialog(ids::Axe);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_STASH) == 3; }));
    EXPECT_EQ(count(pb::GAMESERVER_MESSAGE_TYPE_DEPOTSEARCHDETAILLIST), 2);
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join(QLatin1Char('\n')).toStdString();
}

// Without the bag in it, the backpack takes only as many of a retrieve as it has free slots: those
// come out of the stash, and the world says in words how many of those asked for stay there.
TEST_F(LocalWorldDepot, ARetrieveBeyondTheCarriedRoomDeliversWhatFitsAndNamesTheRest)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    pb::GameclientMessageUseObject open;
    open.mutable_object_position()->mutable_inventory_position()->set_slot(
        static_cast<pb::INVENTORY_POSITION>(norva::test::TLocalWorldCharacter::BackSlot));
    open.mutable_object_identifier()->set_type_id(ids::Backpack);
    open.set_container_id(0);
    queue->sendUseObject(open);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_CONTAINER) == 1; }));
    const auto backpack = [this]
    { return last(pb::GAMESERVER_MESSAGE_TYPE_CONTAINER).GetExtension(pb::GameserverMessageContainer::extension); };
    ASSERT_GT(backpack().objects_size(), 0);
    ASSERT_EQ(backpack().objects(0).appearance_type_id(), ids::SmallBag) << "the bag leads the backpack";

    // The bag goes onto the map beside the character.
    pb::GameclientMessageMoveObject move;
    auto* pFrom = move.mutable_source_position()->mutable_container_position();
    pFrom->set_container_id(0);
    pFrom->set_slot_index(0);
    move.mutable_object_identifier()->set_type_id(ids::SmallBag);
    auto* pTo = move.mutable_destination_position()->mutable_worldmap_position();
    pTo->mutable_coordinate()->set_x(101);
    pTo->mutable_coordinate()->set_y(101);
    pTo->mutable_coordinate()->set_z(7);
    move.set_count(1);
    queue->sendMoveObject(move);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_CONTAINER) == 2; }));
    const std::uint32_t freeSlots =
        backpack().number_of_slots() - static_cast<std::uint32_t>(backpack().objects_size());
    ASSERT_GT(freeSlots, 0u);
    ASSERT_LT(freeSlots, 12u);

    retrieveFromStash(ids::Axe, 12);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_STASH) == 1; }));
    EXPECT_EQ(lastDialogText(),
              QStringLiteral("You have no room in your backpack for %1 of the 12.").arg(12 - freeSlots).toStdString());
    EXPECT_EQ(lastStash()[ids::Axe], 12 - freeSlots);
    EXPECT_EQ(backpack().objects_size(), static_cast<int>(backpack().number_of_slots()));
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join(QLatin1Char('\n')).toStdString();
}

// The free capacity holds a retrieve as the room does: the axes the character can carry arrive,
// the rest stay stowed and are named.
TEST_F(LocalWorldDepot, ARetrieveBeyondTheFreeCapacityDeliversWhatCanBeCarriedAndNamesTheRest)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto freeCapacity = [this]
    {
        return last(pb::GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT)
            .GetExtension(pb::GameserverMessagePlayerDataCurrent::extension)
            .free_capacity();
    };
    const std::uint32_t axeWeight = norva::test::localWorldObjectWeight(ids::Axe);
    const std::uint32_t carriable = freeCapacity() / axeWeight;
    ASSERT_GT(carriable, 0u);
    ASSERT_LT(carriable, 12u) << "the stash's twelve axes weigh more than the character can carry";

    retrieveFromStash(ids::Axe, 12);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_STASH) == 1; }));
    ASSERT_GT(count(pb::GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG), 0);
    EXPECT_EQ(lastDialogText(),
              QStringLiteral("You do not have enough capacity for %1 of the 12.").arg(12 - carriable).toStdString());
    EXPECT_EQ(lastStash()[ids::Axe], 12 - carriable);
    EXPECT_LT(freeCapacity(), axeWeight) << "the character carries what it can";

    // With no capacity for even one more, nothing moves.
    retrieveFromStash(ids::Axe, 1);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_STASH) == 2; }));
    EXPECT_EQ(lastDialogText(), "You do not have enough capacity.");
    EXPECT_EQ(lastStash()[ids::Axe], 12 - carriable);
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join(QLatin1Char('\n')).toStdString();
}

// The locker beside the stash opens as a window of the depot's objects that offers the depot
// search; closing it is answered, and another window's close is still the containers'.
TEST_F(LocalWorldDepot, TheLockerShowsTheDepotAndOffersTheSearch)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const pb::GameclientMessageUseObject use = lockerUse(4);
    queue->sendUseObject(use);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_CONTAINER) == 1; }));
    const auto& locker =
        last(pb::GAMESERVER_MESSAGE_TYPE_CONTAINER).GetExtension(pb::GameserverMessageContainer::extension);
    EXPECT_EQ(locker.container_id(), 4u);
    EXPECT_EQ(locker.name(), TLocalWorldDepot::LockerName);
    EXPECT_TRUE(locker.is_searchable());
    EXPECT_FALSE(locker.has_parent());
    std::map<std::uint32_t, int> shown;
    for (const auto& object : locker.objects())
    {
        ++shown[object.appearance_type_id()];
    }
    EXPECT_EQ(shown, (std::map<std::uint32_t, int>{{ids::Backpack, 1}, {ids::Sword, 2}}));
    EXPECT_EQ(locker.total_object_count(), 3u);

    ASSERT_NO_FATAL_FAILURE(closeWindow(4));
    // The locker is closed: its window is no longer the depot's.
    pb::GameclientMessageCloseContainer closeAgain;
    closeAgain.set_container_id(4);
    queue->sendCloseContainer(closeAgain);
    queue->sendUseObject(use);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_CONTAINER) == 2; }));
    EXPECT_EQ(count(pb::GAMESERVER_MESSAGE_TYPE_CLOSECONTAINER), 1);
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join(QLatin1Char('\n')).toStdString();
}

// A step that leaves the locker out of reach closes its window, as a game server closes a
// container the character walked away from; the depot's objects are no longer shown there.
TEST_F(LocalWorldDepot, TheLockerClosesWhenTheCharacterStepsOutOfItsReach)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    queue->sendUseObject(lockerUse(4));
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_CONTAINER) == 1; }));
    const auto& Player = server.getSessions().front()->game->getPlayer().position;
    ASSERT_GT(std::abs(Player.x + 1 - int(TLocalWorldDepot::LockerX)) + std::abs(Player.y - int(TLocalWorldDepot::LockerY)),
              2)
        << "a step east leaves the locker out of reach";
    EXPECT_EQ(count(pb::GAMESERVER_MESSAGE_TYPE_CLOSECONTAINER), 0) << "opening it closes nothing";

    queue->sendGoEast(pb::GameclientMessageGoEast());
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_CLOSECONTAINER) == 1; }));
    EXPECT_EQ(last(pb::GAMESERVER_MESSAGE_TYPE_CLOSECONTAINER)
                  .GetExtension(pb::GameserverMessageCloseContainer::extension)
                  .container_id(),
              4u);
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join(QLatin1Char('\n')).toStdString();
}

// A backpack kept in the locker opens when used in the locker's window, into a window of its own
// or into the locker's: empty (the depot keeps its objects by type alone) and with the locker as
// its parent, which going up shows again; its window closes on request.
TEST_F(LocalWorldDepot, ABackpackInTheLockerOpensAndGoesUpToTheLocker)
{
    QStringList WorldLines;
    QObject::connect(&server, &TLocalWorldServer::logLine, [&WorldLines](const QString& Line) { WorldLines << Line; });
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    queue->sendUseObject(lockerUse(4));
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_CONTAINER) == 1; }));
    const auto& locker =
        last(pb::GAMESERVER_MESSAGE_TYPE_CONTAINER).GetExtension(pb::GameserverMessageContainer::extension);
    int backpackSlot = -1;
    for (int slot = 0; slot < locker.objects_size(); ++slot)
    {
        if (locker.objects(slot).appearance_type_id() == ids::Backpack)
        {
            backpackSlot = slot;
        }
    }
    ASSERT_GE(backpackSlot, 0);

    const auto useInLocker = [this, backpackSlot](std::uint32_t IntoWindow)
    {
        pb::GameclientMessageUseObject use;
        auto* pIn = use.mutable_object_position()->mutable_container_position();
        pIn->set_container_id(4);
        pIn->set_slot_index(static_cast<std::uint32_t>(backpackSlot));
        use.mutable_object_identifier()->set_type_id(ids::Backpack);
        use.set_container_id(IntoWindow);
        queue->sendUseObject(use);
    };
    const auto container = [this]
    { return last(pb::GAMESERVER_MESSAGE_TYPE_CONTAINER).GetExtension(pb::GameserverMessageContainer::extension); };

    // Into a new window.
    useInLocker(5);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_CONTAINER) == 2; }))
        << "the locker's backpack got no answer\n" << WorldLines.join('\n').toStdString();
    EXPECT_EQ(container().container_id(), 5u);
    EXPECT_EQ(container().container_object().appearance_type_id(), ids::Backpack);
    EXPECT_TRUE(container().has_parent());
    EXPECT_EQ(container().total_object_count(), 0u);

    // Up from it: the locker in that window.
    pb::GameclientMessageUpContainer up;
    up.set_container_id(5);
    queue->sendUpContainer(up);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_CONTAINER) == 3; }));
    EXPECT_EQ(container().container_id(), 5u);
    EXPECT_EQ(container().name(), TLocalWorldDepot::LockerName);
    EXPECT_EQ(container().container_object().appearance_type_id(), ids::Locker);

    // Into the locker's own window, which then shows the backpack and closes as the backpack's.
    useInLocker(4);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return count(pb::GAMESERVER_MESSAGE_TYPE_CONTAINER) == 4; }));
    EXPECT_EQ(container().container_id(), 4u);
    EXPECT_TRUE(container().has_parent());
    ASSERT_NO_FATAL_FAILURE(closeWindow(4));
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join(QLatin1Char('\n')).toStdString();
}

TEST(LocalWorldDepotWire, TheRequestsReadAsTheClientWritesThem)
{
    const struct
    {
        const char* name;
        QByteArray message;
        QString line;
    } cases[] = {
        {"stow a stack", QByteArray::fromHex("2800610064000771000105"),
         QStringLiteral("stow 97,100,7 type 113 count 5")},
        {"stow all of a type", QByteArray::fromHex("2802ffff4100006b0000"),
         QStringLiteral("stow all of 65535,65,0 type 107")},
        {"retrieve", QByteArray::fromHex("28036d000500000001"), QStringLiteral("retrieve type 109 count 5 source 1")},
        {"search type with a tier", QByteArray::fromHex("946d0003"), QStringLiteral("search type 109 tier 3")},
        {"search type without a tier", QByteArray::fromHex("946b00"), QStringLiteral("search type 107 tier 0")},
        {"depot retrieve from the inbox", QByteArray::fromHex("296b0002"),
         QStringLiteral("search retrieve type 107 tier 0 source 2")},
        {"cut short", QByteArray::fromHex("2803"), QStringLiteral("unreadable depot request")},
        {"not a depot request", QByteArray::fromHex("6e"), QString()},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(TLocalWorldDepot::describeClientMessage(c.message), c.line) << c.name;
    }
}

} // namespace
