#pragma once

#include "contracts/dialogs/messagedialogbuttonidentifier.h"
#include "contracts/sidebar/ibuttonbar.h"
#include "shared/qtconnectionmanager.h"
#include "store/ui/storebuttoncontroller.h"

#include "game/types/worldtournamenttype.h"

#include <QPointer>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace norva::contracts
{
class TMessageDialogController;
} // namespace norva::contracts

namespace norva::config
{
class TClientOptions;
class TSidebarOptions;
} // namespace norva::config
namespace norva::game
{
class IGameSession;
class TPremiumTimeStorage;
} // namespace norva::game
namespace norva::input
{
class IGameAction;
}

namespace norva::gamewindow
{

class TButtonBarModel;

// The sidebar panel with the buttons that open widgets and dialogs. Each click publishes one game
// action; the shown-widget flags follow the sidebar widgets manager, the list of buttons follows
// the client options, and the logout button asks for confirmation first.
class TButtonBarController : public contracts::IButtonBar
{
    Q_OBJECT
    Q_PROPERTY(QObject* buttonsModel READ getButtonsModelObject CONSTANT FINAL)
    Q_PROPERTY(QObject* cyclopediaButtonController READ getCyclopediaButtonController CONSTANT FINAL)
    Q_PROPERTY(QObject* storeButtonController READ getStoreButtonController CONSTANT FINAL)
    Q_PROPERTY(
        QObject* socialButtonController READ getSocialButtonController NOTIFY socialButtonControllerChanged FINAL)
    Q_PROPERTY(QObject* newsButtonController READ getNewsButtonController NOTIFY newsButtonControllerChanged FINAL)
    Q_PROPERTY(bool hasPremiumStatus READ hasPremiumStatus NOTIFY premiumTimeChanged FINAL)
    Q_PROPERTY(bool skillWidgetVisible READ isSkillWidgetVisible NOTIFY buttonDownChanged FINAL)
    Q_PROPERTY(bool battleListVisible READ isBattleListVisible NOTIFY buttonDownChanged FINAL)
    Q_PROPERTY(bool partyListVisible READ isPartyListVisible NOTIFY buttonDownChanged FINAL)
    Q_PROPERTY(bool vipWidgetVisible READ isVipWidgetVisible NOTIFY buttonDownChanged FINAL)
    Q_PROPERTY(bool unjustifiedWidgetVisible READ isUnjustifiedWidgetVisible NOTIFY buttonDownChanged FINAL)
    Q_PROPERTY(bool preyWidgetVisible READ isPreyWidgetVisible NOTIFY buttonDownChanged FINAL)
    Q_PROPERTY(bool spellListWidgetVisible READ isSpellListWidgetVisible NOTIFY buttonDownChanged FINAL)
    Q_PROPERTY(bool analyticsSelectorWidgetVisible READ isAnalyticsSelectorWidgetVisible NOTIFY buttonDownChanged FINAL)
    Q_PROPERTY(bool leaderboardWidgetVisible READ isLeaderboardWidgetVisible NOTIFY buttonDownChanged FINAL)
    Q_PROPERTY(bool questTrackerVisible READ isQuestTrackerVisible NOTIFY buttonDownChanged FINAL)
    Q_PROPERTY(bool bestiaryTrackerVisible READ isBestiaryTrackerVisible NOTIFY buttonDownChanged FINAL)
    Q_PROPERTY(bool controlButtonsVisible READ isControlButtonsVisible WRITE setControlButtonsVisible NOTIFY
                   controlButtonsVisibleChanged FINAL)
    Q_PROPERTY(
        bool highlightRewardWallButton READ isHighlightRewardWallButton NOTIFY highlightRewardWallButtonChanged FINAL)
    Q_PROPERTY(
        bool highlightTournamentButton READ isHighlightTournamentButton NOTIFY highlightTournamentButtonChanged FINAL)
    Q_PROPERTY(
        bool isLeaderboardWidgetEnabled READ isLeaderboardWidgetEnabled NOTIFY leaderboardButtonEnabledChanged FINAL)

public:
    enum EButtons
    {
        SKILLS_WIDGET = 0,
        BATTLE_WIDGET = 1,
        PARTY_WIDGET = 2,
        VIP_WIDGET = 3,
        SPELLS_WIDGET = 4,
        QUEST_DIALOG = 5,
        QUEST_TRACKER_WIDGET = 6,
        UNJUSTIFIED_WIDGET = 7,
        PREY_DIALOG = 8,
        PREY_WIDGET = 9,
        DAILY_REWARD_DIALOG = 10,
        ANALYTICS_WIDGET = 11,
        COMPENDIUM_DIALOG = 12,
        CYCLOPEDIA_DIALOG = 13,
        BESTIARY_TRACKER_WIDGET = 14,
        EXALTATION_FORGE_DIALOG = 15,
        SOCIAL_DIALOG = 16,
        TOURNAMENT_LEADERBOARD_WIDGET = 17,
        TOURNAMENT_DIALOG = 18,
        LENSHELP = 19,
        HIGHSCORES_DIALOG = 20,
    };
    Q_ENUM(EButtons)

    // The logout confirmation is shown under pDialogParentItem.
    TButtonBarController(QQmlEngine* pQmlEngine, QQuickItem* pDialogParentItem, QObject* pParent,
                         std::shared_ptr<norva::config::TClientOptions> pClientOptions);
    ~TButtonBarController() override;

    QObject* getButtonsModelObject() const;
    // The cyclopedia button's own controller (its light and its click), set once before the panel's
    // QML is made (a child of the bar, which forwards what it publishes).
    QObject* getCyclopediaButtonController() const { return m_pCyclopediaButtonController; }
    void setCyclopediaButtonController(QObject* pController) { m_pCyclopediaButtonController = pController; }
    // The store button's own controller, handed every game session with the button bar.
    QObject* getStoreButtonController() { return &m_StoreButtonController; }
    // The social button's own controller (its light and its click), a child of the bar that the
    // social dialog's module sets once the dialog exists.
    QObject* getSocialButtonController() const override { return m_pSocialButtonController; }
    void setSocialButtonController(QObject* pController) override
    {
        if (pController == m_pSocialButtonController)
            return;
        m_pSocialButtonController = pController;
        emit socialButtonControllerChanged();
    }
    // The news button's own controller (its ten-minute light and its click), which the news
    // module sets once the button exists; the module hands it every game session and routes what it
    // publishes. Held weakly: the bar never outlives the game window, the button may.
    QObject* getNewsButtonController() const override { return m_pNewsButtonController.data(); }
    void setNewsButtonController(QObject* pController) override;
    TButtonBarModel* getButtonsModel() const { return m_pButtonsModel; }
    norva::contracts::TMessageDialogController* getLogoutDialog() const { return m_pLogoutDialog.get(); }

    bool hasPremiumStatus() const;
    bool isSkillWidgetVisible() const { return m_SkillWidgetVisible; }
    bool isBattleListVisible() const { return m_BattleListVisible; }
    bool isPartyListVisible() const { return m_PartyListVisible; }
    bool isVipWidgetVisible() const { return m_VipWidgetVisible; }
    bool isUnjustifiedWidgetVisible() const { return m_UnjustifiedWidgetVisible; }
    bool isPreyWidgetVisible() const { return m_PreyWidgetVisible; }
    bool isSpellListWidgetVisible() const { return m_SpellListWidgetVisible; }
    bool isAnalyticsSelectorWidgetVisible() const { return m_AnalyticsSelectorWidgetVisible; }
    bool isLeaderboardWidgetVisible() const { return m_LeaderboardWidgetVisible; }
    bool isQuestTrackerVisible() const { return m_QuestTrackerVisible; }
    bool isBestiaryTrackerVisible() const { return m_BestiaryTrackerVisible; }
    bool isControlButtonsVisible() const { return m_ControlButtonsVisible; }
    // Stores a changed flag in the character's sidebar panels options, when there are any.
    void setControlButtonsVisible(bool Visible);
    bool isHighlightRewardWallButton() const { return m_HighlightRewardWallButton; }
    bool isHighlightTournamentButton() const { return m_HighlightTournamentButton; }
    bool isLeaderboardWidgetEnabled() const { return m_LeaderboardWidgetEnabled; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void buttonDownChanged();
    void premiumTimeChanged();
    void controlButtonsVisibleChanged();
    void highlightRewardWallButtonChanged();
    void leaderboardButtonEnabledChanged();
    void highlightTournamentButtonChanged();
    void socialButtonControllerChanged();
    void newsButtonControllerChanged();

public slots:
    void onDropdownButtonClicked();
    void onSkillButtonClicked();
    void onBattleListButtonClicked();
    void onPartyListButtonClicked();
    void onVipWidgetButtonClicked();
    void onQuestLogButtonClicked();
    void onQuestTrackerButtonClicked();
    void onBestiaryTrackerButtonClicked();
    void onUnjustifiedPointsButtonClicked();
    void onPreyWidgetButtonClicked();
    void onPreyDialogButtonClicked();
    void onSpellListWidgetButtonClicked();
    void onOptionsButtonClicked();
    void onLogoutButtonClicked();
    void onRewardWallButtonClicked();
    void onAnalyticsSelectorWidgetButtonClicked();
    void onTournamentButtonClicked();
    void onLeaderboardButtonClicked();
    void onLenshelpButtonClicked();
    void onHighscoresDialogButtonClicked();
    void onExaltationForgeDialogButtonClicked();
    // A sidebar widget of the given type (the widgets manager's numbering) was shown or hidden.
    void onWidgetVisible(int WidgetType);
    void onWidgetHidden(int WidgetType);
    void onGamesessionChanged();
    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);
    void connectToPremiumTimeStorage(const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage);
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private slots:
    void onLogoutRequestConfirmedOrCanceled(norva::contracts::EMessageDialogButtonIdentifier Identifier);
    void onTournamentWorldTypeSet(norva::game::EWorldTournamentType TournamentType);
    void onButtonOptionsChanged();

private:
    void publishToggleWidget(int WidgetType);
    void setWidgetFlag(int WidgetType, bool Visible);
    void readControlButtonsVisibleFromOptions();

    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    ::shared::TQtConnectionManager m_SessionConnections;
    QMetaObject::Connection m_PremiumTimeConnection;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    std::shared_ptr<norva::config::TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<norva::contracts::TMessageDialogController> m_pLogoutDialog;
    store::TStoreButtonController m_StoreButtonController;
    TButtonBarModel* m_pButtonsModel = nullptr;
    QObject* m_pCyclopediaButtonController = nullptr;
    QObject* m_pSocialButtonController = nullptr;
    QPointer<QObject> m_pNewsButtonController;

    bool m_SkillWidgetVisible = false;
    bool m_BattleListVisible = false;
    bool m_PartyListVisible = false;
    bool m_VipWidgetVisible = false;
    bool m_UnjustifiedWidgetVisible = false;
    bool m_PreyWidgetVisible = false;
    bool m_SpellListWidgetVisible = false;
    bool m_AnalyticsSelectorWidgetVisible = false;
    bool m_QuestTrackerVisible = false;
    bool m_BestiaryTrackerVisible = false;
    bool m_LeaderboardWidgetVisible = false;
    bool m_ControlButtonsVisible = false;
    bool m_HighlightRewardWallButton = false;
    bool m_LeaderboardWidgetEnabled = false;
    bool m_HighlightTournamentButton = false;
};

} // namespace norva::gamewindow
