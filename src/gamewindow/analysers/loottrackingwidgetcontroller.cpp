#include "gamewindow/analysers/loottrackingwidgetcontroller.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "contracts/dialogs/genericentertextdialogcontroller.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/analysers/qmldroppedloot.h"
#include "gamewindow/analysers/qmltrackeditem.h"
#include "gamewindow/contextmenucontroller.h"
#include "input/actions/gameactionopencyclopedia.h"

#include <QDateTime>
#include <QLocale>
#include <QMetaObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

#include <algorithm>

using norva::contracts::TContextMenuEntryItem;

namespace norva::gamewindow
{

using contracts::TSidebarWidgetControllerBase;

TLootTrackingWidgetController::TLootTrackingWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlUrl)), pGameWindowQuickItem, pQmlEngine)
    , m_pValueDialog(std::make_shared<norva::contracts::TGenericEnterTextDialogController>(
          qtTrId("loottracker_valueinput_caption"), qtTrId("loottracker_valueinput_description"), ValueMaxInputLength,
          pQmlEngine, pGameWindowQuickItem))
{
    m_pValueDialog->setIntOnly(true);
    m_Connections.add(connect(m_pValueDialog.get(), &norva::contracts::TGenericEnterTextDialogController::textEntered, this,
                              &TLootTrackingWidgetController::onAutoTrackLootValueChanged));
    if (QQuickItem* pItem = getWidgetItem())
    {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TLootTrackingWidgetController::~TLootTrackingWidgetController()
{
    m_Connections.disconnectAll();
    m_SessionConnections.disconnectAll();
    const QList<QObject*> Old = m_TrackedItems;
    m_TrackedItems.clear();
    emit trackedItemsChanged();
    qDeleteAll(Old);
    if (QQuickItem* pItem = getWidgetItem())
    {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(nullptr));
    }
}

QString TLootTrackingWidgetController::formatTrackingTime(std::int32_t SecondsSinceEpoch)
{
    return QDateTime::fromSecsSinceEpoch(SecondsSinceEpoch)
        .toLocalTime()
        .toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss"));
}

std::shared_ptr<norva::cyclopedia::TItemTrackingStorage> TLootTrackingWidgetController::itemTrackingStorage() const
{
    return m_SessionParts.get<norva::cyclopedia::TItemTrackingStorage>();
}

void TLootTrackingWidgetController::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_pValueDialog->close();
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = pGameSession;
    m_SessionParts = TSessionParts(m_pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
    if (pConfiguration)
    {
        m_SessionConnections.add(connect(
            pConfiguration.get(), &norva::config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
            &TLootTrackingWidgetController::onCharacterConfigurationLoaded));
    }
    using norva::cyclopedia::TItemTrackingStorage;
    if (const auto pStorage = itemTrackingStorage())
    {
        m_SessionConnections.add(connect(pStorage.get(), &TItemTrackingStorage::configurationChangedFromUserInput, this,
                                         &TLootTrackingWidgetController::onCharacterConfigurationLoaded));
        m_SessionConnections.add(connect(pStorage.get(), &TItemTrackingStorage::itemDropTracked, this,
                                         &TLootTrackingWidgetController::onItemDropTracked));
        m_SessionConnections.add(connect(pStorage.get(), &TItemTrackingStorage::recentLootDropAddedOrRemoved, this,
                                         &TLootTrackingWidgetController::onRecentLootDropsChanged));
    }
    if (const auto pPrices = m_pGameSession->getItemPriceStorage())
    {
        m_SessionConnections.add(connect(pPrices.get(),
                                         &norva::cyclopedia::TItemPriceStorage::configurationChangedFromUserInput, this,
                                         &TLootTrackingWidgetController::onCharacterConfigurationLoaded));
    }
    if (pConfiguration)
    {
        m_pSidebarOptions = pConfiguration->getSidebarOptions();
        if (m_pSidebarOptions)
        {
            m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                             &norva::config::TSidebarOptions::lootTrackerWidgetOptionsChanged, this,
                                             &TLootTrackingWidgetController::onWidgetOptionsChanged));
        }
    }
    onWidgetOptionsChanged();
    onCharacterConfigurationLoaded();
}

void TLootTrackingWidgetController::onCharacterConfigurationLoaded()
{
    if (!m_pGameSession)
    {
        return;
    }
    const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
    if (pConfiguration && pConfiguration->isCharacterConfigurationLoaded())
    {
        rebuildTrackedItems();
    }
}

void TLootTrackingWidgetController::rebuildTrackedItems()
{
    const QList<QObject*> Old = m_TrackedItems;
    m_TrackedItems.clear();
    const auto pStorage = itemTrackingStorage();
    if (m_pGameSession && pStorage)
    {
        const auto pPrices = m_pGameSession->getItemPriceStorage();
        const std::size_t Limit = std::size_t(pStorage->isPremium() ? PremiumShownItemLimit : ShownItemLimit);
        const auto Entries = pStorage->getActiveTrackedItems();
        const std::size_t Count = std::min(Limit, Entries.size());
        for (std::size_t Index = 0; Index < Count; ++Index)
        {
            const auto& Entry = Entries[Index];
            auto* pItem =
                new TQmlTrackedItem(Entry.objectType, norva::cyclopedia::trackedItemDisplayName(Entry.pInstance),
                                    Entry.dropCount, formatTrackingTime(Entry.recordStartTime), this);
            QQmlEngine::setObjectOwnership(pItem, QQmlEngine::CppOwnership);
            rebuildLootDrops(*pItem);
            if (pPrices)
            {
                // A negative price shows as 0 rather than as a wrapped huge number.
                const qint64 Value = pPrices->getLootValue(Entry.objectType);
                pItem->setItemValue(Value > 0 ? quint64(Value) : 0u);
            }
            m_TrackedItems.append(pItem);
        }
    }
    emit trackedItemsChanged();
    qDeleteAll(Old);
}

void TLootTrackingWidgetController::rebuildLootDrops(TQmlTrackedItem& Item)
{
    const auto pStorage = itemTrackingStorage();
    QList<QObject*> Drops;
    if (pStorage)
    {
        const QLocale English(QLocale::English, QLocale::AnyCountry);
        for (const auto& Drop : pStorage->getRecentDropsOfType(Item.getObjectType()))
        {
            Drops.append(new TQmlDroppedLoot(Drop.monsterName, formatTrackingTime(Drop.dropTime),
                                             English.toString(uint(Drop.count)), Drop.pMonsterOutfit));
        }
    }
    Item.replaceLootDrops(std::move(Drops));
}

void TLootTrackingWidgetController::onItemDropTracked(norva::cyclopedia::TTrackedItemRecord TrackedItem,
                                                      norva::cyclopedia::TLootedItemRecord Loot)
{
    static_cast<void>(Loot);
    for (QObject* pObject : m_TrackedItems)
    {
        auto* pItem = static_cast<TQmlTrackedItem*>(pObject);
        if (pItem->getObjectType() == TrackedItem.objectType)
        {
            pItem->setDropCount(TrackedItem.dropCount);
            break;
        }
    }
    if (QQuickItem* pWidgetItem = getWidgetItem())
    {
        QMetaObject::invokeMethod(pWidgetItem, "highlightFlash");
    }
}

void TLootTrackingWidgetController::onRecentLootDropsChanged()
{
    if (!m_pGameSession)
    {
        return;
    }
    for (QObject* pObject : m_TrackedItems)
    {
        rebuildLootDrops(*static_cast<TQmlTrackedItem*>(pObject));
    }
}

void TLootTrackingWidgetController::onAutoTrackLootValueChanged(QString LootValueInputString)
{
    bool Ok = false;
    const int Value = LootValueInputString.toInt(&Ok, 10);
    const auto pStorage = itemTrackingStorage();
    if (Ok && pStorage && Value != pStorage->getAutoTrackAboveValue())
    {
        pStorage->setAutoTrackAboveValue(Value);
    }
}

void TLootTrackingWidgetController::requestConfigurationMenu()
{
    const auto pStorage = itemTrackingStorage();
    if (!pStorage)
    {
        return;
    }
    m_pValueDialog->showDialog(QString::number(pStorage->getAutoTrackAboveValue()));
    if (QQuickItem* pDialogItem = m_pValueDialog->getDialogItem())
    {
        pDialogItem->setProperty("intOnly", true);
    }
}

void TLootTrackingWidgetController::requestContextMenu(int TrackedItemIndex)
{
    const auto pMenu = TContextMenuController::getSharedInstance();
    if (!pMenu || !m_pGameSession)
    {
        return;
    }
    pMenu->clearEntries();
    TContextMenuEntryItem* pRemove = pMenu->addEntry(qtTrId("loottracker_remove_tracked"), QString());
    connect(pRemove, &TContextMenuEntryItem::triggered, this,
            [this, TrackedItemIndex]
            {
                if (const auto pStorage = itemTrackingStorage();
                    pStorage && TrackedItemIndex >= 0 && TrackedItemIndex <= 0xFFFF)
                {
                    pStorage->removeTrackedItem(std::uint16_t(TrackedItemIndex));
                }
            });
    TContextMenuEntryItem* pRemoveAll = pMenu->addEntry(qtTrId("loottracker_remove_all_tracked"));
    connect(pRemoveAll, &TContextMenuEntryItem::triggered, this,
            [this]
            {
                if (const auto pStorage = itemTrackingStorage())
                {
                    pStorage->clearTrackedItems();
                }
            });
    pMenu->showAtMousePosition();
}

void TLootTrackingWidgetController::requestOpenItemInfoDialog()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionOpenCyclopedia>(0, 0, std::nullopt));
}

void TLootTrackingWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    const auto& Options = m_pSidebarOptions->getLootTrackerWidgetOptions();
    setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
}

void TLootTrackingWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    norva::config::TWidgetOptions Options;
    Options.contentHeight = getMaximizedContentHeight();
    Options.contentMaximized = isMaximized();
    m_pSidebarOptions->setLootTrackerWidgetOptions(Options);
}

} // namespace norva::gamewindow

#include "moc_loottrackingwidgetcontroller.cpp"
