#include "shared/networkaccessmanagerauthenticationhandler.h"

#include <QAuthenticator>
#include <QNetworkReply>

namespace shared
{

TNetworkAccessManagerAuthenticationHandler::TNetworkAccessManagerAuthenticationHandler(QObject* pParent)
    : QObject(pParent)
{
}

void TNetworkAccessManagerAuthenticationHandler::onAuthenticationRequired(QNetworkReply*, QAuthenticator*)
{
    // Leaving the authenticator untouched makes the network layer end the request with
    // AuthenticationRequiredError.
}

} // namespace shared

#include "moc_networkaccessmanagerauthenticationhandler.cpp"
