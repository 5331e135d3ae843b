#include "cyclopedia/ui/items/iteminfodialogcontroller.h"

#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "appearances/ui/objectcategories.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoptions.h"
#include "contracts/formatting/amountformatters.h"
#include "contracts/listmodels/appearancetypelistmodel.h"
#include "contracts/listmodels/appearancetypelistmodelsortfilterproxy.h"
#include "contracts/qmldata/inspectobjectqmldata.h"
#include "creatures/creature.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/partyhuntstorage.h"
#include "cyclopedia/ui/items/npctradelines.h"
#include "exaltation/upgradefilters/upgradefilters.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/player/playerdata.h"
#include "game/premiumtimestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/premiumstoreaction.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "shared/clockservice.h"
#include "shared/imageproviders.h"
#include "shared/textformatting.h"
#include "shared/timerservice.h"

#include <algorithm>
#include <stdexcept>

using norva::appearances::TQmlObjectCategory;
using norva::appearances::createSortedObjectCategoryList;
using norva::contracts::TInspectObjectData;
using norva::contracts::formatNumberWithThousandSeparators;

namespace norva::cyclopedia
{

namespace
{

constexpr int ObjectKind = 0;
// The party flags of a member of the player's party (leader or member, with or without shared
// experience).
constexpr std::uint8_t FirstPartyFlag = 3;
constexpr std::uint8_t LastPartyFlag = 10;
// The loot prices of a party hunt are the leader's own.
constexpr bool LeaderLootPrices = true;

std::shared_ptr<norva::quickloot::TQuickLootBlackWhitelistStorage>
quickLootListOf(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    const auto pConfiguration = pGameSession ? pGameSession->getCharacterConfigurationManager() : nullptr;
    return pConfiguration ? pConfiguration->getQuickLootBlackWhitelistStorage() : nullptr;
}

const std::unordered_set<quint16>& activeQuickLootList(const norva::quickloot::TQuickLootBlackWhitelistStorage& Storage)
{
    return Storage.getListType() != norva::quickloot::TQuickLootBlackWhitelistStorage::BlacklistType
               ? Storage.getWhitelist()
               : Storage.getBlacklist();
}

} // namespace

TItemInfoDialogController::TItemInfoDialogController(
    std::shared_ptr<norva::config::TClientOptions> pClientOptions,
    std::shared_ptr<norva::appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<norva::shared::ITimerService> pTimerService, std::shared_ptr<::shared::IClockService> pClock,
    QObject* pParent)
    : ICyclopediaDialogTab(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pTimerService(pTimerService ? std::move(pTimerService) : std::make_shared<norva::shared::TQtTimerService>())
    , m_pClock(pClock ? std::move(pClock) : std::make_shared<::shared::TClockService>())
    , m_pProxy(
          std::make_unique<contracts::TAppearanceTypeListModelSortFilterProxy>(false, true, false, m_pClientOptions))
{
    if (m_pAppearancesManager)
    {
        m_pProxy->setAppearanceTypes(m_pAppearancesManager->getCyclopediaAppearanceTypes());
    }
    m_LastInspectRequestMilliseconds = nowMilliseconds();
}

TItemInfoDialogController::~TItemInfoDialogController()
{
    m_ShownConnections.disconnectAll();
    delete m_pInspectData;
}

void TItemInfoDialogController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    hideDialogTab();
    m_pProxy->resetStorages();
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    if (m_pGameSession)
    {
        if (m_pAppearancesManager)
        {
            m_pProxy->setAppearanceTypes(m_pAppearancesManager->getCyclopediaAppearanceTypes());
        }
        giveProxyStorages();
    }
    setClassificationSelectionEnabled(false);
}

void TItemInfoDialogController::setPremiumTimeStorage(std::shared_ptr<norva::game::TPremiumTimeStorage> pStorage)
{
    m_pPremiumTimeStorage = std::move(pStorage);
    emit premiumTimeChanged();
}

void TItemInfoDialogController::giveProxyStorages()
{
    if (!m_pGameSession)
    {
        return;
    }
    m_pProxy->setStorages(m_pGameSession->getPlayerData(), m_pGameSession->getItemPriceStorage(),
                          m_SessionParts.get<norva::cyclopedia::TItemTrackingStorage>(), nullptr);
}

void TItemInfoDialogController::showDialogTab()
{
    hideDialogTab();
    if (m_Categories.isEmpty())
    {
        m_Categories = createSortedObjectCategoryList();
    }
    if (m_pGameSession)
    {
        if (const auto pHandler = m_pGameSession->getGameProtocolMessageHandler())
        {
            m_ShownConnections.add(connect(pHandler.get(),
                                           &norva::game::TGameProtocolMessageHandler::inspectObjectDataReceived, this,
                                           &TItemInfoDialogController::onInspectObjectDataReceived));
        }
        if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
        {
            m_ShownConnections.add(connect(
                pConfiguration.get(), &norva::config::TCharacterConfigurationManager::configurationChangedFromUserInput,
                this, &TItemInfoDialogController::onCharacterConfigurationChanged));
        }
        if (const auto pPrices = m_pGameSession->getItemPriceStorage())
        {
            m_ShownConnections.add(connect(pPrices.get(), &norva::cyclopedia::TItemPriceStorage::marketPricesAvailable,
                                           this, &TItemInfoDialogController::lootValueChanged));
        }
        onCharacterConfigurationChanged();
        giveProxyStorages();
    }
    if (m_pPremiumTimeStorage)
    {
        m_ShownConnections.add(connect(m_pPremiumTimeStorage.get(),
                                       &norva::game::TPremiumTimeStorage::premiumTimeChanged, this,
                                       &TItemInfoDialogController::premiumTimeChanged));
        emit premiumTimeChanged();
    }
    setClassificationSelectionEnabled(false);
    emit availableClassificationsChanged();
    setClassificationIndex(-1);
}

void TItemInfoDialogController::hideDialogTab()
{
    emit disconnectFromControllerRequest();
    m_ShownConnections.disconnectAll();
    m_pProxy->resetFilters();
    m_pProxy->resetStorages();
    setSelectedTypeID(0);
    resetSelection();
    if (m_pInspectRequestTimer)
    {
        m_pInspectRequestTimer->stop();
    }
}

TCyclopediaDialogContext TItemInfoDialogController::captureContext() const
{
    const auto& Options = m_pProxy->getFilterOptions();
    return TItemInfoCyclopediaContext{
        m_pProxy->getCategoryFilter(), m_pProxy->getNameFilter(),  Options.FilterByLevel, Options.FilterByVocation,
        Options.OnlyOneHandWeapons,    Options.OnlyTwoHandWeapons, m_SelectedTypeID};
}

void TItemInfoDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    const auto& Context = getCyclopediaContextOfKind<TItemInfoCyclopediaContext>(CyclopediaContext);
    emit filterOptionsUpdateRequest(Context.filterByLevel, Context.filterByVocation, Context.onlyOneHandWeapons,
                                    Context.onlyTwoHandWeapons);
    if (Context.categoryIdentifier == -1)
    {
        if (!Context.nameFilter.isEmpty())
        {
            emit setNameFilterRequest(Context.nameFilter);
        }
        else if (Context.selectedAppearanceTypeId != 0)
        {
            selectAppearanceType(Context.selectedAppearanceTypeId);
        }
    }
    else
    {
        for (int Index = 0; Index < m_Categories.size(); ++Index)
        {
            const auto* pCategory = qobject_cast<const TQmlObjectCategory*>(m_Categories.at(Index));
            if (pCategory && pCategory->getCategoryIdentifier() == Context.categoryIdentifier)
            {
                emit categoryListSelectionRequest(Index);
                break;
            }
        }
    }
    if (Context.selectedAppearanceTypeId != 0)
    {
        for (int Row = 0; Row < m_pProxy->rowCount(); ++Row)
        {
            if (m_pProxy->data(m_pProxy->index(Row, 0), contracts::TAppearanceTypeListModel::DisplayTypeIDRole)
                    .toUInt() == Context.selectedAppearanceTypeId)
            {
                emit itemListSelectionRequest(Row);
                break;
            }
        }
    }
}

void TItemInfoDialogController::selectAppearanceType(quint16 AppearanceTypeID)
{
    if (AppearanceTypeID != m_pProxy->getDisplayTypeFilter())
    {
        m_pProxy->resetFilters();
        m_pProxy->setDisplayTypeFilter(AppearanceTypeID);
    }
    requestItemSelect(AppearanceTypeID);
    emit itemListSelectionRequest(0);
}

QVariant TItemInfoDialogController::getAppearanceTypeListModel() const
{
    return QVariant::fromValue(static_cast<QObject*>(m_pProxy.get()));
}

bool TItemInfoDialogController::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->hasPremium();
}

QObject* TItemInfoDialogController::getInspectData() const
{
    return m_pInspectData;
}

QString TItemInfoDialogController::getUserDefinedValueString() const
{
    const auto pPrices = m_pGameSession ? m_pGameSession->getItemPriceStorage() : nullptr;
    if (!pPrices || m_SelectedTypeID == 0)
    {
        return QStringLiteral("0");
    }
    return QString::number(pPrices->getCustomSalePrice(m_SelectedTypeID));
}

QString TItemInfoDialogController::getMarketValueString() const
{
    const auto pPrices = m_pGameSession ? m_pGameSession->getItemPriceStorage() : nullptr;
    if (!pPrices || m_SelectedTypeID == 0)
    {
        return QStringLiteral("0");
    }
    return formatNumberWithThousandSeparators(std::int64_t(pPrices->getMarketPrice(m_SelectedTypeID)));
}

QString TItemInfoDialogController::getLootValueString() const
{
    const auto pPrices = m_pGameSession ? m_pGameSession->getItemPriceStorage() : nullptr;
    if (!pPrices || m_SelectedTypeID == 0)
    {
        return QStringLiteral("0");
    }
    return formatNumberWithThousandSeparators(std::int64_t(pPrices->getLootValue(m_SelectedTypeID)));
}

QString TItemInfoDialogController::getLootValueBackgroundUrlSource() const
{
    const auto pPrices = m_pGameSession ? m_pGameSession->getItemPriceStorage() : nullptr;
    if (!pPrices || m_SelectedTypeID == 0 || !m_pClientOptions || m_pClientOptions->getColorizeLootStyle() == 0)
    {
        return QString();
    }
    const int Frame = pPrices->getLootValueTier(m_SelectedTypeID);
    if (Frame == 0)
    {
        return QString();
    }
    return ::shared::containerSlotGlowingBordersImageSource(Frame);
}

bool TItemInfoDialogController::isTracked() const
{
    const auto pTracking = m_SessionParts.get<norva::cyclopedia::TItemTrackingStorage>();
    return pTracking && m_SelectedTypeID != 0 && pTracking->isItemTypeTracked(m_SelectedTypeID);
}

bool TItemInfoDialogController::canTrackAdditionalItems() const
{
    const auto pTracking = m_SessionParts.get<norva::cyclopedia::TItemTrackingStorage>();
    if (!pTracking)
    {
        return false;
    }
    const std::size_t Limit = pTracking->isPremium() ? TrackedItemsWithPremium : TrackedItemsWithoutPremium;
    return pTracking->getActiveTrackedItems().size() < Limit;
}

bool TItemInfoDialogController::isLootBlackWhitelisted() const
{
    const auto pList = quickLootListOf(m_pGameSession);
    return pList && m_SelectedTypeID != 0 && activeQuickLootList(*pList).count(m_SelectedTypeID) != 0;
}

bool TItemInfoDialogController::canBlackWhitelistAdditionalItems() const
{
    const auto pList = quickLootListOf(m_pGameSession);
    return pList && activeQuickLootList(*pList).size() < MaximumQuickLootListSize;
}

int TItemInfoDialogController::getBlackWhiteListType() const
{
    const auto pList = quickLootListOf(m_pGameSession);
    return pList ? pList->getListType() : 0;
}

void TItemInfoDialogController::setIndexOfSelectedClassification(int Index)
{
    setClassificationIndex(Index);
}

QStringList TItemInfoDialogController::getAvailableClassifications() const
{
    return exaltation::buildClassificationSelectorTexts(m_ClassificationSelectionEnabled, m_pGameSession);
}

void TItemInfoDialogController::setClassificationSelectionEnabled(bool Enabled)
{
    m_ClassificationSelectionEnabled = Enabled;
    emit enableTierAndClassificationSelectionChanged();
}

void TItemInfoDialogController::setClassificationIndex(int Index)
{
    m_IndexOfSelectedClassification = Index;
    emit indexOfSelectedClassificationChanged();
}

contracts::TAppearanceTypeFilterOptions TItemInfoDialogController::buildFilterOptions(bool FilterByLevel,
                                                                                      bool FilterByVocation,
                                                                                      bool OneHand, bool TwoHand) const
{
    contracts::TAppearanceTypeFilterOptions Options;
    Options.FilterByLevel = FilterByLevel;
    Options.FilterByVocation = FilterByVocation;
    Options.OnlyOneHandWeapons = OneHand;
    Options.OnlyTwoHandWeapons = TwoHand;
    const auto Classification = exaltation::classificationFilterFromSelectionIndex(
        m_ClassificationSelectionEnabled, m_pGameSession, m_IndexOfSelectedClassification);
    Options.ClassificationMode = Classification.kind;
    Options.ClassificationValue = Classification.value;
    return Options;
}

void TItemInfoDialogController::requestCategorySelect(int CategoryIdentifier, bool FilterByLevel, bool FilterByVocation,
                                                      bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons)
{
    if (m_pProxy->hasClassifiedTypesInCategory(CategoryIdentifier))
    {
        setClassificationSelectionEnabled(true);
        if (CategoryIdentifier != m_LastCategory)
        {
            setClassificationIndex(0);
        }
        emit availableClassificationsChanged();
    }
    else
    {
        setClassificationSelectionEnabled(false);
        emit availableClassificationsChanged();
        setClassificationIndex(-1);
    }
    m_LastCategory = CategoryIdentifier;
    m_LastNameFilter.clear();
    const auto Options = buildFilterOptions(FilterByLevel, FilterByVocation, OnlyOneHanWeapons, OnlyTwoHandWeapons);
    if (m_pProxy->getCategoryFilter() == CategoryIdentifier && m_pProxy->getFilterOptions() == Options &&
        !m_pProxy->getShowLockerOnly())
    {
        return;
    }
    m_pProxy->resetFilters();
    m_pProxy->setCategoryFilter(CategoryIdentifier, Options, false);
}

void TItemInfoDialogController::requestNameSelect(QString NameFilter, bool FilterByLevel, bool FilterByVocation,
                                                  bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons)
{
    m_LastNameFilter = NameFilter;
    m_LastCategory = -1;
    if (m_IndexOfSelectedClassification < 0)
    {
        setClassificationSelectionEnabled(true);
        emit availableClassificationsChanged();
        setClassificationIndex(0);
    }
    m_pProxy->setNameFilter(
        NameFilter, buildFilterOptions(FilterByLevel, FilterByVocation, OnlyOneHanWeapons, OnlyTwoHandWeapons), false);
}

void TItemInfoDialogController::onClassificationFilterWasSelected(int SelectedIndex, QString NameFilter,
                                                                  bool FilterByLevel, bool FilterByVocation,
                                                                  bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
                                                                  bool ShowLockerOnly)
{
    setClassificationIndex(SelectedIndex);
    const auto Options = buildFilterOptions(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons);
    if (!NameFilter.isEmpty())
    {
        m_pProxy->setNameFilter(NameFilter, Options, ShowLockerOnly);
    }
    else
    {
        m_pProxy->setCategoryFilter(m_LastCategory, Options, ShowLockerOnly);
    }
}

void TItemInfoDialogController::requestItemSelect(int AppearanceId)
{
    resetSelection();
    setSelectedTypeID(static_cast<quint16>(AppearanceId));
    if (m_pGameSession)
    {
        const int64_t Elapsed = nowMilliseconds() - m_LastInspectRequestMilliseconds;
        const int64_t Wait = MinimumInspectionIntervalMilliseconds - Elapsed;
        const int Interval =
            Wait > MinimumSelectionDelayMilliseconds ? static_cast<int>(Wait) : MinimumSelectionDelayMilliseconds;
        m_pInspectRequestTimer =
            m_pTimerService->makeSingleShotTimer(Interval, [this]() { onInspectRequestTimeoutReached(); });
        m_pInspectRequestTimer->start();
        readPrimaryLootValueSource();
    }
    if (!m_pAppearancesManager || m_SelectedTypeID == 0)
    {
        return;
    }
    try
    {
        const auto& Type = m_pAppearancesManager->getAppearanceType(ObjectKind, m_SelectedTypeID);
        const auto pTraders = Type.getNpcTradeData();
        if (!pTraders || pTraders->empty())
        {
            return;
        }
        const auto Lines =
            buildNpcTradeLines(*pTraders,
                               [this](quint16 Id)
                               {
                                   return m_pAppearancesManager->hasAppearanceType(ObjectKind, Id)
                                              ? ::shared::capitalizeWords(
                                                    m_pAppearancesManager->getAppearanceType(ObjectKind, Id).getName())
                                              : QString();
                               });
        m_NpcBuyData = Lines.buyLines;
        m_NpcSellData = Lines.saleLines;
        emit npcDataChanged();
    }
    catch (const std::invalid_argument&)
    {
        // An object type the appearances do not know has no traders.
    }
}

void TItemInfoDialogController::resetSelection()
{
    TInspectObjectData Loading;
    Loading.details.emplace_back(qtTrId("status"), qtTrId("iteminfo_loading_second_column"));
    auto* pPlaceholder = new contracts::TInspectObjectQMLData(Loading);
    contracts::TInspectObjectQMLData* pOld = m_pInspectData;
    m_pInspectData = pPlaceholder;
    emit inspectDataChanged();
    m_NpcSellData.clear();
    m_NpcBuyData.clear();
    emit npcDataChanged();
    setSelectedTypeID(0);
    if (m_pInspectRequestTimer)
    {
        m_pInspectRequestTimer->stop();
    }
    if (pOld)
    {
        pOld->deleteLater();
    }
}

void TItemInfoDialogController::setSelectedTypeID(quint16 TypeID)
{
    if (TypeID == m_SelectedTypeID)
    {
        return;
    }
    m_SelectedTypeID = TypeID;
    emit lootValueChanged();
    emit trackingChanged();
    emit itemSelectedChanged();
    emit lootBlackWhitelistChanged();
}

void TItemInfoDialogController::replaceInspectData(contracts::TInspectObjectQMLData* pNew)
{
    contracts::TInspectObjectQMLData* pOld = m_pInspectData;
    m_pInspectData = nullptr;
    emit inspectDataChanged();
    if (pNew)
    {
        m_pInspectData = pNew;
        emit inspectDataChanged();
    }
    if (pOld)
    {
        pOld->deleteLater();
    }
}

void TItemInfoDialogController::onInspectRequestTimeoutReached()
{
    if (!m_pGameSession || m_SelectedTypeID == 0)
    {
        return;
    }
    m_LastInspectRequestMilliseconds = nowMilliseconds();
    if (const auto pHandler = m_SessionParts.get<norva::cyclopedia::TCyclopediaProtocolMessageHandler>())
    {
        pHandler->inspectObjectType(m_SelectedTypeID);
    }
}

void TItemInfoDialogController::onInspectObjectDataReceived(std::vector<TInspectObjectData> InspectObjectList,
                                                            norva::game::EInspectionListWindow ClientWindow)
{
    if (static_cast<int>(ClientWindow) != 1)
    {
        return;
    }
    replaceInspectData(InspectObjectList.empty() ? nullptr
                                                 : new contracts::TInspectObjectQMLData(InspectObjectList.front()));
}

void TItemInfoDialogController::readPrimaryLootValueSource()
{
    const auto pPrices = m_pGameSession ? m_pGameSession->getItemPriceStorage() : nullptr;
    if (!pPrices)
    {
        return;
    }
    const int Source = pPrices->getPrimaryLootValueSource(m_SelectedTypeID);
    if (Source != m_PrimaryLootValueSource)
    {
        m_PrimaryLootValueSource = Source;
        emit primaryLootValueSourceChanged();
    }
}

bool TItemInfoDialogController::isCharacterConfigurationLoaded() const
{
    const auto pConfiguration = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    return pConfiguration && pConfiguration->isCharacterConfigurationLoaded();
}

void TItemInfoDialogController::onCharacterConfigurationChanged()
{
    if (!isCharacterConfigurationLoaded())
    {
        return;
    }
    readPrimaryLootValueSource();
    emit lootValueChanged();
    emit trackingChanged();
    emit lootBlackWhitelistChanged();
}

void TItemInfoDialogController::requestPrimaryLootValueSelect(int PrimaryLootValueSource)
{
    if (!isCharacterConfigurationLoaded())
    {
        return;
    }
    if (const auto pPrices = m_pGameSession->getItemPriceStorage())
    {
        if (pPrices->setPrimaryLootValueSource(m_SelectedTypeID, PrimaryLootValueSource))
        {
            sendPartyLootPrice();
        }
    }
    emit lootValueChanged();
}

void TItemInfoDialogController::requestCustomSaleValue(QString CustomSaleValueText)
{
    bool Valid = false;
    const uint Value = CustomSaleValueText.toUInt(&Valid, 10);
    const quint32 Price = Valid ? Value : 0;
    const auto pPrices = m_pGameSession ? m_pGameSession->getItemPriceStorage() : nullptr;
    if (!pPrices)
    {
        return;
    }
    if (Price != pPrices->getCustomSalePrice(m_SelectedTypeID) && pPrices->setCustomSalePrice(m_SelectedTypeID, Price))
    {
        sendPartyLootPrice();
    }
    emit lootValueChanged();
}

void TItemInfoDialogController::sendPartyLootPrice()
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerCreature().lock() : nullptr;
    if (!pPlayer || pPlayer->getPartyFlag() < FirstPartyFlag || pPlayer->getPartyFlag() > LastPartyFlag)
    {
        return;
    }
    const auto pPartyHunt = m_SessionParts.get<norva::cyclopedia::TPartyHuntStorage>();
    if (!pPartyHunt || pPartyHunt->getLootType() != LeaderLootPrices ||
        pPartyHunt->getPartyLeaderID() != pPlayer->getId())
    {
        return;
    }
    if (const auto pHandler = m_SessionParts.get<norva::cyclopedia::TCyclopediaProtocolMessageHandler>())
    {
        pHandler->sendPartyHuntLootPrices({m_SelectedTypeID});
    }
}

void TItemInfoDialogController::requestOpenStoreWithPremiumTime()
{
    emit publishGameAction(input::makeOpenPremiumStoreGameAction());
}

void TItemInfoDialogController::requestItemTracking(bool TrackItem)
{
    const auto pTracking = m_SessionParts.get<norva::cyclopedia::TItemTrackingStorage>();
    if (!pTracking)
    {
        return;
    }
    if (TrackItem)
    {
        pTracking->addTrackedItem(m_SelectedTypeID, false, true);
    }
    else
    {
        pTracking->removeTrackedItem(m_SelectedTypeID);
    }
    emit trackingChanged();
}

void TItemInfoDialogController::requestItemBlackWhitelisting(bool BlackWhitelistItem)
{
    const auto pList = quickLootListOf(m_pGameSession);
    if (!pList)
    {
        return;
    }
    if (BlackWhitelistItem)
    {
        pList->addObject(m_SelectedTypeID);
    }
    else
    {
        pList->removeObject(m_SelectedTypeID);
    }
}

int64_t TItemInfoDialogController::nowMilliseconds() const
{
    return m_pClock->elapsedNanoseconds() / 1000000;
}

} // namespace norva::cyclopedia

#include "moc_iteminfodialogcontroller.cpp"
