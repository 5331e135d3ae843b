#pragma once

#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_trade.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"
#include "trade/playertrade/playertradeside.h"

#include <QObject>

#include <memory>
#include <vector>

namespace shared
{
class IClockService;
}

namespace norva::appearances
{
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace norva::appearances

namespace norva::trade
{

class TPlayerTradeStorage;

// Follows the server's side of a trade between players (the own offer opens the trade widget,
// counter offers update the partner's side, the close ends it) and sends the player's look,
// inspect, accept and reject requests. GUI thread only.
class TPlayerTradeProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TPlayerTradeProtocolMessageHandler(std::shared_ptr<TPlayerTradeStorage> pStorage,
                                       std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pFactory,
                                       std::shared_ptr<::shared::IClockService> pClock);
    ~TPlayerTradeProtocolMessageHandler() override;

    virtual void acceptTrade();
    // Sends the reject and forgets the trade, without a storage signal.
    virtual void rejectTrade();
    // A side other than OWN_OFFER and COUNTER_OFFER throws std::runtime_error
    // "unhandled enum value" before anything is sent; the slot index is not checked.
    virtual void lookTrade(int SlotIndex, ETradeSide Side);
    virtual void inspectTradeObject(int SlotIndex, ETradeSide Side);

signals:
    void requestOpenPlayerTradeWidget();
    void requestClosePlayerTradeWidget();
    void sendLookTrade(const norva::protobuf::protocol::GameclientMessageLookTrade& Message);
    void sendInspectObject(const norva::protobuf::protocol::GameclientMessageInspectObject& Message);
    void sendAcceptTrade(const norva::protobuf::protocol::GameclientMessageAcceptTrade& Message);
    void sendRejectTrade(const norva::protobuf::protocol::GameclientMessageRejectTrade& Message);

public slots:
    virtual void handleOwnOfferMessage(const norva::protobuf::protocol::GameserverMessageOwnOffer& Message);
    virtual void handleCounterOfferMessage(const norva::protobuf::protocol::GameserverMessageCounterOffer& Message);
    virtual void handleCloseTradeMessage(const norva::protobuf::protocol::GameserverMessageCloseTrade& Message);

private:
    template <typename TMessage>
    std::vector<std::shared_ptr<norva::appearances::TAppearanceInstance>> makeOffer(const TMessage& Message) const;

    std::shared_ptr<TPlayerTradeStorage> m_pStorage;
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<::shared::IClockService> m_pClock;
};

} // namespace norva::trade
