// The login web service of the local world against the client's uploader: accounts from a JSON
// file, the two-factor and e-mail code steps, and the program started by hand.
#include "support/loginservice/loginwebservicepeer.h"
#include "authentication/loginrequestuploader.h"
#include "config/clientoptions.h"
#include "fixedclock.h"
#include "shared/timeformatting.h"
#include "support/buildpaths.h"
#include "support/dailyrewards/dailyrewardsfile.h"
#include "support/dailyrewards/serverday.h"
#include "support/localtimezone.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace norva::test
{
namespace
{

using authentication::TGameserverLoginRequestData;
using authentication::TLoginRequestUploader;

const QByteArray PeerAccounts = R"({
    "worlds": [{"id": 1, "name": "Localia", "externaladdressunprotected": "127.0.0.1",
                "externaladdressprotected": "127.0.0.1", "externalportunprotected": 7171,
                "externalportprotected": 7171, "previewstate": 0, "location": "EUR", "pvptype": 0}],
    "accounts": [
        {"email": "plain@local", "password": "pw", "session": {"ispremium": true},
         "characters": [{"name": "Plain One", "worldid": 1, "level": 5}, {"name": "Plain Two", "worldid": 1}]},
        {"email": "token@local", "password": "pw", "token": "123456", "characters": []},
        {"email": "code@local", "password": "pw", "emailcode": "ABCDEF", "emailcoderequests": 1,
         "characters": [{"name": "Coded", "worldid": 1, "tutorial": true}]}
    ]})";

struct TPeerFixture
{
    TPeerFixture()
        : pUploader(TLoginRequestUploader::create(Peer.url(), std::make_shared<TFixedClock>(),
                                                  std::make_shared<config::TClientOptions>()))
    {
        EXPECT_TRUE(Peer.load(QJsonDocument::fromJson(PeerAccounts).object()));
    }

    // Sends the request and waits for its reply to be handled.
    void send(const std::function<void()>& Request)
    {
        QSignalSpy Finished(pUploader.get(), &::shared::TJsonDocumentUploaderBase::finished);
        Request();
        ASSERT_TRUE(Finished.wait(10000));
    }
    void login(const QString& EMail, const QString& Password, const QString& Token = {}, const QString& Code = {})
    {
        send(
            [&] {
                pUploader->uploadLoginRequest(
                    TGameserverLoginRequestData{EMail, Password, Token, Code, true, "", {}, 0, {}});
            });
    }

    TLoginWebServicePeer Peer;
    std::shared_ptr<TLoginRequestUploader> pUploader;
};

TEST(LoginWebServicePeer, SignsAPlainAccountInWithItsCharactersAndWorlds)
{
    TPeerFixture Fixture;
    QSignalSpy Failed(Fixture.pUploader.get(), &TLoginRequestUploader::loginFailed);
    Fixture.login("plain@local", "wrong");
    ASSERT_EQ(Failed.count(), 1);
    EXPECT_EQ(Failed.at(0).at(0).toString(), "Invalid e-mail address or password.");

    QSignalSpy Successful(Fixture.pUploader.get(), &TLoginRequestUploader::loginSuccessful);
    Fixture.login("plain@local", "pw");
    ASSERT_EQ(Successful.count(), 1);
    const auto& Characters = Fixture.pUploader->getCharacters();
    ASSERT_EQ(Characters.size(), 2u);
    EXPECT_EQ(Characters[0].name, "Plain One");
    EXPECT_EQ(Characters[0].level, 5);
    ASSERT_EQ(Fixture.pUploader->getWorlds().count(1), 1u);
    EXPECT_EQ(Fixture.pUploader->getWorlds().at(1).name, "Localia");
    EXPECT_TRUE(Fixture.pUploader->getPlaySessionData().isPremium);
    ASSERT_EQ(Fixture.Peer.issuedSessionKeys().size(), 1u);
    EXPECT_EQ(Fixture.pUploader->getPlaySessionData().sessionKey, Fixture.Peer.issuedSessionKeys()[0]);

    const QJsonObject& Request = Fixture.Peer.receivedRequests().back();
    EXPECT_EQ(Request.value("type").toString(), "login");
    EXPECT_EQ(Request.value("stayloggedin").toBool(), true);
    EXPECT_FALSE(Request.contains("token"));
    EXPECT_FALSE(Request.contains("emailcode"));
}

// The local world's daily rewards file gives each character the state of its reward as the world
// keeps it: collected for a reward collected since the last server save, ready for one collected
// on another server day or never; without a file the characters carry none, which the client reads
// as not available. The day is the client's, whatever the computer's own zone: a collection made
// twelve hours behind UTC is still today's when the zone moves fourteen hours ahead.
TEST(LoginWebServicePeer, TheDailyRewardsFileGivesEachCharacterItsRewardState)
{
    TPeerFixture Fixture;
    const auto states = [&Fixture]
    {
        std::vector<int> States;
        for (const auto& Character : Fixture.pUploader->getCharacters())
        {
            States.push_back(Character.dailyRewardState);
        }
        return States;
    };
    Fixture.login("plain@local", "pw");
    EXPECT_EQ(states(), (std::vector<int>{authentication::DailyRewardStateNotAvailable,
                                          authentication::DailyRewardStateNotAvailable}));

    QTemporaryDir Folder;
    const TDailyRewardsFile File(Folder.filePath("dailyrewards.json"));
    Fixture.Peer.setDailyRewardsFile(Folder.filePath("dailyrewards.json"));
    Fixture.login("plain@local", "pw");
    EXPECT_EQ(states(), (std::vector<int>{authentication::DailyRewardStateNotCollected,
                                          authentication::DailyRewardStateNotCollected}))
        << "no file yet: the world has seen no collection";

    TLocalTimeZone LocalZone("<-12>12");
    ASSERT_TRUE(File.write({{"Plain Two", serverDay().addDays(-1)}}));
    ASSERT_TRUE(File.recordCollection("Plain One"));
    EXPECT_EQ(File.read().at("Plain One"), ::shared::lastDailyResetTime().date());
    TLocalTimeZone::set("<+14>-14");
    Fixture.login("plain@local", "pw");
    EXPECT_EQ(states(), (std::vector<int>{authentication::DailyRewardStateCollected,
                                          authentication::DailyRewardStateNotCollected}))
        << "yesterday's collection leaves today's reward ready";
}

TEST(LoginWebServicePeer, TokenAndEMailCodeAccountsAskForTheirStep)
{
    TPeerFixture Fixture;
    QSignalSpy Token(Fixture.pUploader.get(), &TLoginRequestUploader::loginFailedDueToMissingTwoFactorToken);
    QSignalSpy Code(Fixture.pUploader.get(), &TLoginRequestUploader::loginFailedDueToMissingEMailLoginCode);
    QSignalSpy Successful(Fixture.pUploader.get(), &TLoginRequestUploader::loginSuccessful);
    QSignalSpy Failed(Fixture.pUploader.get(), &TLoginRequestUploader::loginFailed);
    Fixture.login("token@local", "pw");
    EXPECT_EQ(Token.count(), 1);
    // A wrong token is refused in words rather than asked for again.
    Fixture.login("token@local", "pw", "654321");
    EXPECT_EQ(Token.count(), 1);
    ASSERT_EQ(Failed.count(), 1);
    EXPECT_EQ(Failed.takeFirst().at(0).toString(), "The two-factor token is not correct.");
    Fixture.login("token@local", "pw", "123456");
    EXPECT_EQ(Successful.count(), 1);
    EXPECT_EQ(Fixture.Peer.receivedRequests().back().value("token").toString(), "123456");

    Fixture.login("code@local", "pw");
    EXPECT_EQ(Code.count(), 1);
    EXPECT_TRUE(Fixture.pUploader->showResendButton());

    QSignalSpy NewCode(Fixture.pUploader.get(), &TLoginRequestUploader::emailCodeRequestSuccessful);
    QSignalSpy TooMany(Fixture.pUploader.get(), &TLoginRequestUploader::tooManyEmailCodeRequests);
    Fixture.send([&] { Fixture.pUploader->uploadEMailCodeRequest("code@local", "pw"); });
    Fixture.send([&] { Fixture.pUploader->uploadEMailCodeRequest("code@local", "pw"); });
    ASSERT_EQ(NewCode.count(), 1);
    EXPECT_TRUE(NewCode.at(0).at(0).toBool());
    EXPECT_EQ(TooMany.count(), 1);
    EXPECT_EQ(Fixture.Peer.receivedRequests().back(),
              QJsonObject({{"type", "emailcoderequest"}, {"email", "code@local"}, {"password", "pw"}}));

    // A wrong code is refused in words too.
    Fixture.login("code@local", "pw", "", "ZZZ999");
    EXPECT_EQ(Code.count(), 1);
    ASSERT_EQ(Failed.count(), 1);
    EXPECT_EQ(Failed.takeFirst().at(0).toString(), "The e-mail login code is not correct.");
    Fixture.login("code@local", "pw", "", "ABCDEF");
    EXPECT_EQ(Successful.count(), 2);
    ASSERT_EQ(Fixture.pUploader->getCharacters().size(), 1u);
    EXPECT_TRUE(Fixture.pUploader->getCharacters()[0].tutorial);
}

TEST(LoginWebServicePeer, TheExampleAccountsFileLoads)
{
    TLoginWebServicePeer Peer;
    QString Error;
    EXPECT_TRUE(
        Peer.loadFile(QStringLiteral(NORVA_BINARY_DIR "/tests/support/loginservice/example-accounts.json"), &Error))
        << Error.toStdString();

    // A character without a vocation names it as the character list shows it, never an empty cell.
    auto pUploader = TLoginRequestUploader::create(Peer.url(), std::make_shared<TFixedClock>(),
                                                   std::make_shared<config::TClientOptions>());
    QSignalSpy Successful(pUploader.get(), &TLoginRequestUploader::loginSuccessful);
    pUploader->uploadLoginRequest(TGameserverLoginRequestData{"novice@local", "player", "", "", false, "", {}, 0, {}});
    ASSERT_TRUE(Successful.wait(10000));
    ASSERT_EQ(pUploader->getCharacters().size(), 1u);
    EXPECT_EQ(pUploader->getCharacters()[0].name, "Novice");
    EXPECT_EQ(pUploader->getCharacters()[0].vocation, "None");
    // The character list draws each character in the look the local world gives it on the map:
    // the generated citizen's outfit (128) in the world's colours.
    EXPECT_EQ(pUploader->getCharacters()[0].outfitId, 128);
    EXPECT_EQ((std::array<int, 4>{pUploader->getCharacters()[0].headColor, pUploader->getCharacters()[0].torsoColor,
                                  pUploader->getCharacters()[0].legsColor, pUploader->getCharacters()[0].detailColor}),
              (std::array<int, 4>{78, 69, 58, 76}));
    QFile Accounts(QStringLiteral(NORVA_BINARY_DIR "/tests/support/loginservice/example-accounts.json"));
    ASSERT_TRUE(Accounts.open(QIODevice::ReadOnly));
    for (const QJsonValue& Account : QJsonDocument::fromJson(Accounts.readAll())["accounts"].toArray())
    {
        for (const QJsonValue& Character : Account["characters"].toArray())
        {
            SCOPED_TRACE(Character["name"].toString().toStdString());
            EXPECT_EQ(Character["outfitid"].toInt(), 128);
            EXPECT_EQ(Character["legscolor"].toInt(), 58);
        }
    }
}

TEST(LoginWebServicePeer, TheProgramServesAnAccountsFileGivenByHand)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const QString FileName = Folder.filePath("accounts.json");
    QFile File(FileName);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(PeerAccounts);
    File.close();

    QProcess Bad;
    Bad.start(QStringLiteral(NORVA_BINARY_DIR "/tests/support/loginservice/norva_loginservice"),
              {"--port", "0", "--accounts", Folder.filePath("missing.json")});
    ASSERT_TRUE(Bad.waitForFinished(10000));
    EXPECT_NE(Bad.exitCode(), 0);

    QProcess Service;
    Service.start(QStringLiteral(NORVA_BINARY_DIR "/tests/support/loginservice/norva_loginservice"),
                  {"--port", "0", "--accounts", FileName});
    ASSERT_TRUE(Service.waitForStarted(10000));
    ASSERT_TRUE(Service.waitForReadyRead(10000));
    const QString Line = QString::fromUtf8(Service.readLine()).trimmed();
    ASSERT_TRUE(Line.startsWith("login web service at http://127.0.0.1:")) << Line.toStdString();
    const QUrl Url(Line.section(' ', -1));

    auto pUploader =
        TLoginRequestUploader::create(Url, std::make_shared<TFixedClock>(), std::make_shared<config::TClientOptions>());
    QSignalSpy Successful(pUploader.get(), &TLoginRequestUploader::loginSuccessful);
    pUploader->uploadLoginRequest(TGameserverLoginRequestData{"plain@local", "pw", "", "", false, "", {}, 0, {}});
    EXPECT_TRUE(Successful.wait(10000));
    EXPECT_EQ(pUploader->getCharacters().size(), 2u);
    Service.kill();
    Service.waitForFinished(10000);
}

// The tutorial beside the login: its recording and hints as they were given, and the progress
// reports answered with success and kept.
TEST(LoginWebServicePeer, ServesTheTutorialAndTakesItsProgress)
{
    TLoginWebServicePeer Peer;
    ASSERT_TRUE(Peer.load(QJsonDocument::fromJson(PeerAccounts).object()));
    Peer.serveTutorial(QByteArray("dmp\x01\x02", 5), R"({"actions": {}})");
    EXPECT_EQ(Peer.tutorialProgressUrl(), Peer.server().url("/tutorial/progress"));

    QNetworkAccessManager Manager;
    const auto answer = [](QNetworkReply* pReply)
    {
        QSignalSpy Finished(pReply, &QNetworkReply::finished);
        Finished.wait(10000);
        pReply->deleteLater();
        return pReply->readAll();
    };
    EXPECT_EQ(answer(Manager.get(QNetworkRequest(Peer.server().url("/tutorial/tutorial-1.dmp")))),
              QByteArray("dmp\x01\x02", 5));
    EXPECT_EQ(answer(Manager.get(QNetworkRequest(Peer.server().url("/tutorial/tutorial-1-hints.json")))),
              QByteArray(R"({"actions": {}})"));
    QNetworkRequest Post(Peer.tutorialProgressUrl());
    Post.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    const QByteArray Reply =
        answer(Manager.post(Post, QByteArray(R"({"charactername":"Ann","clientsessionid":"s","progress":"Step"})")));
    EXPECT_EQ(QJsonDocument::fromJson(Reply).object().value("errorCode").toInt(-1), 0);
    ASSERT_EQ(Peer.tutorialProgress().size(), 1u);
    EXPECT_EQ(Peer.tutorialProgress().front().value("progress").toString(), QStringLiteral("Step"));
    EXPECT_TRUE(Peer.receivedRequests().empty()) << "progress reports are no login requests";
}

} // namespace
} // namespace norva::test
