#include "gamewindow/analysers/lootandwastewidgetcontroller.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "contracts/dialogs/genericentertextdialogcontroller.h"
#include "contracts/formatting/amountformatters.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/itempricestorage.h"
#include "game/premiumtimestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/analysers/qmlgainwastemodel.h"
#include "gamewindow/contextmenucontroller.h"
#include "input/actions/gameactionopenstore.h"
#include "input/actions/premiumstoreaction.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "store/storeopenparameters.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>
#include <QVector2D>

#include <cmath>
#include <limits>
#include <stdexcept>

using norva::contracts::buildLargeAmountSearchText;
using norva::contracts::TContextMenuEntryItem;

namespace norva::gamewindow
{

using contracts::TSidebarWidgetControllerBase;

namespace
{

// A value per hour or a target as the amount texts show it: truncated, never negative, never
// wrapped past 64 bits, and 0 for a value that is not a number.
quint64 toDisplayAmount(double Value)
{
    if (!(Value > 0.0))
    {
        return 0;
    }
    if (Value >= 18446744073709551615.0)
    {
        return std::numeric_limits<quint64>::max();
    }
    return quint64(Value);
}

TQmlGainWasteModel::TRow makeRow(const norva::cyclopedia::TGainWasteStorage::TObjectRecord& Record)
{
    TQmlGainWasteModel::TRow Row;
    Row.objectType = Record.objectType;
    Row.name = Record.name;
    Row.count = Record.count > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                                         : std::uint32_t(Record.count);
    // A negative price shows as 0 rather than as a wrapped huge number.
    Row.unitValue = Record.unitValue > 0 ? std::uint64_t(Record.unitValue) : 0;
    try
    {
        Row.liquidType =
            int(norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(Record.pInstance));
        Row.hookDirection =
            int(norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(Record.pInstance));
    }
    catch (const std::invalid_argument&)
    {
        // An instance with a value past the enumerations draws as a plain object.
        Row.liquidType = 0;
        Row.hookDirection = 0;
    }
    return Row;
}

} // namespace

TLootAndWasteWidgetController::TLootAndWasteWidgetController(int Mode, QQuickItem* pGameWindowQuickItem,
                                                             QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlUrl)), pGameWindowQuickItem, pQmlEngine)
    , m_Mode(Mode == WasteMode ? WasteMode : LootMode)
    , m_pGaugeTargetDialog(std::make_shared<norva::contracts::TGenericEnterTextDialogController>(
          qtTrId(textId("loot_gaugetarget_caption", "waste_gaugetarget_caption")),
          qtTrId(textId("loot_gaugetarget_description", "waste_gaugetarget_description")), GaugeTargetMaxInputLength,
          pQmlEngine, pGameWindowQuickItem))
    , m_pModel(new TQmlGainWasteModel(this))
{
    QQmlEngine::setObjectOwnership(m_pModel, QQmlEngine::CppOwnership);
    m_Connections.add(connect(m_pGaugeTargetDialog.get(),
                              &norva::contracts::TGenericEnterTextDialogController::textEntered, this,
                              &TLootAndWasteWidgetController::onGaugeTargetValueChanged));
    // Any number of item signals within one event-loop pass lead to one refresh.
    m_RefreshTimer.setSingleShot(true);
    m_RefreshTimer.setInterval(1);
    connect(&m_RefreshTimer, &QTimer::timeout, this, &TLootAndWasteWidgetController::refreshObjects);
    if (QQuickItem* pItem = getWidgetItem())
    {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
}

TLootAndWasteWidgetController::~TLootAndWasteWidgetController()
{
    m_Connections.disconnectAll();
    m_SessionConnections.disconnectAll();
    m_RefreshTimer.stop();
    if (QQuickItem* pItem = getWidgetItem())
    {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(nullptr));
    }
}

const char* TLootAndWasteWidgetController::textId(const char* LootId, const char* WasteId) const
{
    return m_Mode == WasteMode ? WasteId : LootId;
}

std::shared_ptr<norva::cyclopedia::TGainWasteStorage> TLootAndWasteWidgetController::gainWasteStorage() const
{
    return m_SessionParts.get<norva::cyclopedia::TGainWasteStorage>();
}

void TLootAndWasteWidgetController::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    if (const auto pMenu = TContextMenuController::getSharedInstance())
    {
        pMenu->clearEntries();
    }
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = pGameSession;
    m_SessionParts = TSessionParts(m_pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    using norva::cyclopedia::TGainWasteStorage;
    const auto pStorage = gainWasteStorage();
    if (pStorage)
    {
        const bool Loot = m_Mode == LootMode;
        m_SessionConnections.add(connect(
            pStorage.get(), Loot ? &TGainWasteStorage::lootedItemsChanged : &TGainWasteStorage::wastedItemsChanged,
            this, &TLootAndWasteWidgetController::onItemsChanged));
        m_SessionConnections.add(connect(pStorage.get(),
                                         Loot ? &TGainWasteStorage::lootedItemsMetricsChanged
                                              : &TGainWasteStorage::wastedItemsMetricsChanged,
                                         this, &TLootAndWasteWidgetController::onItemsMetricsChanged));
        m_SessionConnections.add(connect(pStorage.get(), &TGainWasteStorage::configurationChangedFromUserInput, this,
                                         &TLootAndWasteWidgetController::onCharacterBasedLootWasteOptionsChanged));
    }
    if (const auto pPrices = m_pGameSession->getItemPriceStorage())
    {
        m_SessionConnections.add(connect(pPrices.get(),
                                         &norva::cyclopedia::TItemPriceStorage::configurationChangedFromUserInput, this,
                                         &TLootAndWasteWidgetController::onItemsChanged));
    }
    if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
    {
        m_SessionConnections.add(connect(
            pConfiguration.get(), &norva::config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
            &TLootAndWasteWidgetController::onCharacterBasedLootWasteOptionsChanged));
        m_pSidebarOptions = pConfiguration->getSidebarOptions();
        if (m_pSidebarOptions)
        {
            m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                             m_Mode == LootMode
                                                 ? &norva::config::TSidebarOptions::lootAnalyserWidgetOptionsChanged
                                                 : &norva::config::TSidebarOptions::wasteAnalyserWidgetOptionsChanged,
                                             this, &TLootAndWasteWidgetController::onWidgetOptionsChanged));
        }
    }
    refreshObjects();
    onItemsMetricsChanged();
    onCharacterBasedLootWasteOptionsChanged();
    onWidgetOptionsChanged();
    emit gainWasteValueChanged();
}

void TLootAndWasteWidgetController::setPremiumTimeStorage(
    const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage)
{
    m_PremiumTime.follow(pPremiumTimeStorage, this, [this] { emit characterBasedWidgetOptionsChanged(); });
}

QString TLootAndWasteWidgetController::getGainWasteValueString() const
{
    const auto pStorage = gainWasteStorage();
    if (!pStorage)
    {
        return QStringLiteral("0");
    }
    const auto& Metrics = m_Mode == LootMode ? pStorage->getLootedMetrics() : pStorage->getWastedMetrics();
    return buildLargeAmountSearchText(Metrics.totalValue);
}

double TLootAndWasteWidgetController::getGainWastePerHour() const
{
    const auto pStorage = gainWasteStorage();
    if (!pStorage)
    {
        return 0.0;
    }
    const double Value =
        m_Mode == LootMode ? pStorage->getLootedMetrics().valuePerHour : pStorage->getWastedMetrics().valuePerHour;
    return std::isfinite(Value) ? Value : 0.0;
}

QString TLootAndWasteWidgetController::getGainWastePerHourString() const
{
    return buildLargeAmountSearchText(toDisplayAmount(getGainWastePerHour()));
}

QString TLootAndWasteWidgetController::getTranslationPrefix() const
{
    return QString::fromLatin1(textId("loot_", "waste_"));
}

QString TLootAndWasteWidgetController::getImagePrefix() const
{
    return QString::fromLatin1(textId("loot", "waste"));
}

bool TLootAndWasteWidgetController::hasPremium() const
{
    return m_PremiumTime.storage() && m_PremiumTime.storage()->hasPremium();
}

bool TLootAndWasteWidgetController::isGaugeWanted() const
{
    const auto pStorage = gainWasteStorage();
    return pStorage && (m_Mode == LootMode ? pStorage->isGainGaugeVisible() : pStorage->isWasteGaugeVisible());
}

bool TLootAndWasteWidgetController::isGraphWanted() const
{
    const auto pStorage = gainWasteStorage();
    return pStorage && (m_Mode == LootMode ? pStorage->isGainGraphVisible() : pStorage->isWasteGraphVisible());
}

void TLootAndWasteWidgetController::setGaugeWanted(bool Wanted)
{
    if (const auto pStorage = gainWasteStorage())
    {
        m_Mode == LootMode ? pStorage->setGainGaugeVisible(Wanted) : pStorage->setWasteGaugeVisible(Wanted);
    }
}

void TLootAndWasteWidgetController::setGraphWanted(bool Wanted)
{
    if (const auto pStorage = gainWasteStorage())
    {
        m_Mode == LootMode ? pStorage->setGainGraphVisible(Wanted) : pStorage->setWasteGraphVisible(Wanted);
    }
}

bool TLootAndWasteWidgetController::isGaugeVisible() const
{
    return hasPremium() && isGaugeWanted();
}

bool TLootAndWasteWidgetController::isGraphVisible() const
{
    return hasPremium() && isGraphWanted();
}

double TLootAndWasteWidgetController::getGaugeTargetValue() const
{
    const auto pStorage = gainWasteStorage();
    if (!pStorage)
    {
        return 0.0;
    }
    return m_Mode == LootMode ? pStorage->getGainGaugeTarget() : pStorage->getWasteGaugeTarget();
}

QString TLootAndWasteWidgetController::getGaugeTargetValueString() const
{
    return buildLargeAmountSearchText(toDisplayAmount(getGaugeTargetValue()));
}

QObject* TLootAndWasteWidgetController::getDisplayedItems() const
{
    return m_pModel;
}

void TLootAndWasteWidgetController::onItemsChanged()
{
    m_RefreshTimer.start();
}

void TLootAndWasteWidgetController::refreshObjects()
{
    const auto pStorage = gainWasteStorage();
    if (!pStorage)
    {
        return;
    }
    // The objects of the last hour with their counts in it; the totals stay with the figures.
    const auto Records = pStorage->getItemsWithRecentCounts(m_Mode == LootMode);
    std::vector<TQmlGainWasteModel::TRow> Rows;
    Rows.reserve(Records.size());
    for (const auto& Record : Records)
    {
        Rows.push_back(makeRow(Record));
    }
    m_pModel->merge(Rows);
}

void TLootAndWasteWidgetController::onItemsMetricsChanged()
{
    m_GraphPoints.clear();
    if (const auto pStorage = gainWasteStorage())
    {
        const QVariantList Values = pStorage->computeGraphValues(m_Mode == LootMode, m_GraphMaxY);
        for (int Index = 0; Index < Values.size(); ++Index)
        {
            const float Value = Values[Index].value<QVector2D>().y();
            m_GraphPoints.append(QVariant(QVector2D(float(Index - Values.size()), Value)));
        }
    }
    emit gainWasteValueChanged();
}

void TLootAndWasteWidgetController::onCharacterBasedLootWasteOptionsChanged()
{
    if (!m_pGameSession)
    {
        return;
    }
    const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
    if (pConfiguration && pConfiguration->isCharacterConfigurationLoaded())
    {
        emit characterBasedWidgetOptionsChanged();
    }
}

void TLootAndWasteWidgetController::onGaugeTargetValueChanged(QString TargetValueString)
{
    bool Ok = false;
    const double Target = TargetValueString.toDouble(&Ok);
    const auto pStorage = gainWasteStorage();
    if (!Ok || !pStorage || !std::isfinite(Target))
    {
        return;
    }
    if (Target != getGaugeTargetValue())
    {
        m_Mode == LootMode ? pStorage->setGainGaugeTarget(Target) : pStorage->setWasteGaugeTarget(Target);
    }
}

void TLootAndWasteWidgetController::openGaugeTargetDialog()
{
    const double Target = getGaugeTargetValue();
    // The integer part; a target past the 32-bit range shows as the range's end, not wrapped.
    const double Clamped =
        std::clamp(Target, double(std::numeric_limits<qint32>::min()), double(std::numeric_limits<qint32>::max()));
    m_pGaugeTargetDialog->showDialog(QString::number(qint32(Clamped)));
}

void TLootAndWasteWidgetController::publishStorePrompt()
{
    emit publishGameAction(input::makeOpenPremiumStoreGameAction());
}

void TLootAndWasteWidgetController::requestConfigurationContextMenu()
{
    const auto pMenu = TContextMenuController::getSharedInstance();
    if (!pMenu || !m_pGameSession || !m_PremiumTime.storage())
    {
        return;
    }
    pMenu->clearEntries();
    TContextMenuEntryItem* pReset = pMenu->addEntry(qtTrId(textId("loot_reset", "waste_reset")));
    connect(pReset, &TContextMenuEntryItem::triggered, this,
            [this]
            {
                if (const auto pStorage = gainWasteStorage())
                {
                    m_Mode == LootMode ? pStorage->resetLootedItems() : pStorage->resetWastedItems();
                    m_GraphMaxY = 1.0;
                    emit gainWasteValueChanged();
                }
            });
    pMenu->addSeparator();
    const bool Premium = hasPremium();
    if (Premium)
    {
        TContextMenuEntryItem* pTarget =
            pMenu->addEntry(qtTrId(textId("loot_set_gauge_target", "waste_set_gauge_target")));
        connect(pTarget, &TContextMenuEntryItem::triggered, this, [this] { openGaugeTargetDialog(); });
    }
    const QString Hint = Premium ? QString() : qtTrId("context_premium_feature");
    TContextMenuEntryItem* pGauge = pMenu->addEntry(qtTrId(textId("loot_show_gauge", "waste_show_gauge")), Hint);
    pGauge->setCheckable(true);
    pGauge->setChecked(isGaugeWanted());
    connect(pGauge, &TContextMenuEntryItem::toggled, this,
            [this, Premium](bool Checked) { Premium ? setGaugeWanted(Checked) : publishStorePrompt(); });
    TContextMenuEntryItem* pGraph = pMenu->addEntry(qtTrId(textId("loot_show_graph", "waste_show_graph")), Hint);
    pGraph->setCheckable(true);
    pGraph->setChecked(isGraphWanted());
    connect(pGraph, &TContextMenuEntryItem::toggled, this,
            [this, Premium](bool Checked) { Premium ? setGraphWanted(Checked) : publishStorePrompt(); });
    pMenu->showAtMousePosition();
}

void TLootAndWasteWidgetController::requestGaugeContextMenu()
{
    const auto pMenu = TContextMenuController::getSharedInstance();
    if (!pMenu || !m_pGameSession)
    {
        return;
    }
    pMenu->clearEntries();
    TContextMenuEntryItem* pTarget = pMenu->addEntry(qtTrId(textId("loot_set_gauge_target", "waste_set_gauge_target")));
    connect(pTarget, &TContextMenuEntryItem::triggered, this, [this] { openGaugeTargetDialog(); });
    TContextMenuEntryItem* pGauge = pMenu->addEntry(qtTrId(textId("loot_show_gauge", "waste_show_gauge")));
    pGauge->setCheckable(true);
    pGauge->setChecked(isGaugeWanted());
    connect(pGauge, &TContextMenuEntryItem::toggled, this, [this](bool Checked) { setGaugeWanted(Checked); });
    pMenu->showAtMousePosition();
}

void TLootAndWasteWidgetController::requestGraphContextMenu()
{
    const auto pMenu = TContextMenuController::getSharedInstance();
    if (!pMenu || !m_pGameSession)
    {
        return;
    }
    pMenu->clearEntries();
    TContextMenuEntryItem* pGraph = pMenu->addEntry(qtTrId(textId("loot_show_graph", "waste_show_graph")));
    pGraph->setCheckable(true);
    pGraph->setChecked(isGraphWanted());
    connect(pGraph, &TContextMenuEntryItem::toggled, this, [this](bool Checked) { setGraphWanted(Checked); });
    pMenu->showAtMousePosition();
}

void TLootAndWasteWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    const auto& Options = m_Mode == LootMode ? m_pSidebarOptions->getLootAnalyserWidgetOptions()
                                             : m_pSidebarOptions->getWasteAnalyserWidgetOptions();
    setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
}

void TLootAndWasteWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    norva::config::TWidgetOptions Options;
    Options.contentHeight = getMaximizedContentHeight();
    Options.contentMaximized = isMaximized();
    m_Mode == LootMode ? m_pSidebarOptions->setLootAnalyserWidgetOptions(Options)
                       : m_pSidebarOptions->setWasteAnalyserWidgetOptions(Options);
}

} // namespace norva::gamewindow

#include "moc_lootandwastewidgetcontroller.cpp"
