// The location-search options in a real test game session: the queue's messages reach the
// session's storage, the suppressed search leaves through the router, and the routed apply
// becomes the client message.
#include "testgamesession.h"

#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/gameactionupdatetraceroptions.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protobuf/protocol/storerecords.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "support/tempinstallation.h"
#include "traceroptions/traceroptionsgameactionhandler.h"
#include "traceroptions/traceroptionsprotocolmessagehandler.h"
#include "traceroptions/traceroptionsstorage.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace
{

namespace tracersessionpb = norva::protobuf::protocol;

class TracerOptionsSession : public testing::Test
{
protected:
    TracerOptionsSession()
    {
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        QObject::connect(router(), &norva::game::TInternalGameActionRouter::publishGameActionInternal,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         { m_PublishedTypes.push_back(pAction->getType()); });
    }

    norva::game::TInternalGameActionRouter* router() const
    {
        return m_pSession->getGameActionRouter()->getInternalRouter().get();
    }

    template <typename TPayload>
    void receive(tracersessionpb::EGameserverMessageType Type, const TPayload& Payload)
    {
        auto pEnvelope = std::make_shared<tracersessionpb::GameserverMessage>();
        pEnvelope->set_message_type(Type);
        *pEnvelope->MutableExtension(TPayload::extension) = Payload;
        m_pSession->findPart<norva::protocol::TProtocolMessageQueue>()->enqueueGameserverMessage(pEnvelope);
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    std::vector<int> m_PublishedTypes;
};

TEST_F(TracerOptionsSession, MessagesReachTheStorageAndRoutedActionsBecomeRequests)
{
    const auto pStorage = m_pSession->getTracerOptionsStorage();
    const auto pHandler = m_pSession->findPart<norva::traceroptions::TTracerOptionsProtocolMessageHandler>();
    ASSERT_TRUE(pStorage);
    ASSERT_TRUE(pHandler);
    ASSERT_TRUE(m_pSession->findPart<norva::traceroptions::TTracerOptionsGameActionHandler>());

    tracersessionpb::GameserverMessageUpdateTracerOptions Update;
    Update.mutable_options()->set_allow_everyone(true);
    Update.mutable_options()->add_added_whitelist_characters("Ann");
    receive(tracersessionpb::GAMESERVER_MESSAGE_TYPE_UPDATETRACEROPTIONS, Update);
    EXPECT_TRUE(pStorage->allowEveryone());
    EXPECT_EQ(pStorage->characterWhitelist(), (std::set<QString>{"Ann"}));

    receive(tracersessionpb::GAMESERVER_MESSAGE_TYPE_TRACERSUPPRESSED,
            tracersessionpb::GameserverMessageTracerSuppressed());
    EXPECT_EQ(m_PublishedTypes, std::vector<int>{norva::input::GameActionType::TracerSearchSuppressed});

    QStringList Sent;
    QObject::connect(pHandler.get(), &norva::traceroptions::TTracerOptionsProtocolMessageHandler::sendSetTracerOptions,
                     [&Sent](const tracersessionpb::GameclientMessageUpdateTracerOptions& Message)
                     {
                         const auto& Options = Message.options();
                         Sent << QStringLiteral("everyone %1 added %2 removed %3")
                                     .arg(Options.allow_everyone())
                                     .arg(Options.added_whitelist_characters_size())
                                     .arg(QString::fromStdString(Options.removed_whitelist_characters(0)));
                     });
    router()->handleGameActionInternal(std::make_shared<norva::input::TGameActionUpdateTracerOptions>(
        false, true, true, false, false, false, std::set<QString>{}, std::set<QString>{}));
    EXPECT_EQ(Sent, QStringList{"everyone 0 added 0 removed Ann"});
}

} // namespace
