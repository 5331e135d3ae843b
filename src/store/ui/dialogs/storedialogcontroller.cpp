#include "store/ui/dialogs/storedialogcontroller.h"

#include "config/clientoptions.h"
#include "contracts/dialogs/genericentertextdialogcontroller.h"
#include "contracts/dialogs/messagedialogbutton.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "contracts/window/imousecursor.h"
#include "creatures/creature.h"
#include "game/player/playerdata.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactionopentradecharacterdialog.h"
#include "input/actions/gameactionrequestoutfitsfromserver.h"
#include "input/actions/gameactionrequesttransactiondetailsfromserver.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "market/ui/marketcointransactiondetailsdialogcontroller.h"
#include "qmlcomponents/qmlresourceguard.h"
#include "shared/randomnumbergenerator/randomnumbergenerator.h"
#include "store/handlers/storeprotocolmessagehandler.h"
#include "store/images/dynamicallyloadedimagemanager.h"
#include "store/qml/qmlstorecategory.h"
#include "store/qml/qmlstoreoffer.h"
#include "store/qml/qmltransactionhistoryentry.h"
#include "store/qml/storedescriptionmanager.h"
#include "store/storeopenparameters.h"
#include "store/storestorage.h"
#include "store/ui/dialogs/characterworldtransferdialogcontroller.h"
#include "store/ui/dialogs/hirelingconfigurationdialogcontroller.h"
#include "store/ui/dialogs/maincharacterchangedialogcontroller.h"
#include "store/ui/dialogs/storepurchaseconfirmationdialogcontroller.h"
#include "store/ui/dialogs/storepurchasesuccessdialogcontroller.h"
#include "store/ui/dialogs/transfercreditsdialogcontroller.h"

#include <QColor>
#include <QDebug>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace norva::store
{

namespace
{

using norva::store::TOfferID;
using norva::store::TStoreOpenParameters;

// The player state of a player in a fight: store notices then go to the chat.
constexpr int PlayerStateFighting = 7;
// A purchase notice in a fight goes to the game window's screen and to the console.
constexpr int32_t StoreScreenMessageType = norva::input::GameActionType::AddTextMessageToMapWindow;
constexpr int32_t StoreChatMessageType = norva::input::GameActionType::AddTextMessageToConsole;
constexpr int32_t GetCoinsActionType = norva::input::GameActionType::OpenNorvaStoreGetCoinsUrl;
constexpr int32_t TournamentTicketConfigurationOpenedActionType =
    norva::input::GameActionType::TournamentTicketConfigurationOpened;
constexpr int NewCharacterNameMaximumLength = 29;

// Shows a sub-dialog for a server message or a player's action: a dialog whose QML cannot be made
// is logged, and the store and the session go on.
template <typename TShow>
void showLogged(const char* What, TShow&& Show)
{
    try
    {
        Show();
    }
    catch (const std::exception& Error)
    {
        qWarning().noquote() << "The store's" << What << "could not be shown:" << Error.what();
    }
}

std::vector<norva::contracts::TMessageDialogButton> okButton()
{
    return {norva::contracts::TMessageDialogButton(norva::contracts::EMessageDialogButtonIdentifier::Ok, qtTrId("ok"),
                                                   norva::contracts::TMessageDialogButton::ReturnAndEnterKeys |
                                                       norva::contracts::TMessageDialogButton::EscapeKey)};
}

QString filterTagText(const QString& Tag)
{
    return qtTrId("store_filter_tag").arg(Tag);
}

// A category by its name alone, without images or subcategories.
norva::store::TStoreCategory namedCategory(const QString& Name)
{
    norva::store::TStoreCategory Category;
    Category.name = Name;
    return Category;
}

} // namespace

const QString TStoreDialogController::HomeCategoryName = QStringLiteral("Home");

TStoreDialogController::TStoreDialogController(
    std::shared_ptr<norva::store::TDynamicallyLoadedImageManager> pImageManager,
    std::shared_ptr<norva::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
    QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pImageManager(std::move(pImageManager))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pDescriptionManager(std::make_shared<norva::store::TStoreDescriptionManager>())
    , m_pPurchaseConfirmationDialog(
          std::make_shared<TStorePurchaseConfirmationDialogController>(m_pImageManager, pQmlEngine, pParentItem))
    , m_pNewCharacterNameDialog(std::make_shared<norva::contracts::TGenericEnterTextDialogController>(
          qtTrId("enter_text_new_character_caption"), qtTrId("enter_text_new_character_description"),
          NewCharacterNameMaximumLength, pQmlEngine, pParentItem))
    , m_pWorldTransferDialog(std::make_shared<TCharacterWorldTransferDialogController>(pQmlEngine, pParentItem))
    , m_pMainCharacterChangeDialog(std::make_shared<TMainCharacterChangeDialogController>(pQmlEngine, pParentItem))
    , m_pHirelingConfigurationDialog(std::make_shared<THirelingConfigurationDialogController>(pQmlEngine, pParentItem))
    , m_pExtraConfirmationDialog(
          std::make_shared<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pInformationDialog(
          std::make_shared<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pSearchNoticeDialog(
          std::make_shared<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pTransferCreditsDialog(std::make_shared<TTransferCreditsDialogController>(pQmlEngine, pParentItem))
    , m_pTransactionDetailsDialog(
          std::make_shared<norva::market::TMarketCoinTransactionDetailsDialogController>(pQmlEngine, pParentItem))
    , m_pPurchaseSuccessDialog(std::make_shared<TStorePurchaseSuccessDialogController>(pQmlEngine, pParentItem))
    , m_pSearchResultCategory(std::make_unique<norva::store::TQmlStoreCategory>(
          namedCategory(qtTrId("store_search_result_catergory_name"))))
{
    qRegisterMetaType<TOfferID>("norva::store::TOfferID");
    qRegisterMetaType<norva::store::TStoreCredits>("norva::store::TStoreCredits");

    // The extra confirmation stays open on its buttons: its answers close it themselves.
    m_pExtraConfirmationDialog->setCloseOnButtonClick(false);
    m_pInformationDialog->setCloseOnButtonClick(true);
    m_pInformationDialog->setTextCentered(true);
    m_pSearchNoticeDialog->setCloseOnButtonClick(true);

    m_ViewEventTimer.setSingleShot(true);
    m_ViewEventTimer.setInterval(ViewEventDelayMilliseconds);

    connect(m_pNewCharacterNameDialog.get(), &norva::contracts::TGenericEnterTextDialogController::textEntered, this,
            &TStoreDialogController::onNewCharacterNameEntered);
    connect(m_pWorldTransferDialog.get(), &TCharacterWorldTransferDialogController::targetWorldConfirmed, this,
            &TStoreDialogController::onCharacterWorldTransferWorldEntered);
    connect(m_pMainCharacterChangeDialog.get(), &TMainCharacterChangeDialogController::mainCharChangeConfirmed, this,
            &TStoreDialogController::onMainCharChangeConfigurationFinished);
    connect(m_pHirelingConfigurationDialog.get(), &THirelingConfigurationDialogController::hirelingConfigurationDone,
            this, &TStoreDialogController::onHirelingConfigurationFinished);
    connect(m_pTransferCreditsDialog.get(), &TTransferCreditsDialogController::transferRequested, this,
            &TStoreDialogController::onTransferCoinsReceipientAndAmountSpecified);
    connect(m_pPurchaseConfirmationDialog.get(), &TStorePurchaseConfirmationDialogController::confirmPurchase, this,
            &TStoreDialogController::onPurchaseConfirmed);
    connect(&m_ViewEventTimer, &QTimer::timeout, this, &TStoreDialogController::onViewEventTimeoutElapsed);
    connect(m_pExtraConfirmationDialog.get(), &norva::contracts::TMessageDialogController::acceptClicked, this,
            &TStoreDialogController::onExtraConfirmDialogClickedOK);
    connect(m_pExtraConfirmationDialog.get(), &norva::contracts::TMessageDialogController::discardClicked, this,
            &TStoreDialogController::onExtraConfirmDialogClickedNotOK);
}

TStoreDialogController::~TStoreDialogController()
{
    m_SessionConnections.disconnectAll();
    clearTransactionPage();
    deleteObjects(m_CategoryList);
    deleteObjects(m_AvailableOffers);
}

void TStoreDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/StoreDialog.qml")));
}

void TStoreDialogController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    closeStore();
    m_SessionConnections.disconnectAll();
    m_pStoreStorage.reset();
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    m_pDescriptionManager->setGameSession(m_pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    using Handler = norva::store::TStoreProtocolMessageHandler;
    if (const auto pHandler = getHandler())
    {
        auto& C = m_SessionConnections;
        Handler* p = pHandler.get();
        C.add(connect(p, &Handler::requestOpenStoreDialog, this, &TStoreDialogController::showDialog));
        C.add(
            connect(p, &Handler::storeImageBaseUrlChanged, this, &TStoreDialogController::onStoreImageBaseUrlChanged));
        // The login may have been read before the session reached the dialog.
        if (!p->getStoreImageBaseUrl().isEmpty())
        {
            onStoreImageBaseUrlChanged(p->getStoreImageBaseUrl());
        }
        C.add(connect(p, &Handler::requestCharacterNameChangeInputDialog, this,
                      &TStoreDialogController::onNewCharacterNameRequested));
        C.add(connect(p, &Handler::requestCharacterWorldChangeInputDialog, this,
                      &TStoreDialogController::onCharacterWorldTransferWorldRequested));
        C.add(connect(p, &Handler::requestHirelingInputDialog, this,
                      &TStoreDialogController::onHirelingConfigurationRequested));
        C.add(connect(p, &Handler::requestMainCharacterChangeInputDialog, this,
                      &TStoreDialogController::onMainCharChangeRequested));
        C.add(connect(p, &Handler::requestConfirmationDialog, this,
                      &TStoreDialogController::onConfirmationDialogRequested));
        C.add(connect(p, &Handler::requestPurchaseSuccessNotification, this,
                      &TStoreDialogController::onPurchaseSuccessNotification));
        C.add(connect(p, &Handler::requestTransferSuccessNotification, this,
                      &TStoreDialogController::onTransferSuccessNotification));
        C.add(connect(p, &Handler::requestPurchaseErrorNotification, this,
                      &TStoreDialogController::onPurchaseErrorNotification));
        C.add(connect(p, &Handler::requestTransferErrorNotification, this,
                      &TStoreDialogController::onTransferErrorNotification));
        C.add(connect(p, &Handler::requestTransactionHistoryErrorNotification, this,
                      &TStoreDialogController::onTransactionHistoryErrorNotification));
        C.add(connect(p, &Handler::requestInformationNotification, this,
                      &TStoreDialogController::onInformationNotification));
    }
    m_pStoreStorage = m_SessionParts.get<norva::store::TStoreStorage>();
    if (!m_pStoreStorage)
    {
        return;
    }
    using Storage = norva::store::TStoreStorage;
    auto& C = m_SessionConnections;
    Storage* s = m_pStoreStorage.get();
    C.add(connect(s, &Storage::offersChanged, this, &TStoreDialogController::onOffersChanged));
    C.add(connect(s, &Storage::homePageChanged, this, &TStoreDialogController::onHomePageChanged));
    C.add(connect(s, &Storage::searchResultsChanged, this, &TStoreDialogController::onSearchResultsChanged));
    C.add(connect(s, &Storage::emptySearchResultReceived, this, &TStoreDialogController::onEmptySearchResultReceived));
    C.add(connect(s, &Storage::transactionHistoryChanged, this, &TStoreDialogController::onTransactionHistoryChanged));
    C.add(connect(s, &Storage::sortOrderChanged, this, &TStoreDialogController::selectedSortOrderIndexChanged));
    C.add(connect(s, &Storage::activeFilterTagChanged, this, &TStoreDialogController::onActiveFilterTagChanged));
    C.add(connect(s, &Storage::transactionDetailsLoaded, this, &TStoreDialogController::onTransactionDetailsLoaded));
}

std::shared_ptr<norva::store::TStoreProtocolMessageHandler> TStoreDialogController::getHandler() const
{
    return m_SessionParts.get<norva::store::TStoreProtocolMessageHandler>();
}

// ---- Opening and closing ----

void TStoreDialogController::showDialog()
{
    onCategoriesChanged();
    if (getDialogItem() == nullptr)
    {
        // Shown for a server message: a dialog that cannot be made is logged, the session goes on.
        try
        {
            createQml();
        }
        catch (const std::exception& Error)
        {
            qWarning().noquote() << "The store dialog could not be shown:" << Error.what();
            return;
        }
        show();
        m_OpenTime = std::chrono::steady_clock::now();
    }
    if (const auto pHandler = getHandler())
    {
        pHandler->setReloadOffersAfterPurchase(true);
    }
}

void TStoreDialogController::closeDialog()
{
    closeStore();
}

void TStoreDialogController::requestClose()
{
    closeStore();
}

void TStoreDialogController::close()
{
    closeStore();
}

void TStoreDialogController::closeStore()
{
    m_pDescriptionManager->clearDescriptions();
    clearTransactionPage();
    m_TransactionHistoryLoading = false;

    deleteObjects(m_CategoryList);
    emit categoryListChanged();
    QList<QObject*> OldOffers;
    OldOffers.swap(m_AvailableOffers);
    m_AvailableOfferRecords.clear();
    emit availableOffersChanged();
    deleteObjects(OldOffers);

    m_SelectedOfferIndex = -1;
    m_ViewEventSent = false;
    m_NameChangeOfferId = 0;
    m_ViewEventTimer.stop();

    norva::contracts::TDialogControllerBase::close();
    m_pPurchaseConfirmationDialog->close();
    m_pNewCharacterNameDialog->close();
    m_pWorldTransferDialog->close();
    m_pMainCharacterChangeDialog->close();
    m_pHirelingConfigurationDialog->close();
    m_pTransferCreditsDialog->close();
    m_pExtraConfirmationDialog->close();
    m_pInformationDialog->close();
    m_pSearchNoticeDialog->close();
    m_pPurchaseSuccessDialog->close();

    if (m_pStoreStorage)
    {
        m_pStoreStorage->setCategoriesLoaded(false);
        m_pStoreStorage->setSortOrder(norva::store::SortOrderPopularity);
    }
    if (const auto pHandler = getHandler())
    {
        if (m_OpenTime != std::chrono::steady_clock::time_point{})
        {
            const auto Elapsed = std::chrono::steady_clock::now() - m_OpenTime;
            const auto Seconds = std::chrono::duration_cast<std::chrono::seconds>(Elapsed).count();
            pHandler->sendStoreClosedEvent(Seconds > 0 ? static_cast<uint32_t>(Seconds) : 0);
            m_OpenTime = {};
        }
        pHandler->setReloadOffersAfterPurchase(false);
    }
    if (const auto pCursor = norva::contracts::IMouseCursor::getSharedInstance())
    {
        pCursor->setPointingHand(false);
    }
}

// ---- Browsing ----

void TStoreDialogController::onCategoriesChanged()
{
    QList<QObject*> NewList;
    NewList.append(new norva::store::TQmlStoreCategory(namedCategory(HomeCategoryName)));
    if (m_pStoreStorage)
    {
        for (auto Category : m_pStoreStorage->getCategories())
        {
            // The list shows two levels: a category and its direct subcategories.
            for (auto& Subcategory : Category.subcategories)
            {
                Subcategory.subcategories.clear();
            }
            NewList.append(new norva::store::TQmlStoreCategory(Category));
        }
    }
    bool Same = NewList.size() == m_CategoryList.size();
    for (int Index = 0; Same && Index < NewList.size(); ++Index)
    {
        Same = !static_cast<norva::store::TQmlStoreCategory*>(NewList.at(Index))
                    ->isDifferentFrom(*static_cast<norva::store::TQmlStoreCategory*>(m_CategoryList.at(Index)));
    }
    if (Same)
    {
        deleteObjects(NewList);
        return;
    }
    QList<QObject*> OldList;
    OldList.swap(m_CategoryList);
    m_CategoryList = NewList;
    emit categoryListChanged();
    deleteObjects(OldList);
}

void TStoreDialogController::selectCategory(QString CategoryName)
{
    const auto pHandler = getHandler();
    if (!pHandler)
    {
        return;
    }
    if (CategoryName == HomeCategoryName)
    {
        TStoreOpenParameters Parameters;
        Parameters.source = TStoreOpenParameters::SourceStore;
        pHandler->requestStoreOffers(Parameters);
        return;
    }
    pHandler->requestStoreOffers(TStoreOpenParameters(TStoreOpenParameters::SourceStore, CategoryName, QString()));
}

void TStoreDialogController::requestSearch(QString SearchString)
{
    if (const auto pHandler = getHandler())
    {
        pHandler->requestStoreOffers(TStoreOpenParameters(SearchString, TStoreOpenParameters::SourceStore));
    }
}

void TStoreDialogController::requestJumpToOfferWithID(int QmlOfferID)
{
    if (const auto pHandler = getHandler())
    {
        pHandler->requestStoreOffers(
            TStoreOpenParameters(TStoreOpenParameters::SourceStore, static_cast<TOfferID>(QmlOfferID)));
    }
}

void TStoreDialogController::rebuildOfferList()
{
    QList<QObject*> OldOffers;
    OldOffers.swap(m_AvailableOffers);
    m_AvailableOfferRecords =
        m_pStoreStorage ? m_pStoreStorage->getFilteredOffers() : std::vector<norva::store::TStoreOffer>();
    for (const auto& Offer : m_AvailableOfferRecords)
    {
        m_AvailableOffers.append(new norva::store::TQmlStoreOffer(Offer, m_pDescriptionManager));
    }
    emit filterTagsChanged();
    emit selectedFilterTagIndexChanged();
    emit availableOffersChanged();
    deleteObjects(OldOffers);
    if (!m_AvailableOffers.isEmpty())
    {
        setSelectedOfferIndex(0);
    }
}

void TStoreDialogController::onActiveFilterTagChanged()
{
    rebuildOfferList();
}

void TStoreDialogController::onOffersChanged(TOfferID PreselectedOfferID)
{
    if (!m_pStoreStorage)
    {
        return;
    }
    if (const auto* pCategory = m_pStoreStorage->getCurrentCategory())
    {
        setSelectedCategoryName(pCategory->name);
    }
    rebuildOfferList();
    if (PreselectedOfferID != 0)
    {
        selectOfferWithId(PreselectedOfferID);
    }
    else if (m_PreselectOfferId != 0)
    {
        selectOfferWithId(m_PreselectOfferId);
    }
}

void TStoreDialogController::onHomePageChanged()
{
    if (!m_pStoreStorage)
    {
        return;
    }
    setSelectedCategoryName(HomeCategoryName);
    rebuildOfferList();
    rebuildFeaturedOffers();
}

void TStoreDialogController::onSearchResultsChanged(bool MoreResultsAvailable)
{
    if (!m_pStoreStorage)
    {
        return;
    }
    setSelectedCategoryName(qtTrId("store_search_result_catergory_name"));
    rebuildOfferList();
    if (m_PreselectOfferId != 0)
    {
        selectOfferWithId(m_PreselectOfferId);
    }
    const auto pHandler = getHandler();
    if (MoreResultsAvailable && !(pHandler && pHandler->isSearchReload()))
    {
        showSearchNotice(qtTrId("store_search_result_more_results_available").arg(m_pStoreStorage->getSearchText()));
    }
}

void TStoreDialogController::onEmptySearchResultReceived()
{
    const auto pHandler = getHandler();
    if (!pHandler)
    {
        return;
    }
    pHandler->requestStoreOffers(TStoreOpenParameters());
    if (!pHandler->isSearchReload())
    {
        showSearchNotice(
            qtTrId("store_search_result_empty").arg(m_pStoreStorage ? m_pStoreStorage->getSearchText() : QString()));
    }
}

void TStoreDialogController::selectOfferWithId(TOfferID OfferId)
{
    m_PreselectOfferId = 0;
    for (size_t Index = 0; Index < m_AvailableOfferRecords.size(); ++Index)
    {
        for (const auto& Quantity : m_AvailableOfferRecords[Index].quantities)
        {
            if (Quantity.offerId == OfferId)
            {
                setSelectedOfferIndex(static_cast<int>(Index));
                return;
            }
        }
    }
    if (!m_AvailableOfferRecords.empty())
    {
        setSelectedOfferIndex(0);
    }
}

void TStoreDialogController::setSelectedCategoryName(const QString& Name)
{
    if (m_SelectedCategoryName != Name)
    {
        m_SelectedCategoryName = Name;
        emit selectedCategoryChanged();
    }
}

void TStoreDialogController::setSelectedOfferIndex(int Index)
{
    if (Index < 0 || Index >= m_AvailableOffers.size())
    {
        return;
    }
    if (Index != m_SelectedOfferIndex)
    {
        m_SelectedOfferIndex = Index;
        emit selectedOfferIndexChanged();
    }
    m_ViewEventSent = false;
    m_ViewEventTimer.start();
}

void TStoreDialogController::sendViewEventsFor(TOfferID OfferId)
{
    const auto pHandler = getHandler();
    if (!pHandler || !m_pStoreStorage)
    {
        return;
    }
    if (const auto* pOffer = m_pStoreStorage->findOfferByOfferId(OfferId))
    {
        for (const auto& Quantity : pOffer->quantities)
        {
            pHandler->sendViewOfferEvent(Quantity.offerId);
        }
    }
}

void TStoreDialogController::onViewEventTimeoutElapsed()
{
    if (m_SelectedOfferIndex < 0 || m_SelectedOfferIndex >= static_cast<int>(m_AvailableOfferRecords.size()) ||
        m_ViewEventSent || m_SelectedCategoryName.isEmpty() || m_SelectedCategoryName == HomeCategoryName)
    {
        return;
    }
    const auto& Quantities = m_AvailableOfferRecords[static_cast<size_t>(m_SelectedOfferIndex)].quantities;
    if (Quantities.empty())
    {
        return;
    }
    sendViewEventsFor(Quantities.front().offerId);
    m_ViewEventSent = true;
}

QStringList TStoreDialogController::getSortOrderModel() const
{
    return {qtTrId("store_sort_popularity"), qtTrId("store_sort_name"), qtTrId("store_sort_newest")};
}

int TStoreDialogController::getSelectedSortOrderIndex() const
{
    if (!m_pStoreStorage)
    {
        return 0;
    }
    const QStringList Model = getSortOrderModel();
    for (int Index = 0; Index < Model.size(); ++Index)
    {
        if (norva::store::storeSortOrderFromText(Model.at(Index)) == m_pStoreStorage->getSortOrder())
        {
            return Index;
        }
    }
    return 0;
}

void TStoreDialogController::setSelectedSortOrderIndex(int Index)
{
    const QStringList Model = getSortOrderModel();
    if (!m_pStoreStorage || Index < 0 || Index >= Model.size())
    {
        return;
    }
    const int SortOrder = norva::store::storeSortOrderFromText(Model.at(Index));
    m_pStoreStorage->setSortOrder(SortOrder);
    if (const auto pHandler = getHandler())
    {
        pHandler->sendSortUsedEvent(SortOrder);
    }
    rebuildOfferList();
}

QStringList TStoreDialogController::getFilterTagsModel() const
{
    QStringList Model = {qtTrId("store_filter_tag_all")};
    if (m_pStoreStorage)
    {
        for (const auto& Tag : m_pStoreStorage->getFilterTags())
        {
            Model.append(filterTagText(Tag));
        }
    }
    return Model;
}

int TStoreDialogController::getSelectedFilterTagIndex() const
{
    if (!m_pStoreStorage || m_pStoreStorage->getActiveFilterTag().isEmpty())
    {
        return 0;
    }
    const int Index = getFilterTagsModel().indexOf(filterTagText(m_pStoreStorage->getActiveFilterTag()));
    return Index < 0 ? 0 : Index;
}

void TStoreDialogController::setSelectedFilterTagIndex(int Index)
{
    const QStringList Model = getFilterTagsModel();
    if (!m_pStoreStorage || Index < 0 || Index >= Model.size())
    {
        return;
    }
    if (Index == 0)
    {
        m_pStoreStorage->setActiveFilterTag(QString());
    }
    else
    {
        QString Tag = Model.at(Index);
        Tag.remove(filterTagText(QString()), Qt::CaseSensitive);
        m_pStoreStorage->setActiveFilterTag(Tag);
        if (const auto pHandler = getHandler())
        {
            pHandler->sendFilterUsedEvent(Tag);
        }
    }
    rebuildOfferList();
}

void TStoreDialogController::rebuildFeaturedOffers()
{
    m_FeaturedOffers.clear();
    const QUrl BaseUrl = m_pImageManager ? m_pImageManager->getBaseUrl() : QUrl();
    for (const auto& Featured : m_pStoreStorage->getFeaturedOffers())
    {
        // An identifier that makes no address keeps its place, empty, so the index still names the
        // storage's featured offer.
        m_FeaturedOffers.append(
            norva::store::TDynamicallyLoadedImageManager::bannerUrl(BaseUrl, Featured.imageIdentifier)
                .toString(QUrl::FullyEncoded));
    }
    emit featuredOffersChanged();
    m_DisplayTimePerFeature = static_cast<int>(m_pStoreStorage->getFeatureDisplayTime() * 1000);
    emit displayTimePerFeatureChanged();
    m_FeaturedOfferIndex =
        m_FeaturedOffers.isEmpty()
            ? -1
            : static_cast<int>(::shared::TRandomNumberGenerator::getSharedInstance()->getUniformUInt32(
                  0, static_cast<uint32_t>(m_FeaturedOffers.size() - 1)));
    emit featuredOfferIndexChanged();
}

void TStoreDialogController::getNextFeaturedOffer()
{
    if (m_FeaturedOfferIndex == -1)
    {
        return;
    }
    m_FeaturedOfferIndex = (m_FeaturedOfferIndex + 1) % m_FeaturedOffers.size();
    emit featuredOfferIndexChanged();
}

void TStoreDialogController::getPreviousFeaturedOffer()
{
    if (m_FeaturedOfferIndex == -1)
    {
        return;
    }
    m_FeaturedOfferIndex = m_FeaturedOfferIndex == 0 ? m_FeaturedOffers.size() - 1 : m_FeaturedOfferIndex - 1;
    emit featuredOfferIndexChanged();
}

void TStoreDialogController::onFeaturedOfferClicked()
{
    const auto pHandler = getHandler();
    if (!pHandler || !m_pStoreStorage || m_FeaturedOfferIndex == -1)
    {
        return;
    }
    const auto& Featured = m_pStoreStorage->getFeaturedOffers();
    if (m_FeaturedOfferIndex < static_cast<int>(Featured.size()))
    {
        pHandler->requestStoreOffers(Featured[static_cast<size_t>(m_FeaturedOfferIndex)].openParameters);
    }
}

void TStoreDialogController::onStoreImageBaseUrlChanged(QUrl StoreImageBaseUrl)
{
    if (m_pImageManager)
    {
        m_pImageManager->setBaseUrl(StoreImageBaseUrl);
    }
    // The home page's banners load in QML from the same image server.
    if (getQmlEngine() != nullptr)
    {
        norva::qmlcomponents::TQmlResourceGuard::allowRemoteFolder(*getQmlEngine(), StoreImageBaseUrl);
    }
}

void TStoreDialogController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getType() == TournamentTicketConfigurationOpenedActionType)
    {
        m_pInformationDialog->close();
    }
}

QObject* TStoreDialogController::getTransactionPage() const
{
    return m_pTransactionPage;
}

QObject* TStoreDialogController::getDynamicallyLoadedImageManager() const
{
    return m_pImageManager.get();
}

QObject* TStoreDialogController::getSearchResultCategory() const
{
    return m_pSearchResultCategory.get();
}

bool TStoreDialogController::isSmoothTextureFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getIntOption(norva::config::EClientOption::antialiasingMode) == 1;
}

// ---- Purchases ----

void TStoreDialogController::sendViewEventsBeforeBuying(TOfferID OfferId)
{
    if (!m_ViewEventSent)
    {
        sendViewEventsFor(OfferId);
    }
}

void TStoreDialogController::showPurchaseConfirmation(TOfferID OfferId, bool ShowAskAgainCheckbox)
{
    const auto* pOffer = m_pStoreStorage ? m_pStoreStorage->findOfferByOfferId(OfferId) : nullptr;
    if (pOffer == nullptr)
    {
        return;
    }
    if (m_PurchaseKind == PurchaseHireling)
    {
        showLogged("purchase confirmation",
                   [&]
                   {
                       m_pPurchaseConfirmationDialog->showHirelingPurchaseDialog(
                           OfferId, *pOffer, m_HirelingSex, m_pDescriptionManager, isSmoothTextureFiltering(),
                           ShowAskAgainCheckbox);
                   });
        return;
    }
    showLogged("purchase confirmation",
               [&]
               {
                   m_pPurchaseConfirmationDialog->showDialog(OfferId, *pOffer, m_pDescriptionManager,
                                                             isSmoothTextureFiltering(), ShowAskAgainCheckbox);
               });
}

void TStoreDialogController::showProcessingNotice()
{
    showInformation(qtTrId("store_processing_order_caption"), qtTrId("store_processing_order"));
}

void TStoreDialogController::resetAfterPurchase(TOfferID BoughtOfferId)
{
    m_PurchaseKind = PurchaseRegular;
    m_ViewEventSent = false;
    m_ViewEventTimer.stop();
    if (m_pStoreStorage)
    {
        m_pStoreStorage->setKeepActiveFilterTag(true);
    }
    m_PreselectOfferId = BoughtOfferId;
}

void TStoreDialogController::buyOffer(int QmlOfferID)
{
    const auto pHandler = getHandler();
    if (!pHandler || !m_pStoreStorage)
    {
        return;
    }
    const auto OfferId = static_cast<TOfferID>(QmlOfferID);
    const auto* pOffer = m_pStoreStorage->findOfferByOfferId(OfferId);
    if (pOffer == nullptr)
    {
        return;
    }
    if (pOffer->needsUserConfiguration)
    {
        pHandler->buyOffer(OfferId);
        showInformation(qtTrId("store_configuring_order_caption"), qtTrId("store_configuring_order"));
        return;
    }
    if (m_pClientOptions && m_pClientOptions->getBoolOption(norva::config::EClientOption::storeAskBeforeBuyingProducts))
    {
        m_PurchaseKind = PurchaseRegular;
        showPurchaseConfirmation(OfferId, true);
        return;
    }
    sendViewEventsBeforeBuying(OfferId);
    pHandler->buyOffer(OfferId);
    showProcessingNotice();
    resetAfterPurchase(OfferId);
}

void TStoreDialogController::onPurchaseConfirmed(TOfferID OfferIDToPurchase,
                                                 bool AskForConfirmationAgainForOtherPurchases)
{
    const auto pHandler = getHandler();
    if (!pHandler)
    {
        return;
    }
    sendViewEventsBeforeBuying(OfferIDToPurchase);
    switch (m_PurchaseKind)
    {
    case PurchaseRegular:
        pHandler->buyOffer(OfferIDToPurchase);
        break;
    case PurchaseNewCharacterName:
        pHandler->buyOfferWithCharacterName(OfferIDToPurchase, m_CharacterOrHirelingName);
        break;
    case PurchaseWorldTransfer:
        pHandler->buyOfferWithWorldName(OfferIDToPurchase, m_WorldName);
        break;
    case PurchaseHireling:
        pHandler->buyHirelingOffer(OfferIDToPurchase, m_CharacterOrHirelingName, m_HirelingSex);
        break;
    case PurchaseMainCharacterChange:
        pHandler->buyOfferWithMainCharacterName(OfferIDToPurchase, m_MainCharacterName);
        break;
    case PurchaseExtraConfirmation:
        pHandler->buyConfirmedOffer(OfferIDToPurchase);
        break;
    default:
        break;
    }
    showProcessingNotice();
    resetAfterPurchase(OfferIDToPurchase);
    if (m_pClientOptions)
    {
        m_pClientOptions->setBoolOption(norva::config::EClientOption::storeAskBeforeBuyingProducts,
                                        AskForConfirmationAgainForOtherPurchases);
    }
}

void TStoreDialogController::onNewCharacterNameRequested(TOfferID OfferIDForNameChange)
{
    m_pInformationDialog->close();
    m_NameChangeOfferId = OfferIDForNameChange;
    showLogged("name dialog", [&] { m_pNewCharacterNameDialog->showDialog(QString()); });
}

void TStoreDialogController::onNewCharacterNameEntered(QString NewName)
{
    if (!m_pStoreStorage || !m_pGameSession)
    {
        return;
    }
    m_PurchaseKind = PurchaseNewCharacterName;
    m_CharacterOrHirelingName = NewName;
    showPurchaseConfirmation(m_NameChangeOfferId, false);
}

void TStoreDialogController::onCharacterWorldTransferWorldRequested(
    TOfferID OfferIDForWorldChange, norva::store::TWorldTransferInformation WorldTransferInformation)
{
    if (!m_pGameSession)
    {
        return;
    }
    m_pInformationDialog->close();
    QString CharacterName;
    if (const auto pPlayer = m_pGameSession->getPlayerCreature().lock())
    {
        CharacterName = pPlayer->getDisplayName();
    }
    showLogged("world transfer dialog", [&]
               { m_pWorldTransferDialog->showDialog(OfferIDForWorldChange, CharacterName, WorldTransferInformation); });
}

void TStoreDialogController::onCharacterWorldTransferWorldEntered(TOfferID OfferIDForWorldChange, QString WorldName)
{
    if (!m_pStoreStorage || !m_pGameSession)
    {
        return;
    }
    m_PurchaseKind = PurchaseWorldTransfer;
    m_WorldName = WorldName;
    showPurchaseConfirmation(OfferIDForWorldChange, false);
}

void TStoreDialogController::onMainCharChangeRequested(
    TOfferID OfferIDForMainCharChange,
    std::vector<norva::store::TPossibleMainCharacterInformation> PossibleMainCharInfo)
{
    if (!m_pGameSession)
    {
        return;
    }
    m_pInformationDialog->close();
    showLogged("main character dialog",
               [&] { m_pMainCharacterChangeDialog->showDialog(OfferIDForMainCharChange, PossibleMainCharInfo); });
}

void TStoreDialogController::onMainCharChangeConfigurationFinished(TOfferID OfferIDForMainCharChange,
                                                                   QString ChosenCharacter)
{
    if (!m_pStoreStorage || !m_pGameSession)
    {
        return;
    }
    m_PurchaseKind = PurchaseMainCharacterChange;
    m_MainCharacterName = ChosenCharacter;
    showPurchaseConfirmation(OfferIDForMainCharChange, false);
}

void TStoreDialogController::onHirelingConfigurationRequested(TOfferID OfferIDForHireling)
{
    m_pInformationDialog->close();
    m_pHirelingConfigurationDialog->close();
    showLogged("hireling dialog", [&] { m_pHirelingConfigurationDialog->showDialog(OfferIDForHireling); });
}

void TStoreDialogController::onHirelingConfigurationFinished(TOfferID OfferIDForHireling, QString HirelingName,
                                                             norva::creatures::ECreatureSex Sex)
{
    if (!m_pStoreStorage || !m_pGameSession)
    {
        return;
    }
    m_PurchaseKind = PurchaseHireling;
    m_CharacterOrHirelingName = HirelingName;
    m_HirelingSex = Sex;
    showPurchaseConfirmation(OfferIDForHireling, false);
}

void TStoreDialogController::onConfirmationDialogRequested(TOfferID OfferID, QString Message)
{
    if (!m_pGameSession)
    {
        return;
    }
    m_pInformationDialog->close();
    m_ExtraConfirmationOfferId = OfferID;
    showLogged("extra confirmation",
               [&]
               {
                   m_pExtraConfirmationDialog->showDialog(
                       qtTrId("store_extra_confirmation_caption"), Message,
                       {norva::contracts::TMessageDialogButton(norva::contracts::EMessageDialogButtonIdentifier::Ok,
                                                               qtTrId("ok"), 0),
                        norva::contracts::TMessageDialogButton(norva::contracts::EMessageDialogButtonIdentifier::Cancel,
                                                               qtTrId("cancel"),
                                                               norva::contracts::TMessageDialogButton::EscapeKey)});
               });
}

void TStoreDialogController::onExtraConfirmDialogClickedOK()
{
    m_PurchaseKind = PurchaseExtraConfirmation;
    if (m_pStoreStorage && m_pStoreStorage->findOfferByOfferId(m_ExtraConfirmationOfferId) != nullptr)
    {
        onPurchaseConfirmed(m_ExtraConfirmationOfferId,
                            m_pClientOptions && m_pClientOptions->getBoolOption(
                                                    norva::config::EClientOption::storeAskBeforeBuyingProducts));
    }
    m_pExtraConfirmationDialog->close();
}

void TStoreDialogController::onExtraConfirmDialogClickedNotOK()
{
    m_pExtraConfirmationDialog->close();
}

// ---- Notifications ----

void TStoreDialogController::showInformation(const QString& Caption, const QString& Message)
{
    m_pInformationDialog->close();
    showLogged("notice", [&] { m_pInformationDialog->showDialog(Caption, Message, okButton()); });
}

void TStoreDialogController::showSearchNotice(const QString& Message)
{
    m_pSearchNoticeDialog->close();
    showLogged("search notice",
               [&] { m_pSearchNoticeDialog->showDialog(qtTrId("store_information"), Message, okButton()); });
}

void TStoreDialogController::onPurchaseSuccessNotification(QString SuccessMessage)
{
    m_pInformationDialog->close();
    const QString Message = SuccessMessage.trimmed();
    std::vector<int> States;
    if (m_pGameSession && m_pGameSession->getPlayerData())
    {
        States = m_pGameSession->getPlayerData()->getPlayerStates();
    }
    if (std::find(States.begin(), States.end(), PlayerStateFighting) == States.end())
    {
        showLogged("purchase success", [&] { m_pPurchaseSuccessDialog->showDialog(Message); });
        return;
    }
    const QColor Colour(24, 114, 195);
    if (m_pClientOptions && m_pClientOptions->getBoolOption(norva::config::EClientOption::gameWindowShowStoreMessages))
    {
        emit publishGameAction(
            std::make_shared<norva::input::TGameActionAddTextMessage>(StoreScreenMessageType, Message, Colour));
    }
    emit publishGameAction(
        std::make_shared<norva::input::TGameActionAddTextMessage>(StoreChatMessageType, Message, Colour));
}

void TStoreDialogController::onTransferSuccessNotification(QString SuccessMessage)
{
    showInformation(qtTrId("store_success_caption"), SuccessMessage);
}

void TStoreDialogController::onPurchaseErrorNotification(QString ErrorMessage)
{
    showInformation(qtTrId("store_purchase_failed"), ErrorMessage);
    if (m_pStoreStorage)
    {
        m_pStoreStorage->setKeepActiveFilterTag(false);
    }
    m_PreselectOfferId = 0;
}

void TStoreDialogController::onTransferErrorNotification(QString ErrorMessage)
{
    showInformation(qtTrId("store_transfer_failed"), ErrorMessage);
}

void TStoreDialogController::onTransactionHistoryErrorNotification(QString ErrorMessage)
{
    showInformation(qtTrId("store_history_error"), ErrorMessage);
    m_TransactionHistoryLoading = false;
    emit transactionHistoryLoadingChanged();
    m_pTransactionDetailsDialog->closeDialog();
}

void TStoreDialogController::onInformationNotification(QString InformationMessage)
{
    showInformation(qtTrId("store_information"), InformationMessage);
}

// ---- Coin transfer ----

void TStoreDialogController::requestTransferCredits()
{
    if (!m_pStoreStorage)
    {
        return;
    }
    const auto Confirmed = m_pStoreStorage->getBalance().Confirmed;
    const auto PacketSize = m_pStoreStorage->getCreditPacketSize();
    if (Confirmed < PacketSize)
    {
        showInformation(qtTrId("store_not_enough_coins_for_transfer_caption"),
                        qtTrId("store_not_enough_coins_for_transfer"));
        return;
    }
    m_pTransferCreditsDialog->close();
    showLogged("transfer dialog", [&] { m_pTransferCreditsDialog->showDialog(Confirmed, PacketSize); });
}

void TStoreDialogController::onTransferCoinsReceipientAndAmountSpecified(QString Receipient,
                                                                         norva::store::TStoreCredits TransferAmount)
{
    const auto pHandler = getHandler();
    // The wire carries an unsigned 32-bit amount: nothing below one coin or beyond it is sent.
    if (!pHandler || TransferAmount < 1 || TransferAmount > std::numeric_limits<uint32_t>::max())
    {
        return;
    }
    pHandler->transferCurrency(Receipient, static_cast<uint32_t>(TransferAmount));
}

// ---- Transaction history ----

void TStoreDialogController::openTransactionHistory()
{
    const auto pHandler = getHandler();
    if (!pHandler)
    {
        return;
    }
    pHandler->openTransactionHistory(TransactionsPerPage);
    onTransactionHistoryChanged();
    m_TransactionHistoryLoading = true;
    emit transactionHistoryLoadingChanged();
}

void TStoreDialogController::nextTransactionPage()
{
    const auto pHandler = getHandler();
    if (pHandler && m_pStoreStorage)
    {
        pHandler->requestTransactionHistoryPage(TransactionsPerPage,
                                                m_pStoreStorage->getTransactionHistory().currentPage + 1);
    }
}

void TStoreDialogController::previousTransactionPage()
{
    const auto pHandler = getHandler();
    if (pHandler && m_pStoreStorage)
    {
        pHandler->requestTransactionHistoryPage(TransactionsPerPage,
                                                m_pStoreStorage->getTransactionHistory().currentPage - 1);
    }
}

void TStoreDialogController::onTransactionHistoryChanged()
{
    if (!m_pStoreStorage)
    {
        return;
    }
    auto* pOldPage = m_pTransactionPage;
    m_pTransactionPage = new norva::store::TQmlStoreTransactionHistoryPage(m_pStoreStorage->getTransactionHistory());
    setSelectedCategoryName(QString());
    m_TransactionHistoryLoading = false;
    emit transactionHistoryLoadingChanged();
    emit transactionPageChanged();
    delete pOldPage;
}

void TStoreDialogController::clearTransactionPage()
{
    delete m_pTransactionPage;
    m_pTransactionPage = nullptr;
}

void TStoreDialogController::requestTransactionDetailsAndShowPage(int TransactionID)
{
    showLogged("transaction details", [&] { m_pTransactionDetailsDialog->showDialog(); });
    m_RequestedTransactionId = static_cast<uint32_t>(TransactionID);
    emit publishGameAction(
        std::make_shared<norva::input::TGameActionRequestTransactionDetailsFromServer>(m_RequestedTransactionId));
}

void TStoreDialogController::onTransactionDetailsLoaded()
{
    if (!m_pStoreStorage)
    {
        return;
    }
    const norva::store::TStoreTransactionDetails& Details = m_pStoreStorage->getTransactionDetails();
    // Details of another entry than the one the player asked for last are an earlier answer.
    if (Details.transactionId != m_RequestedTransactionId)
    {
        return;
    }
    m_pTransactionDetailsDialog->setTransactionDetails(Details);
    m_pTransactionDetailsDialog->buildChildTransactions();
    emit m_pTransactionDetailsDialog->dataChanged();
    m_pTransactionDetailsDialog->setTransactionLoaded(true);
}

// ---- Leaving the store ----

void TStoreDialogController::tryOutfitForCurrentOffer()
{
    if (!m_pStoreStorage || !m_pGameSession || m_SelectedOfferIndex < 0 ||
        m_SelectedOfferIndex >= static_cast<int>(m_AvailableOfferRecords.size()))
    {
        return;
    }
    const auto& Quantities = m_AvailableOfferRecords[static_cast<size_t>(m_SelectedOfferIndex)].quantities;
    if (Quantities.empty())
    {
        return;
    }
    const auto* pOffer = m_pStoreStorage->findOfferByOfferId(Quantities.front().offerId);
    if (pOffer == nullptr)
    {
        return;
    }
    const auto& Visualisation = pOffer->visualisation;
    quint16 AppearanceId = 0;
    switch (Visualisation.type)
    {
    case norva::store::TStoreVisualisation::TypeMount:
    case norva::store::TStoreVisualisation::TypeOutfit:
        AppearanceId = Visualisation.appearanceTypeId;
        break;
    case norva::store::TStoreVisualisation::TypeBothGenderOutfits:
        AppearanceId = Visualisation.genderToShow == norva::store::TStoreVisualisation::GenderMale
                           ? Visualisation.maleAppearanceTypeId
                           : Visualisation.femaleAppearanceTypeId;
        break;
    default:
        return;
    }
    int32_t OutfitDialogKind = 0;
    switch (pOffer->tryOnType)
    {
    case norva::store::TStoreOffer::TryOnPlayerOutfit:
        OutfitDialogKind = 1;
        break;
    case norva::store::TStoreOffer::TryOnHirelingOutfit:
        OutfitDialogKind = 3;
        break;
    default:
        return;
    }
    emit publishGameAction(
        std::make_shared<norva::input::TGameActionRequestOutfitsFromServer>(OutfitDialogKind, AppearanceId, 0));
}

void TStoreDialogController::requestTradeCharacter()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionOpenTradeCharacterDialog>());
}

void TStoreDialogController::openGetCoinsUrl()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(GetCoinsActionType));
}

void TStoreDialogController::deleteObjects(QList<QObject*>& Objects)
{
    qDeleteAll(Objects);
    Objects.clear();
}

} // namespace norva::store

#include "moc_storedialogcontroller.cpp"
