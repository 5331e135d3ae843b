// The offers of a trade between players as the server reports them, and the player's requests as
// client messages: the storage, its protocol handler and the offered objects the widget shows.
#include "../appearances/appearancestestsupport.h"

#include "appearances/appearanceinstancefactory.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "trade/playertrade/playertradeobject.h"
#include "trade/playertrade/playertradeprotocolmessagehandler.h"
#include "trade/playertrade/playertradestorage.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

// Its own namespace: the area's other files see objects of the same names through the
// namespaces of their shared test headers.
namespace playertradetest
{
namespace
{

namespace pb = norva::protobuf::protocol;
using norva::trade::ETradeSide;
using norva::trade::TPlayerTradeObject;
using norva::trade::TPlayerTradeProtocolMessageHandler;
using norva::trade::TPlayerTradeStorage;

constexpr std::uint32_t Coins = 100;
constexpr std::uint32_t Sword = 200;
constexpr std::uint32_t Vial = 300;

std::shared_ptr<norva::appearances::TAppearancesManager> makeManager()
{
    norva::test::pb::Appearances Message;
    norva::test::addAppearance(Message.mutable_object(), Coins).mutable_flags()->set_cumulative(true);
    norva::test::addAppearance(Message.mutable_object(), Sword);
    norva::test::addAppearance(Message.mutable_object(), Vial).mutable_flags()->set_liquidcontainer(true);
    norva::test::addAppearance(Message.mutable_effect(), 13);
    return norva::test::makeAppearancesManager(Message);
}

pb::AppearanceInstance object(std::uint32_t TypeId, std::uint32_t Count = 0)
{
    pb::AppearanceInstance Instance;
    Instance.set_appearance_type_id(TypeId);
    if (Count != 0)
    {
        Instance.MutableExtension(pb::cumulative_object)->set_count(Count);
    }
    return Instance;
}

template <typename TMessage>
TMessage offer(const std::string& Name, std::initializer_list<pb::AppearanceInstance> Objects)
{
    TMessage Message;
    Message.set_player_name(Name);
    for (const pb::AppearanceInstance& Object : Objects)
    {
        *Message.add_offered_objects() = Object;
    }
    return Message;
}

class PlayerTradeTest : public ::testing::Test
{
protected:
    PlayerTradeTest()
    {
        // Every signal of the storage and the handler, in the order they come.
        QObject::connect(m_pStorage.get(), &TPlayerTradeStorage::ownOfferChanged,
                         [this] { m_Signals << QStringLiteral("own %1").arg(m_pStorage->getOwnOffer().size()); });
        QObject::connect(m_pStorage.get(), &TPlayerTradeStorage::counterOfferChanged,
                         [this]
                         { m_Signals << QStringLiteral("counter %1").arg(m_pStorage->getCounterOffer().size()); });
        QObject::connect(&m_Handler, &TPlayerTradeProtocolMessageHandler::requestOpenPlayerTradeWidget,
                         [this] { m_Signals << QStringLiteral("open"); });
        QObject::connect(&m_Handler, &TPlayerTradeProtocolMessageHandler::requestClosePlayerTradeWidget,
                         [this]
                         { m_Signals << QStringLiteral("close with %1").arg(m_pStorage->getOwnOffer().size()); });
        QObject::connect(&m_Handler, &TPlayerTradeProtocolMessageHandler::sendLookTrade,
                         [this](const pb::GameclientMessageLookTrade& Message)
                         { m_Sent << QStringLiteral("look %1 %2").arg(Message.trade_side()).arg(Message.index()); });
        QObject::connect(&m_Handler, &TPlayerTradeProtocolMessageHandler::sendInspectObject,
                         [this](const pb::GameclientMessageInspectObject& Message)
                         {
                             m_Sent << QStringLiteral("inspect %1 %2 %3 position %4")
                                           .arg(Message.location())
                                           .arg(Message.trade_side())
                                           .arg(Message.index())
                                           .arg(Message.has_object_position());
                         });
        QObject::connect(&m_Handler, &TPlayerTradeProtocolMessageHandler::sendAcceptTrade,
                         [this](const pb::GameclientMessageAcceptTrade&) { m_Sent << QStringLiteral("accept"); });
        QObject::connect(&m_Handler, &TPlayerTradeProtocolMessageHandler::sendRejectTrade,
                         [this](const pb::GameclientMessageRejectTrade&) { m_Sent << QStringLiteral("reject"); });
    }

    std::shared_ptr<TPlayerTradeStorage> m_pStorage = std::make_shared<TPlayerTradeStorage>();
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> m_pFactory =
        std::make_shared<norva::appearances::TAppearanceInstanceFactory>(makeManager());
    TPlayerTradeProtocolMessageHandler m_Handler{m_pStorage, m_pFactory, nullptr};
    QStringList m_Signals;
    QStringList m_Sent;
};

TEST_F(PlayerTradeTest, AnOwnOfferStartsATradeViewAndClearsTheCounterOffer)
{
    m_Handler.handleOwnOfferMessage(offer<pb::GameserverMessageOwnOffer>("Knight", {object(Sword)}));
    m_Handler.handleCounterOfferMessage(
        offer<pb::GameserverMessageCounterOffer>("Paladin", {object(Coins, 25), object(Vial)}));
    EXPECT_EQ(m_pStorage->getPartnerName(), QStringLiteral("Paladin"));
    ASSERT_EQ(m_pStorage->getCounterOffer().size(), 2u);

    // A later own offer empties the partner's side and announces both sides.
    m_Handler.handleOwnOfferMessage(offer<pb::GameserverMessageOwnOffer>("Knight", {object(Sword), object(Coins, 3)}));
    EXPECT_EQ(m_Signals, (QStringList{"own 1", "counter 0", "open", "counter 2", "own 2", "counter 0", "open"}));
    EXPECT_EQ(m_pStorage->getOwnName(), QStringLiteral("Knight"));
    EXPECT_TRUE(m_pStorage->getPartnerName().isEmpty());
    EXPECT_TRUE(m_pStorage->getCounterOffer().empty());
    ASSERT_EQ(m_pStorage->getOwnOffer().size(), 2u);
    // The objects keep the order of the message.
    EXPECT_EQ(norva::qmlcomponents::TAppearanceInstanceInfoQmlType::getQmlTypeID(m_pStorage->getOwnOffer()[1]),
              static_cast<int>(Coins));
}

TEST_F(PlayerTradeTest, TheCloseAsksForTheWidgetToCloseBeforeTheTradeIsForgotten)
{
    m_Handler.handleOwnOfferMessage(offer<pb::GameserverMessageOwnOffer>("Knight", {object(Sword)}));
    m_Signals.clear();
    m_Handler.handleCloseTradeMessage(pb::GameserverMessageCloseTrade());
    EXPECT_EQ(m_Signals, QStringList{"close with 1"});
    EXPECT_TRUE(m_pStorage->getOwnOffer().empty());
    EXPECT_TRUE(m_pStorage->getOwnName().isEmpty());
}

TEST_F(PlayerTradeTest, RequestsBecomeClientMessages)
{
    m_Handler.handleOwnOfferMessage(offer<pb::GameserverMessageOwnOffer>("Knight", {object(Sword)}));
    m_Handler.handleCounterOfferMessage(offer<pb::GameserverMessageCounterOffer>("Paladin", {object(Vial)}));
    m_Signals.clear();

    m_Handler.lookTrade(0, norva::trade::OWN_OFFER);
    // The handler forwards any index; the widget drops those beyond its lists.
    m_Handler.lookTrade(7, norva::trade::COUNTER_OFFER);
    m_Handler.inspectTradeObject(3, norva::trade::COUNTER_OFFER);
    m_Handler.acceptTrade();
    // A side that is neither offer is refused before anything is sent.
    EXPECT_THROW(m_Handler.lookTrade(0, static_cast<ETradeSide>(2)), std::runtime_error);
    EXPECT_THROW(m_Handler.inspectTradeObject(0, static_cast<ETradeSide>(-1)), std::runtime_error);
    m_Handler.rejectTrade();
    EXPECT_EQ(m_Sent, (QStringList{"look 0 0", "look 1 7", "inspect 2 1 3 position 0", "accept", "reject"}));
    // The reject forgets the trade without a storage signal.
    EXPECT_TRUE(m_Signals.isEmpty());
    EXPECT_TRUE(m_pStorage->getOwnOffer().empty());
    EXPECT_TRUE(m_pStorage->getCounterOffer().empty());
    EXPECT_TRUE(m_pStorage->getPartnerName().isEmpty());
}

TEST_F(PlayerTradeTest, TradeObjectsShowTypeAndCountOnce)
{
    struct TCase
    {
        const char* name;
        pb::AppearanceInstance object;
        uint appearance;
        uint count;
    };
    const TCase Cases[] = {
        {"a stack", object(Coins, 25), Coins, 25},
        {"an object that does not stack", object(Sword), Sword, 1},
        {"a vial", object(Vial), Vial, 1},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        TPlayerTradeObject Object;
        QSignalSpy Changed(&Object, &TPlayerTradeObject::itemChanged);
        const auto pInstance = m_pFactory->createFromMessage(Case.object, {0, 0, 0}, {});
        Object.setItem(pInstance);
        EXPECT_EQ(Object.getAppearanceID(), Case.appearance);
        EXPECT_EQ(Object.getObjectCount(), Case.count);
        EXPECT_EQ(Changed.count(), 1);
        // The same values again, and the same slot, announce nothing.
        Object.setItem(pInstance);
        Object.setSlotID(0);
        EXPECT_EQ(Changed.count(), 1);
        Object.setSlotID(4);
        EXPECT_EQ(Changed.count(), 2);
    }
    TPlayerTradeObject Empty;
    Empty.setItem(nullptr);
    EXPECT_EQ(Empty.getAppearanceID(), 0u);
    EXPECT_EQ(Empty.getObjectCount(), 1u);
}

} // namespace
} // namespace playertradetest
