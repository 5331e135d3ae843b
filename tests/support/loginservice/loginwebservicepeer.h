#pragma once

#include "support/httpserver/httptestserver.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>

#include <map>
#include <vector>

namespace norva::test
{

// The login web service of the local world, answering POSTs to "/login".
//
// Accounts file (JSON object):
//   "worlds":   array of world objects, sent as they are in "playdata"/"worlds";
//   "accounts": array of {"email", "password", optional "token" (two-factor token the account
//               demands), optional "emailcode" (login code the account demands), optional
//               "showresendbutton" (bool), optional "emailcoderequests" (how many new codes may be
//               asked for before the answer is "too many", default 3), "characters" (array of
//               character objects), optional "session" (object merged into the reply's "session"),
//               optional "reply" (object whose members are added to a successful reply, such as
//               "survey" or "charactertradepayments")}.
//
// Answers: unknown e-mail or wrong password, code 3 "Invalid e-mail address or password."; a
// token account without the right "token", code 6; a code account without the right
// "emailcode", code 8 with "showresendbutton"; "emailcoderequest": {"emailcoderequestsuccessful":
// true} until the account's allowance is used up, then code 9; a body that is not a JSON object
// or has an unknown "type", code 2. A successful login sends "session" with a fresh "sessionkey"
// and "playdata" with the file's worlds and the account's characters; with a daily rewards file
// (setDailyRewardsFile), each character carries the state of its daily reward there.
class TLoginWebServicePeer : public QObject
{
    Q_OBJECT

public:
    explicit TLoginWebServicePeer(QObject* pParent = nullptr, quint16 Port = 0);
    ~TLoginWebServicePeer() override;

    // Replaces worlds and accounts; false (and nothing changed) when the document is not an
    // object with the two arrays.
    bool load(const QJsonObject& Document);
    bool loadFile(const QString& FileName, QString* pError = nullptr);
    // The local world's daily rewards file (TDailyRewardsFile), read at every login: each
    // character's "dailyrewardstate" is then 0 (collected) for a reward collected since the last
    // server save, else 1 (ready), as the world's reward wall tells the character.
    void setDailyRewardsFile(const QString& Path) { m_DailyRewardsFile = Path; }

    bool isListening() const { return m_Server.isListening(); }
    quint16 port() const { return m_Server.port(); }
    QUrl url() const { return m_Server.url(QStringLiteral("/login")); }
    THttpTestServer& server() { return m_Server; }

    // Serves the local world's tutorial beside the login: GET "/tutorial/tutorial-1.dmp" and
    // "/tutorial/tutorial-1-hints.json", and POST "/tutorial/progress", which answers
    // {"errorCode": 0} and keeps each progress report.
    void serveTutorial(const QByteArray& Dump, const QByteArray& Hints);
    // The progress service's address; the tutorial catalog's relative addresses resolve beside it.
    QUrl tutorialProgressUrl() const { return m_Server.url(QStringLiteral("/tutorial/progress")); }
    // Every progress report that arrived, parsed, in order.
    const std::vector<QJsonObject>& tutorialProgress() const { return m_TutorialProgress; }

    // Every request body that arrived, parsed, in order.
    const std::vector<QJsonObject>& receivedRequests() const { return m_Received; }
    // The session keys handed out, in order.
    const std::vector<QString>& issuedSessionKeys() const { return m_SessionKeys; }

    // The reply to one request body, as the service sends it over HTTP (the same bookkeeping of
    // session keys and e-mail code requests, without keeping the request).
    QJsonObject answer(const QJsonObject& Request);

private:
    void onRequest(const THttpRequest& Request);
    QJsonObject login(const QJsonObject& Request);
    QJsonObject eMailCodeRequest(const QJsonObject& Request);
    const QJsonObject* findAccount(const QJsonObject& Request) const;

    THttpTestServer m_Server;
    QJsonArray m_Worlds;
    std::vector<QJsonObject> m_Accounts;
    std::map<QString, int> m_EMailCodeRequests;
    std::vector<QJsonObject> m_Received;
    std::vector<QString> m_SessionKeys;
    std::vector<QJsonObject> m_TutorialProgress;
    QString m_DailyRewardsFile;
};

} // namespace norva::test
