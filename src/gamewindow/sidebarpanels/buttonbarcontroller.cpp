#include "gamewindow/sidebarpanels/buttonbarcontroller.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoptions.h"
#include "config/sidebaroptions.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "game/premiumtimestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/sidebarpanels/buttonbarmodel.h"
#include "input/actions/gameactionchangeenabled.h"
#include "input/actions/gameactionopenhighscoresdialog.h"
#include "input/actions/gameactionopenoptionsmenudialog.h"
#include "input/actions/gameactionopenpreydialog.h"
#include "input/actions/gameactionopentournamentdialog.h"
#include "input/actions/gameactionquitgame.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontogglewidget.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/premiumstoreaction.h"

#include <QDateTime>

namespace norva::gamewindow
{

namespace
{

namespace ActionType = norva::input::GameActionType;

// The sidebar widget types of the widgets manager that have a button here.
constexpr int WidgetSkills = 0;
constexpr int WidgetBattleList = 1;
constexpr int WidgetPartyList = 2;
constexpr int WidgetVip = 3;
constexpr int WidgetUnjustifiedPoints = 4;
constexpr int WidgetPrey = 5;
constexpr int WidgetSpellList = 6;
constexpr int WidgetQuestTracker = 10;
constexpr int WidgetBestiaryTracker = 11;
constexpr int WidgetAnalyticsSelector = 19;
constexpr int WidgetTournamentLeaderboard = 20;

// No particular sidebar column.
constexpr quint8 AnySidebar = 255;

} // namespace

TButtonBarController::TButtonBarController(QQmlEngine* pQmlEngine, QQuickItem* pDialogParentItem, QObject* pParent,
                                           std::shared_ptr<norva::config::TClientOptions> pClientOptions)
    : IButtonBar(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pLogoutDialog(std::make_shared<norva::contracts::TMessageDialogController>(pQmlEngine, pDialogParentItem, nullptr))
    , m_pButtonsModel(new TButtonBarModel())
{
    m_pLogoutDialog->setCloseOnButtonClick(true);
    if (m_pClientOptions)
    {
        QObject::connect(m_pClientOptions.get(), &norva::config::TClientOptions::buttonBarOptionsChanged, this,
                         &TButtonBarController::onButtonOptionsChanged);
    }
    onButtonOptionsChanged();
    QObject::connect(m_pLogoutDialog.get(), &norva::contracts::TMessageDialogController::buttonClicked, this,
                     &TButtonBarController::onLogoutRequestConfirmedOrCanceled);
    QObject::connect(&m_StoreButtonController, &store::TStoreButtonController::publishGameAction, this,
                     &TButtonBarController::publishGameAction);
}

TButtonBarController::~TButtonBarController()
{
    delete m_pButtonsModel;
    m_pButtonsModel = nullptr;
    QObject::disconnect(m_PremiumTimeConnection);
    m_SessionConnections.disconnectAll();
}

QObject* TButtonBarController::getButtonsModelObject() const
{
    return m_pButtonsModel;
}

bool TButtonBarController::hasPremiumStatus() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->hasPremium();
}

void TButtonBarController::setControlButtonsVisible(bool Visible)
{
    if (Visible == m_ControlButtonsVisible)
    {
        return;
    }
    m_ControlButtonsVisible = Visible;
    if (m_pSidebarOptions)
    {
        norva::config::TSidebarPanelsOptions options = m_pSidebarOptions->getSidebarPanelsOptions();
        options.controlButtonsVisible = Visible;
        m_pSidebarOptions->setSidebarPanelsOptions(options);
    }
    emit controlButtonsVisibleChanged();
}

void TButtonBarController::publishToggleWidget(int WidgetType)
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionToggleWidget>(WidgetType, AnySidebar));
}

void TButtonBarController::onDropdownButtonClicked()
{
    setControlButtonsVisible(!m_ControlButtonsVisible);
}

void TButtonBarController::onSkillButtonClicked()
{
    publishToggleWidget(WidgetSkills);
}

void TButtonBarController::onBattleListButtonClicked()
{
    publishToggleWidget(WidgetBattleList);
}

void TButtonBarController::onPartyListButtonClicked()
{
    if (hasPremiumStatus())
    {
        publishToggleWidget(WidgetPartyList);
        return;
    }
    // The party list is a premium feature: the store's category that offers premium time.
    emit publishGameAction(input::makeOpenPremiumStoreGameAction());
}

void TButtonBarController::onVipWidgetButtonClicked()
{
    publishToggleWidget(WidgetVip);
}

void TButtonBarController::onQuestLogButtonClicked()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(ActionType::ShowQuestlog));
}

void TButtonBarController::onQuestTrackerButtonClicked()
{
    publishToggleWidget(WidgetQuestTracker);
}

void TButtonBarController::onBestiaryTrackerButtonClicked()
{
    publishToggleWidget(WidgetBestiaryTracker);
}

void TButtonBarController::onUnjustifiedPointsButtonClicked()
{
    publishToggleWidget(WidgetUnjustifiedPoints);
}

void TButtonBarController::onPreyWidgetButtonClicked()
{
    publishToggleWidget(WidgetPrey);
}

void TButtonBarController::onPreyDialogButtonClicked()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionOpenPreyDialog>(0));
}

void TButtonBarController::onSpellListWidgetButtonClicked()
{
    publishToggleWidget(WidgetSpellList);
}

void TButtonBarController::onOptionsButtonClicked()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionOpenOptionsMenuDialog>(false));
}

void TButtonBarController::onLogoutButtonClicked()
{
    m_pLogoutDialog->showDialog(qtTrId("warning"), qtTrId("buttonbar_logout_warning"), norva::contracts::createYesNoButtons());
}

void TButtonBarController::onRewardWallButtonClicked()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(ActionType::OpenRewardWall));
}

void TButtonBarController::onAnalyticsSelectorWidgetButtonClicked()
{
    publishToggleWidget(WidgetAnalyticsSelector);
}

void TButtonBarController::onTournamentButtonClicked()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionOpenTournamentDialog>(0));
}

void TButtonBarController::onLeaderboardButtonClicked()
{
    publishToggleWidget(WidgetTournamentLeaderboard);
}

void TButtonBarController::onLenshelpButtonClicked()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(ActionType::ShowLenshelp));
}

void TButtonBarController::onHighscoresDialogButtonClicked()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionOpenHighscoresDialog>());
}

void TButtonBarController::onExaltationForgeDialogButtonClicked()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(ActionType::OpenExaltationForgeDialog));
}

void TButtonBarController::setWidgetFlag(int WidgetType, bool Visible)
{
    switch (WidgetType)
    {
    case WidgetSkills:
        m_SkillWidgetVisible = Visible;
        break;
    case WidgetBattleList:
        m_BattleListVisible = Visible;
        break;
    case WidgetPartyList:
        m_PartyListVisible = Visible;
        break;
    case WidgetVip:
        m_VipWidgetVisible = Visible;
        break;
    case WidgetUnjustifiedPoints:
        m_UnjustifiedWidgetVisible = Visible;
        break;
    case WidgetPrey:
        m_PreyWidgetVisible = Visible;
        break;
    case WidgetSpellList:
        m_SpellListWidgetVisible = Visible;
        break;
    case WidgetQuestTracker:
        m_QuestTrackerVisible = Visible;
        break;
    case WidgetBestiaryTracker:
        m_BestiaryTrackerVisible = Visible;
        break;
    case WidgetAnalyticsSelector:
        m_AnalyticsSelectorWidgetVisible = Visible;
        break;
    case WidgetTournamentLeaderboard:
        m_LeaderboardWidgetVisible = Visible;
        break;
    default:
        break;
    }
    emit buttonDownChanged();
}

void TButtonBarController::onWidgetVisible(int WidgetType)
{
    setWidgetFlag(WidgetType, true);
}

void TButtonBarController::onWidgetHidden(int WidgetType)
{
    setWidgetFlag(WidgetType, false);
}

void TButtonBarController::onGamesessionChanged()
{
    m_pLogoutDialog->close();
}

void TButtonBarController::readControlButtonsVisibleFromOptions()
{
    if (m_pSidebarOptions)
    {
        setControlButtonsVisible(m_pSidebarOptions->getSidebarPanelsOptions().controlButtonsVisible);
    }
}

void TButtonBarController::setNewsButtonController(QObject* pController)
{
    if (pController == m_pNewsButtonController)
    {
        return;
    }
    m_pNewsButtonController = pController;
    emit newsButtonControllerChanged();
}

void TButtonBarController::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_pLogoutDialog->close();
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = pGameSession;
    m_StoreButtonController.connectToGameSession(m_pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
    {
        m_pSidebarOptions = pConfiguration->getSidebarOptions();
    }
    if (m_pSidebarOptions)
    {
        m_SessionConnections.add(QObject::connect(m_pSidebarOptions.get(),
                                                  &norva::config::TSidebarOptions::sidebarPanelsOptionsChanged, this,
                                                  &TButtonBarController::readControlButtonsVisibleFromOptions));
    }
    m_SessionConnections.add(QObject::connect(m_pGameSession.get(), &norva::game::IGameSession::worldTournamentTypeSet,
                                              this, &TButtonBarController::onTournamentWorldTypeSet));
    readControlButtonsVisibleFromOptions();
}

void TButtonBarController::connectToPremiumTimeStorage(
    const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage)
{
    QObject::disconnect(m_PremiumTimeConnection);
    m_pPremiumTimeStorage = pPremiumTimeStorage;
    if (m_pPremiumTimeStorage)
    {
        m_PremiumTimeConnection =
            QObject::connect(m_pPremiumTimeStorage.get(), &norva::game::TPremiumTimeStorage::premiumTimeChanged, this,
                             &TButtonBarController::premiumTimeChanged);
    }
    emit premiumTimeChanged();
}

void TButtonBarController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    switch (pGameAction->getType())
    {
    case ActionType::HighlightRewardWallButton:
    case ActionType::UnhighlightRewardWallButton:
    {
        const bool highlight = pGameAction->getType() == ActionType::HighlightRewardWallButton;
        if (highlight != m_HighlightRewardWallButton)
        {
            m_HighlightRewardWallButton = highlight;
            emit highlightRewardWallButtonChanged();
        }
        return;
    }
    case ActionType::HighlightTournamentButton:
    {
        const auto pHighlight =
            std::dynamic_pointer_cast<norva::input::TGameActionHighlightTournamentButton>(pGameAction);
        if (!pHighlight || pHighlight->isHighlight() == m_HighlightTournamentButton)
        {
            return;
        }
        // The date of the last highlight the player saw end.
        if (m_HighlightTournamentButton && m_pClientOptions)
        {
            m_pClientOptions->setDateTimeOption(norva::config::EClientOption::tournamentButtonLastHighlightDateTime,
                                                QDateTime::currentDateTime());
        }
        m_HighlightTournamentButton = pHighlight->isHighlight();
        emit highlightTournamentButtonChanged();
        return;
    }
    default:
        return;
    }
}

void TButtonBarController::onLogoutRequestConfirmedOrCanceled(norva::contracts::EMessageDialogButtonIdentifier Identifier)
{
    if (Identifier == norva::contracts::EMessageDialogButtonIdentifier::Yes)
    {
        emit publishGameAction(std::make_shared<norva::input::TGameActionQuitGame>(true));
    }
}

void TButtonBarController::onTournamentWorldTypeSet(norva::game::EWorldTournamentType TournamentType)
{
    const bool enabled = TournamentType != norva::game::EWorldTournamentType::WorldTournamentTypeNoTournamentWorld;
    if (enabled != m_LeaderboardWidgetEnabled)
    {
        m_LeaderboardWidgetEnabled = enabled;
        emit leaderboardButtonEnabledChanged();
    }
}

void TButtonBarController::onButtonOptionsChanged()
{
    std::vector<EButtonBarAction> buttons;
    if (m_pClientOptions)
    {
        for (const int button : m_pClientOptions->getControlButtonsOptions().enabledButtons)
        {
            buttons.push_back(static_cast<EButtonBarAction>(button));
        }
    }
    m_pButtonsModel->setButtons(buttons);
}

} // namespace norva::gamewindow

#include "moc_buttonbarcontroller.cpp"
