#include "support/loginservice/clientwebservicepeer.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace norva::test
{

namespace
{

// Fixed publication times, one day apart, the newest first in id order reversed.
constexpr qint64 FirstPublication = 1767225600; // 2026-01-01 00:00 UTC

QJsonObject newsEntry(int Id, int Index, const char* Category, const QString& Headline, const QString& Message,
                      const char* Type = "REGULAR")
{
    return QJsonObject{{"id", Id},
                       {"index", Index},
                       {"category", QString::fromLatin1(Category)},
                       {"type", QString::fromLatin1(Type)},
                       {"headline", Headline},
                       {"message", Message},
                       {"publishdate", FirstPublication + Id * 86400},
                       {"campaignid", 0}};
}

QJsonObject errorReply(int Code, const QString& Message)
{
    return QJsonObject{{"errorCode", Code}, {"errorMessage", Message}};
}

} // namespace

TClientWebServicePeer::TClientWebServicePeer(THttpTestServer& Server, QObject* pParent)
    : QObject(pParent)
    , m_Server(Server)
{
    connect(&m_Server, &THttpTestServer::requestReceived, this, &TClientWebServicePeer::onRequest);
    m_Server.setRoute(QString::fromLatin1(Path), 200, QByteArray("{}"));
}

TClientWebServicePeer::~TClientWebServicePeer() = default;

QJsonObject TClientWebServicePeer::newsReply(const QJsonObject& Request)
{
    const QJsonArray All{
        newsEntry(1, 0, "GAME CONTENTS", "Harbour opened", "Ships now leave from the new harbour."),
        newsEntry(2, 1, "GAME CONTENTS", "Autumn festival",
                  "Join the festival. <a href=\"https://www.norva.example/festival\">Read more</a>"),
        // The entry a world's news notice of type 1 asks the client to open.
        newsEntry(3, 2, "GAME CONTENTS", "Local world news", "The local world greets its players.", "TUTORIAL"),
        newsEntry(4, 0, "SUPPORT", "Account safety", "Never share your password."),
        newsEntry(5, 0, "CLIENT FEATURES", "Calendar", "The calendar lists the coming events."),
    };
    // A returning account's welcome, whose campaign marks it as the reward news when the account
    // is to see those.
    const bool Returner = Request.value("isreturner").toBool();
    QJsonArray Entries = All;
    if (Returner)
    {
        QJsonObject Welcome = newsEntry(6, 3, "GAME CONTENTS", "Welcome back",
                                        "A reward for returning players awaits you in the reward wall.", "RETURNER");
        Welcome.insert("campaignid", Request.value("showrewardnews").toBool() ? 1 : 0);
        Entries.append(Welcome);
    }
    const int Offset = Request.value("offset").toInt();
    const int Count = Request.value("count").toInt();
    QJsonArray Page;
    for (const QJsonValue& Value : Entries)
    {
        const int Index = Value.toObject().value("index").toInt();
        if (Count > 0 && Index >= Offset && Index < Offset + Count)
        {
            Page.append(Value);
        }
    }
    return QJsonObject{
        {"maxeditdate", 1},
        {"isreturner", Returner},
        {"showrewardnews", Request.value("showrewardnews").toBool()},
        {"categorycounts", QJsonObject{{"GAME CONTENTS", Returner ? 4 : 3}, {"SUPPORT", 1}, {"CLIENT FEATURES", 1}}},
        {"gamenews", Page}};
}

QJsonObject TClientWebServicePeer::eventScheduleReply()
{
    const qint64 Today = QDateTime(QDate::currentDate(), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
    const auto Event = [](qint64 Start, qint64 End, const char* Name, const char* Light, const char* Dark)
    {
        return QJsonObject{{"startdate", Start},
                           {"enddate", End},
                           {"name", QString::fromLatin1(Name)},
                           {"description", QStringLiteral("%1 in the local world.").arg(QString::fromLatin1(Name))},
                           {"colorlight", QString::fromLatin1(Light)},
                           {"colordark", QString::fromLatin1(Dark)},
                           {"displaypriority", 1},
                           {"isseasonal", false}};
    };
    return QJsonObject{
        {"eventlist", QJsonArray{Event(Today - 86400, Today + 86400, "Harvest Days", "#d08030", "#804010"),
                                 Event(Today + 3 * 86400, Today + 3 * 86400, "Sea Race", "#3080d0", "#104080")}}};
}

QJsonObject TClientWebServicePeer::answer(const QJsonObject& Body)
{
    const QString Type = Body.value("type").toString();
    QJsonObject Reply;
    if (Type == QLatin1String("news"))
    {
        Reply = newsReply(Body);
    }
    else if (Type == QLatin1String("newsviewed"))
    {
        m_ViewedIds.push_back(static_cast<uint32_t>(Body.value("viewedid").toDouble()));
    }
    else if (Type == QLatin1String("eventschedule"))
    {
        Reply = eventScheduleReply();
    }
    else if (Type == QLatin1String("boostedcreature"))
    {
        Reply = QJsonObject{{"raceid", BoostedCreatureRace}};
    }
    else if (Type == QLatin1String("cacheinfo"))
    {
        QFile File(m_PlayersOnlineFile);
        const int Players = !m_PlayersOnlineFile.isEmpty() && File.open(QIODevice::ReadOnly)
                                ? std::max(File.readAll().trimmed().toInt(), 0)
                                : 0;
        // The local world has no streams.
        Reply = QJsonObject{{"playersonline", Players},
                            {"twitchstreams", 0},
                            {"twitchviewer", 0},
                            {"gamingyoutubestreams", 0},
                            {"gamingyoutubeviewer", 0}};
    }
    else
    {
        Reply = errorReply(2, QStringLiteral("Bad request."));
    }
    return Reply;
}

void TClientWebServicePeer::onRequest(const THttpRequest& Request)
{
    if (Request.path != QLatin1String(Path))
    {
        return;
    }
    const QJsonObject Body = QJsonDocument::fromJson(Request.body).object();
    m_Received.push_back(Body);
    const QString Type = Body.value("type").toString();
    const QJsonObject Reply = answer(Body);
    m_Server.setRoute(QString::fromLatin1(Path), 200, QJsonDocument(Reply).toJson(QJsonDocument::Compact));
    emit requestAnswered(Type, Body);
}

} // namespace norva::test

#include "moc_clientwebservicepeer.cpp"
