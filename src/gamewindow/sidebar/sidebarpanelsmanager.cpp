#include "gamewindow/sidebar/sidebarpanelsmanager.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "contracts/sidebar/sidebarpanelcontrollerbase.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/sidebar/sidebarmanager.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace norva::gamewindow
{

using contracts::TSidebarPanelControllerBase;

namespace
{

// The panels that take the game session, in the order they are given it.
constexpr std::array<int, TSidebarPanelsManager::PanelCount> SessionOrder = {
    TSidebarPanelsManager::MINIMAP, TSidebarPanelsManager::INVENTORY_STATUS, TSidebarPanelsManager::HITPOINT_MANABAR,
    TSidebarPanelsManager::PremiumPanelIndex, TSidebarPanelsManager::BUTTONS};

// The panels that take the game actions, in the order they are given them.
constexpr std::array<int, 4> GameActionOrder = {TSidebarPanelsManager::MINIMAP, TSidebarPanelsManager::INVENTORY_STATUS,
                                                TSidebarPanelsManager::PremiumPanelIndex,
                                                TSidebarPanelsManager::BUTTONS};

} // namespace

TSidebarPanelsManager::TSidebarPanelsManager(std::shared_ptr<TSidebarManager> pSidebarManager,
                                             const TSidebarPanelCreationContext& Creation,
                                             const std::array<TSidebarPanelFactory, PanelCount>& Factories)
    : QObject(nullptr)
    , m_pSidebarManager(std::move(pSidebarManager))
    , m_pClientOptions(Creation.pClientOptions)
{
    for (int Index = 0; Index < PanelCount; ++Index)
    {
        if (!Factories[Index])
        {
            continue;
        }
        m_Panels[Index] = Factories[Index](Creation);
        if (m_Panels[Index].pController && m_Panels[Index].connectToManager)
        {
            m_Panels[Index].connectToManager(*this);
        }
    }
    if (m_pSidebarManager)
    {
        connect(m_pSidebarManager.get(), &TSidebarManager::panelConfigurationChanged, this,
                &TSidebarPanelsManager::saveCurrentOpenPanels);
        for (TSidebarPanel& Panel : m_Panels)
        {
            if (Panel.pController)
            {
                m_pSidebarManager->addPanel(*Panel.pController);
            }
        }
    }
}

TSidebarPanelsManager::~TSidebarPanelsManager()
{
    // A panel change made just before the client closes is stored with the character.
    if (m_pSidebarManager)
    {
        m_pSidebarManager->flushPendingConfigurationChanges();
    }
    m_OptionsConnections.disconnectAll();
    for (int Index = PanelCount - 1; Index >= 0; --Index)
    {
        m_Panels[Index] = TSidebarPanel();
    }
}

TSidebarPanelControllerBase* TSidebarPanelsManager::getPanel(int Index) const
{
    return Index >= 0 && Index < PanelCount ? m_Panels[Index].pController.get() : nullptr;
}

void TSidebarPanelsManager::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_OptionsConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = pGameSession;
    if (m_pGameSession)
    {
        if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
        {
            m_pSidebarOptions = pConfiguration->getSidebarOptions();
        }
        if (m_pSidebarOptions)
        {
            m_OptionsConnections.add(connect(m_pSidebarOptions.get(),
                                             &norva::config::TSidebarOptions::sidebarPanelsManagerOptionsChanged, this,
                                             &TSidebarPanelsManager::reorderPanelsFromOptions));
            reorderPanelsFromOptions();
        }
    }
    for (const int Index : SessionOrder)
    {
        if (m_Panels[Index].pController && m_Panels[Index].connectToGameSession)
        {
            m_Panels[Index].connectToGameSession(m_pGameSession);
        }
    }
}

void TSidebarPanelsManager::reorderPanelsFromOptions()
{
    if (!m_pSidebarOptions || !m_pSidebarManager)
    {
        return;
    }
    std::vector<qint32> Order = m_pSidebarOptions->getPanelsOrder();
    for (const int Id : {MINIMAP, INVENTORY_STATUS, HITPOINT_MANABAR, BUTTONS})
    {
        if (std::find(Order.begin(), Order.end(), Id) == Order.end())
        {
            Order.push_back(Id);
        }
    }
    std::array<bool, 4> Handled = {};
    for (const qint32 Id : Order)
    {
        if (Id < MINIMAP || Id > BUTTONS || Handled[static_cast<std::size_t>(Id)])
        {
            continue;
        }
        Handled[static_cast<std::size_t>(Id)] = true;
        if (TSidebarPanelControllerBase* pPanel = getPanel(Id))
        {
            m_pSidebarManager->assignPanelIdentifier(*pPanel);
        }
    }
    if (TSidebarPanelControllerBase* pPremium = getPanel(PremiumPanelIndex))
    {
        m_pSidebarManager->assignPanelIdentifier(*pPremium);
    }
}

void TSidebarPanelsManager::saveCurrentOpenPanels()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    std::vector<std::pair<qint32, int>> Positions;
    for (const int Id : {MINIMAP, INVENTORY_STATUS, HITPOINT_MANABAR, BUTTONS})
    {
        const TSidebarPanelControllerBase* pPanel = getPanel(Id);
        Positions.emplace_back(Id, pPanel ? pPanel->getPanelItemIdentifier() : -1);
    }
    std::stable_sort(Positions.begin(), Positions.end(),
                     [](const auto& Left, const auto& Right) { return Left.second < Right.second; });
    std::vector<qint32> Order;
    for (const auto& [Id, Position] : Positions)
    {
        Order.push_back(Id);
    }
    m_pSidebarOptions->setPanelsOrder(Order);
}

void TSidebarPanelsManager::setPremiumTimeStorage(
    const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage)
{
    for (const int Index : {static_cast<int>(PremiumPanelIndex), static_cast<int>(BUTTONS)})
    {
        if (m_Panels[Index].pController && m_Panels[Index].setPremiumTimeStorage)
        {
            m_Panels[Index].setPremiumTimeStorage(pPremiumTimeStorage);
        }
    }
}

void TSidebarPanelsManager::connectToWidgetsManager(TSidebarWidgetsManager& WidgetsManager)
{
    for (TSidebarPanel& Panel : m_Panels)
    {
        if (Panel.pController && Panel.connectToWidgetsManager)
        {
            Panel.connectToWidgetsManager(WidgetsManager);
        }
    }
}

void TSidebarPanelsManager::onFrame()
{
    for (const TSidebarPanel& Panel : m_Panels)
    {
        if (Panel.pController && Panel.onFrame)
        {
            Panel.onFrame();
        }
    }
}

void TSidebarPanelsManager::onGameSessionEnded()
{
    for (const TSidebarPanel& Panel : m_Panels)
    {
        if (Panel.pController && Panel.onGameSessionEnded)
        {
            Panel.onGameSessionEnded();
        }
    }
}

void TSidebarPanelsManager::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    for (const int Index : GameActionOrder)
    {
        if (m_Panels[Index].pController && m_Panels[Index].handleGameAction)
        {
            m_Panels[Index].handleGameAction(pGameAction);
        }
    }
}

} // namespace norva::gamewindow

#include "moc_sidebarpanelsmanager.cpp"
