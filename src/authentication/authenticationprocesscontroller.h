#pragma once

#include "authentication/logindialogs.h"
#include "authentication/types/characterlogindata.h"
#include "authentication/types/gameserverloginrequestdata.h"
#include "contracts/dialogs/messagedialogcontroller.h"

#include <QStateMachine>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

class QFinalState;
class QQmlEngine;
class QQuickItem;
class QState;

namespace norva::assets
{
class TAssetManager;
}
namespace norva::config
{
class TClientOptions;
}
namespace norva::game
{
class IGameSession;
class TPremiumTimeStorage;
} // namespace norva::game
namespace norva::input
{
class IGameAction;
}
namespace norva::news
{
class TNewsStorage;
}
namespace shared
{
class IClockService;
}

namespace norva::authentication
{

class TLoginRequestUploader;

// Leads the player from the login screen's credentials to a chosen character: the wait box while
// the login web service answers, the two-factor token or e-mail code step when the service asks
// for one, the notices after a successful login, the character list, and the wait for the asset
// files before the game client is asked to log the character in. One for the whole run.
class TAuthenticationProcessController : public QStateMachine
{
    Q_OBJECT

public:
    TAuthenticationProcessController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent,
                                     std::shared_ptr<config::TClientOptions> pClientOptions,
                                     std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage,
                                     std::shared_ptr<news::TNewsStorage> pNewsStorage, TLoginDialogs Dialogs,
                                     std::shared_ptr<TLoginRequestUploader> pLoginRequestUploader,
                                     std::shared_ptr<assets::TAssetManager> pAssetManager,
                                     std::shared_ptr<::shared::IClockService> pClockService);
    ~TAuthenticationProcessController() override;

    // Starts a login with these credentials (the game client's login request): the token and
    // e-mail code are cleared, the e-mail is remembered when the player wants it.
    void startLogin(const QString& EMailAddress, const QString& Password);
    // Back to the cached character list without a new login; nothing when not authenticated.
    void showCharacterSelection();
    void resetAuthentication();
    TGameserverLoginRequestData getLoginRequestData() const;
    // Empties the password, the two-factor token and the e-mail code once the chosen character's
    // sessions have them: returning to the list and connecting again need only the session key.
    void clearAccountSecrets();
    virtual void stopLoginProcess();

    const std::vector<TCharacterLoginData>& getSelectedCharacters() const { return m_SelectedCharacters; }
    bool isAuthenticated() const { return m_Authenticated; }
    void setCurrentGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    const std::shared_ptr<TLoginRequestUploader>& getLoginRequestUploader() const { return m_pLoginRequestUploader; }
    contracts::TMessageDialogController& getMessageDialog() { return m_MessageDialog; }

signals:
    void advanceStateMachine();
    void advanceStateMachineToLoginUpload();
    void advanceStateMachineDirectlyToCharacterSelection();
    void advanceStateMachineToWaitForAssetCompletion();
    void abort();
    void requestCharacterGameserverLogin();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void authenticatedChanged(bool IsAuthenticated);
    void fpsTrackingActiveChanged(bool FpsTrackingActive);
    void optionsTrackingActiveChanged(bool OptionsTrackingActive);

private slots:
    void onLoginStateMachineStartedShortcutToCharacterSelection();
    void onLoginStateMachineStarted();
    void onShowLoginWaitingDialogStateEntered();
    void onShowLoginWaitingDialogStateLeft();
    void onLoginFailedStateEntered();
    void onLoginFailedStateLeft();
    void onShowTwoFactorTokenInputStateEntered();
    void onShowTwoFactorTokenInputStateLeft();
    void onShowTwoFactorEMailInputStateEntered();
    void onShowTwoFactorEMailInputStateLeft();
    void onShowCharacterSelectionStateEntered();
    void onShowCharacterSelectionStateLeft();
    void onStartGameServerLoginStateEntered();
    void onWaitForAssetsCompletionEntered();
    void onWaitForAssetsCompletionLeft();
    void onLoginFinishedSuccessfullyEntered();
    void onLoginAbortedStateEntered();
    void onShowReturnerRewardStateEntered();
    void onShowEmergencyDialogEntered();
    void onShowCharacterTradeDuePaymentEntered();
    void onShowSurveyInvitationStateEntered();
    void onRequestNewEMailCode();
    void onTooManyEMailCodeRequests();
    void onAlreadyRequestedEmailCodeRecently();
    void onEMailCodeRequestSuccessful(bool Value);

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    void startMachineThen(void (TAuthenticationProcessController::*pSlot)());
    void closeMessageDialog();
    void copyConfirmedCharacters();

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<news::TNewsStorage> m_pNewsStorage;
    TLoginDialogs m_Dialogs;
    std::shared_ptr<TLoginRequestUploader> m_pLoginRequestUploader;
    std::shared_ptr<assets::TAssetManager> m_pAssetManager;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    contracts::TMessageDialogController m_MessageDialog;
    TGameserverLoginRequestData m_Credentials;
    std::vector<TCharacterLoginData> m_SelectedCharacters;
    bool m_Authenticated = false;
    std::shared_ptr<game::IGameSession> m_pCurrentGameSession;
    QMetaObject::Connection m_StartedConnection;

    QState* m_pIdle = nullptr;
    QState* m_pShowLoginWaitingDialog = nullptr;
    QState* m_pLoginFailed = nullptr;
    QState* m_pShowTwoFactorTokenInput = nullptr;
    QState* m_pShowTwoFactorEMailInput = nullptr;
    QState* m_pShowCharacterSelection = nullptr;
    QState* m_pStartGameServerLogin = nullptr;
    QState* m_pWaitForAssetsCompletion = nullptr;
    QFinalState* m_pLoginFinishedSuccessfully = nullptr;
    QFinalState* m_pLoginAborted = nullptr;
    QState* m_pPostLoginNotices = nullptr;
    QState* m_pShowReturnerReward = nullptr;
    QState* m_pShowEmergencyDialog = nullptr;
    QState* m_pShowCharacterTradeDuePayment = nullptr;
    QState* m_pShowSurveyInvitation = nullptr;
    QFinalState* m_pNoticesDone = nullptr;
};

// Makes the login state machine with its login web service exchange on LoginWebServiceUrl (the
// configuration's [URLS] "loginWebService").
std::shared_ptr<TAuthenticationProcessController> createAuthenticationProcessController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent,
    std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage, std::shared_ptr<news::TNewsStorage> pNewsStorage,
    std::shared_ptr<assets::TAssetManager> pAssetManager, std::shared_ptr<::shared::IClockService> pClockService,
    TLoginDialogs Dialogs, const QUrl& LoginWebServiceUrl);

} // namespace norva::authentication
