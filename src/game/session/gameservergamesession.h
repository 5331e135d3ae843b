#pragma once

#include "authentication/types/gameserverloginrequestdata.h"
#include "game/session/gamesessionbase.h"

#include <cstdint>
#include <memory>

namespace norva::authentication
{
class TAuthenticationAndEncryptionInfo;
class TGameserverLoginProcessController;
class TLoginProtocolMessageHandler;
} // namespace norva::authentication

namespace norva::input
{
class TActionButtonGameActionHandler;
}

namespace norva::network
{
class TGameserverDualConnection;
class TNetworkQualityProtocolMessageHandler;
} // namespace norva::network

namespace norva::protocol
{
class TProtocolMessageQueue;
}

namespace norva::game
{

class TGameserverNetworkPipeline;

// The session of a live connection to a game-world server. Besides the base's parts it owns the
// authentication info, the login and network-quality handlers, the network pipeline and the
// login controller, and it wires every handler's client messages to the message queue. The game
// client drives it: start with a TGameserverGameSessionMetaInfo, startGameserverLogin, activate,
// tick every 50 ms; stop ends it. GUI thread only; always owned by a shared pointer.
class TGameserverGameSession : public TGameSessionBase
{
    Q_OBJECT

public:
    TGameserverGameSession(
        const std::shared_ptr<norva::shared::TNorvaFileSystemHelper>& pNorvaFileSystemHelper,
        const std::shared_ptr<norva::appearances::TAppearancesManager>& pAppearancesManager,
        const std::shared_ptr<norva::appearances::TAppearanceInstanceFactory>& pAppearanceInstanceFactory,
        const std::shared_ptr<norva::config::TClientOptions>& pClientOptions,
        const std::shared_ptr<norva::shared::TNorvaClipboardHelper>& pNorvaClipboardHelper,
        const std::shared_ptr<norva::shared::TNorvaUrlTools>& pUrlTools,
        const std::shared_ptr<::shared::IClockService>& pClockService,
        const std::shared_ptr<norva::cyclopedia::TItemPriceStorage>& pItemPriceStorage);
    ~TGameserverGameSession() override;

    // Builds and wires the whole session; the connections stay closed. Throws
    // std::invalid_argument "wrong type of TGameSessionMetaInfo submitted" when the description
    // is not a TGameserverGameSessionMetaInfo (after the base has made the message queue).
    void start(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo) override;
    // Nothing to do for a live session.
    void activate() override {}
    // Saves the per-character settings, disconnects, stops the packet processing, cuts the
    // packet and client-message paths and wipes the account's password and session key.
    void stop() override;
    // The dual connection's connections in use; none before start.
    norva::network::EConnectionsUsed getConnectionsUsed() const override;
    // The dual connection's housekeeping, and once the game login has succeeded the ping
    // schedule.
    void tick() override;

    TNetworkQuality getNetworkQuality() const override;
    std::shared_ptr<norva::authentication::TAuthenticationAndEncryptionInfo> getAuthenticationInfo() const
    {
        return m_pAuthenticationInfo;
    }
    std::shared_ptr<norva::network::TGameserverDualConnection> getDualConnection() const;

    virtual std::shared_ptr<norva::authentication::TGameserverLoginProcessController>
    getGameserverLoginProcessController() const;
    virtual std::shared_ptr<norva::authentication::TLoginProtocolMessageHandler> getLoginProtocolMessageHandler() const;
    virtual std::shared_ptr<norva::protocol::TProtocolMessageQueue> getProtocolMessageQueue() const;
    // Opens the connections to the description's world with its login request data.
    virtual void startGameserverLogin();

public slots:
    // The server offered the secondary connection: the dual connection may open it.
    void onGameReadyForSecondaryConnection();

protected:
    void createProtocolMessageHandlers() override;
    void connectProtocolMessageHandlers() override;
    // The base's wiring, then the action-button handler on the session router.
    void connectGameActionHandlers() override;

private:
    void connectClientMessages();

    std::shared_ptr<norva::authentication::TLoginProtocolMessageHandler> m_pLoginProtocolMessageHandler;
    std::shared_ptr<norva::network::TNetworkQualityProtocolMessageHandler> m_pNetworkQualityProtocolMessageHandler;
    std::shared_ptr<norva::authentication::TAuthenticationAndEncryptionInfo> m_pAuthenticationInfo;
    std::shared_ptr<norva::authentication::TGameserverLoginProcessController> m_pGameserverLoginProcessController;
    norva::authentication::TGameserverLoginRequestData m_LoginRequestData;
    // Turns action-bar button presses into the actions bound to them.
    std::shared_ptr<norva::input::TActionButtonGameActionHandler> m_pActionButtonGameActionHandler;
    // The dual connection, the packet processors and the client-message processor.
    std::unique_ptr<TGameserverNetworkPipeline> m_pPipeline;
};

} // namespace norva::game
