#include "fuzz/loginreplypath.h"

#include "authentication/authenticationjsondocumenthelper.h"
#include "authentication/loginrequestuploader.h"
#include "support/loginservice/loginwebservicepeer.h"

#include <QJsonDocument>
#include <QNetworkReply>

#include <exception>
#include <memory>
#include <stdexcept>

namespace norva::test
{

namespace
{

using norva::authentication::TLoginRequestUploader;

void noteSignal(TLoginReplyOutcome& Outcome, const char* Name)
{
    if (Outcome.signal.empty())
    {
        Outcome.signal = Name;
    }
    else
    {
        ++Outcome.furtherSignals;
    }
}

} // namespace

TLoginReplyOutcome readLoginReply(const QByteArray& Body)
{
    TLoginReplyOutcome outcome;
    // No sender: nothing goes out, the reply arrives through the sender's slot all the same.
    TLoginRequestUploader uploader(QUrl(QStringLiteral("http://127.0.0.1/login")),
                                   std::make_shared<norva::authentication::TAuthenticationJsonDocumentHelper>(),
                                   nullptr, nullptr, nullptr);
    QObject::connect(&uploader, &TLoginRequestUploader::loginSuccessful, [&outcome] { noteSignal(outcome, "loginSuccessful"); });
    QObject::connect(&uploader, &TLoginRequestUploader::loginFailed, [&outcome] { noteSignal(outcome, "loginFailed"); });
    QObject::connect(&uploader, &TLoginRequestUploader::loginFailedDueToMissingTwoFactorToken,
                     [&outcome] { noteSignal(outcome, "loginFailedDueToMissingTwoFactorToken"); });
    QObject::connect(&uploader, &TLoginRequestUploader::loginFailedDueToMissingEMailLoginCode,
                     [&outcome] { noteSignal(outcome, "loginFailedDueToMissingEMailLoginCode"); });
    QObject::connect(&uploader, &TLoginRequestUploader::tooManyEmailCodeRequests,
                     [&outcome] { noteSignal(outcome, "tooManyEmailCodeRequests"); });
    QObject::connect(&uploader, &TLoginRequestUploader::alreadyRequestedEMailCodeRecently,
                     [&outcome] { noteSignal(outcome, "alreadyRequestedEMailCodeRecently"); });
    QObject::connect(&uploader, &TLoginRequestUploader::loginFailedDueToInvalidServerResponse,
                     [&outcome] { noteSignal(outcome, "loginFailedDueToInvalidServerResponse"); });
    QObject::connect(&uploader, &TLoginRequestUploader::emailCodeRequestSuccessful,
                     [&outcome] { noteSignal(outcome, "emailCodeRequestSuccessful"); });
    try
    {
        uploader.::shared::TJsonDocumentUploaderBase::onFinished(QNetworkReply::NoError, QString(), Body);
    }
    catch (const std::exception& Error)
    {
        outcome.exception = Error.what();
        if (outcome.exception.empty())
        {
            outcome.exception = "unnamed exception";
        }
    }
    outcome.characters = static_cast<int>(uploader.getCharacters().size());
    outcome.worlds = static_cast<int>(uploader.getWorlds().size());
    outcome.characterTradePayments = static_cast<int>(uploader.getCharacterTradePayments().size());
    outcome.survey = uploader.getSurvey().has_value();
    outcome.sessionKey = uploader.getPlaySessionData().sessionKey;
    return outcome;
}

std::vector<TLoginReplySeed> loginReplySeeds()
{
    TLoginWebServicePeer service;
    QString error;
    if (!service.loadFile(QStringLiteral(NORVA_EXAMPLE_ACCOUNTS_FILE), &error))
    {
        throw std::runtime_error("the example accounts do not load: " + error.toStdString());
    }
    const norva::authentication::TAuthenticationJsonDocumentHelper helper;
    std::vector<TLoginReplySeed> seeds;
    const auto add = [&](const char* Name, const QJsonObject& Request, const char* Signal)
    {
        const QJsonObject reply = service.answer(Request);
        seeds.push_back({QString::fromLatin1(Name), QJsonDocument(reply).toJson(QJsonDocument::Compact), Signal});
    };
    const auto login = [](const char* EMail, const char* Password, const char* Token, const char* Code)
    {
        norva::authentication::TGameserverLoginRequestData credentials;
        credentials.email = QString::fromLatin1(EMail);
        credentials.password = QString::fromLatin1(Password);
        credentials.twoFactorToken = QString::fromLatin1(Token);
        credentials.emailCode = QString::fromLatin1(Code);
        credentials.stayLoggedIn = true;
        return credentials;
    };
    for (const char* account : {"player@local", "novice@local", "returner@local", "debtor@local"})
    {
        add(account, helper.createLoginRequest(login(account, "player", "", "")).toObject(), "loginSuccessful");
    }
    add("wrong-password", helper.createLoginRequest(login("player@local", "wrong", "", "")).toObject(), "loginFailed");
    add("token-missing", helper.createLoginRequest(login("token@local", "player", "", "")).toObject(),
        "loginFailedDueToMissingTwoFactorToken");
    add("token-given", helper.createLoginRequest(login("token@local", "player", "123456", "")).toObject(),
        "loginSuccessful");
    add("code-missing", helper.createLoginRequest(login("code@local", "player", "", "")).toObject(),
        "loginFailedDueToMissingEMailLoginCode");
    add("code-given", helper.createLoginRequest(login("code@local", "player", "", "ABC123")).toObject(),
        "loginSuccessful");
    const QJsonObject codeRequest =
        helper.createEMailCodeRequest(QStringLiteral("code@local"), QStringLiteral("player")).toObject();
    add("code-request", codeRequest, "emailCodeRequestSuccessful");
    // The account's allowance is three codes; the fourth request is refused.
    service.answer(codeRequest);
    service.answer(codeRequest);
    add("code-request-refused", codeRequest, "tooManyEmailCodeRequests");
    add("bad-request", QJsonObject{{QStringLiteral("type"), QStringLiteral("unknown")}}, "loginFailed");
    return seeds;
}

} // namespace norva::test
