#include "authentication/authenticationprocesscontroller.h"

#include "assets/assetmanager.h"
#include "authentication/loginrequestuploader.h"
#include "config/clientoptions.h"
#include "config/surveyinvitationoptions.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "game/premiumtimestorage.h"
#include "input/actions/gameactionfinishedtutorialforcharacter.h"
#include "input/actions/gameactionrefreshcompendiumnews.h"
#include "input/actions/gameactiontournamentticketpurchasestatechanged.h"
#include "input/actions/gameactiontype.h"
#include "news/newsstorage.h"
#include "shared/clockservice.h"

#include <QDebug>
#include <QFinalState>
#include <QSignalTransition>
#include <QState>

namespace norva::authentication
{

using config::EClientOption;

TAuthenticationProcessController::TAuthenticationProcessController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent,
    std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage, std::shared_ptr<news::TNewsStorage> pNewsStorage,
    TLoginDialogs Dialogs, std::shared_ptr<TLoginRequestUploader> pLoginRequestUploader,
    std::shared_ptr<assets::TAssetManager> pAssetManager, std::shared_ptr<::shared::IClockService> pClockService)
    : QStateMachine(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pPremiumTimeStorage(std::move(pPremiumTimeStorage))
    , m_pNewsStorage(std::move(pNewsStorage))
    , m_Dialogs(std::move(Dialogs))
    , m_pLoginRequestUploader(std::move(pLoginRequestUploader))
    , m_pAssetManager(std::move(pAssetManager))
    , m_pClockService(std::move(pClockService))
    , m_MessageDialog(pQmlEngine, pParentItem, nullptr)
{
    m_pIdle = new QState();
    m_pShowLoginWaitingDialog = new QState();
    m_pLoginFailed = new QState();
    m_pShowTwoFactorTokenInput = new QState();
    m_pShowTwoFactorEMailInput = new QState();
    m_pShowCharacterSelection = new QState();
    m_pStartGameServerLogin = new QState();
    m_pWaitForAssetsCompletion = new QState();
    m_pLoginFinishedSuccessfully = new QFinalState();
    m_pLoginAborted = new QFinalState();
    m_pPostLoginNotices = new QState();
    m_pShowReturnerReward = new QState(m_pPostLoginNotices);
    m_pShowEmergencyDialog = new QState(m_pPostLoginNotices);
    m_pShowCharacterTradeDuePayment = new QState(m_pPostLoginNotices);
    m_pShowSurveyInvitation = new QState(m_pPostLoginNotices);
    m_pNoticesDone = new QFinalState(m_pPostLoginNotices);
    m_pPostLoginNotices->setInitialState(m_pShowReturnerReward);

    for (QAbstractState* pState : std::initializer_list<QAbstractState*>{
             m_pIdle, m_pShowLoginWaitingDialog, m_pLoginFailed, m_pShowTwoFactorTokenInput, m_pShowTwoFactorEMailInput,
             m_pPostLoginNotices, m_pShowCharacterSelection, m_pStartGameServerLogin, m_pWaitForAssetsCompletion,
             m_pLoginFinishedSuccessfully, m_pLoginAborted})
    {
        addState(pState);
    }
    setInitialState(m_pIdle);

    using Self = TAuthenticationProcessController;
    TLoginRequestUploader* pUploader = m_pLoginRequestUploader.get();
    ICharacterSelection* pSelection = m_Dialogs.pCharacterSelection.get();
    ILoginTextEntryDialog* pToken = m_Dialogs.pTwoFactorTokenDialog.get();
    ILoginTextEntryDialog* pEMailCode = m_Dialogs.pEMailCodeDialog.get();

    m_pIdle->addTransition(this, &Self::advanceStateMachineDirectlyToCharacterSelection, m_pShowCharacterSelection);
    m_pIdle->addTransition(this, &Self::advanceStateMachineToLoginUpload, m_pShowLoginWaitingDialog);
    m_pShowLoginWaitingDialog->addTransition(pUploader, &TLoginRequestUploader::loginSuccessful, m_pPostLoginNotices);
    m_pShowLoginWaitingDialog->addTransition(pUploader, &TLoginRequestUploader::loginFailed, m_pLoginFailed);
    m_pShowLoginWaitingDialog->addTransition(pUploader, &TLoginRequestUploader::loginFailedDueToInvalidServerResponse,
                                             m_pLoginFailed);
    m_pShowLoginWaitingDialog->addTransition(pUploader, &TLoginRequestUploader::loginFailedDueToMissingTwoFactorToken,
                                             m_pShowTwoFactorTokenInput);
    m_pShowLoginWaitingDialog->addTransition(pUploader, &TLoginRequestUploader::loginFailedDueToMissingEMailLoginCode,
                                             m_pShowTwoFactorEMailInput);
    m_pShowLoginWaitingDialog->addTransition(&m_MessageDialog, &contracts::TMessageDialogController::discardClicked,
                                             m_pLoginAborted);
    m_pPostLoginNotices->addTransition(m_pPostLoginNotices, &QState::finished, m_pShowCharacterSelection);
    const std::pair<QState*, QState*> NoticeSteps[] = {{m_pShowReturnerReward, m_pShowEmergencyDialog},
                                                       {m_pShowEmergencyDialog, m_pShowCharacterTradeDuePayment},
                                                       {m_pShowCharacterTradeDuePayment, m_pShowSurveyInvitation}};
    const ILoginNoticeDialog* NoticeDialogs[] = {m_Dialogs.pReturnerDialog.get(), m_Dialogs.pEmergencyDialog.get(),
                                                 m_Dialogs.pDuePaymentDialog.get(), m_Dialogs.pSurveyDialog.get()};
    // A notice without a dialog is passed over (its state advances at once).
    for (int Index = 0; Index < 3; ++Index)
    {
        if (NoticeDialogs[Index] != nullptr)
            NoticeSteps[Index].first->addTransition(NoticeDialogs[Index], &ILoginNoticeDialog::dialogClosed,
                                                    NoticeSteps[Index].second);
        NoticeSteps[Index].first->addTransition(this, &Self::advanceStateMachine, NoticeSteps[Index].second);
    }
    if (NoticeDialogs[3] != nullptr)
        m_pShowSurveyInvitation->addTransition(NoticeDialogs[3], &ILoginNoticeDialog::dialogClosed, m_pNoticesDone);
    m_pShowSurveyInvitation->addTransition(this, &Self::advanceStateMachine, m_pNoticesDone);
    m_pLoginFailed->addTransition(&m_MessageDialog, &contracts::TMessageDialogController::acceptClicked,
                                  m_pLoginAborted);
    m_pShowTwoFactorTokenInput->addTransition(pToken, &ILoginTextEntryDialog::textEntered, m_pShowLoginWaitingDialog);
    m_pShowTwoFactorTokenInput->addTransition(pToken, &ILoginTextEntryDialog::abort, m_pLoginAborted);
    m_pShowTwoFactorEMailInput->addTransition(pEMailCode, &ILoginTextEntryDialog::textEntered,
                                              m_pShowLoginWaitingDialog);
    m_pShowTwoFactorEMailInput->addTransition(pEMailCode, &ILoginTextEntryDialog::abort, m_pLoginAborted);
    m_pShowCharacterSelection->addTransition(pSelection, &ICharacterSelection::requestCharacterLogin,
                                             m_pStartGameServerLogin);
    m_pShowCharacterSelection->addTransition(pSelection, &ICharacterSelection::abort, m_pLoginAborted);
    m_pShowCharacterSelection->addTransition(this, &Self::advanceStateMachineToLoginUpload, m_pStartGameServerLogin);
    m_pStartGameServerLogin->addTransition(this, &Self::advanceStateMachineToWaitForAssetCompletion,
                                           m_pWaitForAssetsCompletion);
    m_pStartGameServerLogin->addTransition(this, &Self::advanceStateMachine, m_pLoginFinishedSuccessfully);
    if (m_pAssetManager)
        m_pWaitForAssetsCompletion->addTransition(m_pAssetManager.get(), &assets::TAssetManager::assetsComplete,
                                                  m_pStartGameServerLogin);
    m_pWaitForAssetsCompletion->addTransition(&m_MessageDialog, &contracts::TMessageDialogController::discardClicked,
                                              m_pShowCharacterSelection);

    connect(m_pShowLoginWaitingDialog, &QState::entered, this, &Self::onShowLoginWaitingDialogStateEntered);
    connect(m_pShowLoginWaitingDialog, &QState::exited, this, &Self::onShowLoginWaitingDialogStateLeft);
    connect(m_pLoginFailed, &QState::entered, this, &Self::onLoginFailedStateEntered);
    connect(m_pLoginFailed, &QState::exited, this, &Self::onLoginFailedStateLeft);
    connect(m_pShowTwoFactorTokenInput, &QState::entered, this, &Self::onShowTwoFactorTokenInputStateEntered);
    connect(m_pShowTwoFactorTokenInput, &QState::exited, this, &Self::onShowTwoFactorTokenInputStateLeft);
    connect(m_pShowTwoFactorEMailInput, &QState::entered, this, &Self::onShowTwoFactorEMailInputStateEntered);
    connect(m_pShowTwoFactorEMailInput, &QState::exited, this, &Self::onShowTwoFactorEMailInputStateLeft);
    connect(m_pShowCharacterSelection, &QState::entered, this, &Self::onShowCharacterSelectionStateEntered);
    connect(m_pShowCharacterSelection, &QState::exited, this, &Self::onShowCharacterSelectionStateLeft);
    connect(m_pStartGameServerLogin, &QState::entered, this, &Self::onStartGameServerLoginStateEntered);
    connect(m_pWaitForAssetsCompletion, &QState::entered, this, &Self::onWaitForAssetsCompletionEntered);
    connect(m_pWaitForAssetsCompletion, &QState::exited, this, &Self::onWaitForAssetsCompletionLeft);
    connect(m_pLoginFinishedSuccessfully, &QState::entered, this, &Self::onLoginFinishedSuccessfullyEntered);
    connect(m_pLoginAborted, &QState::entered, this, &Self::onLoginAbortedStateEntered);
    connect(m_pShowReturnerReward, &QState::entered, this, &Self::onShowReturnerRewardStateEntered);
    connect(m_pShowEmergencyDialog, &QState::entered, this, &Self::onShowEmergencyDialogEntered);
    connect(m_pShowCharacterTradeDuePayment, &QState::entered, this, &Self::onShowCharacterTradeDuePaymentEntered);
    connect(m_pShowSurveyInvitation, &QState::entered, this, &Self::onShowSurveyInvitationStateEntered);

    if (m_Dialogs.pSurveyDialog)
        connect(m_Dialogs.pSurveyDialog.get(), &ILoginNoticeDialog::publishGameAction, this, &Self::publishGameAction);
    connect(pSelection, &ICharacterSelection::publishGameAction, this, &Self::publishGameAction);
    connect(pEMailCode, &ILoginTextEntryDialog::buttonClicked, this, &Self::onRequestNewEMailCode);
    connect(pUploader, &TLoginRequestUploader::tooManyEmailCodeRequests, this, &Self::onTooManyEMailCodeRequests);
    connect(pUploader, &TLoginRequestUploader::alreadyRequestedEMailCodeRecently, this,
            &Self::onAlreadyRequestedEmailCodeRecently);
    connect(pUploader, &TLoginRequestUploader::emailCodeRequestSuccessful, this, &Self::onEMailCodeRequestSuccessful);
}

TAuthenticationProcessController::~TAuthenticationProcessController()
{
    m_Credentials.clearSecrets();
}

void TAuthenticationProcessController::startMachineThen(void (TAuthenticationProcessController::*pSlot)())
{
    if (isRunning())
    {
        (this->*pSlot)();
        return;
    }
    disconnect(m_StartedConnection);
    m_StartedConnection = connect(this, &QStateMachine::started, this, pSlot);
    start();
}

void TAuthenticationProcessController::startLogin(const QString& EMailAddress, const QString& Password)
{
    m_Credentials.email = EMailAddress;
    m_Credentials.password = Password;
    m_Credentials.stayLoggedIn = m_pClientOptions->getBoolOption(EClientOption::sessionRemainLoggedIn);
    m_Credentials.twoFactorToken.clear();
    m_Credentials.emailCode.clear();
    m_pClientOptions->setStringOption(EClientOption::loginEmailAddress,
                                      m_pClientOptions->getBoolOption(EClientOption::rememberLoginEmail) ? EMailAddress
                                                                                                         : QString());
    if (isRunning())
        emit advanceStateMachineToLoginUpload();
    else
        startMachineThen(&TAuthenticationProcessController::onLoginStateMachineStarted);
}

void TAuthenticationProcessController::showCharacterSelection()
{
    if (!m_Authenticated)
        return;
    if (isRunning())
        emit advanceStateMachineDirectlyToCharacterSelection();
    else
        startMachineThen(&TAuthenticationProcessController::onLoginStateMachineStartedShortcutToCharacterSelection);
}

void TAuthenticationProcessController::onLoginStateMachineStartedShortcutToCharacterSelection()
{
    disconnect(m_StartedConnection);
    emit advanceStateMachineDirectlyToCharacterSelection();
}

void TAuthenticationProcessController::onLoginStateMachineStarted()
{
    disconnect(m_StartedConnection);
    emit advanceStateMachineToLoginUpload();
}

void TAuthenticationProcessController::resetAuthentication()
{
    m_Credentials.email.clear();
    TGameserverLoginRequestData::wipe(m_Credentials.password);
    m_Credentials.passwordMatcher.clear();
    TGameserverLoginRequestData::wipe(m_Credentials.sessionKey);
    m_Dialogs.pCharacterSelection->setLoginData(TCharacterList(), TWorldList(), TPlaySessionData());
    m_Dialogs.pCharacterSelection->setLastSelectedCharacterName(QString());
    if (m_Authenticated)
    {
        m_Authenticated = false;
        emit authenticatedChanged(false);
    }
    m_pPremiumTimeStorage->reset();
}

TGameserverLoginRequestData TAuthenticationProcessController::getLoginRequestData() const
{
    return m_Credentials;
}

void TAuthenticationProcessController::clearAccountSecrets()
{
    m_Credentials.clearAccountSecrets();
}

void TAuthenticationProcessController::stopLoginProcess()
{
    stop();
    m_Dialogs.pCharacterSelection->hideCharacterList();
    m_Dialogs.pTwoFactorTokenDialog->close();
    m_MessageDialog.close();
}

void TAuthenticationProcessController::setCurrentGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pCurrentGameSession = pGameSession;
    m_pLoginRequestUploader->setGameSession(std::move(pGameSession));
}

void TAuthenticationProcessController::closeMessageDialog()
{
    m_MessageDialog.close();
}

void TAuthenticationProcessController::onShowLoginWaitingDialogStateEntered()
{
    m_MessageDialog.showDialog(qtTrId("loginwait_caption"), qtTrId("loginwait_text"),
                               contracts::createCancelButtons());
    m_pLoginRequestUploader->uploadLoginRequest(m_Credentials);
}

void TAuthenticationProcessController::onShowLoginWaitingDialogStateLeft()
{
    closeMessageDialog();
}

void TAuthenticationProcessController::onLoginFailedStateEntered()
{
    // The service's own text is shown as plain text, never as markup.
    const QString Text = m_pLoginRequestUploader->getLastErrorCode() == -100
                             ? qtTrId("login_failed_error_message")
                             : m_pLoginRequestUploader->getLastErrorString();
    m_MessageDialog.setUseStyledText(false);
    m_MessageDialog.showDialog(qtTrId("loginerror_caption"), Text, contracts::createOkButtons());
}

void TAuthenticationProcessController::onLoginFailedStateLeft()
{
    closeMessageDialog();
}

void TAuthenticationProcessController::onShowTwoFactorTokenInputStateEntered()
{
    m_Dialogs.pTwoFactorTokenDialog->showWithText(QString());
}

void TAuthenticationProcessController::onShowTwoFactorTokenInputStateLeft()
{
    m_Credentials.twoFactorToken = m_Dialogs.pTwoFactorTokenDialog->getEnteredText();
}

void TAuthenticationProcessController::onShowTwoFactorEMailInputStateEntered()
{
    ILoginTextEntryDialog& Dialog = *m_Dialogs.pEMailCodeDialog;
    Dialog.setAdditionalInfo(QString(), false);
    Dialog.setButtonVisible(m_pLoginRequestUploader->showResendButton());
    Dialog.showWithText(QString());
}

void TAuthenticationProcessController::onShowTwoFactorEMailInputStateLeft()
{
    m_Credentials.emailCode = m_Dialogs.pEMailCodeDialog->getEnteredText();
}

void TAuthenticationProcessController::onShowCharacterSelectionStateEntered()
{
    // A session that ends shows the list before it is handed over: the played character is
    // shown as that session last had it.
    m_pLoginRequestUploader->updateCharacterFromGameSession();
    const TCharacterList Characters = m_pLoginRequestUploader->getCharacters();
    const TPlaySessionData& PlaySession = m_pLoginRequestUploader->getPlaySessionData();
    m_Credentials.sessionKey = PlaySession.sessionKey;
    m_pPremiumTimeStorage->setPremiumTime(PlaySession.isPremium, uint32_t(PlaySession.premiumUntil));
    m_pNewsStorage->setAccountFlags(PlaySession.isReturner, PlaySession.showRewardNews);
    if (PlaySession.isReturner)
        emit publishGameAction(std::make_shared<input::TGameActionRefreshCompendiumNews>());
    if (!m_Authenticated)
    {
        m_Authenticated = true;
        emit authenticatedChanged(true);
    }
    ICharacterSelection& Selection = *m_Dialogs.pCharacterSelection;
    Selection.setAccountPremiumStatus(m_pPremiumTimeStorage->getPremiumStatus(),
                                      uint16_t(m_pPremiumTimeStorage->getRemainingPremiumDays()));
    Selection.setAccountStatus(PlaySession.accountStatus);
    Selection.setLoginData(Characters, m_pLoginRequestUploader->getWorlds(), PlaySession);
    emit fpsTrackingActiveChanged(PlaySession.fpsTracking);
    emit optionsTrackingActiveChanged(PlaySession.optionTracking);
    if (Characters.size() == 1 && Characters.front().tutorial)
        Selection.selectCharacterDirectly(Characters.front());
    else
    {
        Selection.showCharacterList();
        qInfo() << "Showing the character list";
    }
}

void TAuthenticationProcessController::onShowCharacterSelectionStateLeft()
{
    m_Dialogs.pCharacterSelection->hideCharacterList();
}

void TAuthenticationProcessController::copyConfirmedCharacters()
{
    m_SelectedCharacters = m_Dialogs.pCharacterSelection->getConfirmedCharacters();
}

void TAuthenticationProcessController::onStartGameServerLoginStateEntered()
{
    copyConfirmedCharacters();
    if (!m_SelectedCharacters.empty())
        m_Dialogs.pCharacterSelection->setLastSelectedCharacterName(m_SelectedCharacters.front().characterName);
    const int AssetState = m_pAssetManager ? m_pAssetManager->getState() : assets::TAssetManager::INITIAL;
    const bool QuickLogin = m_pClientOptions->getBoolOption(EClientOption::quickLogin);
    if ((QuickLogin && AssetState == assets::TAssetManager::ASSETS_APPEARANCES_ARRIVED) ||
        AssetState == assets::TAssetManager::COMPLETE)
    {
        emit requestCharacterGameserverLogin();
        emit advanceStateMachine();
    }
    else
    {
        emit advanceStateMachineToWaitForAssetCompletion();
    }
}

void TAuthenticationProcessController::onWaitForAssetsCompletionEntered()
{
    m_MessageDialog.showDialog(qtTrId("login_wait_please_wait"), qtTrId("gamefiles_wait_text"),
                               contracts::createCancelButtons());
}

void TAuthenticationProcessController::onWaitForAssetsCompletionLeft()
{
    closeMessageDialog();
}

void TAuthenticationProcessController::onLoginFinishedSuccessfullyEntered()
{
    m_Dialogs.pCharacterSelection->hideCharacterList();
    m_Dialogs.pTwoFactorTokenDialog->close();
    m_MessageDialog.close();
}

void TAuthenticationProcessController::onLoginAbortedStateEntered()
{
    m_Dialogs.pCharacterSelection->hideCharacterList();
    m_Dialogs.pTwoFactorTokenDialog->close();
    m_MessageDialog.close();
    if (!m_pCurrentGameSession)
        resetAuthentication();
    stop();
    emit abort();
}

void TAuthenticationProcessController::onShowReturnerRewardStateEntered()
{
    if (m_Dialogs.pReturnerDialog && m_pLoginRequestUploader->hasReturnerNotification())
    {
        qInfo() << "Showing the returner reward notice";
        m_Dialogs.pReturnerDialog->createAndShow();
    }
    else
        emit advanceStateMachine();
}

void TAuthenticationProcessController::onShowEmergencyDialogEntered()
{
    if (m_Dialogs.pEmergencyDialog && m_pLoginRequestUploader->showImportantBalancingNotice())
        m_Dialogs.pEmergencyDialog->createAndShow();
    else
        emit advanceStateMachine();
}

void TAuthenticationProcessController::onShowCharacterTradeDuePaymentEntered()
{
    const auto& Payments = m_pLoginRequestUploader->getCharacterTradePayments();
    if (m_Dialogs.pDuePaymentDialog && !Payments.empty())
    {
        m_Dialogs.pDuePaymentDialog->setPayments(Payments);
        const int64_t RemindAgain = m_pClientOptions->getIntOption(EClientOption::charTradePaymentRemindAgain);
        if (RemindAgain < m_pClockService->currentDateTime().toSecsSinceEpoch())
        {
            qInfo() << "Showing the due character trade payments";
            m_Dialogs.pDuePaymentDialog->createAndShow();
            return;
        }
    }
    emit advanceStateMachine();
}

void TAuthenticationProcessController::onShowSurveyInvitationStateEntered()
{
    const std::optional<TSurveyData>& Survey = m_pLoginRequestUploader->getSurvey();
    if (!Survey || !m_Dialogs.pSurveyDialog)
    {
        emit advanceStateMachine();
        return;
    }
    ILoginSurveyDialog& Dialog = *m_Dialogs.pSurveyDialog;
    Dialog.setSurvey(*Survey);
    config::TSurveyInvitationOptions Stored = m_pClientOptions->getSurveyOptions();
    if (Stored.surveyId != Survey->id)
    {
        Stored = config::TSurveyInvitationOptions{Survey->id, 0};
        m_pClientOptions->setSurveyOptions(Stored);
    }
    Dialog.setShowAskLater(Stored.status == 0);
    if (Stored.status == 2)
    {
        emit advanceStateMachine();
        return;
    }
    m_pClientOptions->setSurveyOptions(config::TSurveyInvitationOptions{Survey->id, 1});
    Dialog.createAndShow();
}

void TAuthenticationProcessController::onRequestNewEMailCode()
{
    m_pLoginRequestUploader->uploadEMailCodeRequest(m_Credentials.email, m_Credentials.password);
}

void TAuthenticationProcessController::onTooManyEMailCodeRequests()
{
    m_Dialogs.pEMailCodeDialog->setButtonVisible(false);
    m_Dialogs.pEMailCodeDialog->setAdditionalInfo(
        qtTrId("request_two_factor_email_code_new_request_reply_too_many_requests"), true);
}

void TAuthenticationProcessController::onAlreadyRequestedEmailCodeRecently()
{
    m_Dialogs.pEMailCodeDialog->setAdditionalInfo(
        qtTrId("request_two_factor_email_code_new_request_reply_already_requested_recently"), true);
}

void TAuthenticationProcessController::onEMailCodeRequestSuccessful(bool Value)
{
    m_Dialogs.pEMailCodeDialog->setAdditionalInfo(
        Value ? qtTrId("request_two_factor_email_code_new_request_reply_success")
              : qtTrId("request_two_factor_email_code_new_request_reply_fail"),
        true);
}

void TAuthenticationProcessController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType())
    {
    case input::GameActionType::FinishedTutorialForCharacter:
    {
        const auto& Action = static_cast<const input::TGameActionFinishedTutorialForCharacter&>(*pGameAction);
        m_Dialogs.pCharacterSelection->clearTutorialFlag(Action.getCharacterName());
        m_pLoginRequestUploader->clearTutorialFlag(Action.getCharacterName());
        copyConfirmedCharacters();
        break;
    }
    case input::GameActionType::TournamentTicketPurchaseStateChanged:
        m_pLoginRequestUploader->setTournamentTicketPurchaseState(
            static_cast<const input::TGameActionTournamentTicketPurchaseStateChanged&>(*pGameAction).getState());
        break;
    default:
        break;
    }
}

std::shared_ptr<TAuthenticationProcessController> createAuthenticationProcessController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent,
    std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage, std::shared_ptr<news::TNewsStorage> pNewsStorage,
    std::shared_ptr<assets::TAssetManager> pAssetManager, std::shared_ptr<::shared::IClockService> pClockService,
    TLoginDialogs Dialogs, const QUrl& LoginWebServiceUrl)
{
    auto pUploader = TLoginRequestUploader::create(LoginWebServiceUrl, pClockService, pClientOptions);
    return std::make_shared<TAuthenticationProcessController>(
        pQmlEngine, pParentItem, pParent, std::move(pClientOptions), std::move(pPremiumTimeStorage),
        std::move(pNewsStorage), std::move(Dialogs), std::move(pUploader), std::move(pAssetManager),
        std::move(pClockService));
}

} // namespace norva::authentication

#include "moc_authenticationprocesscontroller.cpp"
