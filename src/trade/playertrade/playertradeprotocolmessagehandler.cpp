#include "trade/playertrade/playertradeprotocolmessagehandler.h"

#include "appearances/appearanceinstancefactory.h"
#include "shared/clockservice.h"
#include "trade/playertrade/playertradestorage.h"
#include "worldmap/worldmapcoordinate.h"

#include <stdexcept>
#include <utility>

namespace norva::trade
{

namespace
{

namespace pb = norva::protobuf::protocol;

pb::TRADE_SIDE toProtocolSide(ETradeSide Side)
{
    switch (Side)
    {
    case OWN_OFFER:
        return pb::TRADE_SIDE_OWN_OFFER;
    case COUNTER_OFFER:
        return pb::TRADE_SIDE_COUNTER_OFFER;
    }
    throw std::runtime_error("unhandled enum value");
}

} // namespace

TPlayerTradeProtocolMessageHandler::TPlayerTradeProtocolMessageHandler(
    std::shared_ptr<TPlayerTradeStorage> pStorage,
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pFactory,
    std::shared_ptr<::shared::IClockService> pClock)
    : m_pStorage(std::move(pStorage))
    , m_pFactory(std::move(pFactory))
    , m_pClock(std::move(pClock))
{
}

TPlayerTradeProtocolMessageHandler::~TPlayerTradeProtocolMessageHandler() = default;

template <typename TMessage>
std::vector<std::shared_ptr<norva::appearances::TAppearanceInstance>>
TPlayerTradeProtocolMessageHandler::makeOffer(const TMessage& Message) const
{
    norva::appearances::TAppearanceInstanceCreation Creation;
    Creation.startTime = m_pClock ? m_pClock->elapsedMilliseconds() : 0;
    std::vector<std::shared_ptr<norva::appearances::TAppearanceInstance>> Offer;
    Offer.reserve(static_cast<size_t>(Message.offered_objects_size()));
    for (const pb::AppearanceInstance& Object : Message.offered_objects())
    {
        Offer.push_back(m_pFactory->createFromMessage(Object, norva::worldmap::TWorldMapCoordinate{0, 0, 0}, Creation));
    }
    return Offer;
}

void TPlayerTradeProtocolMessageHandler::handleOwnOfferMessage(const pb::GameserverMessageOwnOffer& Message)
{
    m_pStorage->setOwnOffer(QString::fromStdString(Message.player_name()), makeOffer(Message));
    emit requestOpenPlayerTradeWidget();
}

void TPlayerTradeProtocolMessageHandler::handleCounterOfferMessage(const pb::GameserverMessageCounterOffer& Message)
{
    m_pStorage->setCounterOffer(QString::fromStdString(Message.player_name()), makeOffer(Message));
}

void TPlayerTradeProtocolMessageHandler::handleCloseTradeMessage(const pb::GameserverMessageCloseTrade&)
{
    emit requestClosePlayerTradeWidget();
    m_pStorage->clear();
}

void TPlayerTradeProtocolMessageHandler::acceptTrade()
{
    emit sendAcceptTrade(pb::GameclientMessageAcceptTrade());
}

void TPlayerTradeProtocolMessageHandler::rejectTrade()
{
    emit sendRejectTrade(pb::GameclientMessageRejectTrade());
    m_pStorage->clear();
}

void TPlayerTradeProtocolMessageHandler::lookTrade(int SlotIndex, ETradeSide Side)
{
    pb::GameclientMessageLookTrade Message;
    Message.set_trade_side(toProtocolSide(Side));
    Message.set_index(static_cast<uint32_t>(SlotIndex));
    emit sendLookTrade(Message);
}

void TPlayerTradeProtocolMessageHandler::inspectTradeObject(int SlotIndex, ETradeSide Side)
{
    pb::GameclientMessageInspectObject Message;
    Message.set_trade_side(toProtocolSide(Side));
    Message.set_location(pb::LOCATION_IDENTIFIER_SAFE_TRADE);
    Message.set_index(static_cast<uint32_t>(SlotIndex));
    emit sendInspectObject(Message);
}

} // namespace norva::trade

#include "moc_playertradeprotocolmessagehandler.cpp"
