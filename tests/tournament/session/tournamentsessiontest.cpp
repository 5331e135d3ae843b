// The tournament in a real test game session: its parts published for the session's lookup, the
// queue's tournament messages in its storages, and the balances helper that QML reads following
// the session's ticket vouchers.
#include "testgamesession.h"

#include "game/sessiondumpgamesessionmetainfo.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "store/ui/storeandresourcebalancehelpercontroller.h"
#include "support/tempinstallation.h"
#include "tournament/tournamentinformationstorage.h"
#include "tournament/tournamentleaderboardstorage.h"
#include "tournament/tournamentprotocolmessagehandler.h"

#include "protobuf/protocol/rankingrecords.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace
{

namespace pb = norva::protobuf::protocol;
using norva::tournament::TTournamentInformationStorage;

template <typename TPayload>
std::shared_ptr<pb::GameserverMessage> tournamentEnvelope(const TPayload& Payload)
{
    auto pEnvelope = std::make_shared<pb::GameserverMessage>();
    pEnvelope->set_message_type(static_cast<pb::EGameserverMessageType>(TPayload::extension.number()));
    *pEnvelope->MutableExtension(TPayload::extension) = Payload;
    return pEnvelope;
}

std::shared_ptr<pb::GameserverMessage> voucherBalance(std::uint64_t Amount)
{
    pb::GameserverMessageResourceBalance Message;
    Message.set_resource_type(pb::RESOURCE_TOURNAMENT_TICKET_VOUCHERS);
    Message.set_balance(Amount);
    return tournamentEnvelope(Message);
}

class TournamentSessionTest : public ::testing::Test
{
protected:
    TournamentSessionTest() { m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>()); }

    std::shared_ptr<norva::protocol::TProtocolMessageQueue> queue() const
    {
        return m_pSession->getParts().find<norva::protocol::TProtocolMessageQueue>();
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
};

TEST_F(TournamentSessionTest, TheSessionsTournamentPartsTakeItsMessages)
{
    const auto pInformation = m_pSession->findPart<TTournamentInformationStorage>();
    const auto pLeaderboard = m_pSession->findPart<norva::tournament::TTournamentLeaderboardStorage>();
    const auto pWidget = m_pSession->findPart<norva::tournament::TTournamentLeaderboardWidgetStorage>();
    ASSERT_TRUE(pInformation);
    ASSERT_TRUE(pLeaderboard);
    ASSERT_TRUE(pWidget);
    ASSERT_TRUE(m_pSession->findPart<norva::tournament::TTournamentProtocolMessageHandler>());

    pb::GameserverMessageTournamentInformation Information;
    Information.mutable_purchase_data()->set_regular_ticket_gold_price(25000);
    queue()->enqueueGameserverMessage(tournamentEnvelope(Information));
    pb::GameserverMessageTournamentLeaderboard Widget;
    Widget.set_leaderboard_type(pb::LEADERBOARD_WIDGET);
    Widget.add_entries()->set_character_name("Leader");
    queue()->enqueueGameserverMessage(tournamentEnvelope(Widget));
    queue()->enqueueGameserverMessage(voucherBalance(2));

    ASSERT_TRUE(pInformation->getPurchaseData());
    EXPECT_EQ(pInformation->getPurchaseData()->regularTicketGoldPrice, 25000u);
    ASSERT_EQ(pWidget->getEntries().size(), 1u);
    EXPECT_EQ(pWidget->getEntries()[0].character, "Leader");
    EXPECT_TRUE(pLeaderboard->getEntries().empty());
    EXPECT_EQ(pInformation->getTicketVoucherBalance(), 2);
}

TEST_F(TournamentSessionTest, TheBalancesHelperFollowsTheSessionsVouchers)
{
    norva::store::TStoreAndResourceBalanceHelperController Helper;
    QSignalSpy Vouchers(&Helper,
                        &norva::store::TStoreAndResourceBalanceHelperController::tournamentTicketVouchersChanged);
    queue()->enqueueGameserverMessage(voucherBalance(3));

    Helper.setGameSession(m_pSession);
    EXPECT_EQ(Helper.getTournamentTicketVouchers(), 3);
    EXPECT_EQ(Vouchers.count(), 1);

    queue()->enqueueGameserverMessage(voucherBalance(5));
    queue()->enqueueGameserverMessage(voucherBalance(5));
    EXPECT_EQ(Helper.getTournamentTicketVouchers(), 5);
    EXPECT_EQ(Vouchers.count(), 2);

    // Without a session the value stays and the storage no longer reaches the helper.
    Helper.setGameSession(nullptr);
    queue()->enqueueGameserverMessage(voucherBalance(9));
    EXPECT_EQ(Helper.getTournamentTicketVouchers(), 5);

    const auto pNext = m_Services.makeSession();
    pNext->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    Helper.setGameSession(pNext);
    EXPECT_EQ(Helper.getTournamentTicketVouchers(), 0);
    EXPECT_EQ(Vouchers.count(), 3);
}

} // namespace
