#include "market/ui/marketcontroller.h"

#include "appearances/appearancekind.h"
#include "appearances/appearancesmanager.h"
#include "appearances/specialmeaningappearanceids.h"
#include "appearances/ui/objectcategories.h"
#include "config/clientoptions.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "contracts/formatting/amountformatters.h"
#include "contracts/listmodels/appearancetypefilteroptions.h"
#include "contracts/listmodels/appearancetypelistmodel.h"
#include "contracts/listmodels/appearancetypelistmodelsortfilterproxy.h"
#include "cyclopedia/itempricestorage.h"
#include "exaltation/upgradefilters/upgradefilters.h"
#include "game/player/playerdata.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionopenstore.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "market/marketprotocolmessagehandler.h"
#include "market/marketstorage.h"
#include "market/ui/displaymarketoffer.h"
#include "shared/marketfee.h"
#include "store/storeopenparameters.h"
#include "store/storestorage.h"

#include <QQuickItem>
#include <QUrl>

#include <limits>
#include <stdexcept>

using norva::appearances::getAllObjectCategories;
using norva::appearances::getObjectCategoryDisplayName;
using norva::contracts::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString;
using norva::contracts::TAppearanceTypeFilterOptions;
using norva::contracts::TAppearanceTypeListModel;
using norva::contracts::TAppearanceTypeListModelSortFilterProxy;
using norva::exaltation::buildClassificationSelectorTexts;
using norva::exaltation::buildTierSelectorTexts;
using norva::exaltation::classificationFilterFromSelectionIndex;
using norva::exaltation::expandAppearanceTypesByTier;
using norva::exaltation::TClassificationFilter;
using norva::exaltation::tierFilterFromSelectionIndex;
using norva::exaltation::TTierFilter;

namespace norva::market
{

namespace
{

using norva::market::TMarketOfferList;

// The store's deep links to the categories the market shares with it.
constexpr std::int32_t PotionsStoreDeeplink = 3;
constexpr std::int32_t RunesStoreDeeplink = 4;

QVariant emptyOfferList()
{
    return QVariant::fromValue(QVariantList());
}

} // namespace

TMarketController::TMarketController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                     std::shared_ptr<norva::config::TClientOptions> pClientOptions, QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
{
    norva::market::registerMarketMetaTypes();
    m_Categories = getAllObjectCategories();
    emit categoriesModelChanged();
    m_pObjectList = std::make_unique<TAppearanceTypeListModelSortFilterProxy>(true, false, true, m_pClientOptions);
    m_pMessageDialog = std::make_unique<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, this);
    connect(m_pMessageDialog.get(), &norva::contracts::TMessageDialogController::acceptClicked, this,
            &TMarketController::onMessageDialogOkay);
    if (m_pClientOptions)
    {
        connect(m_pClientOptions.get(), &norva::config::TClientOptions::marketOtpionsChanged, this,
                &TMarketController::onMarketOptionsChagend);
    }
    connect(m_pObjectList.get(), &TAppearanceTypeListModelSortFilterProxy::showLockerOnlyChanged, this,
            &TMarketController::onShowLockerOnlyChanged);
}

TMarketController::~TMarketController()
{
    m_SessionConnections.disconnectAll();
    if (getDialogItem())
    {
        for (const char* Name : {"buyOffersModel", "sellOffersModel", "historicBuyOffersModel",
                                 "historicSellOffersModel", "ownBuyOffersModel", "ownSellOffersModel"})
        {
            setViewProperty(Name, emptyOfferList());
        }
    }
    norva::contracts::TDialogControllerBase::destroyQml();
    for (TRows* pRows :
         {&m_BuyOffers, &m_SellOffers, &m_HistoricBuyOffers, &m_HistoricSellOffers, &m_OwnBuyOffers, &m_OwnSellOffers})
    {
        deleteRows(*pRows);
    }
}

std::shared_ptr<norva::market::TMarketStorage> TMarketController::marketStorage() const
{
    return m_SessionParts.get<norva::market::TMarketStorage>();
}

std::shared_ptr<norva::market::TMarketProtocolMessageHandler> TMarketController::protocolHandler() const
{
    return m_SessionParts.get<norva::market::TMarketProtocolMessageHandler>();
}

void TMarketController::setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    destroyQml();
    m_SessionConnections.disconnectAll();
    m_pPlayerData.reset();
    m_pObjectList->resetStorages();
    m_pGameSession = pGameSession;
    m_SessionParts = TSessionParts(m_pGameSession);
    if (!m_pGameSession)
    {
        m_pObjectList->setAppearanceTypes({});
        m_pObjectList->invalidate();
        return;
    }

    using norva::market::TMarketStorage;
    if (const auto pStorage = marketStorage())
    {
        m_SessionConnections.add(connect(pStorage.get(), &TMarketStorage::marketItemDetailsChanged, this,
                                         &TMarketController::onMarketItemDetailsChanged));
        m_SessionConnections.add(connect(pStorage.get(), &TMarketStorage::marketOffersChanged, this,
                                         &TMarketController::onMarketOffersChanged));
        m_SessionConnections.add(connect(pStorage.get(), &TMarketStorage::marketHistoryChanged, this,
                                         &TMarketController::onMarketHistoryChanged));
        m_SessionConnections.add(connect(pStorage.get(), &TMarketStorage::marketOwnOffersChanged, this,
                                         &TMarketController::onMarketOwnOffersChanged));
        m_SessionConnections.add(connect(pStorage.get(), &TMarketStorage::activeOfferCountChanged, this,
                                         &TMarketController::onActiveOfferCountChanged));
    }
    using norva::market::TMarketProtocolMessageHandler;
    if (const auto pHandler = protocolHandler())
    {
        m_SessionConnections.add(connect(pHandler.get(), &TMarketProtocolMessageHandler::requestOpenMarketDialog, this,
                                         &TMarketController::showDialog));
        // The server has left the market already: the QML goes without a leave message.
        m_SessionConnections.add(connect(pHandler.get(), &TMarketProtocolMessageHandler::requestCloseMarketDialog, this,
                                         [this] { destroyQml(); }));
        m_SessionConnections.add(connect(pHandler.get(), &TMarketProtocolMessageHandler::requestMarketMessageDialog,
                                         this, &TMarketController::showMarketMessage));
    }
    m_pPlayerData = m_pGameSession->getPlayerData();
    refillObjectList();
    m_pObjectList->setStorages(m_pPlayerData, m_pGameSession->getItemPriceStorage(), nullptr, marketStorage());

    m_EnableTierAndClassificationSelection = false;
    emit enableTierAndClassificationSelectionChanged();
    emit availableClassificationsChanged();
    emit availableTiersChanged();
    emit enableTierAndClassificationSelectionChanged();
    emit availableTiersChanged();
    emit availableClassificationsChanged();
}

void TMarketController::refillObjectList()
{
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    m_pObjectList->setUpgradeableAppearanceTypes(expandAppearanceTypesByTier(
        pAppearances ? pAppearances->getMarketAppearanceTypes() : std::vector<norva::appearances::TAppearanceType>(),
        m_pGameSession));
    m_pObjectList->invalidate();
}

QString TMarketController::getSelectedCategoryName() const
{
    return getObjectCategoryDisplayName(m_SelectedCategory);
}

bool TMarketController::getShowStoreDeeplink() const
{
    return m_SelectedCategory == PotionsCategory || m_SelectedCategory == RunesCategory;
}

bool TMarketController::getShowLockerOnly() const
{
    return m_pObjectList->getShowLockerOnly();
}

QVariant TMarketController::getAppearanceTypeListModelVariant() const
{
    return QVariant::fromValue<QObject*>(m_pObjectList.get());
}

void TMarketController::setEnableTierSelection(bool Enable)
{
    m_EnableTierSelection = Enable;
    emit enableTierSelectionChanged();
}

void TMarketController::setIndexOfSelectedTier(int Index)
{
    m_IndexOfSelectedTier = Index;
    emit indexOfSelectedTierChanged();
}

void TMarketController::setIndexOfSelectedClassification(int Index)
{
    m_IndexOfSelectedClassification = Index;
    emit indexOfSelectedClassificationChanged();
}

void TMarketController::setEnableTierAndClassificationSelection(bool Enable)
{
    m_EnableTierAndClassificationSelection = Enable;
    emit enableTierAndClassificationSelectionChanged();
    emit availableClassificationsChanged();
    emit availableTiersChanged();
}

QStringList TMarketController::getAvailableTiers() const
{
    return buildTierSelectorTexts(m_EnableTierSelection, m_pGameSession,
                                  classificationFilterFromSelectionIndex(m_EnableTierAndClassificationSelection,
                                                                         m_pGameSession,
                                                                         m_IndexOfSelectedClassification));
}

QStringList TMarketController::getAvailableClassifications() const
{
    return buildClassificationSelectorTexts(m_EnableTierAndClassificationSelection, m_pGameSession);
}

void TMarketController::showDialog()
{
    if (getDialogItem())
    {
        if (const auto pStorage = marketStorage())
        {
            onMarketOffersChanged(pStorage->getOffers());
        }
        return;
    }
    refillObjectList();
    createQml();
    show();
}

void TMarketController::closeDialog()
{
    close();
}

void TMarketController::onCloseButtonPressed()
{
    close();
}

void TMarketController::close()
{
    if (const auto pHandler = protocolHandler())
    {
        pHandler->leaveMarket();
    }
    destroyQml();
    setIndexOfSelectedClassification(-1);
    setIndexOfSelectedTier(-1);
    setEnableTierAndClassificationSelection(false);
    setEnableTierSelection(false);
}

void TMarketController::createQml()
{
    if (getDialogItem())
    {
        return;
    }
    createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
    const auto pStorage = marketStorage();
    setViewProperty("canCreateNewOffer", (pStorage ? pStorage->getActiveOfferCount() : 0) < MaximumActiveOffers);
}

void TMarketController::destroyQml()
{
    emit disconnectFromControllerRequest();
    if (getDialogItem())
    {
        for (const char* Name : {"buyOffersModel", "sellOffersModel", "historicBuyOffersModel",
                                 "historicSellOffersModel", "ownBuyOffersModel", "ownSellOffersModel"})
        {
            setViewProperty(Name, emptyOfferList());
        }
    }
    for (TRows* pRows :
         {&m_BuyOffers, &m_SellOffers, &m_HistoricBuyOffers, &m_HistoricSellOffers, &m_OwnBuyOffers, &m_OwnSellOffers})
    {
        deleteRows(*pRows);
    }
    m_SelectedCategory = -1;
    m_SelectedObjectTypeId = 0;
    m_SelectedHasTier = 0;
    m_SelectedTier = 0;
    m_pObjectList->resetFilters();
    norva::contracts::TDialogControllerBase::destroyQml();
    if (const auto pStorage = marketStorage())
    {
        pStorage->reset();
    }
}

void TMarketController::setViewProperty(const char* Name, const QVariant& Value)
{
    if (QQuickItem* pItem = getDialogItem())
    {
        pItem->setProperty(Name, Value);
    }
}

void TMarketController::deleteRows(TRows& Rows)
{
    TRows Old;
    Old.swap(Rows);
    for (TDisplayMarketOffer* pRow : Old)
    {
        delete pRow;
    }
}

void TMarketController::resetItemView()
{
    setViewProperty("itemDetailsModel", QString());
    setViewProperty("itemStatisticsModel", QString());
    setViewProperty("buyOffersModel", emptyOfferList());
    setViewProperty("sellOffersModel", emptyOfferList());
}

TAppearanceTypeFilterOptions TMarketController::filterOptions(bool FilterByLevel, bool FilterByVocation,
                                                              bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons) const
{
    const TClassificationFilter Classification = classificationFilterFromSelectionIndex(
        m_EnableTierAndClassificationSelection, m_pGameSession, m_IndexOfSelectedClassification);
    const TTierFilter Tier =
        tierFilterFromSelectionIndex(m_EnableTierSelection, m_pGameSession, m_IndexOfSelectedTier, Classification);
    TAppearanceTypeFilterOptions Options;
    Options.FilterByLevel = FilterByLevel;
    Options.FilterByVocation = FilterByVocation;
    Options.OnlyOneHandWeapons = OnlyOneHandWeapons;
    Options.OnlyTwoHandWeapons = OnlyTwoHandWeapons;
    Options.ClassificationMode = Classification.kind;
    Options.ClassificationValue = Classification.value;
    Options.TierMode = Tier.kind;
    Options.TierValue = Tier.tier;
    return Options;
}

void TMarketController::clearSelectedObject()
{
    onMarketCategoryItemSelected(0, 0);
}

void TMarketController::reselectObject()
{
    if (m_SelectedObjectTypeId != 0)
    {
        for (int Row = 0; Row < m_pObjectList->rowCount(); ++Row)
        {
            const QModelIndex Index = m_pObjectList->index(Row, 0);
            const int TypeId = m_pObjectList->data(Index, TAppearanceTypeListModel::TypeIDRole).toInt();
            const int Tier = m_pObjectList->data(Index, TAppearanceTypeListModel::TierRole).toInt();
            if (TypeId == m_SelectedObjectTypeId && Tier == (m_SelectedHasTier ? m_SelectedTier : 0))
            {
                emit itemListSelectionRequest(Row);
                return;
            }
        }
    }
    clearSelectedObject();
    emit itemListSelectionRequest(-1);
}

void TMarketController::setSelectedCategory(int Category)
{
    if (Category != m_SelectedCategory)
    {
        m_SelectedCategory = Category;
        emit selectedCategoryChanged();
    }
}

void TMarketController::onMarketCategorySelected(int CategoryIdentifier, bool FilterByLevel, bool FilterByVocation,
                                                 bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    resetItemView();
    if (m_pObjectList->hasClassifiedTypesInCategory(CategoryIdentifier))
    {
        setEnableTierAndClassificationSelection(true);
        if (CategoryIdentifier != m_SelectedCategory)
        {
            setIndexOfSelectedClassification(0);
            setIndexOfSelectedTier(0);
            setEnableTierSelection(true);
        }
    }
    else
    {
        setEnableTierAndClassificationSelection(false);
        setEnableTierSelection(false);
        setIndexOfSelectedClassification(-1);
        setIndexOfSelectedTier(-1);
    }
    m_pObjectList->setCategoryFilter(
        CategoryIdentifier, filterOptions(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons),
        ShowLockerOnly);
    reselectObject();
    setSelectedCategory(CategoryIdentifier);
    emit availableTiersChanged();
    emit availableClassificationsChanged();
}

void TMarketController::onMarketFilterSelected(QString NameFilter, bool FilterByLevel, bool FilterByVocation,
                                               bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    resetItemView();
    if (NameFilter.isEmpty())
    {
        clearSelectedObject();
    }
    else if (m_IndexOfSelectedClassification < 0)
    {
        setEnableTierAndClassificationSelection(true);
        setEnableTierSelection(true);
        setIndexOfSelectedClassification(0);
        setIndexOfSelectedTier(0);
        // The tier texts follow the tier flag and the class index, both set only now.
        emit availableTiersChanged();
    }
    m_pObjectList->setNameFilter(NameFilter,
                                 filterOptions(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons),
                                 ShowLockerOnly);
    reselectObject();
    setSelectedCategory(-1);
}

void TMarketController::onClassificationFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel,
                                                          bool FilterByVocation, bool OnlyOneHandWeapons,
                                                          bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    setIndexOfSelectedClassification(SelectedIndex);
    const std::int32_t Kind = classificationFilterFromSelectionIndex(m_EnableTierAndClassificationSelection,
                                                                     m_pGameSession, m_IndexOfSelectedClassification)
                                  .kind;
    setEnableTierSelection(Kind == TClassificationFilter::EveryClassification ||
                           Kind == TClassificationFilter::OneClassification);
    setIndexOfSelectedTier(m_EnableTierSelection ? 0 : -1);
    emit availableTiersChanged();
    applyFilters(NameFilter, FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons, ShowLockerOnly);
}

void TMarketController::onTierFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel,
                                                bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
                                                bool ShowLockerOnly)
{
    setIndexOfSelectedTier(SelectedIndex);
    applyFilters(NameFilter, FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons, ShowLockerOnly);
}

// The list after a classification or tier change: the name filter when there is one, else the
// selected category, with the object picked before kept where it is still listed.
void TMarketController::applyFilters(const QString& NameFilter, bool FilterByLevel, bool FilterByVocation,
                                     bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    resetItemView();
    const TAppearanceTypeFilterOptions Options =
        filterOptions(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons);
    if (!NameFilter.isEmpty())
    {
        m_pObjectList->setNameFilter(NameFilter, Options, ShowLockerOnly);
    }
    else
    {
        m_pObjectList->setCategoryFilter(m_SelectedCategory, Options, ShowLockerOnly);
    }
    reselectObject();
}

void TMarketController::onMarketCategoryItemSelected(int AppearanceTypeID, int QmlUpgradeTier)
{
    m_SelectedObjectTypeId = static_cast<std::uint16_t>(AppearanceTypeID);
    m_SelectedHasTier = 0;
    m_SelectedTier = 0;
    setViewProperty("selectedAppearanceTypeID", AppearanceTypeID);
    if (m_pGameSession)
    {
        const auto pAppearances = m_pGameSession->getAppearancesManager();
        if (pAppearances && m_SelectedObjectTypeId != 0 &&
            pAppearances->hasAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, m_SelectedObjectTypeId) &&
            pAppearances->getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, m_SelectedObjectTypeId)
                .getUpgradeClassification())
        {
            m_SelectedHasTier = 1;
            m_SelectedTier = static_cast<std::uint8_t>(QmlUpgradeTier);
        }
        if (const auto pHandler = protocolHandler())
        {
            pHandler->browseObject(m_SelectedObjectTypeId,
                                   m_SelectedHasTier ? std::optional<std::uint8_t>(m_SelectedTier) : std::nullopt);
        }
    }
    int PacketSize = 1;
    if (m_SelectedObjectTypeId != 0 &&
        m_SelectedObjectTypeId == norva::appearances::TSpecialMeaningAppearanceIds::NorvaCoinId)
    {
        const auto pStore = m_SessionParts.get<norva::store::TStoreStorage>();
        PacketSize = pStore ? static_cast<int>(pStore->getCreditPacketSize()) : 1;
    }
    setViewProperty("tradePacketSize", PacketSize);
}

void TMarketController::onMarketRefreshOffers()
{
    onMarketCategoryItemSelected(m_SelectedObjectTypeId, m_SelectedTier);
}

std::int32_t TMarketController::offerKindFromText(const QString& OfferTypeString)
{
    if (OfferTypeString == QLatin1String("buy"))
    {
        return norva::market::MarketBuyOffer;
    }
    if (OfferTypeString == QLatin1String("sell"))
    {
        return norva::market::MarketSellOffer;
    }
    throw std::invalid_argument(QStringLiteral("Invalid offer type %1").arg(OfferTypeString).toStdString());
}

void TMarketController::onMarketOfferCancel(int OfferTimestamp, int OfferIdentifier)
{
    if (const auto pHandler = protocolHandler())
    {
        pHandler->cancelOffer(static_cast<std::uint32_t>(OfferTimestamp), static_cast<std::uint16_t>(OfferIdentifier));
    }
}

void TMarketController::onMarketOfferAccept(int OfferTimestamp, int OfferIdentifier, int Amount)
{
    if (const auto pHandler = protocolHandler())
    {
        pHandler->acceptOffer(static_cast<std::uint32_t>(OfferTimestamp), static_cast<std::uint16_t>(OfferIdentifier),
                              static_cast<std::uint32_t>(Amount));
    }
}

void TMarketController::onMarketOfferMaximumAmountRequest(QString OfferTypeString, qlonglong PiecePrice)
{
    const std::int32_t Kind = offerKindFromText(OfferTypeString);
    std::uint32_t Amount = 0;
    if (const auto pStorage = marketStorage())
    {
        Amount = pStorage->getMaximumOfferAmount(
            m_SelectedObjectTypeId, m_SelectedHasTier ? std::optional<std::uint8_t>(m_SelectedTier) : std::nullopt,
            Kind, static_cast<std::uint64_t>(std::max<qlonglong>(0, PiecePrice)));
    }
    setViewProperty("maximumOfferCreationAmount",
                    static_cast<int>(std::min<std::uint32_t>(Amount, std::numeric_limits<int>::max())));
}

void TMarketController::onMarketOfferCreate(QString OfferTypeString, int Amount, qlonglong PiecePrice,
                                            bool CreateAnonymousOffer)
{
    const std::int32_t Kind = offerKindFromText(OfferTypeString);
    // Nothing below one piece or one gold reaches the server.
    if (Amount < 1 || PiecePrice < 1)
    {
        return;
    }
    if (const auto pHandler = protocolHandler())
    {
        pHandler->createOffer(Kind, m_SelectedObjectTypeId,
                              m_SelectedHasTier ? std::optional<std::uint8_t>(m_SelectedTier) : std::nullopt,
                              static_cast<std::uint32_t>(Amount), static_cast<std::uint64_t>(PiecePrice),
                              CreateAnonymousOffer);
    }
}

void TMarketController::onMarketHistoryOpened()
{
    if (const auto pHandler = protocolHandler())
    {
        pHandler->browseHistory();
    }
}

void TMarketController::onMarketOwnOffersOpened()
{
    if (const auto pHandler = protocolHandler())
    {
        pHandler->browseOwnOffers();
    }
}

void TMarketController::onGetCoinsButtonClicked()
{
    emit publishGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::OpenNorvaStoreGetCoinsUrl));
}

void TMarketController::onStoreDeeplinkClicked()
{
    const int Category = m_SelectedCategory;
    if (Category != PotionsCategory && Category != RunesCategory)
    {
        return;
    }
    close();
    norva::store::TStoreOpenParameters Parameters;
    Parameters.openType = norva::store::TStoreOpenParameters::OpenCategoryDeeplink;
    Parameters.categoryDeeplink = Category == PotionsCategory ? PotionsStoreDeeplink : RunesStoreDeeplink;
    Parameters.offerDeeplink = -1;
    Parameters.offerId = 0;
    Parameters.sortOrder = 0;
    Parameters.source = 0;
    emit publishGameAction(std::make_shared<norva::input::TGameActionOpenStore>(Parameters));
}

std::uint64_t TMarketController::feeOf(int Amount, qlonglong PiecePrice) const
{
    if (PiecePrice <= 0)
    {
        return 0;
    }
    return norva::market::calculateMarketFee(static_cast<std::uint32_t>(Amount == 0 ? 1 : Amount),
                                             static_cast<std::uint64_t>(PiecePrice));
}

QString TMarketController::getPriceOrProfitMultistring(int Amount, qlonglong PiecePrice)
{
    return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        marketTotalPrice(Amount, static_cast<std::uint64_t>(std::max<qlonglong>(0, PiecePrice))));
}

QString TMarketController::getMarketFeeMultistring(int Amount, qlonglong PiecePrice)
{
    return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(static_cast<std::uint32_t>(
        std::min<std::uint64_t>(feeOf(Amount, PiecePrice), std::numeric_limits<std::uint32_t>::max())));
}

QString TMarketController::getTotalPriceOrProfitMultistring(QString OfferTypeString, int Amount, qlonglong PiecePrice)
{
    const std::int32_t Kind = offerKindFromText(OfferTypeString);
    const std::int64_t Total = marketTotalPrice(Amount, static_cast<std::uint64_t>(std::max<qlonglong>(0, PiecePrice)));
    const auto Fee = static_cast<std::int64_t>(feeOf(Amount, PiecePrice));
    return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        Kind == norva::market::MarketSellOffer ? Total - Fee : Total + Fee);
}

void TMarketController::showMarketMessage(QString Message)
{
    m_pMessageDialog->showDialog(qtTrId("market_message_caption"), Message, norva::contracts::createOkButtons());
}

void TMarketController::onMessageDialogOkay()
{
    m_pMessageDialog->close();
}

void TMarketController::onMarketItemDetailsChanged(norva::market::TMarketItemDetails ItemDetails)
{
    if (!getDialogItem())
    {
        return;
    }
    int FoundRow = -1;
    if (m_pObjectList->rowCount() == 0)
    {
        m_SelectedObjectTypeId = ItemDetails.objectTypeId;
        m_SelectedHasTier = ItemDetails.hasTier ? 1 : 0;
        m_SelectedTier = ItemDetails.tier;
        m_pObjectList->resetFilters();
        m_pObjectList->setDisplayTypeFilter(ItemDetails.objectTypeId);
        for (int Row = 0; Row < m_pObjectList->rowCount(); ++Row)
        {
            const QModelIndex Index = m_pObjectList->index(Row, 0);
            if (m_pObjectList->data(Index, TAppearanceTypeListModel::TypeIDRole).toInt() == ItemDetails.objectTypeId &&
                m_pObjectList->data(Index, TAppearanceTypeListModel::TierRole).toInt() ==
                    (ItemDetails.hasTier ? ItemDetails.tier : 0))
            {
                FoundRow = Row;
                break;
            }
        }
        emit itemListSelectionRequest(0);
    }
    setViewProperty("itemDetailsModel", buildMarketItemDetailLines(ItemDetails).join(QLatin1Char('\n')));
    setViewProperty("itemStatisticsModel", buildMarketItemStatisticsText(ItemDetails));
    if (FoundRow >= 0)
    {
        QMetaObject::invokeMethod(getDialogItem(), "setIndexForItemView", Q_ARG(QVariant, QVariant(FoundRow)));
    }
}

void TMarketController::showOffers(const TMarketOfferList& Offers, TRows& BuyRows, TRows& SellRows,
                                   const char* BuyProperty, const char* SellProperty)
{
    if (!getDialogItem())
    {
        return;
    }
    setViewProperty(BuyProperty, emptyOfferList());
    setViewProperty(SellProperty, emptyOfferList());
    deleteRows(BuyRows);
    deleteRows(SellRows);
    if (!m_pGameSession || !m_pPlayerData)
    {
        return;
    }
    TMarketOfferRowSources Sources;
    const auto pAppearances = m_pGameSession->getAppearancesManager();
    Sources.objectName = [pAppearances](std::uint16_t TypeId)
    {
        if (!pAppearances || !pAppearances->hasAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, TypeId))
        {
            return QString();
        }
        const auto& Type = pAppearances->getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, TypeId);
        const auto pMarket = Type.getMarketProperties();
        QString Name = pMarket ? pMarket->name() : QString();
        return Name.isEmpty() ? Type.getName() : Name;
    };
    const auto pPlayer = m_pPlayerData;
    Sources.totalGold = [pPlayer] { return pPlayer->getTotalGoldBalance(); };
    Sources.pMarketStorage = marketStorage();
    setViewProperty(BuyProperty, buildDisplayMarketOffers(Offers.buyOffers, Sources, BuyRows));
    setViewProperty(SellProperty, buildDisplayMarketOffers(Offers.sellOffers, Sources, SellRows));
}

void TMarketController::onMarketOffersChanged(TMarketOfferList NewOffers)
{
    showOffers(NewOffers, m_BuyOffers, m_SellOffers, "buyOffersModel", "sellOffersModel");
}

void TMarketController::onMarketHistoryChanged(TMarketOfferList NewOffers)
{
    showOffers(NewOffers, m_HistoricBuyOffers, m_HistoricSellOffers, "historicBuyOffersModel",
               "historicSellOffersModel");
}

void TMarketController::onMarketOwnOffersChanged(TMarketOfferList NewOffers)
{
    showOffers(NewOffers, m_OwnBuyOffers, m_OwnSellOffers, "ownBuyOffersModel", "ownSellOffersModel");
}

void TMarketController::onActiveOfferCountChanged(norva::market::TActiveOfferCount NewOfferCount)
{
    setViewProperty("canCreateNewOffer", static_cast<int>(NewOfferCount) < MaximumActiveOffers);
}

void TMarketController::onMarketOptionsChagend()
{
    if (m_pClientOptions)
    {
        m_pObjectList->setShowLockerOnly(
            m_pClientOptions->getBoolOption(norva::config::EClientOption::marketShowLockerOnly));
    }
}

void TMarketController::onShowLockerOnlyChanged()
{
    if (m_pClientOptions)
    {
        m_pClientOptions->setBoolOption(norva::config::EClientOption::marketShowLockerOnly,
                                        m_pObjectList->getShowLockerOnly());
    }
    emit showLockerOnlyChanged();
}

} // namespace norva::market

#include "moc_marketcontroller.cpp"
