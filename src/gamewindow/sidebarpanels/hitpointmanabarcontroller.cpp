#include "gamewindow/sidebarpanels/hitpointmanabarcontroller.h"

#include "config/clientoptions.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "game/player/playerdata.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/contextmenucontroller.h"

using norva::contracts::TContextMenuEntryItem;

namespace norva::gamewindow
{

namespace
{

// Stores a changed value and announces it; an equal value stays silent.
template <typename TSignal>
void applyValue(THitpointManabarController* pController, int& Member, int Value, TSignal Signal)
{
    if (Member != Value)
    {
        Member = Value;
        emit(pController->*Signal)();
    }
}

} // namespace

THitpointManabarController::THitpointManabarController(std::shared_ptr<norva::config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
{
    if (m_pClientOptions)
    {
        QObject::connect(m_pClientOptions.get(), &norva::config::TClientOptions::statusPanelEnabledChanged, this,
                         &THitpointManabarController::readVisibility);
    }
    readVisibility();
}

THitpointManabarController::~THitpointManabarController() = default;

void THitpointManabarController::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pGameSession = pGameSession;
    if (m_pGameSession)
    {
        if (const auto pPlayerData = m_pGameSession->getPlayerData())
        {
            m_SessionConnections.add(QObject::connect(pPlayerData.get(), &norva::game::TPlayerData::playerDataChanged,
                                                      this, &THitpointManabarController::onPlayerDataChanged));
        }
        onPlayerDataChanged();
    }
    readVisibility();
}

void THitpointManabarController::onPlayerDataChanged()
{
    if (!m_pGameSession)
    {
        return;
    }
    const auto pPlayerData = m_pGameSession->getPlayerData();
    if (!pPlayerData)
    {
        return;
    }
    applyValue(this, m_CurrentHitpoints, pPlayerData->getHitPoints(),
               &THitpointManabarController::currentHitpointsChanged);
    applyValue(this, m_MaxHitpoints, pPlayerData->getMaxHitPoints(), &THitpointManabarController::maxHitpointsChanged);
    applyValue(this, m_CurrentMana, pPlayerData->getMana(), &THitpointManabarController::currentManaChanged);
    applyValue(this, m_MaxMana, pPlayerData->getMaxMana(), &THitpointManabarController::maxManaChanged);
}

void THitpointManabarController::requestContextMenu()
{
    const auto pMenu = TContextMenuController::getSharedInstance();
    if (!pMenu || !m_pGameSession || !m_pClientOptions)
    {
        return;
    }
    pMenu->clearEntries();
    const auto addSwitch = [this, &pMenu](const char* TextId, norva::config::EClientOption Option)
    {
        TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(TextId));
        pEntry->setCheckable(true);
        pEntry->setChecked(m_pClientOptions->getBoolOption(Option));
        const std::shared_ptr<norva::config::TClientOptions> pOptions = m_pClientOptions;
        QObject::connect(pEntry, &TContextMenuEntryItem::triggered, this,
                         [pOptions, Option] { pOptions->setBoolOption(Option, !pOptions->getBoolOption(Option)); });
    };
    addSwitch("optionsmenu_statusbar_enabled", norva::config::EClientOption::statusBarEnabled);
    addSwitch("optionsmenu_statuspanel_enabled", norva::config::EClientOption::statusPanelEnabled);
    pMenu->showAtMousePosition();
}

void THitpointManabarController::readVisibility()
{
    if (m_pClientOptions)
    {
        m_Visible = m_pClientOptions->getBoolOption(norva::config::EClientOption::statusPanelEnabled);
    }
    emit visibilityChanged();
}

} // namespace norva::gamewindow

#include "moc_hitpointmanabarcontroller.cpp"
