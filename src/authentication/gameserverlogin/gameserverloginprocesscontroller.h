#pragma once

#include "authentication/types/gameserverloginrequestdata.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace shared
{
class THashHelper;
}

namespace norva::network
{
class TGameserverDualConnection;
}

namespace norva::authentication
{

class TAuthenticationAndEncryptionInfo;

// Starts a character's game-server login: fills the authentication info from the request data
// and lets the dual connection connect to the world's protected and unprotected address, each
// connection opening with the world name as its first line. It logs the connection's progress;
// its signals mirror the dual connection's.
class TGameserverLoginProcessController : public QObject
{
    Q_OBJECT

public:
    TGameserverLoginProcessController(std::shared_ptr<norva::network::TGameserverDualConnection> DualConnection,
                                      std::shared_ptr<TAuthenticationAndEncryptionInfo> AuthenticationInfo,
                                      std::shared_ptr<::shared::THashHelper> HashHelper);
    ~TGameserverLoginProcessController() override;

    virtual void connectToGameserver(const TGameserverLoginRequestData& RequestData);

    // "tcp://<address>:<port>".
    static QString makeGameserverUrl(const QString& Address, int Port);

signals:
    void connected();
    void disconnected();
    void connectionError(QString SocketErrorDescription);

private slots:
    void onGameserverTCPConnectionConnected(QUrl Url);
    void onGameserverTCPConnectionSecondaryConnected(QUrl Url);
    void onGameserverTCPConnectionDisconnected();

private:
    QString worldName() const;

    std::shared_ptr<norva::network::TGameserverDualConnection> m_pDualConnection;
    std::shared_ptr<TGameserverLoginRequestData> m_pRequestData;
    std::shared_ptr<TAuthenticationAndEncryptionInfo> m_pAuthenticationInfo;
    std::shared_ptr<::shared::THashHelper> m_pHashHelper;
};

} // namespace norva::authentication
