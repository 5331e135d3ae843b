#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace norva::test
{

// What the client made of one reply of the login web service.
struct TLoginReplyOutcome
{
    // The uploader's one signal for the reply: "loginSuccessful", "loginFailed",
    // "loginFailedDueToMissingTwoFactorToken", "loginFailedDueToMissingEMailLoginCode",
    // "tooManyEmailCodeRequests", "alreadyRequestedEMailCodeRecently",
    // "loginFailedDueToInvalidServerResponse" or "emailCodeRequestSuccessful"; empty when none came.
    std::string signal;
    // Signals beyond the first; a reply gives exactly one.
    int furtherSignals = 0;
    int characters = 0;
    int worlds = 0;
    int characterTradePayments = 0;
    bool survey = false;
    QString sessionKey;
    // The text of an exception that left the path; empty when none did.
    std::string exception;
};

// Hands the body of an HTTP reply to the login uploader as its sender does after a request
// without network error: the base class's JSON and error-code check, then the uploader's own
// reading of the play data, session, survey, payments and notices.
TLoginReplyOutcome readLoginReply(const QByteArray& Body);

// The local login web service's replies to the requests the client sends, for the accounts of
// the example accounts file: logins that succeed, fail and ask for a token or an e-mail code,
// e-mail code requests until the service refuses them, and a bad request.
struct TLoginReplySeed
{
    QString name;
    QByteArray body;
    // The signal the reply gives.
    std::string signal;
};
std::vector<TLoginReplySeed> loginReplySeeds();

} // namespace norva::test
