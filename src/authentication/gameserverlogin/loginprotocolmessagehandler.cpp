#include "authentication/gameserverlogin/loginprotocolmessagehandler.h"

#include "authentication/gameserverlogin/authenticationandencryptioninfo.h"
#include "protocol/enumpairtable.h"
#include "shared/clientid.h"
#include "shared/sharedtextconstants.h"
#include "shared/textformatting.h"

#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"

#include <QRegularExpression>

namespace norva::authentication
{

namespace pb = norva::protobuf::protocol;

namespace
{

// The protocol's client types are the client's own values.
const norva::protocol::TEnumPairTable& clientTypeTable()
{
    static const norva::protocol::TEnumPairTable table{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}};
    return table;
}

} // namespace

TLoginProtocolMessageHandler::TLoginProtocolMessageHandler(
    std::shared_ptr<TAuthenticationAndEncryptionInfo> AuthenticationInfo, uint8_t ClientType)
    : m_pAuthenticationInfo(std::move(AuthenticationInfo))
    , m_ClientType(ClientType)
{
}

TLoginProtocolMessageHandler::~TLoginProtocolMessageHandler() = default;

uint8_t TLoginProtocolMessageHandler::clientTypeOfThisSystem()
{
    switch (::shared::detectOperatingSystem())
    {
    case ::shared::EOperatingSystemType::MacOS:
        return CLIENT_TYPE_MACOS;
    case ::shared::EOperatingSystemType::Linux:
        return CLIENT_TYPE_LINUX;
    default:
        return CLIENT_TYPE_WINDOWS;
    }
}

QString TLoginProtocolMessageHandler::clientVersion()
{
    return ::shared::CLIENT_VERSION;
}

QString TLoginProtocolMessageHandler::clientVersionWithBuildNumber()
{
    return ::shared::versionWithBuildNumber(::shared::CLIENT_VERSION);
}

uint32_t TLoginProtocolMessageHandler::numericClientVersion(const QString& Version)
{
    QString digits = Version;
    digits.remove(QRegularExpression(QStringLiteral("\\D+")));
    return digits.left(4).toUInt();
}

void TLoginProtocolMessageHandler::answerLoginChallenge(const pb::GameserverMessageLoginChallenge& Challenge,
                                                        int32_t ConnectionType)
{
    if (m_pAuthenticationInfo->isSecondaryConnectionReady())
    {
        pb::GameclientMessageSecondaryLogin message;
        message.set_connection_type(static_cast<pb::MessageConnectionType>(ConnectionType));
        pb::SecondaryLoginRSAEncryptedBlock* block = message.mutable_encrypted_block();
        block->set_session_key_hash(m_pAuthenticationInfo->getSessionKeyHash().toStdString());
        block->set_ready_for_secondary_connection_text(m_pAuthenticationInfo->getSecondaryLoginToken().toStdString());
        emit sendSecondaryLoginMessage(message);
        return;
    }

    m_LoginSuccessful = false;

    pb::GameclientMessageLogin message;
    message.set_client_type(static_cast<pb::CLIENT_TYPE>(clientTypeTable().toProtocol(m_ClientType)));
    message.set_protocol_version(PROTOCOL_VERSION);
    message.set_client_version(numericClientVersion(::shared::CLIENT_VERSION));
    message.set_client_version_text(clientVersionWithBuildNumber().toStdString());
    message.set_content_version(static_cast<uint32_t>(m_pAuthenticationInfo->getAppearancesVersion()));
    message.set_connection_type(static_cast<pb::MessageConnectionType>(ConnectionType));

    pb::LoginRSAEncryptedBlock* block = message.mutable_encrypted_block();
    block->set_character_name(m_pAuthenticationInfo->getCharacterName().toStdString());
    // The e-mail client type logs in with the account's address and password; every other type
    // with the session key of the login web service.
    if (message.client_type() == pb::CLIENT_TYPE_VARNEL)
    {
        block->set_email_address(m_pAuthenticationInfo->getEmail().toStdString());
        block->set_password(m_pAuthenticationInfo->getPassword().toStdString());
    }
    else
    {
        block->set_session_key(m_pAuthenticationInfo->getSessionKey().toStdString());
    }
    block->set_challenge_first_value(Challenge.challenge_value_1());
    block->set_challenge_second_value(Challenge.challenge_value_2());
    m_pAuthenticationInfo->generateEncryptionKey();
    const QByteArray key = m_pAuthenticationInfo->getEncryptionKey();
    block->set_xtea_key(key.constData(), static_cast<size_t>(key.size()));

    emit gameLoginChallengeMessage();
    emit sendLoginMessage(message);

    // The message's copies of the secrets are not needed any more.
    block->mutable_session_key()->assign(block->session_key().size(), '\0');
    if (block->has_password())
    {
        block->mutable_password()->assign(block->password().size(), '\0');
    }
    block->mutable_xtea_key()->assign(block->xtea_key().size(), '\0');
}

void TLoginProtocolMessageHandler::handleAnyMessage(const std::shared_ptr<pb::GameserverMessage>& pMessage)
{
    if (!pMessage || !pMessage->HasExtension(pb::GameserverMessageLoginChallenge::extension))
    {
        return;
    }
    const pb::GameserverMessageLoginChallenge challenge =
        pMessage->GetExtension(pb::GameserverMessageLoginChallenge::extension);
    answerLoginChallenge(challenge, static_cast<int32_t>(pMessage->meta_data().connection_type()));
}

void TLoginProtocolMessageHandler::handleLoginErrorMessage(const pb::GameserverMessageLoginError& Message)
{
    emit gameLoginErrorMessage(QString::fromStdString(Message.text()));
}

void TLoginProtocolMessageHandler::handleLoginWaitMessage(const pb::GameserverMessageLoginWait& Message)
{
    emit gameLoginWaitMessage(QString::fromStdString(Message.text()),
                              static_cast<::shared::TSeconds>(Message.seconds_until_next_try()));
}

void TLoginProtocolMessageHandler::handleLoginAdviceMessage(const pb::GameserverMessageLoginAdvice& Message)
{
    emit gameLoginAdviceMessage(QString::fromStdString(Message.text()));
}

void TLoginProtocolMessageHandler::handleLoginSuccessMessage(const pb::GameserverMessageLoginSuccess&)
{
    m_LoginSuccessful = true;
}

void TLoginProtocolMessageHandler::handleReadyForSecondaryConnectionMessage(
    const pb::GameserverMessageReadyForSecondaryConnection& Message)
{
    m_pAuthenticationInfo->setSecondaryConnectionReady();
    m_pAuthenticationInfo->setSecondaryLoginToken(QString::fromStdString(Message.secondary_login_text()));
    emit gameReadyForSecondaryConnection();
}

bool TLoginProtocolMessageHandler::isLoginSuccessful() const
{
    return m_LoginSuccessful;
}

} // namespace norva::authentication

#include "moc_loginprotocolmessagehandler.cpp"
