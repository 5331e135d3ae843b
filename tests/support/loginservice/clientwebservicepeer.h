#pragma once

#include "support/httpserver/httptestserver.h"

#include <QJsonObject>
#include <QObject>

#include <cstdint>
#include <vector>

namespace norva::test
{

// The client web service of the local world, answering POSTs to "/clientservices" on a server
// it shares: "news" with a small fixed set of news (three game-content entries, one of them
// with a web link and one a tutorial entry; a support entry and a client-features entry),
// "newsviewed" with {} while it keeps the id, "eventschedule" with two events around the given
// day, "boostedcreature" with the local world's slime, anything else with code 2.
class TClientWebServicePeer : public QObject
{
    Q_OBJECT

public:
    static constexpr char Path[] = "/clientservices";
    // The race of the boosted creature: the slime of the generated monster table.
    static constexpr int BoostedCreatureRace = 12;

    explicit TClientWebServicePeer(THttpTestServer& Server, QObject* pParent = nullptr);
    ~TClientWebServicePeer() override;

    QUrl url() const { return m_Server.url(QString::fromLatin1(Path)); }
    // The ids of the "newsviewed" reports, in order.
    const std::vector<uint32_t>& viewedIds() const { return m_ViewedIds; }
    // Every request body that arrived, parsed, in order.
    const std::vector<QJsonObject>& receivedRequests() const { return m_Received; }

    // The community figures ("cacheinfo") tell the number of players the local world keeps in the
    // file at Path (TLocalWorldServer::setPlayersOnlineFile); 0 while it has none.
    void setPlayersOnlineFile(const QString& Path) { m_PlayersOnlineFile = Path; }

    // The reply to a request body, as onRequest serves it; a "newsviewed" report is kept.
    QJsonObject answer(const QJsonObject& Body);
    static QJsonObject newsReply(const QJsonObject& Request);
    // Events of the days around the current one.
    static QJsonObject eventScheduleReply();

signals:
    // After the reply was set; Type is the request's "type".
    void requestAnswered(QString Type, QJsonObject Request);

private:
    void onRequest(const THttpRequest& Request);

    THttpTestServer& m_Server;
    std::vector<uint32_t> m_ViewedIds;
    std::vector<QJsonObject> m_Received;
    QString m_PlayersOnlineFile;
};

} // namespace norva::test
