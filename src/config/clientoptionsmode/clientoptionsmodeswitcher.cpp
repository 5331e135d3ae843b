#include "config/clientoptionsmode/clientoptionsmodeswitcher.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoptions.h"
#include "config/sidebaroptions.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionswitchclientoptions.h"
#include "input/actions/gameactiontype.h"

#include <QQuickItem>

namespace norva::config
{

namespace
{

// The window height the tutorial's map window height is made for.
constexpr unsigned int TutorialWindowHeight = 600;

} // namespace

TClientOptionsModeSwitcher::TClientOptionsModeSwitcher(std::shared_ptr<TClientOptions> pClientOptions,
                                                       QQuickItem* pDialogPlaceholder)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pDialogPlaceholder(pDialogPlaceholder)
{
}

TClientOptionsModeSwitcher::~TClientOptionsModeSwitcher() = default;

void TClientOptionsModeSwitcher::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction || !m_pClientOptions ||
        pGameAction->getType() != norva::input::GameActionType::SwitchClientOptions)
    {
        return;
    }
    const auto* pSwitch = dynamic_cast<const norva::input::TGameActionSwitchClientOptions*>(pGameAction.get());
    if (pSwitch == nullptr)
    {
        return;
    }
    const int Requested = pSwitch->getOptionsMode();
    const int Current = m_pClientOptions->getOptionsMode();
    if (Current == TClientOptions::PlayerOptionsMode && Requested == TClientOptions::TutorialOptionsMode)
    {
        enterTutorialOptions();
    }
    else if (Current == TClientOptions::TutorialOptionsMode && Requested == TClientOptions::PlayerOptionsMode)
    {
        leaveTutorialOptions();
    }
}

void TClientOptionsModeSwitcher::connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TClientOptionsModeSwitcher::enterTutorialOptions()
{
    // Still in the player's mode: this is the last save before the tutorial's copy takes over.
    m_pClientOptions->saveToJsonFile();
    m_pClientOptions->loadTutorialOptions();
    m_pClientOptions->resetControlScheme();
    m_pClientOptions->setOptionsMode(TClientOptions::TutorialOptionsMode);
    fitMapWindowHeight();
    m_pClientOptions->emitOptionChangedForAllOptions();
    setSidebarControlButtonsVisible(false);
    emit configureSidebarFromClientOptions();
}

void TClientOptionsModeSwitcher::leaveTutorialOptions()
{
    m_pClientOptions->loadFromJsonFile();
    // The tutorial teaches left smart click; the player keeps it afterwards.
    m_pClientOptions->resetControlScheme();
    m_pClientOptions->setOptionsMode(TClientOptions::PlayerOptionsMode);
    m_pClientOptions->emitOptionChangedForAllOptions();
    setSidebarControlButtonsVisible(true);
    emit configureSidebarFromClientOptions();
}

void TClientOptionsModeSwitcher::fitMapWindowHeight()
{
    const int TutorialHeight = m_pClientOptions->getIntOption(EClientOption::mapWindowHeight);
    // Truncated towards zero; a placeholder without height (or none) adds nothing.
    const qreal PlaceholderHeight = m_pDialogPlaceholder ? m_pDialogPlaceholder->height() : 0.0;
    const auto WindowHeight = PlaceholderHeight > 0.0 ? static_cast<unsigned int>(PlaceholderHeight) : 0U;
    if (WindowHeight > TutorialWindowHeight)
    {
        m_pClientOptions->setIntOption(EClientOption::mapWindowHeight,
                                       TutorialHeight + static_cast<int>(WindowHeight - TutorialWindowHeight));
    }
}

void TClientOptionsModeSwitcher::setSidebarControlButtonsVisible(bool Visible)
{
    if (!m_pGameSession)
    {
        return;
    }
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    const auto pSidebarOptions = pManager ? pManager->getSidebarOptions() : nullptr;
    if (!pSidebarOptions)
    {
        return;
    }
    TSidebarPanelsOptions PanelsOptions = pSidebarOptions->getSidebarPanelsOptions();
    PanelsOptions.controlButtonsVisible = Visible;
    pSidebarOptions->setSidebarPanelsOptions(PanelsOptions);
}

} // namespace norva::config

#include "moc_clientoptionsmodeswitcher.cpp"
