// The prey system in a real test game session: its parts published for the session's lookup,
// the queue's prey messages in its storages, routed prey actions as requests, and the balances
// helper that QML reads following the session's wildcards and tokens.
#include "testgamesession.h"

#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactionpreysystem.h"
#include "input/actions/gameactiontype.h"
#include "prey/preygameactionhandler.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preyprotocolmessagehandler.h"
#include "prey/preystorage.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "store/ui/storeandresourcebalancehelpercontroller.h"
#include "support/tempinstallation.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace
{

namespace pb = norva::protobuf::protocol;
using norva::prey::TPreyHuntingTaskStorage;
using norva::prey::TPreyStorage;

template <typename TPayload>
std::shared_ptr<pb::GameserverMessage> preyEnvelope(const TPayload& Payload)
{
    auto pEnvelope = std::make_shared<pb::GameserverMessage>();
    pEnvelope->set_message_type(static_cast<pb::EGameserverMessageType>(TPayload::extension.number()));
    *pEnvelope->MutableExtension(TPayload::extension) = Payload;
    return pEnvelope;
}

std::shared_ptr<pb::GameserverMessage> resourceBalance(int Type, std::uint64_t Amount)
{
    pb::GameserverMessageResourceBalance Message;
    Message.set_resource_type(static_cast<pb::RESOURCE>(Type));
    Message.set_balance(Amount);
    return preyEnvelope(Message);
}

class PreySessionTest : public ::testing::Test
{
protected:
    PreySessionTest() { m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>()); }

    std::shared_ptr<norva::protocol::TProtocolMessageQueue> queue() const
    {
        return m_pSession->getParts().find<norva::protocol::TProtocolMessageQueue>();
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
};

TEST_F(PreySessionTest, TheSessionsPreyPartsTakeItsMessagesAndActions)
{
    const auto pPrey = m_pSession->findPart<TPreyStorage>();
    const auto pTasks = m_pSession->findPart<TPreyHuntingTaskStorage>();
    const auto pHandler = m_pSession->findPart<norva::prey::TPreyProtocolMessageHandler>();
    ASSERT_TRUE(pPrey);
    ASSERT_TRUE(pTasks);
    ASSERT_TRUE(pHandler);
    EXPECT_TRUE(m_pSession->findPart<norva::prey::TPreyGameActionHandler>());

    pb::GameserverMessagePreyData Selection;
    Selection.set_slot_id(1);
    Selection.set_state(pb::PREY_STATE(5));
    Selection.set_auto_extend_type(pb::PREY_AUTO_EXTEND_TYPE(1));
    Selection.add_race_ids(35);
    queue()->enqueueGameserverMessage(preyEnvelope(Selection));
    queue()->enqueueGameserverMessage(resourceBalance(10, 4));
    queue()->enqueueGameserverMessage(resourceBalance(50, 120));
    pb::GameserverMessagePreyHuntingTaskData Task;
    Task.set_slot_id(2);
    Task.set_state(pb::PREY_HUNTING_TASK_STATE(0));
    Task.set_unlock_option(pb::PREY_ONLOCK_OPTION(0));
    queue()->enqueueGameserverMessage(preyEnvelope(Task));

    const auto pSlot = pPrey->getPreyData()[1];
    EXPECT_EQ(pSlot->getState(), norva::prey::PREY_STATE_BESTIARY_SELECTION);
    EXPECT_EQ(pSlot->getAutomaticExtendType(), norva::prey::PREY_AUTO_BONUS_REROLL);
    EXPECT_EQ(pPrey->getPreyWildcardAmount(), 4);
    EXPECT_EQ(pTasks->getTokensAmount(), 120);
    EXPECT_EQ(pTasks->getHuntingTaskData()[2]->getState(), norva::prey::PREY_HUNTING_TASK_STATE_LOCKED);

    // The session's router hands the prey page's actions to the handler's requests.
    QStringList Sent;
    QObject::connect(pHandler.get(), &norva::prey::TPreyProtocolMessageHandler::sendPreyAction,
                     [&Sent](const pb::GameclientMessagePreyAction& Message)
                     {
                         Sent << QStringLiteral("slot %1 action %2 race %3")
                                     .arg(Message.slot())
                                     .arg(Message.prey_action())
                                     .arg(Message.race_id());
                     });
    m_pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<norva::input::TGameActionSelectPreyMonsterFromBestiary>(1, 35));
    EXPECT_EQ(Sent, QStringList({"slot 1 action 4 race 35"}));
}

TEST_F(PreySessionTest, TheBalancesHelperFollowsTheSessionsWildcardsAndTokens)
{
    norva::store::TStoreAndResourceBalanceHelperController Helper;
    QSignalSpy Wildcards(&Helper, &norva::store::TStoreAndResourceBalanceHelperController::preyWildcardsChanged);
    QSignalSpy Tokens(&Helper, &norva::store::TStoreAndResourceBalanceHelperController::preyHuntingTaskTokensChanged);
    queue()->enqueueGameserverMessage(resourceBalance(10, 3));

    // Handing over the session reads what it already holds; an unchanged group stays quiet.
    Helper.setGameSession(m_pSession);
    EXPECT_EQ(Helper.getPreyWildcards(), 3);
    EXPECT_EQ(Wildcards.count(), 1);
    EXPECT_EQ(Tokens.count(), 0);

    queue()->enqueueGameserverMessage(resourceBalance(50, 75));
    queue()->enqueueGameserverMessage(resourceBalance(10, 3));
    EXPECT_EQ(Helper.getPreyHuntingTaskTokens(), 75);
    EXPECT_EQ(Tokens.count(), 1);
    EXPECT_EQ(Wildcards.count(), 1);

    // Without a session the values stay and the storages no longer reach the helper.
    Helper.setGameSession(nullptr);
    queue()->enqueueGameserverMessage(resourceBalance(10, 9));
    EXPECT_EQ(Helper.getPreyWildcards(), 3);
    EXPECT_EQ(Wildcards.count(), 1);

    // A new session starts from its own storages.
    const auto pNext = m_Services.makeSession();
    pNext->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    Helper.setGameSession(pNext);
    EXPECT_EQ(Helper.getPreyWildcards(), 0);
    EXPECT_EQ(Helper.getPreyHuntingTaskTokens(), 0);
    EXPECT_EQ(Wildcards.count(), 2);
    EXPECT_EQ(Tokens.count(), 2);
}

} // namespace
