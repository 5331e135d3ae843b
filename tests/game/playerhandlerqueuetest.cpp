// The player protocol handler behind the real message queue, connected as a session connects it:
// typed server signals to its operations, its send signals to the queue's send slots.
#include "support/eventloopturn.h"

#include "creatures/creaturestorage.h"
#include "game/outfitdialogstorage.h"
#include "game/player/cooldownstorage.h"
#include "game/player/playerdata.h"
#include "game/playerprotocolmessagehandler.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclientmessage.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/clockservice.h"
#include "support/thrownmessage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace norva::test
{
namespace
{

namespace protocol = norva::protobuf::protocol;
using norva::game::TPlayerData;
using norva::game::TPlayerProtocolMessageHandler;

TEST(PlayerProtocolMessageHandlerBehindTheQueue, ServerMessagesInClientMessagesOut)
{
    norva::protocol::TProtocolMessageQueue Queue(nullptr);
    const auto pPlayerData = std::make_shared<TPlayerData>();
    TPlayerProtocolMessageHandler Handler(pPlayerData, std::make_shared<norva::creatures::TCreatureStorage>(),
                                          std::make_shared<norva::game::TCooldownStorage>(),
                                          std::make_shared<norva::game::TOutfitDialogStorage>(),
                                          std::make_shared<::shared::TClockService>(), false);
    QObject::connect(&Queue, &norva::protocol::TProtocolMessageQueue::receivedPlayerDataCurrentMessage, &Handler,
                     &TPlayerProtocolMessageHandler::handlePlayerDataCurrentMessage);
    QObject::connect(&Queue, &norva::protocol::TProtocolMessageQueue::receivedBlessingsMessage, &Handler,
                     &TPlayerProtocolMessageHandler::handleBlessingsMessage);
    QObject::connect(&Handler, &TPlayerProtocolMessageHandler::sendGoPath, &Queue,
                     &norva::protocol::TProtocolMessageQueue::sendGoPath);
    std::vector<std::shared_ptr<protocol::GameclientMessage>> Sent;
    QObject::connect(&Queue, &norva::protocol::TProtocolMessageQueue::clientMessageReadyToProcess,
                     [&Sent](const std::shared_ptr<protocol::GameclientMessage>& pMessage)
                     { Sent.push_back(pMessage); });
    QSignalSpy Changed(pPlayerData.get(), &TPlayerData::playerDataChanged);

    // A malformed message's error leaves the enqueue towards the packet processing; the queue
    // stays usable and the next message is handled.
    auto pBlessings = std::make_shared<protocol::GameserverMessage>();
    pBlessings->set_message_type(protocol::GAMESERVER_MESSAGE_TYPE_BLESSINGS);
    pBlessings->MutableExtension(protocol::GameserverMessageBlessings::extension)
        ->add_active_blessings(static_cast<protocol::BLESSING>(3));
    EXPECT_EQ(thrownMessage<std::invalid_argument>([&] { Queue.enqueueGameserverMessage(pBlessings); }),
              "Invalid enum value");

    auto pCurrent = std::make_shared<protocol::GameserverMessage>();
    pCurrent->set_message_type(protocol::GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT);
    auto* pData = pCurrent->MutableExtension(protocol::GameserverMessagePlayerDataCurrent::extension);
    pData->set_hit_points(55);
    pData->set_max_hit_points(60);
    Queue.enqueueGameserverMessage(pCurrent);
    finishEventLoopTurn();
    EXPECT_EQ(pPlayerData->getHitPoints(), 55);
    EXPECT_EQ(pPlayerData->getMaxHitPoints(), 60);
    EXPECT_EQ(Changed.count(), 1);

    Handler.requestGoPath({norva::worldmap::EWorldMapDirection::SOUTH, norva::worldmap::EWorldMapDirection::WEST});
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0]->message_type(), protocol::GAMECLIENT_MESSAGE_TYPE_GOPATH);
    const auto& Path = Sent[0]->GetExtension(protocol::GameclientMessageGoPath::extension);
    ASSERT_EQ(Path.steps_size(), 2);
    EXPECT_EQ(Path.steps(0), protocol::STEP_DIRECTION_SOUTH);
    EXPECT_EQ(Path.steps(1), protocol::STEP_DIRECTION_WEST);
}

} // namespace
} // namespace norva::test
