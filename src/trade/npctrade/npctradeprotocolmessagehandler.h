#pragma once

#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_trade.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"

#include <QObject>

#include <cstdint>
#include <memory>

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

struct TNPCTradableGood;
class TNPCTradeStorage;

// The protocol side of NPC trade in one game session: turns the trader's offer, the player's
// goods, the quest-flag currency balance, the end of the trade and the player's death into
// storage updates and requests to open or close the widget, and builds the player's look,
// inspect, buy, sell and close requests. Requests are sent as given: the widget checks amounts.
// GUI thread only.
class TNPCTradeProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // The resource whose balance is the player's count of a quest-flag currency.
    static constexpr int QuestFlagCurrencyResourceType = 60;

    TNPCTradeProtocolMessageHandler(std::shared_ptr<TNPCTradeStorage> pStorage,
                                    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pFactory,
                                    std::shared_ptr<::shared::IClockService> pClock);
    ~TNPCTradeProtocolMessageHandler() override;

    virtual void closeNPCTrade();
    virtual void lookNPCTrade(const TNPCTradableGood& Good);
    virtual void inspectGood(const std::shared_ptr<norva::appearances::TAppearanceInstance>& pInstance);
    virtual void buyObject(const TNPCTradableGood& Good, std::uint8_t Amount, bool IgnoreCapacity,
                           bool BuyWithBackpacks);
    virtual void sellObject(const TNPCTradableGood& Good, std::uint8_t Amount, bool IgnoreEquipped);

signals:
    void requestOpenNPCTradeWidget();
    void requestCloseNPCTradeWidget();
    void sendCloseNPCTrade(const norva::protobuf::protocol::GameclientMessageCloseNPCTrade& Message);
    void sendLookNPCTrade(const norva::protobuf::protocol::GameclientMessageLookNPCTrade& Message);
    void sendInspectObject(const norva::protobuf::protocol::GameclientMessageInspectObject& Message);
    void sendBuyObject(const norva::protobuf::protocol::GameclientMessageBuyObject& Message);
    void sendSellObject(const norva::protobuf::protocol::GameclientMessageSellObject& Message);

public slots:
    virtual void handleNPCOfferMessage(const norva::protobuf::protocol::GameserverMessageNPCOffer& Message);
    virtual void handlePlayerGoodsMessage(const norva::protobuf::protocol::GameserverMessagePlayerGoods& Message);
    virtual void
    handleResourceBalanceMessage(const norva::protobuf::protocol::GameserverMessageResourceBalance& Message);
    virtual void handleCloseNPCTradeMessage(const norva::protobuf::protocol::GameserverMessageCloseNPCTrade& Message);
    virtual void handleDeadMessage(const norva::protobuf::protocol::GameserverMessageDead& Message);

private:
    std::shared_ptr<TNPCTradeStorage> m_pStorage;
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<::shared::IClockService> m_pClock;
};

} // namespace norva::trade
