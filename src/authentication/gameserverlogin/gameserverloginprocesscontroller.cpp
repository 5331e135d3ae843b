#include "authentication/gameserverlogin/gameserverloginprocesscontroller.h"

#include "authentication/gameserverlogin/authenticationandencryptioninfo.h"
#include "network/dualconnectionurlinfo.h"
#include "network/gameserverdualconnection.h"
#include "shared/hashhelper.h"

#include <QDebug>

namespace norva::authentication
{

TGameserverLoginProcessController::TGameserverLoginProcessController(
    std::shared_ptr<norva::network::TGameserverDualConnection> DualConnection,
    std::shared_ptr<TAuthenticationAndEncryptionInfo> AuthenticationInfo,
    std::shared_ptr<::shared::THashHelper> HashHelper)
    : m_pDualConnection(std::move(DualConnection))
    , m_pAuthenticationInfo(std::move(AuthenticationInfo))
    , m_pHashHelper(std::move(HashHelper))
{
    using norva::network::TGameserverDualConnection;
    connect(m_pDualConnection.get(), &TGameserverDualConnection::connected, this,
            &TGameserverLoginProcessController::onGameserverTCPConnectionConnected);
    connect(m_pDualConnection.get(), &TGameserverDualConnection::secondaryConnected, this,
            &TGameserverLoginProcessController::onGameserverTCPConnectionSecondaryConnected);
    connect(m_pDualConnection.get(), &TGameserverDualConnection::error, this,
            &TGameserverLoginProcessController::connectionError);
    connect(m_pDualConnection.get(), &TGameserverDualConnection::disconnected, this,
            &TGameserverLoginProcessController::onGameserverTCPConnectionDisconnected);
}

TGameserverLoginProcessController::~TGameserverLoginProcessController() = default;

QString TGameserverLoginProcessController::makeGameserverUrl(const QString& Address, int Port)
{
    return QStringLiteral("tcp://%1:%2").arg(Address).arg(Port);
}

void TGameserverLoginProcessController::connectToGameserver(const TGameserverLoginRequestData& RequestData)
{
    const TCharacterLoginData& character = RequestData.character;
    const QString protectedUrl = makeGameserverUrl(character.protectedAddress, character.protectedPort);
    const QString unprotectedUrl = makeGameserverUrl(character.unprotectedAddress, character.unprotectedPort);

    // The controller's copy is kept for the world name; the secrets live in the authentication
    // info alone.
    m_pRequestData = std::make_shared<TGameserverLoginRequestData>(RequestData);
    m_pRequestData->password.clear();
    m_pRequestData->sessionKey.clear();
    m_pRequestData->twoFactorToken.clear();
    m_pRequestData->emailCode.clear();

    qInfo() << "Request connection to gameserver " << protectedUrl << " (unprotected: " << unprotectedUrl << ")"
            << " requested (character" << character.characterName << ")";

    m_pAuthenticationInfo->setCharacterName(character.characterName);
    m_pAuthenticationInfo->setSessionKey(RequestData.sessionKey);
    m_pAuthenticationInfo->setEmail(RequestData.email);
    m_pAuthenticationInfo->setPassword(RequestData.password);
    m_pAuthenticationInfo->setSessionKeyHash(
        QString::fromLatin1(m_pHashHelper->sha1(RequestData.sessionKey.toLatin1()).toHex().toUpper()));
    m_pAuthenticationInfo->setAppearancesVersion(RequestData.appearancesVersion);

    auto urls = std::make_shared<norva::network::TDualConnectionUrlInfo>();
    urls->addUrl(QUrl(protectedUrl), true);
    urls->addUrl(QUrl(unprotectedUrl), false);
    m_pDualConnection->connectToGameserver(urls, character.worldName);
}

QString TGameserverLoginProcessController::worldName() const
{
    return m_pRequestData ? m_pRequestData->character.worldName : QString();
}

void TGameserverLoginProcessController::onGameserverTCPConnectionConnected(QUrl Url)
{
    qInfo() << "Connected to gameserver " << Url.toString() << worldName();
    emit connected();
}

void TGameserverLoginProcessController::onGameserverTCPConnectionSecondaryConnected(QUrl Url)
{
    qInfo() << "Backup connection to gameserver " << Url.toString() << worldName() << "established";
}

void TGameserverLoginProcessController::onGameserverTCPConnectionDisconnected()
{
    qInfo() << "Disconnected from gameserver";
    emit disconnected();
}

} // namespace norva::authentication

#include "moc_gameserverloginprocesscontroller.cpp"
