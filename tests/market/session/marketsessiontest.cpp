// The market in a real test game session: its parts published for the session's lookup, the
// queue's market messages in its storage and dialog requests, and a routed market-browse action
// as a browse request.
#include "testgamesession.h"

#include "game/gameactionrouter.h"
#include "game/internalgameactionrouter.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactionmarketbrowse.h"
#include "market/marketgameactionhandler.h"
#include "market/marketprotocolmessagehandler.h"
#include "market/marketstorage.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "support/tempinstallation.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace
{

namespace pb = norva::protobuf::protocol;
using norva::market::TMarketProtocolMessageHandler;
using norva::market::TMarketStorage;

template <typename TPayload>
std::shared_ptr<pb::GameserverMessage> marketEnvelope(const TPayload& Payload)
{
    auto pEnvelope = std::make_shared<pb::GameserverMessage>();
    pEnvelope->set_message_type(static_cast<pb::EGameserverMessageType>(TPayload::extension.number()));
    *pEnvelope->MutableExtension(TPayload::extension) = Payload;
    return pEnvelope;
}

class MarketSessionTest : public ::testing::Test
{
protected:
    MarketSessionTest() { m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>()); }

    std::shared_ptr<norva::protocol::TProtocolMessageQueue> queue() const
    {
        return m_pSession->getParts().find<norva::protocol::TProtocolMessageQueue>();
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
};

TEST_F(MarketSessionTest, TheSessionsMarketPartsTakeItsMessagesAndActions)
{
    const auto pStorage = m_pSession->findPart<TMarketStorage>();
    const auto pHandler = m_pSession->findPart<TMarketProtocolMessageHandler>();
    ASSERT_TRUE(pStorage);
    ASSERT_TRUE(pHandler);
    EXPECT_TRUE(m_pSession->findPart<norva::market::TMarketGameActionHandler>());
    QStringList Requests;
    QObject::connect(pHandler.get(), &TMarketProtocolMessageHandler::requestOpenMarketDialog,
                     [&Requests] { Requests << "open"; });
    QObject::connect(pHandler.get(), &TMarketProtocolMessageHandler::requestCloseMarketDialog,
                     [&Requests] { Requests << "close"; });
    QObject::connect(pHandler.get(), &TMarketProtocolMessageHandler::requestMarketMessageDialog,
                     [&Requests](const QString& Text) { Requests << Text; });

    pb::GameserverMessageMarketEnter Enter;
    Enter.set_active_offer_count(2);
    auto* pEntry = Enter.add_depot_objects();
    pEntry->mutable_object()->set_type_id(3031);
    pEntry->set_count(17);
    queue()->enqueueGameserverMessage(marketEnvelope(Enter));
    EXPECT_EQ(pStorage->getObjectCount(3031), 17);
    EXPECT_EQ(pStorage->getActiveOfferCount(), 2);

    pb::GameserverMessageMarketBrowse Browse;
    Browse.set_browse_type(pb::SINGLE_OBJECT);
    Browse.mutable_object_type()->set_type_id(3031);
    auto* pOffer = Browse.add_sell_offers();
    pOffer->mutable_offer_id()->set_termination_timestamp(100);
    pOffer->set_amount(5);
    pOffer->set_piece_price(80);
    queue()->enqueueGameserverMessage(marketEnvelope(Browse));
    ASSERT_EQ(pStorage->getOffers().sellOffers.size(), 1u);
    EXPECT_EQ(pStorage->getOffers().sellOffers[0].piecePrice, 80u);

    // An offer state outside the enumeration leaves the queue's emission; nothing is stored.
    pb::GameserverMessageMarketBrowse Broken;
    Broken.set_browse_type(pb::EXPIRED_OFFER);
    auto* pEnded = Broken.add_buy_offers();
    pEnded->set_amount(1);
    pEnded->set_state(static_cast<pb::MARKET_OFFER>(7));
    EXPECT_THROW(queue()->enqueueGameserverMessage(marketEnvelope(Broken)), std::runtime_error);
    EXPECT_TRUE(pStorage->getHistory().buyOffers.empty());

    pb::GameserverMessageMessage Text;
    Text.set_mode(pb::CHATMESSAGE_MODE_MARKET);
    Text.set_text("The offer has been created.");
    queue()->enqueueGameserverMessage(marketEnvelope(Text));
    queue()->enqueueGameserverMessage(marketEnvelope(pb::GameserverMessageMarketLeave()));
    EXPECT_EQ(Requests, (QStringList{"open", "The offer has been created.", "close"}));

    // The session's router hands the market-browse action to the handler's browse request.
    QStringList Sent;
    QObject::connect(pHandler.get(), &TMarketProtocolMessageHandler::sendMarketBrowse,
                     [&Sent](const pb::GameclientMessageMarketBrowse& Message)
                     {
                         Sent << QStringLiteral("kind %1 type %2 tier %3")
                                     .arg(Message.browse_type())
                                     .arg(Message.object_type().type_id())
                                     .arg(Message.object_type().has_tier() ? int(Message.object_type().tier()) : -1);
                     });
    m_pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<norva::input::TGameActionMarketBrowse>(3031, std::nullopt));
    EXPECT_EQ(Sent, QStringList({"kind 3 type 3031 tier -1"}));
}

} // namespace
