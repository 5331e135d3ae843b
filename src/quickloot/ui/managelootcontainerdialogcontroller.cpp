#include "quickloot/ui/managelootcontainerdialogcontroller.h"

#include "appearances/appearancekind.h"
#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "contracts/listmodels/appearancetypefilteroptions.h"
#include "contracts/listmodels/appearancetypelistmodelsortfilterproxy.h"
#include "cyclopedia/itempricestorage.h"
#include "game/premiumtimestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionlootcontainer.h"
#include "input/actions/gameactionopencyclopedia.h"
#include "input/actions/gameactionopenstore.h"
#include "input/actions/gameactionsetlootcontainerfallback.h"
#include "input/actions/gameactionstarttargetselection.h"
#include "input/actions/gameactiontargetselected.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/igameactioncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "quickloot/quicklootstorage.h"
#include "quickloot/ui/lootcontainerqmlinfo.h"
#include "store/storeopenparameters.h"

#include <QQuickItem>
#include <QUrl>

namespace norva::quickloot
{

namespace
{

namespace GameActionType = norva::input::GameActionType;
using norva::appearances::EObjectCategory;
using norva::input::IGameActionContext;

// The rows of the dialog in the order it shows them.
const int RowCategories[] = {31, 30, 1,  2,  3,  4,  24, 5,  6,  7,  8,  9,  10,
                             11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 25, 27};

std::shared_ptr<norva::quickloot::TQuickLootBlackWhitelistStorage>
blackWhitelistOf(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    if (!pGameSession)
    {
        return nullptr;
    }
    const auto pConfiguration = pGameSession->getCharacterConfigurationManager();
    return pConfiguration ? pConfiguration->getQuickLootBlackWhitelistStorage() : nullptr;
}

// The set in force: the white list for any list type but the black list's.
const std::unordered_set<quint16>& activeList(const norva::quickloot::TQuickLootBlackWhitelistStorage& Storage)
{
    return Storage.getListType() != norva::quickloot::TQuickLootBlackWhitelistStorage::BlacklistType
               ? Storage.getWhitelist()
               : Storage.getBlacklist();
}

} // namespace

TManageLootContainerDialogController::TManageLootContainerDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<norva::config::TClientOptions> pClientOptions,
    QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pInvalidContainerDialog(
          std::make_unique<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pConfirmClearDialog(
          std::make_unique<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_PendingCategory(static_cast<EObjectCategory>(norva::quickloot::DefaultObjectCategory))
    , m_pListItems(std::make_unique<contracts::TAppearanceTypeListModelSortFilterProxy>(false, true, false,
                                                                                        std::move(pClientOptions)))
{
    m_pInvalidContainerDialog->setCloseOnButtonClick(true);
    m_pConfirmClearDialog->setCloseOnButtonClick(true);
    connect(m_pInvalidContainerDialog.get(), &norva::contracts::TMessageDialogController::dialogClosed, this,
            &TManageLootContainerDialogController::onInvalidContainerDialogClosed, Qt::DirectConnection);
    connect(m_pConfirmClearDialog.get(), &norva::contracts::TMessageDialogController::acceptClicked, this,
            &TManageLootContainerDialogController::onClearItemBlackWhitelistConfirmed);
    for (const int Category : RowCategories)
    {
        auto pRow = std::make_shared<TLootContainerQMLInfo>(static_cast<EObjectCategory>(Category));
        connect(pRow.get(), &TLootContainerQMLInfo::requestSelectLootContainer, this,
                &TManageLootContainerDialogController::onRequestSelectLootContainer);
        connect(pRow.get(), &TLootContainerQMLInfo::requestClearLootContainer, this,
                &TManageLootContainerDialogController::onRequestClearLootContainer);
        connect(pRow.get(), &TLootContainerQMLInfo::requestOpenLootContainer, this,
                &TManageLootContainerDialogController::onRequestOpenLootContainer);
        m_LootContainers.append(pRow.get());
        m_Rows.push_back(std::move(pRow));
    }
}

TManageLootContainerDialogController::~TManageLootContainerDialogController()
{
    m_SessionConnections.disconnectAll();
    QObject::disconnect(m_PremiumConnection);
    m_pInvalidContainerDialog->disconnect(this);
    m_pConfirmClearDialog->disconnect(this);
    m_pInvalidContainerDialog->close();
    m_pConfirmClearDialog->close();
    destroyQml();
}

void TManageLootContainerDialogController::createQml()
{
    if (getDialogItem())
    {
        return;
    }
    createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
}

void TManageLootContainerDialogController::close()
{
    // The message dialogs report their close too; the dialog closing with them must not come back.
    m_Closing = true;
    m_pInvalidContainerDialog->close();
    m_pConfirmClearDialog->close();
    m_Closing = false;
    norva::contracts::TDialogControllerBase::close();
}

void TManageLootContainerDialogController::setGameSession(
    const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    close();
    m_SessionConnections.disconnectAll();
    m_pListItems->resetStorages();
    m_pGameSession = pGameSession;
    if (m_pGameSession)
    {
        m_pQuickLootStorage = m_pGameSession->getQuickLootStorage();
        if (m_pQuickLootStorage)
        {
            m_SessionConnections.add(connect(m_pQuickLootStorage.get(),
                                             &norva::quickloot::TQuickLootStorage::lootContainersUpdated, this,
                                             &TManageLootContainerDialogController::onLootContainersUpdated));
            m_SessionConnections.add(connect(
                m_pQuickLootStorage.get(), &norva::quickloot::TQuickLootStorage::useMainBackpackAsFallbackChanged, this,
                &TManageLootContainerDialogController::useMainBackpackAsFallbackChanged));
        }
        if (const auto pList = blackWhitelistOf(m_pGameSession))
        {
            m_SessionConnections.add(connect(
                pList.get(), &norva::quickloot::TQuickLootBlackWhitelistStorage::configurationChangedFromUserInput,
                this, &TManageLootContainerDialogController::onLootBlackWhitelisteChanged));
        }
        // The character's item tracking is not kept per session here, so no row is highlighted.
        m_pListItems->setStorages(m_pGameSession->getPlayerData(), m_pGameSession->getItemPriceStorage(), nullptr,
                                  nullptr);
        refreshListItems();
    }
    onLootContainersUpdated();
}

void TManageLootContainerDialogController::setPremiumTimeStorage(
    const std::shared_ptr<norva::game::TPremiumTimeStorage>& pPremiumTimeStorage)
{
    QObject::disconnect(m_PremiumConnection);
    m_pPremiumTimeStorage = pPremiumTimeStorage;
    if (m_pPremiumTimeStorage)
    {
        m_PremiumConnection =
            connect(m_pPremiumTimeStorage.get(), &norva::game::TPremiumTimeStorage::premiumTimeChanged, this,
                    &TManageLootContainerDialogController::premiumStatusChanged);
    }
}

bool TManageLootContainerDialogController::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

int TManageLootContainerDialogController::getBlackWhiteListType() const
{
    const auto pList = blackWhitelistOf(m_pGameSession);
    return pList ? pList->getListType() : 0;
}

QObject* TManageLootContainerDialogController::getListItems() const
{
    return m_pListItems.get();
}

bool TManageLootContainerDialogController::getUseMainBackpackAsFallback() const
{
    return m_pQuickLootStorage && m_pQuickLootStorage->getUseMainBackpackAsFallback();
}

void TManageLootContainerDialogController::setUseMainBackpackAsFallback(bool UseMainBackpack)
{
    if (UseMainBackpack != getUseMainBackpackAsFallback())
    {
        emit publishGameAction(std::make_shared<norva::input::TGameActionSetLootContainerFallback>(UseMainBackpack));
    }
}

void TManageLootContainerDialogController::setFilterString(const QString& FilterString)
{
    if (FilterString == m_FilterString)
    {
        return;
    }
    m_FilterString = FilterString;
    m_pListItems->setNameFilter(FilterString, contracts::TAppearanceTypeFilterOptions(), false);
    emit filterStringChanged();
}

void TManageLootContainerDialogController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    switch (pGameAction->getType())
    {
    case GameActionType::OpenManageLootContainer:
        createQml();
        show();
        return;
    case GameActionType::OpenManageLootContainerFromStash:
        createQml();
        show();
        emit scrollDown();
        return;
    case GameActionType::TargetSelected:
        if (m_AwaitingContainerPick)
        {
            handleTargetSelected(pGameAction);
        }
        return;
    case GameActionType::TargetSelectionFinished:
        if (m_AwaitingContainerPick)
        {
            m_AwaitingContainerPick = false;
            QQuickItem* pDialog = getDialogItem();
            QQuickItem* pInvalid = m_pInvalidContainerDialog->getDialogItem();
            if (pDialog && !pDialog->isVisible() && !(pInvalid && pInvalid->isVisible()))
            {
                show();
            }
        }
        return;
    default:
        return;
    }
}

void TManageLootContainerDialogController::handleTargetSelected(
    const std::shared_ptr<norva::input::IGameAction>& pGameAction)
{
    const auto pTarget = std::dynamic_pointer_cast<norva::input::TGameActionTargetSelected>(pGameAction);
    if (!pTarget || !pTarget->getObject() ||
        pTarget->getObject()->getContextType() != IGameActionContext::ObjectAppearanceType || !m_pGameSession)
    {
        return;
    }
    const auto pAppearances = m_pGameSession->getAppearancesManager();
    if (!pAppearances)
    {
        return;
    }
    const auto& Object = static_cast<const norva::input::TObjectApperanceTypeGameActionContext&>(*pTarget->getObject());
    const auto& Type =
        pAppearances->getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, Object.getAppearanceTypeID());
    const int32_t Where = pTarget->getLocation() ? pTarget->getLocation()->getContextType() : -1;
    const bool Held = Where == IGameActionContext::LocationInventory ||
                      Where == IGameActionContext::LocationContainerWithSlot ||
                      Where == IGameActionContext::LocationDepotSearchDepotItem;
    if (Held && Type.isContainer() && !Type.isCorpse())
    {
        emit publishGameAction(std::make_shared<norva::input::TGameActionSelectLootContainer>(
            m_PendingCategory, pTarget->getLocation(), pTarget->getObject()));
        return;
    }
    m_pInvalidContainerDialog->showDialog(qtTrId("managelootcontainer_invalid_container_caption"),
                                          qtTrId("managelootcontainer_invalid_container_text"), norva::contracts::createOkButtons());
}

void TManageLootContainerDialogController::onInvalidContainerDialogClosed()
{
    if (getDialogItem() && !m_Closing)
    {
        m_AwaitingContainerPick = false;
        show();
    }
}

void TManageLootContainerDialogController::showDialog()
{
    createQml();
    show();
}

void TManageLootContainerDialogController::closeDialog()
{
    close();
}

void TManageLootContainerDialogController::closeButtonClicked()
{
    close();
}

void TManageLootContainerDialogController::getPremiumClicked()
{
    norva::store::TStoreOpenParameters Parameters;
    Parameters.openType = norva::store::TStoreOpenParameters::OpenCategoryDeeplink;
    Parameters.categoryDeeplink = 0;
    Parameters.offerDeeplink = -1;
    Parameters.offerId = 0;
    Parameters.sortOrder = 0;
    Parameters.source = 0;
    emit publishGameAction(std::make_shared<norva::input::TGameActionOpenStore>(Parameters));
}

void TManageLootContainerDialogController::requestClearItemBlackWhitelist()
{
    const auto pList = blackWhitelistOf(m_pGameSession);
    if (!pList)
    {
        return;
    }
    if (pList->getListType() != norva::quickloot::TQuickLootBlackWhitelistStorage::BlacklistType)
    {
        m_pConfirmClearDialog->showDialog(qtTrId("managelootcontainer_confirm_clear_whitelist_caption"),
                                          qtTrId("managelootcontainer_confirm_clear_whitelist_text"),
                                          norva::contracts::createOkCancelButtons());
    }
    else
    {
        m_pConfirmClearDialog->showDialog(qtTrId("managelootcontainer_confirm_clear_blacklist_caption"),
                                          qtTrId("managelootcontainer_confirm_clear_blacklist_text"),
                                          norva::contracts::createOkCancelButtons());
    }
}

void TManageLootContainerDialogController::onClearItemBlackWhitelistConfirmed()
{
    if (const auto pList = blackWhitelistOf(m_pGameSession))
    {
        // Empties the list in force and announces it, which sends the list to the server.
        pList->clearActiveList();
    }
}

void TManageLootContainerDialogController::requestLootBlackWhitelistSwitch(int NewListMode)
{
    const auto pList = blackWhitelistOf(m_pGameSession);
    if (!pList)
    {
        return;
    }
    // The storage announces a change of the list type itself; other values it refuses.
    pList->setListType(NewListMode);
    refreshListItems();
}

void TManageLootContainerDialogController::requestAddItemBlackWhitelist()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionOpenCyclopedia>(0, 0, std::nullopt));
}

void TManageLootContainerDialogController::removeItemFromList(int AppearanceTypeIDRaw)
{
    if (const auto pList = blackWhitelistOf(m_pGameSession))
    {
        pList->removeObject(static_cast<quint16>(AppearanceTypeIDRaw));
    }
}

void TManageLootContainerDialogController::showItemDetails(int AppearanceTypeIDRaw)
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionOpenCyclopedia>(
        0, static_cast<quint16>(AppearanceTypeIDRaw), std::nullopt));
}

void TManageLootContainerDialogController::onPremiumTimeChanged()
{
    emit premiumStatusChanged();
}

void TManageLootContainerDialogController::onLootContainersUpdated()
{
    const norva::quickloot::TQuickLootStorage::TLootContainers Containers =
        m_pQuickLootStorage ? m_pQuickLootStorage->getLootContainers()
                            : norva::quickloot::TQuickLootStorage::TLootContainers();
    for (const auto& pRow : m_Rows)
    {
        const auto Found = Containers.find(pRow->getCategory());
        pRow->setAppearanceTypeID(Found != Containers.end() ? Found->second : 0);
    }
}

void TManageLootContainerDialogController::onRequestSelectLootContainer(EObjectCategory Category)
{
    m_AwaitingContainerPick = true;
    m_PendingCategory = Category;
    hide();
    emit publishGameAction(std::make_shared<norva::input::TGameActionStartTargetSelection>());
}

void TManageLootContainerDialogController::onRequestClearLootContainer(EObjectCategory Category)
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionClearLootContainer>(Category));
}

void TManageLootContainerDialogController::onRequestOpenLootContainer(EObjectCategory Category)
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionOpenLootContainer>(Category));
}

void TManageLootContainerDialogController::onLootBlackWhitelisteChanged()
{
    refreshListItems();
    emit lootBlackWhitelistChanged();
}

void TManageLootContainerDialogController::refreshListItems()
{
    const auto pList = blackWhitelistOf(m_pGameSession);
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    if (!pList || !pAppearances)
    {
        return;
    }
    std::vector<norva::appearances::TAppearanceType> Types;
    for (const quint16 Id : activeList(*pList))
    {
        if (pAppearances->hasAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, Id))
        {
            Types.push_back(pAppearances->getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, Id));
        }
    }
    m_pListItems->setAppearanceTypes(Types);
    m_pListItems->setShowAllWithoutFilter(true);
}

} // namespace norva::quickloot

#include "moc_managelootcontainerdialogcontroller.cpp"
