#pragma once

#include "authentication/types/gameserverloginrequestdata.h"
#include "client/session/gamesessionbase.h"
#include "shared/clockservice.h"
#include "shared/saltedsecretmatcher.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace norva::authentication
{
class TAuthenticationAndEncryptionInfo;
class TGameserverLoginProcessController;
class TLoginProtocolMessageHandler;
} // namespace norva::authentication

namespace norva::network
{
class TGameserverDualConnection;
}

namespace norva::protocol
{
class TProtocolMessageQueue;
}

namespace norva::client
{

class TGameserverNetworkPipeline;
class TGameserverGameSessionModule;

// The session of a live connection to a game-world server. It runs the module table's rows of
// the live kind besides those of every kind (the login and network-quality handlers, the
// action-button handler, the handlers' client messages to the message queue), and owns the
// authentication info, the network pipeline and the login controller. The game client drives
// it: start with a game::TGameserverGameSessionMetaInfo, startGameserverLogin, activate, tick every
// 50 ms; stop ends it. GUI thread only; always owned by a shared pointer.
//
// Secrets: start takes the description's login request data and wipes the description's
// password, two-factor token, e-mail code and session key. Once the login message has left, the
// session wipes the request data's secrets and the account's e-mail and password; the session
// key and its hash stay in the authentication info, which answers a later challenge and logs the
// secondary connection in, until stop. Connecting again is a new session from the login state
// machine's credentials.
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
    // std::invalid_argument "wrong type of game::TGameSessionMetaInfo submitted" when the description
    // is not a game::TGameserverGameSessionMetaInfo (after the base has made the message queue).
    void start(const std::shared_ptr<game::TGameSessionMetaInfo>& pMetaInfo) override;
    // Nothing to do for a live session.
    void activate() override {}
    // Saves the per-character settings, disconnects, stops the packet processing, cuts the
    // packet and client-message paths and wipes the account's password and session key.
    void stop() override;
    // Ends both links; the dual connection reports the end as disconnected.
    void closeConnection() override;
    // Passes the wake-up to the session's movement intent handler.
    void wakeUpMovementIntentHandler() override;
    // Whether the text contains the password the session started with, from start until stop;
    // the session keeps only a salted digest of it for this.
    bool textContainsAccountPassword(const QString& Text) const override;
    // The frame step's turn of the movement intents, once the camera and the render volume have
    // reached the frame: a held step repeats and a path's next step goes out when due.
    void prepareNextFrameHook() override;
    // The dual connection's connections in use; none before start.
    norva::network::EConnectionsUsed getConnectionsUsed() const override;
    // The dual connection's housekeeping, and once the game login has succeeded the ping
    // schedule. A login that has not succeeded within LoginAnswerTimeoutMilliseconds of its start
    // (by the session's clock) ends with connectionError and the connections are closed: a server
    // that accepts and never answers must not leave the player waiting.
    void tick() override;

    game::TNetworkQuality getNetworkQuality() const override;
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

    // How long the game server may take from the start of the login to its success.
    static constexpr ::shared::TMilliseconds LoginAnswerTimeoutMilliseconds = 30000;

public slots:
    // The server offered the secondary connection: the dual connection may open it.
    void onGameReadyForSecondaryConnection();

private:
    friend class TGameserverGameSessionModule;

    // A login message has left: what only that login needed goes.
    void onLoginMessageSent();
    // Fails the login once its time is up; nothing once it succeeded or the connection ended.
    void checkLoginDeadline();

    std::shared_ptr<norva::authentication::TAuthenticationAndEncryptionInfo> m_pAuthenticationInfo;
    std::shared_ptr<norva::authentication::TGameserverLoginProcessController> m_pGameserverLoginProcessController;
    norva::authentication::TGameserverLoginRequestData m_LoginRequestData;
    // Recognises the account's password in typed texts after the password itself has gone.
    ::shared::TSaltedSecretMatcher m_AccountPasswordMatcher;
    // The description the session started from, without its secrets: the recorder reads it.
    std::shared_ptr<game::TGameSessionMetaInfo> m_pMetaInfo;
    // The dual connection, the packet processors and the client-message processor.
    std::unique_ptr<TGameserverNetworkPipeline> m_pPipeline;
    // The clock time by which the login must have succeeded; none while no login waits.
    std::optional<::shared::TMilliseconds> m_LoginDeadline;
};

} // namespace norva::client
