#pragma once

#include "trade/charactertrade/charactertradetypes.h"

#include "protobuf/protocol/gameclient_trade.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"

#include <QObject>

#include <memory>

namespace norva::trade
{

class TCharacterTradeStorage;

// The protocol side of the auction of the played character: turns the server's configuration
// message into storage updates and builds the player's requests for data, for a check of a
// configuration and for its confirmation. GUI thread only.
class TCharacterTradeProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TCharacterTradeProtocolMessageHandler(std::shared_ptr<TCharacterTradeStorage> pStorage);
    ~TCharacterTradeProtocolMessageHandler() override;

    // The character and its sell conditions.
    virtual void sendRequestConditions();
    // The featurable items, store items and textual highlights; the storage drops the old ones
    // first so that the dialog never offers a stale choice.
    virtual void sendRequestHighlights();
    // The storage's summary is emptied until the server's check arrives.
    virtual void sendCheckConfiguration(const TCharacterTradeConfigurationRequestData& Data);
    virtual void sendConfirmConfiguration(const TCharacterTradeConfigurationRequestData& Data);

    static void
    fillCharacterTradeConfigurationRequest(const TCharacterTradeConfigurationRequestData& Data,
                                           norva::protobuf::protocol::CharacterTradeConfigurationRequest& Request);

public slots:
    // A data type or highlight category outside the protocol's tables throws "unhandled enum
    // value" and leaves that kind's data as it was.
    void handleCharacterTradeConfigurationMessage(
        const norva::protobuf::protocol::GameserverMessageCharacterTradeConfiguration&
            CharacterTradeConfigurationMessage);

signals:
    void sendCharacterTradeConfigurationAction(
        norva::protobuf::protocol::GameclientMessageCharacterTradeConfigurationAction ConfigurationMessage);

private:
    void sendAction(norva::protobuf::protocol::CHARACTER_TRADE_CONFIGURATION_ACTION_TYPE Action,
                    const TCharacterTradeConfigurationRequestData* pData);

    std::shared_ptr<TCharacterTradeStorage> m_pStorage;
};

} // namespace norva::trade
