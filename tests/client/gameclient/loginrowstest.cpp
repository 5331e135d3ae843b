// The game client's part of the login: a login request from the login screen reaches the login
// web service peer through the login state machine, and the confirmed character and its world
// reach the session queue behind the connecting box.
#include "gameclienttestsupport.h"

#include "client/session/testgamesession.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "dailyreward/dailyrewardstorage.h"
#include "game/player/playerdata.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "protocol/enumconverters.h"

#include "assets/assetasyncloader.h"
#include "assets/assetfilesystemhelper.h"
#include "assets/assetmanager.h"
#include "assets/types/asset.h"
#include "authentication/authenticationprocesscontroller.h"
#include "authentication/fakelogindialogs.h"
#include "authentication/fixedclock.h"
#include "authentication/loginrequestuploader.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "game/gameactionrouter.h"
#include "game/gameservergamesessionmetainfo.h"
#include "game/internalgameactionrouter.h"
#include "game/premiumtimestorage.h"
#include "gamewindow/gamewindowqmltypes.h"
#include "input/actions/gameactiontournamentticketpurchasestatechanged.h"
#include "input/actions/gameactiontype.h"
#include "news/newsstorage.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "support/buildpaths.h"
#include "support/clientprocess.h"
#include "support/englishtexts.h"
#include "support/loginservice/loginwebservicepeer.h"

#include <QJsonDocument>
#include <QResource>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace norva::test
{
namespace
{

using norva::authentication::TAuthenticationProcessController;
using norva::client::TGameClient;

const QByteArray LoginRowsAccounts = R"({
    "worlds": [{"id": 4, "name": "Localia", "externaladdressunprotected": "127.0.0.1",
                "externaladdressprotected": "127.0.0.2", "externalportunprotected": 7171,
                "externalportprotected": 7172, "previewstate": 0, "location": "EUR", "pvptype": 0}],
    "accounts": [{"email": "plain@local", "password": "pw",
                  "characters": [{"name": "Plain One", "worldid": 4},
                                 {"name": "Plain Two", "worldid": 4, "dailyrewardstate": 0}]}]})";

// Notes the descriptions the queue starts, without starting sessions.
class TStartRecordingGameClient : public TGameClient
{
public:
    using TGameClient::TGameClient;

    void autoconnectNextGameSessionInQueue() override
    {
        while (!getSessionQueue().empty())
        {
            started.push_back(getSessionQueue().front());
            TGameClient::autoconnectNextGameSessionInQueue();
        }
    }

    std::vector<std::shared_ptr<norva::game::TGameSessionMetaInfo>> started;

protected:
    const std::vector<norva::client::TGameSessionKindRow>& getGameSessionKinds() const override
    {
        static const std::vector<norva::client::TGameSessionKindRow> NoKinds;
        return NoKinds;
    }
};

class LoginRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        norva::gamewindow::registerGameWindowQmlTypes();
        // The message boxes draw their frames from the program's graphics resource.
        QResource::registerResource(QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc"));
        ASSERT_TRUE(m_Peer.load(QJsonDocument::fromJson(LoginRowsAccounts).object()));
        m_Parts.installation.writeFile("conf/config.ini", configIni());
        m_pClient = makeGameClient();
        m_pClient->init();
        auto pClock = std::make_shared<TFixedClock>();
        m_pLoader = std::make_shared<norva::assets::TAssetAsyncLoader>(
            std::make_shared<norva::assets::TAssetFileSystemHelper>(m_Parts.pFileSystemHelper));
        m_pLoader->terminate();
        m_pAssets = std::make_shared<norva::assets::TAssetManager>(m_pLoader);
        m_pAssets->start();
        deliver(norva::assets::ASSET_TYPE_CONTENT_CATALOG, "catalog-content.json",
                R"([{"file":"appearances.dat","type":"appearances","version":3}])");
        deliver(norva::assets::ASSET_TYPE_APPEARANCES, "appearances.dat", "data");
        ASSERT_EQ(m_pAssets->getState(), norva::assets::TAssetManager::COMPLETE);
        m_pLogin = norva::authentication::createAuthenticationProcessController(
            &m_Parts.engine, &m_Parts.placeholder, nullptr, m_Parts.pOptions,
            std::make_shared<norva::game::TPremiumTimeStorage>(pClock), std::make_shared<norva::news::TNewsStorage>(),
            m_pAssets, pClock,
            norva::authentication::TLoginDialogs{
                m_pSelection, std::make_shared<TRecordingTextEntryDialog>(),
                std::make_shared<TRecordingTextEntryDialog>(), std::make_shared<TRecordingSurveyDialog>(),
                std::make_shared<TRecordingNoticeDialog>(), std::make_shared<TRecordingNoticeDialog>(),
                std::make_shared<TRecordingDuePaymentDialog>()},
            m_pClient->getLoginWebServiceUrl());
        m_pClient->setAuthenticationProcessController(m_pLogin);
    }

    // The configuration's login web service address: the peer's.
    virtual QString loginWebServiceSetting() const { return m_Peer.url().toString(); }
    // The installation's config.ini: the login web service address.
    virtual QByteArray configIni() const
    {
        return "[URLS]\nloginWebService=" + loginWebServiceSetting().toUtf8() + "\n";
    }
    // The client under test: one that notes the sessions it starts, without starting them.
    virtual std::unique_ptr<TStartRecordingGameClient> makeGameClient()
    {
        return m_Parts.makeClient<TStartRecordingGameClient>();
    }

    void deliver(int32_t Type, const QString& File, const QByteArray& Content)
    {
        emit m_pLoader->assetLoaded(norva::assets::TAsset(Type, File),
                                    std::make_shared<::shared::TReadOnlyMemoryBlob>(Content));
    }

    // Signs in, picks "Plain Two" (whose reward the service calls collected) and plays it in a
    // session of the client: the character has grown and been promoted, and a new day's reward
    // waits. Null when the login does not get that far.
    std::shared_ptr<TTestGameSession> playPlainTwo()
    {
        m_pClient->onRequestLoginWithCredentials("plain@local", "pw");
        if (!norva::test::waitWithEvents([&] { return m_pSelection->shown == 1; }, 30000))
        {
            return nullptr;
        }
        m_pSelection->confirm("Plain Two");
        if (!norva::test::waitWithEvents([&] { return !m_pClient->started.empty(); }, 30000))
        {
            return nullptr;
        }
        auto pSession = std::make_shared<TTestGameSession>(
            m_pClient->getNorvaFileSystemHelper(), m_pClient->getAppearancesManager(),
            m_pClient->getAppearanceInstanceFactory(), m_pClient->getClientOptions(),
            m_pClient->getNorvaClipboardHelper(), m_pClient->getUrlTools(), m_pClient->getClockService(),
            m_pClient->getItemPriceStorage());
        pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pClient->setCurrentGameSession(pSession);
        m_pPlayer->setName("Plain Two");
        pSession->getCreatureStorage()->announcePlayer(m_pPlayer);
        pSession->getPlayerData()->setLevel(42);
        pSession->getPlayerData()->setVocation(1);
        pSession->getPlayerData()->setPromoted(true);
        pSession->getDailyRewardStorage()->setDailyRewardReadyToPickUp(true);
        return pSession;
    }

    TGameClientParts m_Parts;
    TLoginWebServicePeer m_Peer;
    // The played character; the session holds it only weakly.
    std::shared_ptr<norva::creatures::TCreature> m_pPlayer = std::make_shared<norva::creatures::TCreature>();
    std::unique_ptr<TStartRecordingGameClient> m_pClient;
    std::shared_ptr<norva::assets::TAssetAsyncLoader> m_pLoader;
    std::shared_ptr<norva::assets::TAssetManager> m_pAssets;
    std::shared_ptr<TRecordingCharacterSelection> m_pSelection = std::make_shared<TRecordingCharacterSelection>();
    std::shared_ptr<TAuthenticationProcessController> m_pLogin;
};

TEST_F(LoginRows, AConfirmedCharacterReachesTheSessionQueueWithItsWorldAndTheLoginsCredentials)
{
    m_Parts.pOptions->setBoolOption(norva::config::EClientOption::rememberLoginEmail, false);
    m_Parts.pOptions->setStringOption(norva::config::EClientOption::loginEmailAddress, "old@local");
    m_pClient->onRequestLoginWithCredentials("plain@local", "pw");
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return m_pSelection->shown == 1; }, 30000));
    EXPECT_EQ(m_Parts.pOptions->getStringOption(norva::config::EClientOption::loginEmailAddress), "");
    ASSERT_EQ(m_Peer.receivedRequests().size(), 1u);
    EXPECT_EQ(m_Peer.receivedRequests()[0].value("email").toString(), "plain@local");

    m_pSelection->confirm("Plain Two");
    // The connecting box stands while the session is being made.
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return m_pClient->getConnectingDialog().getDialogItem() != nullptr; },
                                            30000));
    EXPECT_EQ(m_pClient->getConnectingDialog().getDialogItem()->property("caption").toString(),
              qtTrId("connecting_caption"));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return !m_pClient->started.empty(); }, 30000));

    ASSERT_EQ(m_pClient->started.size(), 1u);
    const auto pLive = std::dynamic_pointer_cast<norva::game::TGameserverGameSessionMetaInfo>(m_pClient->started[0]);
    ASSERT_NE(pLive, nullptr);
    const auto& Start = pLive->startData;
    EXPECT_EQ(Start.character.characterName, "Plain Two");
    EXPECT_EQ(Start.character.worldName, "Localia");
    EXPECT_EQ(Start.character.unprotectedAddress, "127.0.0.1");
    EXPECT_EQ(Start.character.protectedAddress, "127.0.0.2");
    EXPECT_EQ(Start.character.unprotectedPort, 7171);
    EXPECT_EQ(Start.character.protectedPort, 7172);
    EXPECT_EQ(Start.email, "plain@local");
    EXPECT_EQ(Start.password, "pw");
    ASSERT_EQ(m_Peer.issuedSessionKeys().size(), 1u);
    EXPECT_EQ(Start.sessionKey, m_Peer.issuedSessionKeys()[0]);
    // The login itself keeps only the session key for connecting again.
    EXPECT_TRUE(m_pLogin->getLoginRequestData().password.isEmpty());
    EXPECT_EQ(m_pLogin->getLoginRequestData().sessionKey, m_Peer.issuedSessionKeys()[0]);

    // Cancelling the connecting box brings the character list back without a new login.
    m_pClient->getConnectingDialog().onDialogButtonClicked(
        static_cast<int>(norva::contracts::EMessageDialogButtonIdentifier::Cancel));
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return m_pSelection->shown == 2; }, 30000));
    EXPECT_EQ(m_Peer.receivedRequests().size(), 1u);
    EXPECT_EQ(m_pClient->getConnectingDialog().getDialogItem(), nullptr);
}

TEST_F(LoginRows, WithoutAChosenCharacterNothingConnectsAndThePlayerIsTold)
{
    QSignalSpy Errors(m_pClient.get(), &TGameClient::showErrorAsPopupAndCriticalLog);
    m_pClient->onConnectClientToGameserver();
    EXPECT_TRUE(m_pClient->started.empty());
    EXPECT_TRUE(m_pClient->getSessionQueue().empty());
    ASSERT_EQ(Errors.count(), 1);
    EXPECT_EQ(Errors.at(0).at(0).toString(), qtTrId("connecting_no_single_character_chosen"));
}

TEST_F(LoginRows, BackToTheListShowsThePlayedCharacterAsTheSessionLeftItWithoutANewLogin)
{
    const auto pSession = playPlainTwo();
    ASSERT_NE(pSession, nullptr);

    m_pClient->onShowCharacterSelectionDialogRequested();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return m_pSelection->shown == 2; }, 30000));
    EXPECT_EQ(m_Peer.receivedRequests().size(), 1u);
    ASSERT_EQ(m_pSelection->characters.size(), 2u);
    EXPECT_EQ(m_pSelection->characters[0].level, 0);
    EXPECT_EQ(m_pSelection->characters[1].name, "Plain Two");
    EXPECT_EQ(m_pSelection->characters[1].level, 42);
    EXPECT_EQ(m_pSelection->characters[1].vocation, norva::protocol::getVocationName(true, 1));
    EXPECT_EQ(m_pSelection->characters[1].dailyRewardState, norva::authentication::DailyRewardStateNotCollected);
    // A character for whom the service has no reward keeps that state.
    EXPECT_EQ(m_pSelection->characters[0].dailyRewardState, norva::authentication::DailyRewardStateNotAvailable);
    m_pClient->setCurrentGameSession(nullptr);
}

// When a session ends, the disconnect reactions show the list while the ended session is still the
// client's, before it is handed over: that showing already has the character as the session left it.
TEST_F(LoginRows, TheListShownAsTheSessionEndsHasThePlayedCharacterAsTheSessionLeftIt)
{
    const auto pSession = playPlainTwo();
    ASSERT_NE(pSession, nullptr);

    m_pLogin->showCharacterSelection();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return m_pSelection->shown == 2; }, 30000));
    m_pClient->setCurrentGameSession(nullptr);
    ASSERT_EQ(m_pSelection->characters.size(), 2u);
    EXPECT_EQ(m_pSelection->characters[1].name, "Plain Two");
    EXPECT_EQ(m_pSelection->characters[1].level, 42);
    EXPECT_EQ(m_pSelection->characters[1].dailyRewardState, norva::authentication::DailyRewardStateNotCollected);
}

TEST_F(LoginRows, TheLoginTakesPartInTheClientsGameActions)
{
    std::vector<int32_t> Published;
    QObject::connect(m_pClient->getGameActionRouter()->getInternalRouter().get(),
                     &norva::game::TInternalGameActionRouter::publishGameActionInternal,
                     [&Published](const std::shared_ptr<norva::input::IGameAction>& pAction)
                     { Published.push_back(pAction->getType()); });
    m_pClient->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<norva::input::TGameActionTournamentTicketPurchaseStateChanged>(3));
    EXPECT_EQ(m_pLogin->getLoginRequestUploader()->getPlaySessionData().tournamentTicketPurchaseState, 3);

    // What the login publishes reaches the client's handlers.
    emit m_pSelection->publishGameAction(
        std::make_shared<norva::input::TGameActionTournamentTicketPurchaseStateChanged>(1));
    EXPECT_EQ(Published.back(), norva::input::GameActionType::TournamentTicketPurchaseStateChanged);
    EXPECT_EQ(m_pLogin->getLoginRequestUploader()->getPlaySessionData().tournamentTicketPurchaseState, 1);
}

// A configuration whose login web service address cannot be used.
class LoginRowsWithUnusableUrl : public LoginRows, public ::testing::WithParamInterface<const char*>
{
protected:
    QString loginWebServiceSetting() const override { return QString::fromLatin1(GetParam()); }
};

TEST_P(LoginRowsWithUnusableUrl, TheLoginEndsInAnErrorBoxThatNamesTheSetting)
{
    m_pClient->onRequestLoginWithCredentials("plain@local", "pw");
    auto& Box = m_pLogin->getMessageDialog();
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return Box.getDialogItem() && Box.getDialogItem()->property("caption") == qtTrId("loginerror_caption"); },
        30000));
    EXPECT_EQ(Box.getDialogItem()->property("message").toString(), qtTrId("login_web_service_url_invalid"));
    EXPECT_TRUE(m_Peer.receivedRequests().empty());
    EXPECT_EQ(m_pSelection->shown, 0);
}

INSTANTIATE_TEST_SUITE_P(Urls, LoginRowsWithUnusableUrl, ::testing::Values("", "ftp://127.0.0.1/login", "localhost"));

// Starts the sessions it queues with the program's own session kinds.
class TSessionStartingGameClient : public TStartRecordingGameClient
{
public:
    using TStartRecordingGameClient::TStartRecordingGameClient;

protected:
    const std::vector<norva::client::TGameSessionKindRow>& getGameSessionKinds() const override
    {
        return TGameClient::getGameSessionKinds();
    }
};

// A config.ini whose game server key cannot be used: too short to hold the login block although
// it is a valid RSA modulus, or no hexadecimal text at all.
class LoginRowsWithUnusableGameserverKey : public LoginRows, public ::testing::WithParamInterface<const char*>
{
protected:
    QByteArray configIni() const override
    {
        return LoginRows::configIni() + "[NETWORK]\ngameserverRsaPublicKey=" + GetParam() + "\n";
    }
    std::unique_ptr<TStartRecordingGameClient> makeGameClient() override
    {
        return m_Parts.makeClient<TSessionStartingGameClient>();
    }
};

// The player picks a character: an error names the setting, connecting ends and the character
// list is back without a new login; picking again does the same, the client runs on.
TEST_P(LoginRowsWithUnusableGameserverKey, PickingACharacterShowsAnErrorNamingTheSettingAndReturnsToTheList)
{
    // The player's text, which names the setting.
    const TEnglishTexts English;
    ASSERT_TRUE(English.isInstalled());
    QSignalSpy Errors(m_pClient.get(), &TGameClient::showErrorAsPopupAndCriticalLog);
    m_pClient->onRequestLoginWithCredentials("plain@local", "pw");
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return m_pSelection->shown == 1; }, 30000));
    for (int Attempt = 1; Attempt <= 2; ++Attempt)
    {
        m_pSelection->confirm("Plain Two");
        ASSERT_TRUE(norva::test::waitWithEvents([&] { return m_pSelection->shown == Attempt + 1; }, 30000)) << Attempt;
        ASSERT_EQ(Errors.count(), Attempt);
        const QString Error = Errors.at(Attempt - 1).at(0).toString();
        EXPECT_TRUE(Error.contains("[NETWORK] gameserverRsaPublicKey")) << Error.toStdString();
        EXPECT_EQ(Error, qtTrId("connecting_gameserver_key_unusable").arg("[NETWORK] gameserverRsaPublicKey"));
        EXPECT_EQ(m_pClient->getCurrentGameSession(), nullptr);
        EXPECT_TRUE(m_pClient->getSessionQueue().empty());
        EXPECT_EQ(m_pClient->getConnectingDialog().getDialogItem(), nullptr);
        EXPECT_TRUE(m_pSelection->visible);
    }
    EXPECT_EQ(m_pClient->started.size(), 2u);
    EXPECT_EQ(m_Peer.receivedRequests().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Keys, LoginRowsWithUnusableGameserverKey, ::testing::Values("C0FFEE01", "not-a-key"));

} // namespace
} // namespace norva::test
