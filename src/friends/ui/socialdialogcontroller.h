#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <array>
#include <functional>
#include <memory>

namespace norva::contracts
{
class IDialogTabPage;
class TMessageDialogController;
} // namespace norva::contracts

namespace norva::teamfinder
{
class TTeamFinderProtocolMessageHandler;
}
namespace norva::friends
{
class TFriendsProtocolMessageHandler;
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

namespace norva::friends
{

struct TSocialDialogPageContext;

// The one window of the friend system and the team finder: seven tab pages (friend list, invites,
// account search, badges, configuration, join team, assemble team), the friend system's error
// boxes and the back and refresh buttons of its frame. Made once by the game client; every new
// session (or none) first closes it. Its tab is NoTabInitialState whenever it is closed.
//
// Each page is a IDialogTabPage that the page factory makes. The dialog reaches what only some
// pages have through their meta-objects, by the names below, so it needs none of their types:
// - every page: the signal publishGameAction(std::shared_ptr<norva::input::IGameAction>);
// - the account search page: the signal showBackButton(bool), the slots onBackButtonPressed(),
//   handleGameAction(std::shared_ptr<norva::input::IGameAction>) and refreshCurrentCharacterInfo(),
//   and the property showCharacterInfo;
// - the join-team and assemble-team pages: the invokable
//   setPremiumTimeStorage(std::shared_ptr<norva::game::TPremiumTimeStorage>).
class TSocialDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(EDialogTab dialogTab READ getDialogTab NOTIFY dialogTabChanged)
    Q_PROPERTY(QObject* friendListController READ getFriendListController CONSTANT)
    Q_PROPERTY(QObject* invitesController READ getInvitesController CONSTANT)
    Q_PROPERTY(QObject* accountSearchController READ getAccountSearchController CONSTANT)
    Q_PROPERTY(QObject* badgesController READ getBadgesController CONSTANT)
    Q_PROPERTY(QObject* configurationController READ getConfigurationController CONSTANT)
    Q_PROPERTY(QObject* joinTeamController READ getJoinTeamController CONSTANT)
    Q_PROPERTY(QObject* assembleTeamController READ getAssembleTeamController CONSTANT)
    Q_PROPERTY(bool backButtonVisible READ isBackButtonVisible NOTIFY buttonVisibleChanged)
    Q_PROPERTY(bool refreshButtonVisible READ isRefreshButtonVisible NOTIFY dialogTabChanged)
    Q_PROPERTY(bool hasPremium READ hasPremium NOTIFY premiumTimeChanged)

public:
    enum EDialogTab
    {
        NoTabInitialState = 0,
        FriendList = 1,
        Invites = 2,
        AccountSearch = 3,
        Badges = 4,
        FriendsConfiguration = 5,
        JoinTeam = 6,
        AssembleTeam = 7,
    };
    Q_ENUM(EDialogTab)

    enum EFriendGroup
    {
        NoFriend = 0,
        Contact = 1,
        Friend = 2,
        CloseFriend = 3,
    };
    Q_ENUM(EFriendGroup)

    static constexpr const char* QmlUrl = "qrc:/qml/SocialDialog.qml";
    static constexpr int PageCount = 7;

    // Makes the page of a tab (FriendList to AssembleTeam), parented to the context's parent; null
    // leaves the tab without a page.
    using TPageFactory = std::function<norva::contracts::IDialogTabPage*(EDialogTab Tab, const TSocialDialogPageContext& Context)>;

    // The client options are handed on to the account search page's character information. A null
    // factory makes the client's own pages.
    TSocialDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                            std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                            TPageFactory PageFactory = nullptr, QObject* pParent = nullptr);
    ~TSocialDialogController() override;

    // Closes the dialog and the message box, then hands the session to the pages and follows its
    // friend system's errors.
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);
    void setPremiumTimeStorage(std::shared_ptr<norva::game::TPremiumTimeStorage> pStorage);

    void close() override;
    void createQml() override;
    void onBeforeShow() override;

    EDialogTab getDialogTab() const { return m_DialogTab; }
    QObject* getFriendListController() const;
    QObject* getInvitesController() const;
    QObject* getAccountSearchController() const;
    QObject* getBadgesController() const;
    QObject* getConfigurationController() const;
    QObject* getJoinTeamController() const;
    QObject* getAssembleTeamController() const;
    bool isBackButtonVisible() const { return m_BackButtonVisible; }
    bool isRefreshButtonVisible() const { return m_DialogTab == JoinTeam; }
    bool hasPremium() const;

    // The page of a tab; null for NoTabInitialState and for a tab without a page.
    norva::contracts::IDialogTabPage* pageOfTab(EDialogTab Tab) const;
    norva::contracts::TMessageDialogController* getMessageDialog() const { return m_pMessageDialog; }

    // The URL of a tab's page file, "qrc:/qml/<page>.qml"; empty for NoTabInitialState and for a
    // page file the program does not hold.
    Q_INVOKABLE QString pageSource(norva::friends::TSocialDialogController::EDialogTab Tab) const;
    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void requestTabSwitch(norva::friends::TSocialDialogController::EDialogTab NewTab);
    Q_INVOKABLE void signalBackButtonClicked();
    Q_INVOKABLE void onRefreshButtonClicked();

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void dialogTabChanged();
    void buttonVisibleChanged();
    void premiumTimeChanged();
    void backButtonClicked();

public slots:
    void showDialog(norva::friends::TSocialDialogController::EDialogTab Tab);
    void closeDialog();
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private slots:
    void onShowBackButton(bool Value);

private:
    void switchToTab(EDialogTab NewTab);
    void showFriendsError(const QString& Message);
    void onCannotUseFriendSystem();

    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    // Tabs FriendList to AssembleTeam in this order; owned, deleted in reverse order.
    std::array<norva::contracts::IDialogTabPage*, PageCount> m_Pages{};
    norva::contracts::TMessageDialogController* m_pMessageDialog = nullptr;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::friends::TFriendsProtocolMessageHandler,
                                                     norva::teamfinder::TTeamFinderProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_SessionConnections;
    EDialogTab m_DialogTab = NoTabInitialState;
    bool m_BackButtonVisible = false;
};

// What a page factory gets to make a page with.
struct TSocialDialogPageContext
{
    QQmlEngine* pQmlEngine = nullptr;
    QQuickItem* pParentItem = nullptr;
    std::shared_ptr<norva::config::TClientOptions> pClientOptions;
    // The parent of the page; the dialog deletes its pages itself.
    QObject* pParent = nullptr;
};

// Registers the dialog's and the button's types for QML (once); the dialog does it when made.
void registerSocialDialogQmlTypes();

// The client's pages of the social dialog.
norva::contracts::IDialogTabPage* createSocialDialogPage(TSocialDialogController::EDialogTab Tab,
                                       const TSocialDialogPageContext& Context);

} // namespace norva::friends
