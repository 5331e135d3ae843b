// The login web service exchange over HTTP on loopback: each kind of reply becomes its one
// signal, and what the uploader keeps of the last successful login.
#include "authentication/loginrequestuploader.h"

#include "authentication/authenticationjsondocumenthelper.h"

#include "config/clientoptions.h"
#include "fixedclock.h"
#include "shared/jsondocumenthttppostsender.h"
#include "shared/replytimelimits.h"
#include "support/httpserver/httptestserver.h"
#include "support/manualtimerservice.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace norva::test
{
namespace
{

using authentication::TGameserverLoginRequestData;
using authentication::TLoginRequestUploader;

struct TUploaderFixture
{
    TUploaderFixture()
        : pClock(std::make_shared<TFixedClock>())
        , pOptions(std::make_shared<config::TClientOptions>())
        , pUploader(TLoginRequestUploader::create(Server.url("/login"), pClock, pOptions))
    {
        Server.setRoute("/login", 200, "{}");
    }

    // Posts a login and waits for the reply to be handled.
    void login(const QByteArray& ReplyBody, int Status = 200)
    {
        Server.setRoute("/login", Status, ReplyBody);
        QSignalSpy Finished(pUploader.get(), &::shared::TJsonDocumentUploaderBase::finished);
        pUploader->uploadLoginRequest(TGameserverLoginRequestData{"a@b.c", "pw", "", "", false, "", {}, 0, {}});
        ASSERT_TRUE(Finished.wait(10000));
    }

    THttpTestServer Server;
    std::shared_ptr<TFixedClock> pClock;
    std::shared_ptr<config::TClientOptions> pOptions;
    std::shared_ptr<TLoginRequestUploader> pUploader;
};

const QByteArray GoodReply = R"({
    "session": {"sessionkey": "s-1", "ispremium": true, "premiumuntil": 1700086400, "returnernotification": true},
    "playdata": {"worlds": [{"id": 1, "name": "Aldora", "externaladdressunprotected": "127.0.0.1",
                             "externaladdressprotected": "127.0.0.1", "externalportunprotected": 7171,
                             "externalportprotected": 7171, "previewstate": 0, "location": "EUR", "pvptype": 0}],
                 "characters": [{"name": "Ann", "worldid": 1, "level": 8, "tutorial": true}]},
    "survey": {"id": 9, "invitationtext": "Please", "invitationtoken": "tok", "endtimestamp": 1800000000},
    "charactertradepayments": [{"name": "Ann", "dueamount": 10, "duetimestamp": 1700000000}]})";

TEST(LoginRequestUploader, EachErrorCodeLeadsToItsOwnSignal)
{
    struct TCase
    {
        const char* Name;
        QByteArray Body;
        const char* Signal;
    };
    const TCase Cases[] = {
        {"token", R"({"errorCode": 6, "errorMessage": "token"})", SIGNAL(loginFailedDueToMissingTwoFactorToken())},
        {"e-mail code", R"({"errorCode": 8, "errorMessage": "code"})", SIGNAL(loginFailedDueToMissingEMailLoginCode())},
        {"too many", R"({"errorCode": 9, "errorMessage": "many"})", SIGNAL(tooManyEmailCodeRequests())},
        {"recently", R"({"errorCode": 10, "errorMessage": "again"})", SIGNAL(alreadyRequestedEMailCodeRecently())},
        {"not JSON", "<html>busy</html>", SIGNAL(loginFailedDueToInvalidServerResponse())},
        {"other", R"({"errorCode": 42, "errorMessage": "x"})", SIGNAL(loginFailed(QString))},
    };
    const char* const AllSignals[] = {
        SIGNAL(loginSuccessful(norva::authentication::TCharacterList, norva::authentication::TWorldList,
                               norva::authentication::TPlaySessionData)),
        SIGNAL(loginFailed(QString)),
        SIGNAL(loginFailedDueToMissingTwoFactorToken()),
        SIGNAL(loginFailedDueToMissingEMailLoginCode()),
        SIGNAL(loginFailedDueToInvalidServerResponse()),
        SIGNAL(tooManyEmailCodeRequests()),
        SIGNAL(alreadyRequestedEMailCodeRecently()),
        SIGNAL(emailCodeRequestSuccessful(bool))};
    for (const TCase& Case : Cases)
    {
        TUploaderFixture Fixture;
        std::vector<std::unique_ptr<QSignalSpy>> Spies;
        for (const char* pSignal : AllSignals)
            Spies.push_back(std::make_unique<QSignalSpy>(Fixture.pUploader.get(), pSignal));
        Fixture.login(Case.Body);
        for (size_t Index = 0; Index < Spies.size(); ++Index)
        {
            const bool Expected = qstrcmp(AllSignals[Index], Case.Signal) == 0;
            EXPECT_EQ(Spies[Index]->count(), Expected ? 1 : 0) << Case.Name << ": " << AllSignals[Index];
        }
    }

    TUploaderFixture Fixture;
    QSignalSpy Failed(Fixture.pUploader.get(), &TLoginRequestUploader::loginFailed);
    Fixture.login(R"({"errorCode": 42, "errorMessage": "x"})");
    ASSERT_EQ(Failed.count(), 1);
    EXPECT_EQ(Failed.at(0).at(0).toString(), "x");
}

TEST(LoginRequestUploader, ANetworkFailureReachesThePlayerAsTheNetworkText)
{
    TUploaderFixture Fixture;
    THttpResponse Drop;
    Drop.dropConnection = true;
    Fixture.Server.setRoute("/login", Drop);
    QSignalSpy Failed(Fixture.pUploader.get(), &TLoginRequestUploader::loginFailed);
    Fixture.pUploader->uploadLoginRequest(TGameserverLoginRequestData{"a@b.c", "pw", "", "", false, "", {}, 0, {}});
    ASSERT_TRUE(Failed.wait(10000));
    EXPECT_EQ(Fixture.pUploader->getLastErrorCode(), 0);
    EXPECT_FALSE(Failed.at(0).at(0).toString().isEmpty());
}

TEST(LoginRequestUploader, AnUnusableServiceUrlFailsWithAMessageThatSaysSo)
{
    for (const char* pUrl : {"", "ftp://127.0.0.1/login", "127.0.0.1/login", "http://"})
    {
        auto pUploader = TLoginRequestUploader::create(QUrl(pUrl), std::make_shared<TFixedClock>(),
                                                       std::make_shared<config::TClientOptions>());
        QSignalSpy Failed(pUploader.get(), &TLoginRequestUploader::loginFailed);
        pUploader->uploadLoginRequest(TGameserverLoginRequestData{"a@b.c", "pw", "", "", false, "", {}, 0, {}});
        ASSERT_TRUE(Failed.wait(10000)) << pUrl;
        EXPECT_EQ(Failed.at(0).at(0).toString(), qtTrId("login_web_service_url_invalid")) << pUrl;
        QSignalSpy CodeFailed(pUploader.get(), &TLoginRequestUploader::loginFailed);
        pUploader->uploadEMailCodeRequest("a@b.c", "pw");
        EXPECT_TRUE(CodeFailed.wait(10000)) << pUrl;
    }
}

TEST(LoginRequestUploader, PostsTheRequestKeysInTheServicesOrder)
{
    struct TCase
    {
        TGameserverLoginRequestData Credentials;
        QByteArray Body;
    };
    const TCase Cases[] = {
        {{"a@b.c", "pw", "", "", false, "key", {}, 0, {}},
         R"({"type":"login","email":"a@b.c","password":"pw","stayloggedin":false})"},
        {{"a@b.c", "pw", "123456", "ABCDEF", true, "key", {}, 0, {}},
         R"({"type":"login","email":"a@b.c","password":"pw","token":"123456","emailcode":"ABCDEF","stayloggedin":true})"},
        {{"\"q\"@b.c", "p\u00e4w", "", "7", false, "", {}, 0, {}},
         "{\"type\":\"login\",\"email\":\"\\\"q\\\"@b.c\",\"password\":\"p\xc3\xa4w\",\"emailcode\":\"7\","
         "\"stayloggedin\":false}"},
    };
    for (const TCase& Case : Cases)
    {
        TUploaderFixture Fixture;
        QSignalSpy Finished(Fixture.pUploader.get(), &::shared::TJsonDocumentUploaderBase::finished);
        Fixture.pUploader->uploadLoginRequest(Case.Credentials);
        ASSERT_TRUE(Finished.wait(10000));
        ASSERT_FALSE(Fixture.Server.requests().empty());
        EXPECT_EQ(Fixture.Server.requests().back().body.toStdString(), Case.Body.toStdString());
    }

    TUploaderFixture Fixture;
    QSignalSpy Finished(Fixture.pUploader.get(), &::shared::TJsonDocumentUploaderBase::finished);
    Fixture.pUploader->uploadEMailCodeRequest("a@b.c", "pw");
    ASSERT_TRUE(Finished.wait(10000));
    ASSERT_FALSE(Fixture.Server.requests().empty());
    EXPECT_EQ(Fixture.Server.requests().back().body.toStdString(),
              R"({"type":"emailcoderequest","email":"a@b.c","password":"pw"})");
}

TEST(LoginRequestUploader, ResendButtonFlagComesWithCodeEightAndStaysUntilTheNextOne)
{
    TUploaderFixture Fixture;
    Fixture.login(R"({"errorCode": 8, "errorMessage": "code", "showresendbutton": true})");
    EXPECT_TRUE(Fixture.pUploader->showResendButton());
    Fixture.login(GoodReply);
    EXPECT_TRUE(Fixture.pUploader->showResendButton());
    Fixture.login(R"({"errorCode": 8, "errorMessage": "code"})");
    EXPECT_FALSE(Fixture.pUploader->showResendButton());
}

TEST(LoginRequestUploader, KeepsTheLastSuccessfulLoginUntilTheNextReply)
{
    TUploaderFixture Fixture;
    QSignalSpy Successful(Fixture.pUploader.get(), &TLoginRequestUploader::loginSuccessful);
    Fixture.login(GoodReply);
    ASSERT_EQ(Successful.count(), 1);
    const auto Characters = Successful.at(0).at(0).value<authentication::TCharacterList>();
    ASSERT_EQ(Characters.size(), 1u);
    EXPECT_EQ(Characters[0].name, "Ann");
    EXPECT_EQ(Successful.at(0).at(2).value<authentication::TPlaySessionData>().sessionKey, "s-1");
    TLoginRequestUploader& Uploader = *Fixture.pUploader;
    EXPECT_EQ(Uploader.getCharacters(), Characters);
    ASSERT_EQ(Uploader.getWorlds().size(), 1u);
    EXPECT_EQ(Uploader.getWorlds().at(1).unprotectedPort, 7171);
    ASSERT_TRUE(Uploader.getSurvey().has_value());
    EXPECT_EQ(Uploader.getSurvey()->id, 9u);
    ASSERT_EQ(Uploader.getCharacterTradePayments().size(), 1u);
    EXPECT_TRUE(Uploader.hasReturnerNotification());

    // The answer to an e-mail code request leaves the notices alone but empties the lists.
    QSignalSpy CodeReply(&Uploader, &TLoginRequestUploader::emailCodeRequestSuccessful);
    Fixture.login(R"({"emailcoderequestsuccessful": false})");
    ASSERT_EQ(CodeReply.count(), 1);
    EXPECT_FALSE(CodeReply.at(0).at(0).toBool());
    EXPECT_EQ(Successful.count(), 1);
    EXPECT_TRUE(Uploader.getCharacters().empty());
    EXPECT_TRUE(Uploader.getWorlds().empty());
    EXPECT_TRUE(Uploader.getPlaySessionData().sessionKey.isEmpty());
    EXPECT_TRUE(Uploader.getSurvey().has_value());
    EXPECT_TRUE(Uploader.hasReturnerNotification());

    // A login without playdata, survey or payments clears what the earlier one brought.
    Fixture.login(R"({"session": {"sessionkey": "s-2"}})");
    EXPECT_EQ(Successful.count(), 2);
    EXPECT_TRUE(Uploader.getCharacters().empty());
    EXPECT_FALSE(Uploader.getSurvey().has_value());
    EXPECT_TRUE(Uploader.getCharacterTradePayments().empty());
    EXPECT_FALSE(Uploader.hasReturnerNotification());

    Uploader.setTournamentTicketPurchaseState(3);
    EXPECT_EQ(Uploader.getPlaySessionData().tournamentTicketPurchaseState, 3);
}

TEST(LoginRequestUploader, ClearTutorialFlagClearsEveryEntryOfThatName)
{
    TUploaderFixture Fixture;
    Fixture.login(R"({"playdata": {"worlds": [], "characters": [
        {"name": "Ann", "worldid": 1, "tutorial": true}, {"name": "Bob", "worldid": 1, "tutorial": true},
        {"name": "Ann", "worldid": 2, "tutorial": true}]}})");
    Fixture.pUploader->clearTutorialFlag("Ann");
    const auto& Characters = Fixture.pUploader->getCharacters();
    ASSERT_EQ(Characters.size(), 3u);
    EXPECT_FALSE(Characters[0].tutorial);
    EXPECT_TRUE(Characters[1].tutorial);
    EXPECT_FALSE(Characters[2].tutorial);
}

TEST(LoginRequestUploader, BalancingNoticeIsDueForAYoungerNoticeThePlayerHasNotSeen)
{
    const qint64 Now = 1700000000;
    struct TCase
    {
        qint64 Age;
        int NoticeId;
        int SeenVersion;
        bool Due;
    };
    const TCase Cases[] = {
        {0, 3, 2, true}, {2419200, 3, 2, true}, {2419201, 3, 2, false}, {100, 3, 3, false}, {-100, 1, 0, true},
    };
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    for (const TCase& Case : Cases)
    {
        TUploaderFixture Fixture;
        Fixture.pClock->setSecondsSinceEpoch(Now);
        const QString FileName = Folder.filePath("notice.json");
        QFile File(FileName);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write(
            QJsonDocument(QJsonObject{{"id", Case.NoticeId}, {"dateOfCurrentChanges", Now - Case.Age}}).toJson());
        File.close();
        Fixture.pUploader->setImportantBalancingNoticeFile(FileName);
        Fixture.pOptions->setIntOption(config::EClientOption::emergencyDialogVersion, Case.SeenVersion);
        Fixture.login(R"({"session": {}})");
        EXPECT_EQ(Fixture.pUploader->showImportantBalancingNotice(), Case.Due) << Case.Age << " " << Case.NoticeId;
    }

    // The deployment's own notice (id 0) is never due.
    TUploaderFixture Fixture;
    Fixture.login(R"({"session": {}})");
    EXPECT_FALSE(Fixture.pUploader->showImportantBalancingNotice());
}

// An uploader whose sender has the test's bounds, on the route "/login" of Server; its deadline
// runs on Timers when given.
std::shared_ptr<TLoginRequestUploader>
makeBoundedUploader(const THttpTestServer& Server, int TimeoutMilliseconds, qint64 MaximumReplySize,
                    std::shared_ptr<norva::shared::ITimerService> pTimers = nullptr)
{
    auto pSender = std::make_shared<::shared::TJsonDocumentHttpPostSender>(nullptr);
    pSender->setTransferTimeoutMilliseconds(TimeoutMilliseconds);
    pSender->setMaximumReplySize(MaximumReplySize);
    pSender->setTimerService(std::move(pTimers));
    return std::make_shared<TLoginRequestUploader>(
        Server.url("/login"), std::make_shared<authentication::TAuthenticationJsonDocumentHelper>(), pSender,
        std::make_shared<TFixedClock>(), std::make_shared<config::TClientOptions>());
}

// A service that takes the request and never answers ends the login with a text that says so,
// once the transfer timeout has passed and well before the test's own limit.
TEST(LoginRequestUploader, ASilentServiceFailsTheLoginWhenItsTimeIsUp)
{
    THttpTestServer Server;
    THttpResponse Silent;
    Silent.hold = true;
    Server.setRoute("/login", Silent);
    const auto pUploader = makeBoundedUploader(Server, 300, 1024);
    QSignalSpy Failed(pUploader.get(), &TLoginRequestUploader::loginFailed);
    QElapsedTimer Elapsed;
    Elapsed.start();
    pUploader->uploadLoginRequest(TGameserverLoginRequestData{"a@b.c", "pw", "", "", false, "", {}, 0, {}});
    ASSERT_TRUE(Server.waitForHeld(1));
    ASSERT_TRUE(Failed.count() > 0 || Failed.wait(10000));
    // Qt's coarse timers may fire a little early, never a lot.
    EXPECT_GE(Elapsed.elapsed(), 250);
    EXPECT_EQ(Failed.at(0).at(0).toString(), qtTrId("web_service_no_answer").arg(QStringLiteral("0.3")));
    EXPECT_EQ(Failed.count(), 1);
}

// A service that sends its headers and then a byte now and then never falls silent for the
// transfer timeout; the overall deadline ends the login with a text that says so.
TEST(LoginRequestUploader, AServiceThatTricklesItsReplyFailsTheLoginAtTheDeadline)
{
    THttpTestServer Server;
    THttpResponse Trickle;
    Trickle.body = QByteArray(1024 * 1024, ' ');
    Trickle.throttleBytes = 1;
    Trickle.throttleIntervalMilliseconds = 20;
    Server.setRoute("/login", Trickle);
    const auto pTimers = std::make_shared<TManualTimerService>();
    const auto pUploader = makeBoundedUploader(Server, 30000, 4 * 1024 * 1024, pTimers);
    QSignalSpy Failed(pUploader.get(), &TLoginRequestUploader::loginFailed);
    pUploader->uploadLoginRequest(TGameserverLoginRequestData{"a@b.c", "pw", "", "", false, "", {}, 0, {}});
    // Bytes keep coming, and the login waits on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Server.bodyBytesSent() >= 5; }, 10000));
    EXPECT_EQ(Failed.count(), 0);
    pTimers->advance(::shared::TReplyTimeLimits::DefaultDeadlineMilliseconds - 1);
    EXPECT_EQ(Failed.count(), 0);
    pTimers->advance(1);
    ASSERT_TRUE(Failed.count() > 0 || Failed.wait(10000));
    EXPECT_EQ(Failed.at(0).at(0).toString(), qtTrId("web_service_answer_too_slow").arg(QStringLiteral("120")));
    EXPECT_EQ(Failed.count(), 1);
}

// A reply above the maximum size is cut off and fails the login; one of exactly that size is read.
// The size counts whether the service announces it or sends the body in pieces without a length,
// in chunks or until it closes the connection.
TEST(LoginRequestUploader, AReplyAboveTheMaximumSizeFailsTheLogin)
{
    constexpr qint64 Maximum = 2048;
    const QByteArray Head = R"({"errorCode": 42, "errorMessage": ")";
    const QByteArray Tail = R"("})";
    const auto replyOfSize = [&](qint64 Size)
    { return Head + QByteArray(static_cast<int>(Size - Head.size() - Tail.size()), 'x') + Tail; };
    struct TCase
    {
        const char* Name;
        qint64 Size;
        int ThrottleBytes;
        THttpResponse::EFraming Framing;
        bool Refused;
    };
    using EFraming = THttpResponse::EFraming;
    const TCase Cases[] = {
        {"at the maximum", Maximum, 0, EFraming::ContentLength, false},
        {"one byte above", Maximum + 1, 0, EFraming::ContentLength, true},
        {"far above", 64 * Maximum, 0, EFraming::ContentLength, true},
        {"at the maximum, in chunks", Maximum, 512, EFraming::Chunked, false},
        {"far above, in chunks", 64 * Maximum, 4096, EFraming::Chunked, true},
        {"far above, in pieces until the connection closes", 64 * Maximum, 4096, EFraming::ConnectionClose, true},
    };
    for (const TCase& Case : Cases)
    {
        THttpTestServer Server;
        THttpResponse Reply;
        Reply.body = replyOfSize(Case.Size);
        Reply.throttleBytes = Case.ThrottleBytes;
        Reply.throttleIntervalMilliseconds = 1;
        Reply.framing = Case.Framing;
        Server.setRoute("/login", Reply);
        const auto pUploader = makeBoundedUploader(Server, 10000, Maximum);
        QSignalSpy Failed(pUploader.get(), &TLoginRequestUploader::loginFailed);
        pUploader->uploadLoginRequest(TGameserverLoginRequestData{"a@b.c", "pw", "", "", false, "", {}, 0, {}});
        ASSERT_TRUE(Failed.wait(10000)) << Case.Name;
        const QString Text = Failed.at(0).at(0).toString();
        if (Case.Refused)
        {
            EXPECT_EQ(Text, qtTrId("web_service_reply_too_large")) << Case.Name;
        }
        else
        {
            EXPECT_EQ(Text, QString(static_cast<int>(Case.Size - Head.size() - Tail.size()), QLatin1Char('x')))
                << Case.Name;
        }
    }
}

} // namespace
} // namespace norva::test
