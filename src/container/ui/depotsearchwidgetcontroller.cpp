#include "container/ui/depotsearchwidgetcontroller.h"

#include "appearances/appearancekind.h"
#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "appearances/objectappearanceinstance.h"
#include "appearances/ui/objectcategories.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoptions.h"
#include "config/depotsearchwidgetoptions.h"
#include "config/sharedconstants.h"
#include "config/sidebaroptions.h"
#include "container/depotsearchdetailliststorage.h"
#include "container/gameactions/containergameactionprovider.h"
#include "container/objectcountstorage.h"
#include "container/ui/containercontroller.h"
#include "container/ui/stashdialogcontroller.h"
#include "contracts/contextmenu/icontextmenucontroller.h"
#include "contracts/dialogs/widgetkeyboardhold.h"
#include "contracts/formatting/amountformatters.h"
#include "contracts/listmodels/appearanceinstancelistmodel.h"
#include "contracts/listmodels/appearancetypelistmodelsortfilterproxy.h"
#include "contracts/window/idraganddrop.h"
#include "contracts/window/imousecursor.h"
#include "cyclopedia/itempricestorage.h"
#include "exaltation/exaltationstorage.h"
#include "game/player/playerdata.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactiondepotsearchretrieve.h"
#include "input/actions/gameactionrequestsearchtypeindepot.h"
#include "input/actions/gameactionselection.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactionstash.h"
#include "input/actions/gameactionstashdialogs.h"
#include "input/actions/gameactiontype.h"
#include "input/eventfiltermanager.h"
#include "input/mouseinputtogameactionmapper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

using norva::appearances::createSortedObjectCategoryList;
using norva::contracts::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString;

namespace norva::container
{

namespace ActionType = norva::input::GameActionType;

namespace
{

// The retrieve source of the depot search.
constexpr int RetrieveSourceDepotSearch = 1;
// The retrieve sources of depot and inbox objects.
constexpr int RetrieveFromDepot = 1;
constexpr int RetrieveFromInbox = 2;
// The open entry has no place in the menus of depot and inbox slots.
constexpr int OpenActionType = 26;

using TMouseRegion = norva::contracts::IMouseCursor::EMouseCursorRegion;
constexpr TMouseRegion SlotRegion = norva::contracts::IMouseCursor::RegionContainerNoDrop;

contracts::TAppearanceInstanceListModel::TInstances
objectInstances(const norva::container::TDepotSearchDetailListStorage::TObjects& Objects)
{
    contracts::TAppearanceInstanceListModel::TInstances Instances;
    Instances.reserve(Objects.size());
    for (const auto& pObject : Objects)
    {
        Instances.push_back(std::dynamic_pointer_cast<norva::appearances::TObjectAppearanceInstance>(pObject));
    }
    return Instances;
}

} // namespace

TDepotSearchWidgetController::TDepotSearchWidgetController(
    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseMapper,
    std::shared_ptr<norva::input::TEventFilterManager> pEventFilterManager,
    std::shared_ptr<norva::config::TClientOptions> pClientOptions, QQuickItem* pGameWindowQuickItem,
    QQmlEngine* pQmlEngine)
    : contracts::TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlUrl)), pGameWindowQuickItem, pQmlEngine)
    , m_pMouseMapper(std::move(pMouseMapper))
    , m_pEventFilterManager(std::move(pEventFilterManager))
    , m_pClientOptions(std::move(pClientOptions))
{
    m_pKeyboardHold = new norva::contracts::TWidgetKeyboardHold(m_pEventFilterManager, getWidgetItem(), this);
    m_Categories = createSortedObjectCategoryList();

    m_pSearchList =
        std::make_unique<contracts::TAppearanceTypeListModelSortFilterProxy>(true, true, false, m_pClientOptions);
    m_pStashList =
        std::make_unique<contracts::TAppearanceTypeListModelSortFilterProxy>(false, true, false, m_pClientOptions);
    m_pStashList->setShowAllWithoutFilter(true);
    m_pStashList->invalidate();
    m_pDepotList = std::make_unique<contracts::TAppearanceInstanceListModel>(m_pClientOptions, StorageSlotRows, false);
    m_pInboxList = std::make_unique<contracts::TAppearanceInstanceListModel>(m_pClientOptions, StorageSlotRows, false);

    connect(m_pKeyboardHold, &norva::contracts::TWidgetKeyboardHold::clickedOutside, this,
            &TDepotSearchWidgetController::onClickedOutside);
    connect(m_pKeyboardHold, &norva::contracts::TWidgetKeyboardHold::holdsChanged, this,
            &TDepotSearchWidgetController::focusChanged);
    connect(m_pSearchList.get(), &contracts::TAppearanceTypeListModelSortFilterProxy::showLockerOnlyChanged, this,
            &TDepotSearchWidgetController::showLockerOnlyChanged);
    connect(m_pSearchList.get(), &contracts::TAppearanceTypeListModelSortFilterProxy::showLockerOnlyChanged, this,
            &TDepotSearchWidgetController::saveWidgetOptions);
    connect(m_pSearchList.get(), &contracts::TAppearanceTypeListModelSortFilterProxy::showLockerOnlyChanged, this,
            [this] { ++m_LockerOnlyAnnouncements; });

    if (QQuickItem* pItem = getWidgetItem())
    {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
        pItem->setVisible(true);
    }
    takeFocus();
    QTimer::singleShot(0, this, &TDepotSearchWidgetController::setFocusToSearchField);
}

TDepotSearchWidgetController::~TDepotSearchWidgetController()
{
    releaseFocus();
    if (m_HoveredSlot >= 0 || m_HoveredLocation >= 0)
    {
        if (const auto pCursor = norva::contracts::IMouseCursor::getSharedInstance())
        {
            pCursor->onExitRegion(SlotRegion);
        }
    }
    m_SessionConnections.disconnectAll();
}

void TDepotSearchWidgetController::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    setGameSession(pGameSession);
}

void TDepotSearchWidgetController::setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pGameSession = pGameSession;
    m_SessionParts = TSessionParts(m_pGameSession);
    m_pSidebarOptions.reset();
    m_pDetailList.reset();
    m_pSearchList->resetStorages();
    m_pStashList->resetStorages();
    m_pDepotList->resetStorages();
    m_pInboxList->resetStorages();

    if (m_pGameSession)
    {
        if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
        {
            m_pSidebarOptions = pConfiguration->getSidebarOptions();
        }
        if (m_pSidebarOptions)
        {
            m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                             &norva::config::TSidebarOptions::depotSearchWidgetOptionsChanged, this,
                                             &TDepotSearchWidgetController::onWidgetOptionsChanged));
            onWidgetOptionsChanged();
        }
        if (const auto pUpgradeData = m_SessionParts.get<norva::exaltation::TExaltationStorage>())
        {
            m_SessionConnections.add(connect(pUpgradeData.get(),
                                             &norva::exaltation::TExaltationStorage::baseDataChanged, this,
                                             &TDepotSearchWidgetController::onUpgradeDataChanged));
        }
        onUpgradeDataChanged();
        const auto pPlayer = m_pGameSession->getPlayerData();
        const auto pPrices = m_pGameSession->getItemPriceStorage();
        m_pSearchList->setStorages(pPlayer, pPrices, nullptr, m_pGameSession->getDepotSearchObjectCountStorage());
        m_pDetailList = m_pGameSession->getDepotSearchDetailListStorage();
        if (m_pDetailList)
        {
            m_SessionConnections.add(connect(m_pDetailList.get(),
                                             &norva::container::TDepotSearchDetailListStorage::detailListChanged, this,
                                             &TDepotSearchWidgetController::onDetailListChanged));
        }
        m_pStashList->setStorages(pPlayer, pPrices, nullptr,
                                  m_pDetailList ? m_pDetailList->getStashObjectCountStorage() : nullptr);
        m_pDepotList->setStorages(pPrices, nullptr);
        m_pInboxList->setStorages(pPrices, nullptr);
    }
    else
    {
        m_pSearchList->setAppearanceTypes({});
        m_pDepotList->setInstances({});
        m_pInboxList->setInstances({});
    }
    m_EnableTierAndClassificationSelection = false;
    emit enableTierAndClassificationSelectionChanged();
    emit availableClassificationsChanged();
    emit availableTiersChanged();
    onDetailListChanged();
}

void TDepotSearchWidgetController::hideWidgetItem()
{
    releaseFocus();
    contracts::TSidebarWidgetControllerBase::hideWidgetItem();
}

void TDepotSearchWidgetController::showWidgetItem()
{
    contracts::TSidebarWidgetControllerBase::showWidgetItem();
    takeFocus();
    QTimer::singleShot(0, this, &TDepotSearchWidgetController::setFocusToSearchField);
}

QVariant TDepotSearchWidgetController::getAppearanceTypeListModel() const
{
    return QVariant::fromValue<QObject*>(m_pSearchList.get());
}

QVariant TDepotSearchWidgetController::getStashAppearanceTypeListModel() const
{
    return QVariant::fromValue<QObject*>(m_pStashList.get());
}

QVariant TDepotSearchWidgetController::getDepotAppearanceTypeListModel() const
{
    return QVariant::fromValue<QObject*>(m_pDepotList.get());
}

QVariant TDepotSearchWidgetController::getInboxAppearanceTypeListModel() const
{
    return QVariant::fromValue<QObject*>(m_pInboxList.get());
}

bool TDepotSearchWidgetController::getShowDetailList() const
{
    return m_pDetailList && m_pDetailList->getTypeID() != 0;
}

QString TDepotSearchWidgetController::getDetailListObjectName() const
{
    if (!m_pGameSession || !getShowDetailList() || !m_pGameSession->getAppearancesManager())
    {
        return QString();
    }
    try
    {
        return m_pGameSession->getAppearancesManager()
            ->getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, m_pDetailList->getTypeID())
            .getName();
    }
    catch (const std::invalid_argument&)
    {
        return QString();
    }
}

uint TDepotSearchWidgetController::getTotalCountDepot() const
{
    return m_pDetailList ? m_pDetailList->getDepotObjectCount() : 0;
}

uint TDepotSearchWidgetController::getTotalCountStash() const
{
    return m_pDetailList ? uint(m_pDetailList->getNumberOfStashEntries()) : 0;
}

uint TDepotSearchWidgetController::getTotalCountInbox() const
{
    return m_pDetailList ? m_pDetailList->getInboxObjectCount() : 0;
}

QString TDepotSearchWidgetController::getTotalCountDepotString() const
{
    return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(std::uint32_t(getTotalCountDepot()));
}

QString TDepotSearchWidgetController::getTotalCountStashString() const
{
    return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(std::uint32_t(getTotalCountStash()));
}

QString TDepotSearchWidgetController::getTotalCountInboxString() const
{
    return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(std::uint32_t(getTotalCountInbox()));
}

bool TDepotSearchWidgetController::isAppearanceAllowedToRetrieve() const
{
    if (!m_pGameSession || !getShowDetailList() || !m_pGameSession->getAppearancesManager())
    {
        return false;
    }
    try
    {
        return !m_pGameSession->getAppearancesManager()
                    ->getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, m_pDetailList->getTypeID())
                    .isContainer();
    }
    catch (const std::invalid_argument&)
    {
        return false;
    }
}

bool TDepotSearchWidgetController::getShowLockerOnly() const
{
    return m_pSearchList->getShowLockerOnly();
}

void TDepotSearchWidgetController::setEnableTierSelection(bool Enable)
{
    m_EnableTierSelection = Enable;
    emit enableTierSelectionChanged();
}

void TDepotSearchWidgetController::setIndexOfSelectedTier(int Index)
{
    m_IndexOfSelectedTier = Index;
    emit indexOfSelectedTierChanged();
}

void TDepotSearchWidgetController::setIndexOfSelectedClassification(int Index)
{
    m_IndexOfSelectedClassification = Index;
    emit indexOfSelectedClassificationChanged();
}

QStringList TDepotSearchWidgetController::getAvailableClassifications() const
{
    return exaltation::buildClassificationSelectorTexts(m_EnableTierAndClassificationSelection, m_pGameSession);
}

QStringList TDepotSearchWidgetController::getAvailableTiers() const
{
    return buildTierSelectorTexts(m_EnableTierSelection, m_pGameSession, selectedClassificationFilter());
}

exaltation::TClassificationFilter TDepotSearchWidgetController::selectedClassificationFilter() const
{
    return norva::exaltation::classificationFilterFromSelectionIndex(m_EnableTierAndClassificationSelection,
                                                                     m_pGameSession, m_IndexOfSelectedClassification);
}

contracts::TAppearanceTypeFilterOptions
TDepotSearchWidgetController::classificationFilterFromSelectionIndex(int Index) const
{
    // The filter kinds are numbered as the options' classification modes.
    const exaltation::TClassificationFilter Filter = norva::exaltation::classificationFilterFromSelectionIndex(
        m_EnableTierAndClassificationSelection && m_pGameSession, m_pGameSession, Index);
    contracts::TAppearanceTypeFilterOptions Options;
    Options.ClassificationMode = Filter.kind;
    Options.ClassificationValue = Filter.value;
    return Options;
}

contracts::TAppearanceTypeFilterOptions TDepotSearchWidgetController::buildFilterOptions(bool FilterByLevel,
                                                                                         bool FilterByVocation,
                                                                                         bool OnlyOneHandWeapons,
                                                                                         bool OnlyTwoHandWeapons) const
{
    contracts::TAppearanceTypeFilterOptions Options =
        classificationFilterFromSelectionIndex(m_IndexOfSelectedClassification);
    const exaltation::TTierFilter Tier = tierFilterFromSelectionIndex(
        m_EnableTierSelection, m_pGameSession, m_IndexOfSelectedTier, selectedClassificationFilter());
    Options.TierMode = Tier.kind;
    Options.TierValue = Tier.tier;
    Options.FilterByLevel = FilterByLevel;
    Options.FilterByVocation = FilterByVocation;
    Options.OnlyOneHandWeapons = OnlyOneHandWeapons;
    Options.OnlyTwoHandWeapons = OnlyTwoHandWeapons;
    return Options;
}

void TDepotSearchWidgetController::setSelectorsEnabled(bool Enabled, int Index)
{
    m_EnableTierAndClassificationSelection = Enabled;
    m_EnableTierSelection = Enabled;
    m_IndexOfSelectedClassification = Index;
    m_IndexOfSelectedTier = Index;
    emit enableTierAndClassificationSelectionChanged();
    emit enableTierSelectionChanged();
    emit indexOfSelectedClassificationChanged();
    emit indexOfSelectedTierChanged();
    emit availableClassificationsChanged();
    emit availableTiersChanged();
}

QString TDepotSearchWidgetController::getSelectedCategoryName() const
{
    return getObjectCategoryDisplayName(m_SelectedCategory);
}

void TDepotSearchWidgetController::setSelectedCategory(int Category)
{
    if (Category != m_SelectedCategory)
    {
        m_SelectedCategory = Category;
        emit selectedCategoryChanged();
    }
}

void TDepotSearchWidgetController::requestCategorySelect(int ClassificationIdentifier, bool FilterByLevel,
                                                         bool FilterByVocation, bool OnlyOneHanWeapons,
                                                         bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    const int Category = ClassificationIdentifier;
    if (m_pSearchList->hasClassifiedTypesInCategory(Category))
    {
        if (Category != m_SelectedCategory)
        {
            setSelectorsEnabled(true, 0);
        }
        else
        {
            m_EnableTierAndClassificationSelection = true;
            emit enableTierAndClassificationSelectionChanged();
            emit availableClassificationsChanged();
            emit availableTiersChanged();
        }
    }
    else
    {
        setSelectorsEnabled(false, -1);
    }
    setSelectedCategory(Category);
    m_NameFilter.clear();
    m_LastFilterOptions = buildFilterOptions(FilterByLevel, FilterByVocation, OnlyOneHanWeapons, OnlyTwoHandWeapons);
    filterSearchList([&] { m_pSearchList->setCategoryFilter(Category, m_LastFilterOptions, ShowLockerOnly); });
}

void TDepotSearchWidgetController::requestNameSelect(QString NameFilter, bool FilterByLevel, bool FilterByVocation,
                                                     bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons,
                                                     bool ShowLockerOnly)
{
    m_NameFilter = NameFilter;
    setSelectedCategory(-1);
    if (m_IndexOfSelectedClassification < 0)
    {
        setSelectorsEnabled(true, 0);
    }
    m_LastFilterOptions = buildFilterOptions(FilterByLevel, FilterByVocation, OnlyOneHanWeapons, OnlyTwoHandWeapons);
    filterSearchList([&] { m_pSearchList->setNameFilter(NameFilter, m_LastFilterOptions, ShowLockerOnly); });
}

template <typename TFilter>
void TDepotSearchWidgetController::filterSearchList(TFilter&& Filter)
{
    const bool LockerOnlyBefore = m_pSearchList->getShowLockerOnly();
    const int AnnouncementsBefore = m_LockerOnlyAnnouncements;
    Filter();
    if (m_pSearchList->getShowLockerOnly() != LockerOnlyBefore && m_LockerOnlyAnnouncements == AnnouncementsBefore)
    {
        emit showLockerOnlyChanged();
        saveWidgetOptions();
    }
}

void TDepotSearchWidgetController::applyNameOrCategoryFilter(const QString& NameFilter,
                                                             const contracts::TAppearanceTypeFilterOptions& Options,
                                                             bool ShowLockerOnly)
{
    m_LastFilterOptions = Options;
    if (!NameFilter.isEmpty())
    {
        filterSearchList([&] { m_pSearchList->setNameFilter(NameFilter, Options, ShowLockerOnly); });
    }
    else
    {
        filterSearchList([&] { m_pSearchList->setCategoryFilter(m_SelectedCategory, Options, ShowLockerOnly); });
    }
}

void TDepotSearchWidgetController::onClassificationFilterWasSelected(int SelectedIndex, QString NameFilter,
                                                                     bool FilterByLevel, bool FilterByVocation,
                                                                     bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
                                                                     bool ShowLockerOnly)
{
    m_IndexOfSelectedClassification = SelectedIndex;
    emit indexOfSelectedClassificationChanged();
    const int Mode = classificationFilterFromSelectionIndex(SelectedIndex).ClassificationMode;
    const bool AllOrOne = SelectedIndex == 0 ||
                          (SelectedIndex >= 2 && Mode == contracts::TAppearanceTypeFilterOptions::CLASSIFICATION_EQUAL);
    m_EnableTierSelection = AllOrOne;
    m_IndexOfSelectedTier = AllOrOne ? 0 : -1;
    emit enableTierSelectionChanged();
    emit availableTiersChanged();
    emit indexOfSelectedTierChanged();
    applyNameOrCategoryFilter(
        NameFilter, buildFilterOptions(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons),
        ShowLockerOnly);
}

void TDepotSearchWidgetController::onTierFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel,
                                                           bool FilterByVocation, bool OnlyOneHandWeapons,
                                                           bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    m_IndexOfSelectedTier = SelectedIndex;
    emit indexOfSelectedTierChanged();
    applyNameOrCategoryFilter(
        NameFilter, buildFilterOptions(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons),
        ShowLockerOnly);
}

void TDepotSearchWidgetController::requestItemSelect(int AppearanceId, int UpgradeTier)
{
    m_SelectedTypeID = (AppearanceId > 0 && AppearanceId <= 0xFFFF) ? std::uint16_t(AppearanceId) : 0;
    m_SelectedHasTier = false;
    m_SelectedTier = 0;
    if (!m_pGameSession || m_SelectedTypeID == 0 || !m_pGameSession->getAppearancesManager())
    {
        return;
    }
    try
    {
        const auto& Type = m_pGameSession->getAppearancesManager()->getAppearanceType(
            norva::appearances::APPEARANCE_KIND_OBJECT, m_SelectedTypeID);
        if (Type.getUpgradeClassification())
        {
            m_SelectedHasTier = true;
            m_SelectedTier = std::uint8_t(std::clamp(UpgradeTier, 0, 255));
        }
    }
    catch (const std::invalid_argument&)
    {
        // An unknown kind is asked for without a tier.
    }
}

void TDepotSearchWidgetController::requestItemChosen(int AppearanceId, int UpgradeTier)
{
    requestItemSelect(AppearanceId, UpgradeTier);
    requestSearch();
}

void TDepotSearchWidgetController::requestSearch()
{
    if (m_SelectedTypeID == 0)
    {
        return;
    }
    emit publishGameAction(std::make_shared<norva::input::TGameActionRequestSearchTypeInDepot>(
        m_SelectedTypeID, m_SelectedHasTier ? std::optional<std::uint8_t>(m_SelectedTier) : std::nullopt));
}

void TDepotSearchWidgetController::requestRefresh()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(ActionType::RequestDepotSearch));
}

void TDepotSearchWidgetController::onSearchedItemClicked(int AppearanceId, int UpgradeTier, int MouseButtonRaw,
                                                         int KeyboardModifiersRaw)
{
    const auto pProvider = m_pGameSession ? m_pGameSession->getContainerGameActionProvider() : nullptr;
    if (!pProvider || !m_pMouseMapper || AppearanceId <= 0 || AppearanceId > 0xFFFF)
    {
        return;
    }
    norva::container::TObjectTypeKey Key;
    Key.typeId = std::uint16_t(AppearanceId);
    TGameActions Actions;
    try
    {
        const auto& Type = m_pGameSession->getAppearancesManager()->getAppearanceType(
            norva::appearances::APPEARANCE_KIND_OBJECT, Key.typeId);
        if (Type.getUpgradeClassification())
        {
            Key.hasTier = true;
            Key.tier = std::uint8_t(std::clamp(UpgradeTier, 0, 255));
        }
        Actions = pProvider->getGameActionsForObjectType(Key);
    }
    catch (const std::invalid_argument& Error)
    {
        qWarning().noquote() << "A depot-search entry of an unknown object type was clicked:" << Error.what();
        return;
    }
    const auto Bound = m_pMouseMapper->getAvailableGameActionsForMouseInput(
        InputContextSearchList, static_cast<Qt::MouseButton>(MouseButtonRaw),
        static_cast<Qt::KeyboardModifiers>(KeyboardModifiersRaw), Actions);
    if (Bound.empty() || !Bound.front())
    {
        return;
    }
    if (Bound.front()->getType() == ActionType::ContextMenu)
    {
        const auto Menu =
            norva::input::buildContextMenuGameActions(Actions, norva::config::StashObjectContextMenuActionTypes);
        if (Menu.empty())
        {
            return;
        }
        // The menu takes the keyboard; the search field gives it up first.
        releaseFocus();
        if (const auto pMenu = contracts::IContextMenuController::getSharedInstance())
        {
            pMenu->showGameActions(Menu, InputContextSearchList, *m_pMouseMapper);
        }
        return;
    }
    emit publishGameAction(Bound.front());
}

void TDepotSearchWidgetController::requestRetrieveFromStash(int TypeID)
{
    if (!m_pDetailList || TypeID <= 0 || TypeID > 0xFFFF)
    {
        return;
    }
    const auto& Counts = m_pDetailList->getStashObjectCounts();
    const auto Found = Counts.find({std::uint16_t(TypeID), 0});
    if (Found == Counts.end())
    {
        return;
    }
    const auto pRetrieve = std::make_shared<norva::input::TGameActionStashRetrieve>(
        std::uint16_t(TypeID), std::uint32_t(std::max(0, Found->second)), RetrieveSourceDepotSearch);
    emit publishGameAction(std::make_shared<norva::input::TGameActionStashOpenRetrieveDialog>(pRetrieve));
}

void TDepotSearchWidgetController::requestRetrieveFromDepotInbox(int StorageLocation)
{
    if (!m_pGameSession || !m_pDetailList || StorageLocation < LocationDepot || StorageLocation > LocationInbox)
    {
        return;
    }
    emit publishGameAction(std::make_shared<norva::input::TGameActionDepotSearchRetrieve>(
        m_pDetailList->getTypeID(), m_pDetailList->getTier(),
        StorageLocation == LocationInbox ? RetrieveFromInbox : RetrieveFromDepot));
}

TDepotSearchWidgetController::TGameActions
TDepotSearchWidgetController::getGameActionsForStorageSlot(int StorageLocation, int SlotIDRaw) const
{
    const auto pProvider = m_pGameSession ? m_pGameSession->getContainerGameActionProvider() : nullptr;
    if (!pProvider || SlotIDRaw < 0)
    {
        return {};
    }
    if (StorageLocation == LocationDepot)
    {
        return pProvider->getGameActionsForDepotSearchItem(norva::container::TContainerGameActionProvider::DepotItem,
                                                           unsigned(SlotIDRaw));
    }
    if (StorageLocation == LocationInbox)
    {
        return pProvider->getGameActionsForDepotSearchItem(norva::container::TContainerGameActionProvider::InboxItem,
                                                           unsigned(SlotIDRaw));
    }
    return {};
}

void TDepotSearchWidgetController::slotClicked(int StorageLocation, int SlotIDRaw, int MouseButtonRaw,
                                               int KeyboardModifiersRaw)
{
    if (!m_pGameSession || !m_pMouseMapper || StorageLocation < LocationDepot || StorageLocation > LocationInbox)
    {
        return;
    }
    TGameActions Actions;
    int Context = InputContextStorageSlot;
    if (StorageLocation == LocationStash)
    {
        const auto pProvider = m_pGameSession->getContainerGameActionProvider();
        if (!pProvider || !m_pDetailList || m_pDetailList->getTypeID() == 0)
        {
            return;
        }
        Context = InputContextStashEntry;
        try
        {
            Actions = pProvider->getGameActionsForStashEntry(m_pDetailList->getTypeID(), RetrieveSourceDepotSearch);
        }
        catch (const std::invalid_argument& Error)
        {
            qWarning().noquote() << "The depot search shows an unknown object type:" << Error.what();
            return;
        }
    }
    else
    {
        Actions = getGameActionsForStorageSlot(StorageLocation, SlotIDRaw);
    }
    const auto Bound = m_pMouseMapper->getAvailableGameActionsForMouseInput(
        Context, static_cast<Qt::MouseButton>(MouseButtonRaw), static_cast<Qt::KeyboardModifiers>(KeyboardModifiersRaw),
        Actions);
    if (Bound.empty() || !Bound.front())
    {
        return;
    }
    if (Bound.front()->getType() == ActionType::ContextMenu)
    {
        TGameActions Menu;
        if (Context == InputContextStorageSlot)
        {
            Menu = norva::input::buildContextMenuGameActions(Actions,
                                                             norva::config::ContainerObjectContextMenuActionTypes);
            Menu.erase(std::remove_if(Menu.begin(), Menu.end(),
                                      [](const auto& pAction)
                                      { return pAction && pAction->getType() == OpenActionType; }),
                       Menu.end());
        }
        else
        {
            Menu = norva::input::buildContextMenuGameActions(Actions, norva::config::StashObjectContextMenuActionTypes);
        }
        const auto pMenu = contracts::IContextMenuController::getSharedInstance();
        if (!Menu.empty() && pMenu)
        {
            pMenu->showGameActions(Menu, Context, *m_pMouseMapper);
        }
        return;
    }
    emit publishGameAction(Bound.front());
}

void TDepotSearchWidgetController::slotEntered(int StorageLocation, int SlotIDRaw)
{
    m_HoveredSlot = SlotIDRaw;
    m_HoveredLocation = StorageLocation;
    if (const auto pCursor = norva::contracts::IMouseCursor::getSharedInstance())
    {
        pCursor->onEnterRegion(SlotRegion);
    }
    updateHoveredSlotCursor();
}

void TDepotSearchWidgetController::slotExited(int StorageLocation, int SlotIDRaw)
{
    static_cast<void>(StorageLocation);
    if (m_HoveredSlot == SlotIDRaw)
    {
        m_HoveredSlot = -1;
        m_HoveredLocation = -1;
    }
    if (const auto pCursor = norva::contracts::IMouseCursor::getSharedInstance())
    {
        pCursor->onExitRegion(SlotRegion);
    }
    updateHoveredSlotCursor();
}

void TDepotSearchWidgetController::emptySlotAreaEntered()
{
    if (const auto pCursor = norva::contracts::IMouseCursor::getSharedInstance())
    {
        pCursor->onEnterRegion(SlotRegion);
    }
}

void TDepotSearchWidgetController::emptySlotAreaExited()
{
    if (const auto pCursor = norva::contracts::IMouseCursor::getSharedInstance())
    {
        pCursor->onExitRegion(SlotRegion);
    }
}

void TDepotSearchWidgetController::triggerUpdate()
{
    updateHoveredSlotCursor();
}

void TDepotSearchWidgetController::updateHoveredSlotCursor()
{
    const auto pCursor = norva::contracts::IMouseCursor::getSharedInstance();
    if (!pCursor || !m_pGameSession || !m_pMouseMapper || m_HoveredSlot < 0 || m_HoveredLocation < 0)
    {
        return;
    }
    int CursorType = norva::contracts::IMouseCursor::CursorDefault;
    const auto Bound = m_pMouseMapper->getAvailableGameActionsForMouseInput(
        InputContextStorageSlot, Qt::LeftButton, QGuiApplication::queryKeyboardModifiers(),
        getGameActionsForStorageSlot(m_HoveredLocation, m_HoveredSlot));
    if (!Bound.empty() && Bound.front())
    {
        CursorType = norva::contracts::IMouseCursor::getCursorTypeForGameAction(Bound.front());
    }
    pCursor->setRegionCursor(SlotRegion, CursorType);
}

void TDepotSearchWidgetController::slotStartDrag(int StorageLocation, int SlotIDRaw, QObject* pSource)
{
    if (!m_pGameSession || !getWidgetItem())
    {
        return;
    }
    const auto pMove =
        findMoveObjectAction(getGameActionsForStorageSlot(StorageLocation, SlotIDRaw), ActionType::MoveObject);
    norva::contracts::IDragAndDrop* pDragAndDrop =
        norva::contracts::IDragAndDrop::fromQmlContext(qmlContext(getWidgetItem()));
    if (pMove && pDragAndDrop)
    {
        pDragAndDrop->startDragAndDrop(pSource, pMove);
    }
}

void TDepotSearchWidgetController::slotTargetSelected(int StorageLocation, int SlotIDRaw)
{
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pSelected = norva::input::findGameActionByType(
            getGameActionsForStorageSlot(StorageLocation, SlotIDRaw), ActionType::TargetSelected))
    {
        emit publishGameAction(pSelected);
    }
}

bool TDepotSearchWidgetController::hasFocus() const
{
    return m_pKeyboardHold->holds();
}

void TDepotSearchWidgetController::takeFocus()
{
    m_pKeyboardHold->take();
}

void TDepotSearchWidgetController::releaseFocus()
{
    m_pKeyboardHold->release();
}

void TDepotSearchWidgetController::onClickedOutside()
{
    releaseFocus();
}

void TDepotSearchWidgetController::onRequestClose()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(ActionType::DepotSearchClosed));
    emit widgetClosed();
    if (m_pGameSession)
    {
        if (const auto pCounts = m_pGameSession->getDepotSearchObjectCountStorage())
        {
            pCounts->clearObjectCounts();
        }
    }
}

void TDepotSearchWidgetController::onLevelUpClicked()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(ActionType::RequestDepotSearch));
    if (m_pDetailList)
    {
        m_pDetailList->clearDetailList();
    }
}

void TDepotSearchWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    const norva::config::TDepotSearchWidgetOptions& Options = m_pSidebarOptions->getDepotSearchWidgetOptions();
    setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
    if (Options.showLockerOnly != m_pSearchList->getShowLockerOnly())
    {
        // With the list's own name and options only the flag changes, which the list announces.
        m_pSearchList->setNameFilter(m_NameFilter, m_LastFilterOptions, Options.showLockerOnly);
    }
}

void TDepotSearchWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
    {
        return;
    }
    norva::config::TDepotSearchWidgetOptions Options;
    Options.contentHeight = getContentHeight();
    Options.contentMaximized = isMaximized();
    Options.showLockerOnly = m_pSearchList->getShowLockerOnly();
    m_pSidebarOptions->setDepotSearchWidgetOptions(Options);
}

void TDepotSearchWidgetController::onUpgradeDataChanged()
{
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    m_pSearchList->setUpgradeableAppearanceTypes(exaltation::expandAppearanceTypesByTier(
        pAppearances ? pAppearances->getMarketAppearanceTypes() : std::vector<norva::appearances::TAppearanceType>(),
        m_pGameSession));
    emit availableClassificationsChanged();
    emit availableTiersChanged();
    // A chosen filter now means the classification and tier at the selectors' indices.
    if (m_SelectedCategory >= 0 || !m_NameFilter.isEmpty())
    {
        contracts::TAppearanceTypeFilterOptions Options =
            buildFilterOptions(m_LastFilterOptions.FilterByLevel, m_LastFilterOptions.FilterByVocation,
                               m_LastFilterOptions.OnlyOneHandWeapons, m_LastFilterOptions.OnlyTwoHandWeapons);
        applyNameOrCategoryFilter(m_NameFilter, Options, m_pSearchList->getShowLockerOnly());
    }
}

void TDepotSearchWidgetController::onDetailListChanged()
{
    std::vector<norva::appearances::TAppearanceType> StashTypes;
    if (m_pGameSession && m_pDetailList)
    {
        const auto pAppearances = m_pGameSession->getAppearancesManager();
        for (const auto& [Key, Count] : m_pDetailList->getStashObjectCounts())
        {
            if (pAppearances && pAppearances->hasAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, Key.first))
            {
                StashTypes.push_back(
                    pAppearances->getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, Key.first));
            }
        }
        m_pDepotList->setInstances(objectInstances(m_pDetailList->getDepotObjects()));
        m_pInboxList->setInstances(objectInstances(m_pDetailList->getInboxObjects()));
    }
    else
    {
        m_pDepotList->setInstances({});
        m_pInboxList->setInstances({});
    }
    m_pStashList->setAppearanceTypes(StashTypes);
    emit detailListDataChanged();
    if (getShowDetailList())
    {
        releaseFocus();
    }
    else
    {
        takeFocus();
        emit setFocusToSearchField();
    }
}

} // namespace norva::container

#include "moc_depotsearchwidgetcontroller.cpp"
