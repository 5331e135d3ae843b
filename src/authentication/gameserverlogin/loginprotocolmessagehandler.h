#pragma once

#include "shared/clockservice.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace norva::protobuf::protocol
{
class GameserverMessage;
class GameserverMessageLoginChallenge;
class GameserverMessageLoginError;
class GameserverMessageLoginWait;
class GameserverMessageLoginAdvice;
class GameserverMessageLoginSuccess;
class GameserverMessageReadyForSecondaryConnection;
class GameclientMessageLogin;
class GameclientMessageSecondaryLogin;
} // namespace norva::protobuf::protocol

namespace norva::authentication
{

class TAuthenticationAndEncryptionInfo;

// The live session's side of the game-server login. It answers every login challenge: with the
// login message on the first connection (a fresh XTEA key inside its RSA block) or, once the
// server has offered a secondary connection, with the secondary login. The server's login
// replies become signals; LoginSuccess marks the login as successful.
class TLoginProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // The client-type byte of each operating system.
    static constexpr uint8_t CLIENT_TYPE_WINDOWS = 5;
    static constexpr uint8_t CLIENT_TYPE_MACOS = 6;
    static constexpr uint8_t CLIENT_TYPE_LINUX = 7;
    static constexpr uint32_t PROTOCOL_VERSION = 1285;

    TLoginProtocolMessageHandler(std::shared_ptr<TAuthenticationAndEncryptionInfo> AuthenticationInfo,
                                 uint8_t ClientType);
    ~TLoginProtocolMessageHandler() override;

    // The client-type byte of the system this program runs on.
    static uint8_t clientTypeOfThisSystem();
    // "12.85" and "12.85.11525": the version the login reports.
    static QString clientVersion();
    static QString clientVersionWithBuildNumber();
    // The version text's digits, the first four read as a decimal number.
    static uint32_t numericClientVersion(const QString& Version);

    // Throws std::runtime_error "unhandled enum value" when the client-type byte is above 7.
    virtual void answerLoginChallenge(const norva::protobuf::protocol::GameserverMessageLoginChallenge& Challenge,
                                      int32_t ConnectionType);
    virtual void handleAnyMessage(const std::shared_ptr<norva::protobuf::protocol::GameserverMessage>& pMessage);
    virtual void handleLoginErrorMessage(const norva::protobuf::protocol::GameserverMessageLoginError& Message);
    virtual void handleLoginWaitMessage(const norva::protobuf::protocol::GameserverMessageLoginWait& Message);
    virtual void handleLoginAdviceMessage(const norva::protobuf::protocol::GameserverMessageLoginAdvice& Message);
    virtual void handleLoginSuccessMessage(const norva::protobuf::protocol::GameserverMessageLoginSuccess& Message);
    virtual void handleReadyForSecondaryConnectionMessage(
        const norva::protobuf::protocol::GameserverMessageReadyForSecondaryConnection& Message);
    virtual bool isLoginSuccessful() const;

signals:
    void sendLoginMessage(const norva::protobuf::protocol::GameclientMessageLogin& Message);
    void sendSecondaryLoginMessage(const norva::protobuf::protocol::GameclientMessageSecondaryLogin& Message);
    void gameLoginChallengeMessage();
    void gameLoginErrorMessage(QString ErrorMessage);
    void gameLoginWaitMessage(QString WaitMessage, ::shared::TSeconds WaitSecondsUntilNextTry);
    void gameLoginAdviceMessage(QString AdviceMessage);
    void gameReadyForSecondaryConnection();

private:
    std::shared_ptr<TAuthenticationAndEncryptionInfo> m_pAuthenticationInfo;
    uint8_t m_ClientType;
    bool m_LoginSuccessful = false;
};

} // namespace norva::authentication
