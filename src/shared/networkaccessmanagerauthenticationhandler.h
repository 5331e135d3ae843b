#pragma once

#include <QObject>

class QAuthenticator;
class QNetworkReply;

namespace shared
{

// Answers a server's request for credentials with none, so the request ends with the network
// layer's error: downloads never carry credentials.
class TNetworkAccessManagerAuthenticationHandler : public QObject
{
    Q_OBJECT

public:
    explicit TNetworkAccessManagerAuthenticationHandler(QObject* pParent = nullptr);

public slots:
    void onAuthenticationRequired(QNetworkReply* pReply, QAuthenticator* pAuthenticator);
};

} // namespace shared
