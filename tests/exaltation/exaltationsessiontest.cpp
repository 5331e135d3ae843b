// The forge in a real test game session: the queue's forge messages reach the session's storage,
// the handler's actions for the forge dialog leave through the session's router, and the dialog's
// actions routed through the session become requests or empty the storage.
#include "testgamesession.h"

#include "exaltation/exaltationgameactionhandler.h"
#include "exaltation/exaltationprotocolmessagehandler.h"
#include "exaltation/exaltationstorage.h"
#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactionexaltationforge.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "support/tempinstallation.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace
{

namespace forgepb = norva::protobuf::protocol;
namespace ForgeActionType = norva::input::GameActionType;
using norva::exaltation::TExaltationProtocolMessageHandler;
using norva::exaltation::TExaltationStorage;

class ExaltationSession : public testing::Test
{
protected:
    ExaltationSession()
    {
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pStorage = m_pSession->findPart<TExaltationStorage>();
        m_pHandler = m_pSession->findPart<TExaltationProtocolMessageHandler>();
        QObject::connect(router(), &norva::game::TInternalGameActionRouter::publishGameActionInternal,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         { m_PublishedTypes.push_back(pAction->getType()); });
    }

    norva::game::TInternalGameActionRouter* router() const
    {
        return m_pSession->getGameActionRouter()->getInternalRouter().get();
    }

    // The message in an envelope of its own, through the session's queue.
    template <typename TPayload>
    void receive(forgepb::EGameserverMessageType Type, const TPayload& Payload)
    {
        auto pEnvelope = std::make_shared<forgepb::GameserverMessage>();
        pEnvelope->set_message_type(Type);
        *pEnvelope->MutableExtension(TPayload::extension) = Payload;
        m_pSession->findPart<norva::protocol::TProtocolMessageQueue>()->enqueueGameserverMessage(pEnvelope);
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    std::shared_ptr<TExaltationStorage> m_pStorage;
    std::shared_ptr<TExaltationProtocolMessageHandler> m_pHandler;
    std::vector<int> m_PublishedTypes;
};

TEST_F(ExaltationSession, ServerMessagesReachTheStorageAndTheDialogsActionsLeaveThroughTheRouter)
{
    ASSERT_TRUE(m_pStorage);
    ASSERT_TRUE(m_pHandler);
    ASSERT_TRUE(m_pSession->findPart<norva::exaltation::TExaltationGameActionHandler>());

    forgepb::GameserverMessageResourceBalance Dust;
    Dust.set_resource_type(forgepb::RESOURCE_EXALTED_DUST);
    Dust.set_balance(42);
    receive(forgepb::GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, Dust);
    EXPECT_EQ(m_pStorage->getDustBalance(), 42);

    forgepb::GameserverMessageExaltationBaseData Base;
    auto* pCost = Base.add_gold_costs();
    pCost->set_upgrade_classification(3);
    pCost->set_upgrade_tier(0);
    pCost->set_gold_cost(900);
    Base.set_current_dust_limit(150);
    receive(forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONBASEDATA, Base);
    EXPECT_EQ(m_pStorage->getFusionGoldCost(3, 0), 900u);
    EXPECT_EQ(m_pStorage->getCurrentDustLimit(), 150);

    forgepb::GameserverMessageExaltationDialogRefresh Refresh;
    auto* pObject = Refresh.add_fusion_groups()->add_objects();
    pObject->mutable_object()->set_type_id(3000);
    pObject->set_count(2);
    receive(forgepb::GAMESERVER_MESSAGE_TYPE_EXALTATIONDIALOGREFRESH, Refresh);
    receive(forgepb::GAMESERVER_MESSAGE_TYPE_CLOSEEXALTATIONDIALOG, forgepb::GameserverMessageCloseExaltationDialog());
    EXPECT_EQ(m_pStorage->getFusionGroups().size(), 1u);
    EXPECT_EQ(m_PublishedTypes, (std::vector<int>{ForgeActionType::ExaltationDialogRefreshed,
                                                  ForgeActionType::ExaltationDialogClosedByServer}));
}

TEST_F(ExaltationSession, RoutedActionsBecomeRequestsOrEmptyTheStorage)
{
    QStringList Sent;
    QObject::connect(
        m_pHandler.get(), &TExaltationProtocolMessageHandler::sendExaltationAction,
        [&Sent](const forgepb::GameclientMessageExaltationAction& Message) {
            Sent << QStringLiteral("action %1 type %2").arg(Message.exaltation_action()).arg(Message.object_type_id());
        });
    QObject::connect(m_pHandler.get(), &TExaltationProtocolMessageHandler::sendOpenExaltationHistory,
                     [&Sent](const forgepb::GameclientMessageOpenExaltationHistory& Message)
                     { Sent << QStringLiteral("history %1").arg(Message.page()); });

    router()->handleGameActionInternal(
        std::make_shared<norva::input::TGameActionExaltationForgeTransfer>(3100, 2, 3200));
    router()->handleGameActionInternal(
        std::make_shared<norva::input::TGameActionSimple>(ForgeActionType::RequestExaltationHistoryFirstPage));
    EXPECT_EQ(Sent, (QStringList{"action 1 type 3100", "history 0"}));

    m_pStorage->setTransferGroups({{{{3100, 2, 1}}, {{3200, 0, 1}}}});
    router()->handleGameActionInternal(
        std::make_shared<norva::input::TGameActionSimple>(ForgeActionType::CloseExaltationDialog));
    EXPECT_TRUE(m_pStorage->getTransferGroups().empty());
}

} // namespace
