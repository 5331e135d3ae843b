// The login state machine against the login web service peer, with its message box on the real
// QML in a shown window and recording views for the other dialogs: the paths from the
// credentials to the game-server login request.
#include "authentication/authenticationprocesscontroller.h"

#include "dialogtestwindow.h"
#include "assets/assetasyncloader.h"
#include "assets/assetfilesystemhelper.h"
#include "assets/assetmanager.h"
#include "assets/types/asset.h"
#include "authentication/logindialogviews.h"
#include "authentication/loginrequestuploader.h"
#include "authentication/ui/returnerrewarddialogcontroller.h"
#include "config/clientoptions.h"
#include "config/surveyinvitationoptions.h"
#include "fakelogindialogs.h"
#include "fixedclock.h"
#include "game/premiumtimestorage.h"
#include "input/actions/gameactionfinishedtutorialforcharacter.h"
#include "input/actions/gameactiontournamentticketpurchasestatechanged.h"
#include "input/actions/gameactiontype.h"
#include "news/newsstorage.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "shared/norvafilesystemhelper.h"
#include "support/englishtexts.h"
#include "support/httpserver/httptestserver.h"
#include "support/loginservice/loginwebservicepeer.h"
#include "support/tempinstallation.h"

#include <QJsonDocument>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace norva::test
{
namespace
{

using assets::TAssetManager;
using authentication::TAuthenticationProcessController;
using authentication::TLoginRequestUploader;

constexpr qint64 Now = 1700000000;

const QByteArray ProcessAccounts = R"({
    "worlds": [{"id": 1, "name": "Localia", "externaladdressunprotected": "127.0.0.1",
                "externaladdressprotected": "127.0.0.2", "externalportunprotected": 7171,
                "externalportprotected": 7172, "previewstate": 0, "location": "EUR", "pvptype": 0}],
    "accounts": [
        {"email": "plain@local", "password": "pw", "session": {"ispremium": true, "premiumuntil": 1700864000,
                                                               "fpstracking": true},
         "characters": [{"name": "Plain One", "worldid": 1}, {"name": "Plain Two", "worldid": 1, "ismale": true}]},
        {"email": "token@local", "password": "pw", "token": "123456",
         "characters": [{"name": "Tokened", "worldid": 1}]},
        {"email": "code@local", "password": "pw", "emailcode": "ABCDEF", "emailcoderequests": 1,
         "characters": [{"name": "Newcomer", "worldid": 1, "tutorial": true}]},
        {"email": "notices@local", "password": "pw", "session": {"returnernotification": true, "isreturner": true},
         "characters": [{"name": "Back Again", "worldid": 1}, {"name": "Other", "worldid": 1}],
         "reply": {"survey": {"id": 77, "invitationtext": "Tell us", "invitationtoken": "t", "endtimestamp": 1800000000},
                   "charactertradepayments": [{"name": "Sold", "dueamount": 100, "duetimestamp": 1700000100}]}}
    ]})";

const QByteArray ThreeFiles = R"([
    {"file":"sheet.lzma","type":"sprite","spritetype":0,"firstspriteid":1,"lastspriteid":144},
    {"file":"static.dat","type":"staticdata"},
    {"file":"appearances.dat","type":"appearances","version":3}
])";

bool waitFor(const std::function<bool()>& Condition)
{
    return QTest::qWaitFor(Condition, 10000);
}

struct TControllerFixture
{
    // With RealReturnerDialog the returner notice is the game window's dialog on its QML.
    explicit TControllerFixture(QUrl Url = {}, bool RealReturnerDialog = false)
        : pClock(std::make_shared<TFixedClock>(Now))
        , pOptions(std::make_shared<config::TClientOptions>())
        , pPremium(std::make_shared<game::TPremiumTimeStorage>(pClock))
        , pNews(std::make_shared<news::TNewsStorage>())
        , pUploader(TLoginRequestUploader::create(Url.isEmpty() ? Peer.url() : Url, pClock, pOptions))
        , pLoader(std::make_shared<assets::TAssetAsyncLoader>(
              std::make_shared<assets::TAssetFileSystemHelper>(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
                  Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()))))
        , pAssets(std::make_shared<TAssetManager>(pLoader))
        , pSelection(std::make_shared<TRecordingCharacterSelection>())
        , pToken(std::make_shared<TRecordingTextEntryDialog>())
        , pCode(std::make_shared<TRecordingTextEntryDialog>())
        , pSurvey(std::make_shared<TRecordingSurveyDialog>())
        , pReturner(std::make_shared<TRecordingNoticeDialog>())
        , pEmergency(std::make_shared<TRecordingNoticeDialog>())
        , pDuePayment(std::make_shared<TRecordingDuePaymentDialog>())
        , pReturnerController(RealReturnerDialog ? std::make_shared<authentication::TReturnerRewardDialogController>(
                                                       Window.engine(), Window.contentItem())
                                                 : nullptr)
        , pReturnerView(pReturnerController ? std::make_shared<authentication::TNoticeDialogView>(pReturnerController)
                                            : std::shared_ptr<authentication::ILoginNoticeDialog>(pReturner))
        , Controller(Window.engine(), Window.contentItem(), nullptr, pOptions, pPremium, pNews,
                     {pSelection, pToken, pCode, pSurvey, pReturnerView, pEmergency, pDuePayment}, pUploader, pAssets,
                     pClock)
        , Requests(&Controller, &TAuthenticationProcessController::requestCharacterGameserverLogin)
        , Aborts(&Controller, &TAuthenticationProcessController::abort)
        , Authenticated(&Controller, &TAuthenticationProcessController::authenticatedChanged)
        , Actions(&Controller, &TAuthenticationProcessController::publishGameAction)
    {
        EXPECT_TRUE(Peer.load(QJsonDocument::fromJson(ProcessAccounts).object()));
        // The test delivers the asset files itself.
        pLoader->terminate();
        pAssets->start();
        deliverAsset(assets::ASSET_TYPE_CONTENT_CATALOG, "catalog-content.json", ThreeFiles);
    }

    void deliverAsset(int32_t Type, const QString& File, const QByteArray& Content = "data")
    {
        emit pLoader->assetLoaded(assets::TAsset(Type, File), std::make_shared<::shared::TReadOnlyMemoryBlob>(Content));
    }
    void deliverAppearances() { deliverAsset(assets::ASSET_TYPE_APPEARANCES, "appearances.dat"); }
    void deliverEveryAsset()
    {
        deliverAppearances();
        deliverAsset(assets::ASSET_TYPE_STATIC_DATA, "static.dat");
        deliverAsset(assets::ASSET_TYPE_SPRITE, "sheet.lzma");
    }

    QQuickItem* messageItem() { return Controller.getMessageDialog().getDialogItem(); }
    QString messageCaption() { return messageItem() ? messageItem()->property("caption").toString() : QString(); }
    QString messageText() { return messageItem() ? messageItem()->property("message").toString() : QString(); }
    // The player presses the message box's button with that identifier.
    void pressMessageButton(contracts::EMessageDialogButtonIdentifier Identifier)
    {
        Controller.getMessageDialog().onDialogButtonClicked(static_cast<int>(Identifier));
    }

    // Logs in and waits for the character list.
    void loginToCharacterList(const QString& EMail)
    {
        const int Shown = pSelection->shown;
        Controller.startLogin(EMail, "pw");
        ASSERT_TRUE(waitFor([&] { return pSelection->shown > Shown; }));
    }

    TDialogTestWindow Window;
    TLoginWebServicePeer Peer;
    TTempInstallation Installation;
    std::shared_ptr<TFixedClock> pClock;
    std::shared_ptr<config::TClientOptions> pOptions;
    std::shared_ptr<game::TPremiumTimeStorage> pPremium;
    std::shared_ptr<news::TNewsStorage> pNews;
    std::shared_ptr<TLoginRequestUploader> pUploader;
    std::shared_ptr<assets::TAssetAsyncLoader> pLoader;
    std::shared_ptr<TAssetManager> pAssets;
    std::shared_ptr<TRecordingCharacterSelection> pSelection;
    std::shared_ptr<TRecordingTextEntryDialog> pToken;
    std::shared_ptr<TRecordingTextEntryDialog> pCode;
    std::shared_ptr<TRecordingSurveyDialog> pSurvey;
    std::shared_ptr<TRecordingNoticeDialog> pReturner;
    std::shared_ptr<TRecordingNoticeDialog> pEmergency;
    std::shared_ptr<TRecordingDuePaymentDialog> pDuePayment;
    std::shared_ptr<authentication::TReturnerRewardDialogController> pReturnerController;
    std::shared_ptr<authentication::ILoginNoticeDialog> pReturnerView;
    TAuthenticationProcessController Controller;
    QSignalSpy Requests;
    QSignalSpy Aborts;
    QSignalSpy Authenticated;
    QSignalSpy Actions;
};

TEST(AuthenticationProcessController, LoginShowsTheListAndAConfirmationHandsTheCharacterAndWorldOver)
{
    TControllerFixture Fixture;
    QSignalSpy FpsTracking(&Fixture.Controller, &TAuthenticationProcessController::fpsTrackingActiveChanged);
    Fixture.pOptions->setBoolOption(config::EClientOption::rememberLoginEmail, true);
    Fixture.pOptions->setBoolOption(config::EClientOption::sessionRemainLoggedIn, true);
    Fixture.Controller.startLogin("plain@local", "pw");
    // The wait box with its one cancel button stands while the service answers.
    ASSERT_TRUE(waitFor([&] { return Fixture.messageItem() != nullptr; }));
    EXPECT_EQ(Fixture.messageCaption(), qtTrId("loginwait_caption"));
    ASSERT_TRUE(waitFor([&] { return Fixture.pSelection->shown == 1; }));
    EXPECT_EQ(Fixture.messageItem(), nullptr);
    EXPECT_EQ(Fixture.pOptions->getStringOption(config::EClientOption::loginEmailAddress), "plain@local");

    ASSERT_EQ(Fixture.Authenticated.count(), 1);
    EXPECT_TRUE(Fixture.Authenticated.at(0).at(0).toBool());
    ASSERT_EQ(FpsTracking.count(), 1);
    EXPECT_TRUE(FpsTracking.at(0).at(0).toBool());
    EXPECT_TRUE(Fixture.pPremium->hasPremium());
    EXPECT_EQ(Fixture.pSelection->premiumStatus, 1);
    EXPECT_EQ(Fixture.pSelection->premiumDays, 10);
    ASSERT_EQ(Fixture.pSelection->characters.size(), 2u);
    EXPECT_EQ(Fixture.pSelection->worlds.size(), 1u);
    EXPECT_TRUE(Fixture.pNews->hasAccountFlags());

    // A confirmation before the files are loaded waits for every one of them.
    Fixture.deliverAppearances();
    Fixture.pOptions->setBoolOption(config::EClientOption::quickLogin, false);
    Fixture.pSelection->confirm("Plain Two");
    ASSERT_TRUE(waitFor([&] { return Fixture.messageText() == qtTrId("gamefiles_wait_text"); }));
    EXPECT_EQ(Fixture.Requests.count(), 0);
    Fixture.deliverAsset(assets::ASSET_TYPE_STATIC_DATA, "static.dat");
    Fixture.deliverAsset(assets::ASSET_TYPE_SPRITE, "sheet.lzma");
    ASSERT_TRUE(waitFor([&] { return Fixture.Requests.count() == 1; }));
    ASSERT_TRUE(waitFor([&] { return !Fixture.Controller.isRunning(); }));

    const auto& Selected = Fixture.Controller.getSelectedCharacters();
    ASSERT_EQ(Selected.size(), 1u);
    EXPECT_EQ(Selected[0].characterName, "Plain Two");
    EXPECT_EQ(Selected[0].worldName, "Localia");
    EXPECT_EQ(Selected[0].unprotectedAddress, "127.0.0.1");
    EXPECT_EQ(Selected[0].protectedAddress, "127.0.0.2");
    EXPECT_EQ(Selected[0].unprotectedPort, 7171);
    EXPECT_EQ(Selected[0].protectedPort, 7172);
    EXPECT_TRUE(Selected[0].isMale);
    EXPECT_EQ(Fixture.pSelection->lastSelected, "Plain Two");
    EXPECT_FALSE(Fixture.pSelection->visible);
    EXPECT_EQ(Fixture.messageItem(), nullptr);

    const authentication::TGameserverLoginRequestData Credentials = Fixture.Controller.getLoginRequestData();
    EXPECT_EQ(Credentials.email, "plain@local");
    EXPECT_EQ(Credentials.password, "pw");
    EXPECT_TRUE(Credentials.stayLoggedIn);
    ASSERT_EQ(Fixture.Peer.issuedSessionKeys().size(), 1u);
    EXPECT_EQ(Credentials.sessionKey, Fixture.Peer.issuedSessionKeys()[0]);
    Fixture.Controller.clearAccountSecrets();
    const authentication::TGameserverLoginRequestData Cleared = Fixture.Controller.getLoginRequestData();
    EXPECT_TRUE(Cleared.password.isEmpty() && Cleared.twoFactorToken.isEmpty() && Cleared.emailCode.isEmpty());
    // The next sessions of the login still keep the password out of the chat.
    EXPECT_TRUE(Cleared.passwordMatcher.isFoundIn(QStringLiteral("my pw!")));
    EXPECT_FALSE(Cleared.passwordMatcher.isFoundIn(QStringLiteral("PW")));
    EXPECT_EQ(Cleared.email, "plain@local");
    EXPECT_EQ(Cleared.sessionKey, Credentials.sessionKey);

    // Back to the list after the session: no new request, the cached reply shown again.
    const size_t RequestsSoFar = Fixture.Peer.receivedRequests().size();
    Fixture.Controller.showCharacterSelection();
    ASSERT_TRUE(waitFor([&] { return Fixture.pSelection->shown == 2; }));
    EXPECT_EQ(Fixture.Peer.receivedRequests().size(), RequestsSoFar);
    EXPECT_EQ(Fixture.pSelection->characters.size(), 2u);
    EXPECT_EQ(Fixture.Authenticated.count(), 1);

    // With quick login, the appearances suffice; here every file is in.
    Fixture.pSelection->confirm("Plain One");
    ASSERT_TRUE(waitFor([&] { return Fixture.Requests.count() == 2; }));
    EXPECT_EQ(Fixture.Controller.getSelectedCharacters().at(0).characterName, "Plain One");
}

TEST(AuthenticationProcessController, QuickLoginStartsOnceTheAppearancesArrivedAndCancelledWaitReturnsToTheList)
{
    TControllerFixture Fixture;
    Fixture.loginToCharacterList("plain@local");
    Fixture.pOptions->setBoolOption(config::EClientOption::quickLogin, true);
    Fixture.pSelection->confirm("Plain One");
    ASSERT_TRUE(waitFor([&] { return Fixture.messageText() == qtTrId("gamefiles_wait_text"); }));
    Fixture.pressMessageButton(contracts::EMessageDialogButtonIdentifier::Cancel);
    ASSERT_TRUE(waitFor([&] { return Fixture.pSelection->shown == 2; }));
    EXPECT_EQ(Fixture.messageItem(), nullptr);
    EXPECT_EQ(Fixture.Aborts.count(), 0);
    EXPECT_EQ(Fixture.Requests.count(), 0);

    Fixture.deliverAppearances();
    ASSERT_EQ(Fixture.pAssets->getState(), TAssetManager::ASSETS_APPEARANCES_ARRIVED);
    Fixture.pSelection->confirm("Plain One");
    ASSERT_TRUE(waitFor([&] { return Fixture.Requests.count() == 1; }));
}

TEST(AuthenticationProcessController, TwoFactorTokenIsAskedForAndSentWithTheSecondRequest)
{
    TControllerFixture Fixture;
    Fixture.Controller.startLogin("token@local", "pw");
    ASSERT_TRUE(waitFor([&] { return Fixture.pToken->shown == 1; }));
    EXPECT_TRUE(Fixture.pToken->enteredText.isEmpty());
    EXPECT_EQ(Fixture.messageItem(), nullptr);
    Fixture.pToken->enter("123456");
    ASSERT_TRUE(waitFor([&] { return Fixture.pSelection->shown == 1; }));
    ASSERT_EQ(Fixture.Peer.receivedRequests().size(), 2u);
    EXPECT_FALSE(Fixture.Peer.receivedRequests()[0].contains("token"));
    EXPECT_EQ(Fixture.Peer.receivedRequests()[1].value("token").toString(), "123456");
    EXPECT_EQ(Fixture.Controller.getLoginRequestData().twoFactorToken, "123456");

    // A new login (after the game client stopped this one) starts without the old token.
    Fixture.Controller.stopLoginProcess();
    ASSERT_TRUE(waitFor([&] { return !Fixture.Controller.isRunning(); }));
    Fixture.Controller.startLogin("token@local", "pw");
    ASSERT_TRUE(waitFor([&] { return Fixture.pToken->shown == 2; }));
    EXPECT_FALSE(Fixture.Peer.receivedRequests().back().contains("token"));
}

TEST(AuthenticationProcessController, CancellingTheTokenStepAbortsAndForgetsTheAccount)
{
    TControllerFixture Fixture;
    Fixture.Controller.startLogin("token@local", "pw");
    ASSERT_TRUE(waitFor([&] { return Fixture.pToken->shown == 1; }));
    emit Fixture.pToken->abort();
    ASSERT_TRUE(waitFor([&] { return Fixture.Aborts.count() == 1; }));
    EXPECT_FALSE(Fixture.Controller.isRunning());
    EXPECT_FALSE(Fixture.pToken->open);
    const authentication::TGameserverLoginRequestData Credentials = Fixture.Controller.getLoginRequestData();
    EXPECT_TRUE(Credentials.email.isEmpty());
    EXPECT_TRUE(Credentials.password.isEmpty());
    EXPECT_TRUE(Credentials.sessionKey.isEmpty());
    EXPECT_EQ(Fixture.pSelection->loginDataSet, 1);
    EXPECT_TRUE(Fixture.pSelection->characters.empty());
    EXPECT_EQ(Fixture.Requests.count(), 0);

    // The machine starts again for the next login.
    Fixture.Controller.startLogin("plain@local", "pw");
    ASSERT_TRUE(waitFor([&] { return Fixture.pSelection->shown == 1; }));
}

TEST(AuthenticationProcessController, EMailCodeFlowWithResendThenAutoLoginOfTheOnlyTutorialCharacter)
{
    TControllerFixture Fixture;
    Fixture.deliverEveryAsset();
    Fixture.Controller.startLogin("code@local", "pw");
    ASSERT_TRUE(waitFor([&] { return Fixture.pCode->shown == 1; }));
    EXPECT_TRUE(Fixture.pCode->buttonVisible);
    EXPECT_FALSE(Fixture.pCode->additionalInfoVisible);

    emit Fixture.pCode->buttonClicked();
    ASSERT_TRUE(waitFor([&] { return Fixture.pCode->additionalInfoVisible; }));
    EXPECT_EQ(Fixture.pCode->additionalInfo, qtTrId("request_two_factor_email_code_new_request_reply_success"));
    EXPECT_EQ(Fixture.Peer.receivedRequests().back().value("type").toString(), "emailcoderequest");
    emit Fixture.pCode->buttonClicked();
    ASSERT_TRUE(waitFor([&] { return !Fixture.pCode->buttonVisible; }));
    EXPECT_EQ(Fixture.pCode->additionalInfo,
              qtTrId("request_two_factor_email_code_new_request_reply_too_many_requests"));
    // The replies to the resend requests leave the dialog open.
    EXPECT_EQ(Fixture.pCode->shown, 1);
    EXPECT_EQ(Fixture.Aborts.count(), 0);

    Fixture.pCode->enter("ABCDEF");
    ASSERT_TRUE(waitFor([&] { return Fixture.Requests.count() == 1; }));
    EXPECT_EQ(Fixture.Peer.receivedRequests().back().value("emailcode").toString(), "ABCDEF");
    // The only character is in the tutorial: it is logged in without the list.
    EXPECT_EQ(Fixture.pSelection->selectedDirectly, 1);
    EXPECT_EQ(Fixture.pSelection->shown, 0);
    EXPECT_EQ(Fixture.Controller.getSelectedCharacters().at(0).characterName, "Newcomer");
    EXPECT_TRUE(Fixture.Controller.getSelectedCharacters().at(0).tutorial);

    // Finishing the tutorial clears the flag everywhere the login keeps it.
    Fixture.Controller.handleGameAction(std::make_shared<input::TGameActionFinishedTutorialForCharacter>("Newcomer"));
    EXPECT_FALSE(Fixture.Controller.getSelectedCharacters().at(0).tutorial);
    EXPECT_FALSE(Fixture.pUploader->getCharacters().at(0).tutorial);
    Fixture.Controller.handleGameAction(std::make_shared<input::TGameActionTournamentTicketPurchaseStateChanged>(2));
    EXPECT_EQ(Fixture.pUploader->getPlaySessionData().tournamentTicketPurchaseState, 2);
}

TEST(AuthenticationProcessController, ARefusalShowsTheServiceTextAsPlainTextAndOkAborts)
{
    THttpTestServer Server;
    Server.setRoute("/login", 200, R"({"errorCode": 3, "errorMessage": "<b>Account</b> locked"})");
    TControllerFixture Fixture(Server.url("/login"));
    Fixture.Controller.startLogin("plain@local", "pw");
    ASSERT_TRUE(waitFor([&] { return Fixture.messageCaption() == qtTrId("loginerror_caption"); }));
    EXPECT_EQ(Fixture.messageText(), "<b>Account</b> locked");
    QQuickItem* pText = findItem(Fixture.messageItem(), "messageText");
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->property("textFormat").toInt(), 0); // Text.PlainText
    Fixture.pressMessageButton(contracts::EMessageDialogButtonIdentifier::Ok);
    ASSERT_TRUE(waitFor([&] { return Fixture.Aborts.count() == 1; }));
    EXPECT_EQ(Fixture.messageItem(), nullptr);
    EXPECT_TRUE(Fixture.Controller.getLoginRequestData().password.isEmpty());

    Server.setRoute("/login", 200, "not json");
    Fixture.Controller.startLogin("plain@local", "pw");
    ASSERT_TRUE(waitFor([&] { return Fixture.messageText() == qtTrId("login_failed_error_message"); }));

    // Cancelling the wait box aborts too.
    Fixture.pressMessageButton(contracts::EMessageDialogButtonIdentifier::Ok);
    ASSERT_TRUE(waitFor([&] { return Fixture.Aborts.count() == 2; }));
    THttpResponse Held;
    Held.hold = true;
    Held.body = "{}";
    Server.setRoute("/login", Held);
    Fixture.Controller.startLogin("plain@local", "pw");
    ASSERT_TRUE(Server.waitForHeld(1));
    Fixture.pressMessageButton(contracts::EMessageDialogButtonIdentifier::Cancel);
    ASSERT_TRUE(waitFor([&] { return Fixture.Aborts.count() == 3; }));
    Server.releaseAllHeld();
}

TEST(AuthenticationProcessController, NoticesFollowEachOtherAndHonourTheStoredChoices)
{
    TControllerFixture Fixture;
    Fixture.Controller.startLogin("notices@local", "pw");
    ASSERT_TRUE(waitFor([&] { return Fixture.pReturner->shown == 1; }));
    EXPECT_EQ(Fixture.pDuePayment->shown, 0);
    emit Fixture.pReturner->dialogClosed();
    // No balancing notice is due; the payments are, the reminder time lies in the past.
    ASSERT_TRUE(waitFor([&] { return Fixture.pDuePayment->shown == 1; }));
    EXPECT_EQ(Fixture.pEmergency->shown, 0);
    ASSERT_EQ(Fixture.pDuePayment->payments.size(), 1u);
    EXPECT_EQ(Fixture.pDuePayment->payments[0].name, "Sold");
    emit Fixture.pDuePayment->dialogClosed();
    ASSERT_TRUE(waitFor([&] { return Fixture.pSurvey->shown == 1; }));
    EXPECT_EQ(Fixture.pSurvey->survey.id, 77u);
    EXPECT_TRUE(Fixture.pSurvey->showAskLater);
    EXPECT_EQ(Fixture.pOptions->getSurveyOptions(), (config::TSurveyInvitationOptions{77, 1}));
    EXPECT_EQ(Fixture.pSelection->shown, 0);
    emit Fixture.pSurvey->dialogClosed();
    ASSERT_TRUE(waitFor([&] { return Fixture.pSelection->shown == 1; }));
    // A returner has the compendium news fetched again.
    ASSERT_EQ(Fixture.Actions.count(), 1);
    EXPECT_EQ(Fixture.Actions.at(0).at(0).value<std::shared_ptr<input::IGameAction>>()->getType(),
              input::GameActionType::RefreshCompendiumNews);

    // Second login: reminder in the future, survey shown before (state 1) without "ask later".
    Fixture.pOptions->setIntOption(config::EClientOption::charTradePaymentRemindAgain, int(Now + 60));
    // From the character list a new login would lead on to the game-server login step; the game
    // client stops the machine first.
    Fixture.Controller.stopLoginProcess();
    ASSERT_TRUE(waitFor([&] { return !Fixture.Controller.isRunning(); }));
    Fixture.Controller.startLogin("notices@local", "pw");
    ASSERT_TRUE(waitFor([&] { return Fixture.pReturner->shown == 2; }));
    emit Fixture.pReturner->dialogClosed();
    ASSERT_TRUE(waitFor([&] { return Fixture.pSurvey->shown == 2; }));
    EXPECT_EQ(Fixture.pDuePayment->shown, 1);
    EXPECT_FALSE(Fixture.pSurvey->showAskLater);

    // A survey the player declined for good (state 2) is not shown again.
    Fixture.Controller.stopLoginProcess();
    ASSERT_TRUE(waitFor([&] { return !Fixture.Controller.isRunning(); }));
    Fixture.pOptions->setSurveyOptions(config::TSurveyInvitationOptions{77, 2});
    const int ListShown = Fixture.pSelection->shown;
    Fixture.Controller.startLogin("notices@local", "pw");
    ASSERT_TRUE(waitFor([&] { return Fixture.pReturner->shown == 3; }));
    emit Fixture.pReturner->dialogClosed();
    ASSERT_TRUE(waitFor([&] { return Fixture.pSelection->shown == ListShown + 1; }));
    EXPECT_EQ(Fixture.pSurvey->shown, 2);
}

// The returner notice of the game window: the reply's flag shows it, its continue button closes it
// and reports the closing once more, and the login moves on by one step only: the due payments
// wait for the player before the survey and the list follow.
TEST(AuthenticationProcessController, TheReturnerNoticeOnItsQmlContinuesToTheNextNoticeOnly)
{
    const TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    TControllerFixture Fixture({}, true);
    authentication::TReturnerRewardDialogController& Dialog = *Fixture.pReturnerController;
    Fixture.Controller.startLogin("notices@local", "pw");
    ASSERT_TRUE(waitFor([&] { return Dialog.getDialogItem() != nullptr && Dialog.getDialogItem()->isVisible(); }));
    EXPECT_TRUE(Fixture.pUploader->hasReturnerNotification());
    QQuickItem* pText = findItem(Dialog.getDialogItem(), "notificationText");
    ASSERT_NE(pText, nullptr);
    EXPECT_TRUE(pText->property("text").toString().startsWith("Welcome back!")) << "the English text, not its id";
    EXPECT_EQ(Dialog.getDialogItem()->property("caption").toString(), "Welcome Back");
    EXPECT_EQ(Fixture.pDuePayment->shown, 0);

    QSignalSpy Closed(&Dialog, &authentication::TReturnerRewardDialogController::dialogClosed);
    QQuickItem* pContinue = findItem(Dialog.getDialogItem(), "continueButton");
    ASSERT_NE(pContinue, nullptr);
    QTest::mouseClick(Fixture.Window.window(), Qt::LeftButton, Qt::NoModifier,
                      pContinue->mapToScene(QPointF(pContinue->width() / 2, pContinue->height() / 2)).toPoint());
    ASSERT_TRUE(waitFor([&] { return Fixture.pDuePayment->shown == 1; }));
    EXPECT_EQ(Closed.size(), 2);
    EXPECT_EQ(Dialog.getDialogItem(), nullptr);
    // Whatever is still queued runs; the due payment notice stays the current step.
    QTest::qWait(200);
    EXPECT_EQ(Fixture.pSurvey->shown, 0);
    EXPECT_EQ(Fixture.pSelection->shown, 0);
    emit Fixture.pDuePayment->dialogClosed();
    ASSERT_TRUE(waitFor([&] { return Fixture.pSurvey->shown == 1; }));
    emit Fixture.pSurvey->dialogClosed();
    ASSERT_TRUE(waitFor([&] { return Fixture.pSelection->shown == 1; }));
    EXPECT_EQ(Closed.size(), 2);

    // An account whose reply does not ask for the notice passes over it.
    Fixture.Controller.stopLoginProcess();
    ASSERT_TRUE(waitFor([&] { return !Fixture.Controller.isRunning(); }));
    Fixture.loginToCharacterList("plain@local");
    EXPECT_FALSE(Fixture.pUploader->hasReturnerNotification());
    EXPECT_EQ(Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(Closed.size(), 2);
}

TEST(AuthenticationProcessController, ADueBalancingNoticeIsShownBeforeTheList)
{
    TControllerFixture Fixture;
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    QFile Notice(Folder.filePath("notice.json"));
    ASSERT_TRUE(Notice.open(QIODevice::WriteOnly));
    Notice.write(R"({"id": 5, "dateOfCurrentChanges": 1699999000})");
    Notice.close();
    Fixture.pUploader->setImportantBalancingNoticeFile(Notice.fileName());
    Fixture.pOptions->setIntOption(config::EClientOption::emergencyDialogVersion, 4);
    Fixture.Controller.startLogin("plain@local", "pw");
    ASSERT_TRUE(waitFor([&] { return Fixture.pEmergency->shown == 1; }));
    EXPECT_EQ(Fixture.pReturner->shown, 0);
    EXPECT_EQ(Fixture.pSelection->shown, 0);
    // Moving on without the dialog closing, as the machine's own signal does.
    emit Fixture.Controller.advanceStateMachine();
    ASSERT_TRUE(waitFor([&] { return Fixture.pSelection->shown == 1; }));
    EXPECT_EQ(Fixture.pDuePayment->shown, 0);
    EXPECT_EQ(Fixture.pSurvey->shown, 0);
}

} // namespace
} // namespace norva::test
