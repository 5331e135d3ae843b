#include "gamewindow/spellsandskills/spelllistwidgetcontroller.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "config/spelllistwidgetoptions.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/contextmenucontroller.h"

#include <QQuickItem>
#include <QUrl>

#include <functional>

using norva::contracts::TContextMenuEntryItem;

namespace norva::gamewindow
{

using contracts::TSidebarWidgetControllerBase;

TSpellListWidgetController::TSpellListWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlUrl)), pGameWindowQuickItem, pQmlEngine)
{
    if (QQuickItem* pItem = getWidgetItem())
    {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
    m_Connections.add(connect(&m_Proxy, &TSpellListDataModelSortFilterProxy::configChanged, this,
                              &TSpellListWidgetController::saveWidgetOptions));
}

TSpellListWidgetController::~TSpellListWidgetController()
{
    m_Connections.disconnectAll();
    m_SessionConnections.disconnectAll();
}

void TSpellListWidgetController::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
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
            m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                             &norva::config::TSidebarOptions::spellListWidgetOptionsChanged, this,
                                             &TSpellListWidgetController::onWidgetOptionsChanged));
            onWidgetOptionsChanged();
        }
    }
    m_Proxy.setGameSession(m_pGameSession);
}

void TSpellListWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions || m_ApplyingOptions)
    {
        return;
    }
    norva::config::TSpellListWidgetOptions Options;
    Options.contentHeight = getContentHeight();
    Options.contentMaximized = isMaximized();
    Options.showOnlyCurrentVocation = m_Proxy.getShowOnlyCurrentVocation();
    Options.showOnlyCurrentLevel = m_Proxy.getShowOnlyCurrentLevel();
    Options.showUnkownSpells = m_Proxy.getShowUnknownSpells();
    Options.showDruidSpells = m_Proxy.getShowDruidSpells();
    Options.showKnightSpells = m_Proxy.getShowKnightSpells();
    Options.showPaladinSpells = m_Proxy.getShowPaladinSpells();
    Options.showSorcererSpells = m_Proxy.getShowSorcererSpells();
    Options.showAttackSpellGroup = m_Proxy.getShowAttackSpellGroup();
    Options.showHealingSpellGroup = m_Proxy.getShowHealingSpellGroup();
    Options.showSupportSpellGroup = m_Proxy.getShowSupportSpellGroup();
    Options.showPremiumOnlySpells = m_Proxy.getShowPremiumOnlySpells();
    Options.showFreeSpells = m_Proxy.getShowFreeSpells();
    m_pSidebarOptions->setSpellListWidgetOptions(Options);
}

void TSpellListWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    // A copy: the record stays as stored while the flags are applied one after another.
    const norva::config::TSpellListWidgetOptions Options = m_pSidebarOptions->getSpellListWidgetOptions();
    m_ApplyingOptions = true;
    setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
    m_Proxy.setShowOnlyCurrentVocation(Options.showOnlyCurrentVocation);
    m_Proxy.setShowOnlyCurrentLevel(Options.showOnlyCurrentLevel);
    m_Proxy.setShowUnknownSpells(Options.showUnkownSpells);
    m_Proxy.setShowDruidSpells(Options.showDruidSpells);
    m_Proxy.setShowKnightSpells(Options.showKnightSpells);
    m_Proxy.setShowPaladinSpells(Options.showPaladinSpells);
    m_Proxy.setShowSorcererSpells(Options.showSorcererSpells);
    m_Proxy.setShowAttackSpellGroup(Options.showAttackSpellGroup);
    m_Proxy.setShowHealingSpellGroup(Options.showHealingSpellGroup);
    m_Proxy.setShowSupportSpellGroup(Options.showSupportSpellGroup);
    m_Proxy.setShowPremiumOnlySpells(Options.showPremiumOnlySpells);
    m_Proxy.setShowFreeSpells(Options.showFreeSpells);
    m_ApplyingOptions = false;
}

void TSpellListWidgetController::onShowContextMenu()
{
    const auto pMenu = TContextMenuController::getSharedInstance();
    if (!pMenu)
    {
        return;
    }
    pMenu->clearEntries();
    TSpellListDataModelSortFilterProxy* pProxy = &m_Proxy;
    const auto addCheckable = [&](const char* TextId, bool Checked, std::function<void(bool)> OnToggled)
    {
        TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(TextId));
        pEntry->setCheckable(true);
        pEntry->setChecked(Checked);
        connect(pEntry, &TContextMenuEntryItem::toggled, this, std::move(OnToggled));
    };
    addCheckable("spelllist_only_current_vocation", pProxy->getShowOnlyCurrentVocation(),
                 [pProxy](bool On) { pProxy->setShowOnlyCurrentVocation(On); });
    addCheckable("spelllist_only_current_level", pProxy->getShowOnlyCurrentLevel(),
                 [pProxy](bool On) { pProxy->setShowOnlyCurrentLevel(On); });
    addCheckable("spelllist_show_only_known_spells", !pProxy->getShowUnknownSpells(),
                 [pProxy](bool On) { pProxy->setShowUnknownSpells(!On); });
    pMenu->addSeparator();
    addCheckable("druid", pProxy->getShowDruidSpells(), [pProxy](bool On) { pProxy->setShowDruidSpells(On); });
    addCheckable("knight", pProxy->getShowKnightSpells(), [pProxy](bool On) { pProxy->setShowKnightSpells(On); });
    addCheckable("paladin", pProxy->getShowPaladinSpells(), [pProxy](bool On) { pProxy->setShowPaladinSpells(On); });
    addCheckable("sorcerer", pProxy->getShowSorcererSpells(), [pProxy](bool On) { pProxy->setShowSorcererSpells(On); });
    addCheckable("spelllist_all_vocations",
                 pProxy->getShowDruidSpells() && pProxy->getShowKnightSpells() && pProxy->getShowPaladinSpells() &&
                     pProxy->getShowSorcererSpells(),
                 [pProxy](bool On)
                 {
                     pProxy->setShowDruidSpells(On);
                     pProxy->setShowKnightSpells(On);
                     pProxy->setShowPaladinSpells(On);
                     pProxy->setShowSorcererSpells(On);
                 });
    pMenu->addSeparator();
    addCheckable("spellcooldown_spell_attack", pProxy->getShowAttackSpellGroup(),
                 [pProxy](bool On) { pProxy->setShowAttackSpellGroup(On); });
    addCheckable("spellcooldown_spell_healing", pProxy->getShowHealingSpellGroup(),
                 [pProxy](bool On) { pProxy->setShowHealingSpellGroup(On); });
    addCheckable("spellcooldown_spell_support", pProxy->getShowSupportSpellGroup(),
                 [pProxy](bool On) { pProxy->setShowSupportSpellGroup(On); });
    addCheckable("spelllist_all_spell_groups",
                 pProxy->getShowAttackSpellGroup() && pProxy->getShowHealingSpellGroup() &&
                     pProxy->getShowSupportSpellGroup(),
                 [pProxy](bool On)
                 {
                     pProxy->setShowAttackSpellGroup(On);
                     pProxy->setShowHealingSpellGroup(On);
                     pProxy->setShowSupportSpellGroup(On);
                 });
    pMenu->addSeparator();
    addCheckable("spelllist_premium_only", pProxy->getShowPremiumOnlySpells(),
                 [pProxy](bool On) { pProxy->setShowPremiumOnlySpells(On); });
    addCheckable("spelllist_free_account", pProxy->getShowFreeSpells(),
                 [pProxy](bool On) { pProxy->setShowFreeSpells(On); });
    pMenu->showAtMousePosition();
}

} // namespace norva::gamewindow

#include "moc_spelllistwidgetcontroller.cpp"
