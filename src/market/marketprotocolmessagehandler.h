#pragma once

#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_market.pb.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace norva::market
{

class TMarketStorage;

// Turns the server's market messages into market storage updates and dialog requests, and builds
// the market's client messages from plain arguments. An offer state outside 1 to 3 in a browse
// reply throws std::runtime_error "unhandled enum value" before anything is stored. GUI thread
// only.
class TMarketProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // The mode of a server text meant for the market's message box.
    static constexpr int MarketMessageMode = 42;

    explicit TMarketProtocolMessageHandler(std::shared_ptr<TMarketStorage> pMarketStorage);
    ~TMarketProtocolMessageHandler() override;

    // Sends nothing for type 0.
    virtual void browseObject(std::uint16_t ObjectTypeId, std::optional<std::uint8_t> Tier);
    virtual void browseOwnOffers();
    virtual void browseHistory();
    virtual void leaveMarket();
    virtual void cancelOffer(std::uint32_t TerminationTimestamp, std::uint16_t Counter);
    // Sends nothing for an amount beyond 65,535, which the message's field cannot carry.
    virtual void acceptOffer(std::uint32_t TerminationTimestamp, std::uint16_t Counter, std::uint32_t Amount);
    // Any kind but 0 is sent as a sell offer. Sends nothing for an amount beyond 65,535.
    virtual void createOffer(std::int32_t OfferKind, std::uint16_t ObjectTypeId, std::optional<std::uint8_t> Tier,
                             std::uint32_t Amount, std::uint64_t PiecePrice, bool Anonymous);

signals:
    void sendMarketBrowse(norva::protobuf::protocol::GameclientMessageMarketBrowse MarketBrowseMessage);
    void sendMarketLeave(norva::protobuf::protocol::GameclientMessageMarketLeave MarketLeaveMessage);
    void sendMarketCancel(norva::protobuf::protocol::GameclientMessageMarketCancel MarketCancelMessage);
    void sendMarketAccept(norva::protobuf::protocol::GameclientMessageMarketAccept MarketAcceptMessage);
    void sendMarketCreate(norva::protobuf::protocol::GameclientMessageMarketCreate MarketCreateMessage);
    void requestOpenMarketDialog();
    void requestCloseMarketDialog();
    void requestMarketMessageDialog(QString Message);

public slots:
    // The depot's counts by type and tier (a later entry of the same key wins) and the active offer
    // count into the storage, then the dialog opens.
    virtual void
    handleMarketEnterMessage(const norva::protobuf::protocol::GameserverMessageMarketEnter& MarketEnterMessage);
    virtual void
    handleMarketDetailMessage(const norva::protobuf::protocol::GameserverMessageMarketDetail& MarketDetailMessage);
    // Closes the dialog; the server has left the market already, so nothing is sent back.
    virtual void
    handleMarketLeaveMessage(const norva::protobuf::protocol::GameserverMessageMarketLeave& MarketLeaveMessage);
    // The reply into the object's offers, the own offers or the history; any other kind is ignored.
    virtual void
    handleMarketBrowseMessage(const norva::protobuf::protocol::GameserverMessageMarketBrowse& MarketBrowseMessage);
    // Only a text of the market's mode reaches the market's message box.
    virtual void handleMessageMessage(const norva::protobuf::protocol::GameserverMessageMessage& MessageMessage);

private:
    std::shared_ptr<TMarketStorage> m_pMarketStorage;
};

} // namespace norva::market
