#include "support/loginservice/loginwebservicepeer.h"

#include "support/dailyrewards/dailyrewardsfile.h"

#include <QFile>
#include <QJsonDocument>
#include <QUuid>

namespace norva::test
{

namespace
{

QJsonObject error(int Code, const QString& Message)
{
    return QJsonObject{{QStringLiteral("errorCode"), Code}, {QStringLiteral("errorMessage"), Message}};
}

} // namespace

TLoginWebServicePeer::TLoginWebServicePeer(QObject* pParent, quint16 Port)
    : QObject(pParent)
    , m_Server(nullptr, Port)
{
    // The server asks for the route right after this signal, so the answer set here is the one sent.
    connect(&m_Server, &THttpTestServer::requestReceived, this, &TLoginWebServicePeer::onRequest);
    m_Server.setRoute(QStringLiteral("/login"), 200, QByteArray());
}

TLoginWebServicePeer::~TLoginWebServicePeer() = default;

bool TLoginWebServicePeer::load(const QJsonObject& Document)
{
    if (!Document.value(QLatin1String("worlds")).isArray() || !Document.value(QLatin1String("accounts")).isArray())
        return false;
    m_Worlds = Document.value(QLatin1String("worlds")).toArray();
    m_Accounts.clear();
    for (const QJsonValue& Account : Document.value(QLatin1String("accounts")).toArray())
        m_Accounts.push_back(Account.toObject());
    m_EMailCodeRequests.clear();
    return true;
}

bool TLoginWebServicePeer::loadFile(const QString& FileName, QString* pError)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
    {
        if (pError)
            *pError = File.errorString();
        return false;
    }
    QJsonParseError ParseError;
    const QJsonDocument Document = QJsonDocument::fromJson(File.readAll(), &ParseError);
    if (ParseError.error != QJsonParseError::NoError || !load(Document.object()))
    {
        if (pError)
            *pError = ParseError.error != QJsonParseError::NoError
                          ? ParseError.errorString()
                          : QStringLiteral("expected an object with the arrays \"worlds\" and \"accounts\"");
        return false;
    }
    return true;
}

void TLoginWebServicePeer::serveTutorial(const QByteArray& Dump, const QByteArray& Hints)
{
    THttpResponse DumpResponse;
    DumpResponse.body = Dump;
    DumpResponse.contentType = "application/octet-stream";
    m_Server.setRoute(QStringLiteral("/tutorial/tutorial-1.dmp"), DumpResponse);
    m_Server.setRoute(QStringLiteral("/tutorial/tutorial-1-hints.json"), 200, Hints);
    m_Server.setRoute(QStringLiteral("/tutorial/progress"), 200, R"({"errorCode":0})");
}

void TLoginWebServicePeer::onRequest(const THttpRequest& Request)
{
    if (Request.path == QLatin1String("/tutorial/progress") && Request.method == "POST")
    {
        m_TutorialProgress.push_back(QJsonDocument::fromJson(Request.body).object());
        return;
    }
    if (Request.path != QLatin1String("/login"))
        return;
    const QJsonDocument Document = QJsonDocument::fromJson(Request.body);
    const QJsonObject Body = Document.object();
    m_Received.push_back(Body);
    const QJsonObject Reply = Document.isObject() ? answer(Body) : error(2, QStringLiteral("Bad request."));
    m_Server.setRoute(QStringLiteral("/login"), 200, QJsonDocument(Reply).toJson(QJsonDocument::Compact));
}

QJsonObject TLoginWebServicePeer::answer(const QJsonObject& Request)
{
    const QString Type = Request.value(QLatin1String("type")).toString();
    if (Type == QLatin1String("login"))
        return login(Request);
    if (Type == QLatin1String("emailcoderequest"))
        return eMailCodeRequest(Request);
    return error(2, QStringLiteral("Bad request."));
}

const QJsonObject* TLoginWebServicePeer::findAccount(const QJsonObject& Request) const
{
    const QString EMail = Request.value(QLatin1String("email")).toString();
    const QString Password = Request.value(QLatin1String("password")).toString();
    for (const QJsonObject& Account : m_Accounts)
    {
        if (!EMail.isEmpty() &&
            Account.value(QLatin1String("email")).toString().compare(EMail, Qt::CaseInsensitive) == 0 &&
            Account.value(QLatin1String("password")).toString() == Password)
        {
            return &Account;
        }
    }
    return nullptr;
}

QJsonObject TLoginWebServicePeer::login(const QJsonObject& Request)
{
    const QJsonObject* pAccount = findAccount(Request);
    if (!pAccount)
        return error(3, QStringLiteral("Invalid e-mail address or password."));
    const QString Token = pAccount->value(QLatin1String("token")).toString();
    const QString SentToken = Request.value(QLatin1String("token")).toString();
    if (!Token.isEmpty() && SentToken.isEmpty())
        return error(6, QStringLiteral("Two-factor token required for authentication."));
    // A wrong token is refused with words of its own: asking for it again would say nothing.
    if (!Token.isEmpty() && SentToken != Token)
        return error(7, QStringLiteral("The two-factor token is not correct."));
    const QString Code = pAccount->value(QLatin1String("emailcode")).toString();
    const QString SentCode = Request.value(QLatin1String("emailcode")).toString();
    if (!Code.isEmpty() && !SentCode.isEmpty() && SentCode != Code)
        return error(7, QStringLiteral("The e-mail login code is not correct."));
    if (!Code.isEmpty() && SentCode != Code)
    {
        QJsonObject Reply = error(8, QStringLiteral("E-mail login code required."));
        Reply.insert(QStringLiteral("showresendbutton"),
                     pAccount->value(QLatin1String("showresendbutton")).toBool(true));
        return Reply;
    }

    const QString SessionKey = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_SessionKeys.push_back(SessionKey);
    QJsonObject Session{{QStringLiteral("sessionkey"), SessionKey},
                        {QStringLiteral("ispremium"), false},
                        {QStringLiteral("premiumuntil"), 0},
                        {QStringLiteral("status"), QStringLiteral("active")}};
    const QJsonObject ExtraSession = pAccount->value(QLatin1String("session")).toObject();
    for (auto It = ExtraSession.begin(); It != ExtraSession.end(); ++It)
        Session.insert(It.key(), It.value());
    QJsonArray Characters = pAccount->value(QLatin1String("characters")).toArray();
    if (!m_DailyRewardsFile.isEmpty())
    {
        const std::map<QString, QDate> Days = TDailyRewardsFile(m_DailyRewardsFile).read();
        for (QJsonValueRef Value : Characters)
        {
            QJsonObject Character = Value.toObject();
            const bool Collected =
                TDailyRewardsFile::collectedToday(Days, Character.value(QLatin1String("name")).toString());
            Character.insert(QStringLiteral("dailyrewardstate"), Collected ? 0 : 1);
            Value = Character;
        }
    }
    QJsonObject Reply{{QStringLiteral("session"), Session},
                      {QStringLiteral("playdata"),
                       QJsonObject{{QStringLiteral("worlds"), m_Worlds}, {QStringLiteral("characters"), Characters}}}};
    const QJsonObject Extra = pAccount->value(QLatin1String("reply")).toObject();
    for (auto It = Extra.begin(); It != Extra.end(); ++It)
        Reply.insert(It.key(), It.value());
    return Reply;
}

QJsonObject TLoginWebServicePeer::eMailCodeRequest(const QJsonObject& Request)
{
    const QJsonObject* pAccount = findAccount(Request);
    if (!pAccount)
        return error(3, QStringLiteral("Invalid e-mail address or password."));
    const QString EMail = pAccount->value(QLatin1String("email")).toString().toLower();
    const int Allowed = pAccount->value(QLatin1String("emailcoderequests")).toInt(3);
    int& Count = m_EMailCodeRequests[EMail];
    if (Count >= Allowed)
        return error(9, QStringLiteral("Too many login codes requested."));
    ++Count;
    return QJsonObject{{QStringLiteral("emailcoderequestsuccessful"), true}};
}

} // namespace norva::test

#include "moc_loginwebservicepeer.cpp"
