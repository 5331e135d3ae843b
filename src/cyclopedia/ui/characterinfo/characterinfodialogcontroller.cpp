#include "cyclopedia/ui/characterinfo/characterinfodialogcontroller.h"

#include "appearances/appearancekind.h"
#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "appearances/outfitappearanceinstance.h"
#include "config/clientoptions.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "contracts/contextmenu/icontextmenucontroller.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/qmldata/inspectobjectqmldata.h"
#include "cyclopedia/accountinfosstorage.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/charactertitlesinfostorage.h"
#include "cyclopedia/combatplayerstatisticsprovider.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/experienceperhourprovider.h"
#include "cyclopedia/generalplayerstatisticsprovider.h"
#include "cyclopedia/outfitsmountssummonskinsstorage.h"
#include "cyclopedia/skillswidgetentryrefresher.h"
#include "cyclopedia/ui/characterinfo/accountinfoqmldata.h"
#include "cyclopedia/ui/characterinfo/characterbaseqmlinfo.h"
#include "cyclopedia/ui/characterinfo/combatstatsqmldata.h"
#include "cyclopedia/ui/characterinfo/concoctionqmldata.h"
#include "cyclopedia/ui/characterinfo/deathqmldata.h"
#include "cyclopedia/ui/characterinfo/killqmldata.h"
#include "cyclopedia/ui/characterinfo/storepurchasesqmldata.h"
#include "cyclopedia/ui/characterinfolists/achievementinfocontroller.h"
#include "cyclopedia/ui/characterinfolists/charactertitlesinfoqmldata.h"
#include "cyclopedia/ui/characterinfolists/itemsummarymodelsortfilterproxy.h"
#include "cyclopedia/ui/characterinfolists/outfitmountsummonskinslistdatamodelsortfilterproxy.h"
#include "cyclopedia/ui/characterinfolists/outfitsmountssummonskinsmodel.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/outfitdialogstorage.h"
#include "game/player/skillswidgetentrydata.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "game/selectoutfitdialogdata.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionopencyclopedia.h"
#include "input/actions/gameactionopenstore.h"
#include "input/actions/gameactionsimple.h"
#include "shared/experiencetrackers.h"
#include "store/storeopenparameters.h"

#include <QLoggingCategory>

#include <exception>
#include <utility>

using norva::contracts::TInspectObjectData;

namespace norva::cyclopedia
{

namespace
{

using norva::cyclopedia::ECharacterInfoDataType;
using TRow = norva::game::TSkillsWidgetEntryData;

constexpr int CloseCyclopediaActionType = 245;

// Detaches the list's objects and deletes them once QML has let go.
void deleteLaterAll(QList<QObject*>& Objects)
{
    const QList<QObject*> Taken = std::exchange(Objects, {});
    for (QObject* pObject : Taken)
    {
        pObject->deleteLater();
    }
}

template <typename T>
void replaceOwned(T*& pMember, T* pNew)
{
    delete std::exchange(pMember, pNew);
}

} // namespace

TCharacterInfoDialogController::TCharacterInfoDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<norva::config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
    , m_MessageDialog(pQmlEngine, pParentItem, nullptr)
    , m_pAchievementsController(std::make_shared<TAchievementInfoController>())
{
    m_MessageDialog.setCloseOnButtonClick(true);
    connect(&m_MessageDialog, &norva::contracts::TMessageDialogController::acceptClicked, this,
            &TCharacterInfoDialogController::onErrorMessageOkClicked);
}

TCharacterInfoDialogController::~TCharacterInfoDialogController()
{
    m_Connections.disconnectAll();
    delete m_pCharacterBaseInfo;
    delete m_pAccountInfos;
    delete m_pCombatStats;
    delete m_pStorePurchases;
    delete m_pItemSummary;
    delete m_pOutfitMountModel;
    delete m_pTitlesInfo;
    for (QList<QObject*>* pList :
         {&m_StatsFirstBlock, &m_StatsSecondBlock, &m_ConcoctionsBlock, &m_Deaths, &m_Kills, &m_InspectPlayerList})
    {
        qDeleteAll(*pList);
    }
}

TCharacterInfoDialogController::EDialogCategory
TCharacterInfoDialogController::dialogCategoryOf(ECharacterInfoDataType Category)
{
    switch (Category)
    {
    case ECharacterInfoDataType::CombatStats:
        return CombatStats;
    case ECharacterInfoDataType::RecentDeaths:
        return Deaths;
    case ECharacterInfoDataType::RecentPvpKills:
        return Kills;
    case ECharacterInfoDataType::Achievements:
        return Achievements;
    case ECharacterInfoDataType::ItemSummary:
        return Items;
    case ECharacterInfoDataType::OutfitsMountsSummonSkins:
        return OutfitsMountsSummonSkins;
    case ECharacterInfoDataType::StorePurchases:
        return StorePurchases;
    case ECharacterInfoDataType::Inspection:
        return InspectCharacter;
    case ECharacterInfoDataType::Titles:
        return Titles;
    default:
        return GeneralStats;
    }
}

ECharacterInfoDataType TCharacterInfoDialogController::categoryOf(EDialogCategory Category)
{
    switch (Category)
    {
    case BattleMainMenu:
    case Deaths:
        return ECharacterInfoDataType::RecentDeaths;
    case CombatStats:
        return ECharacterInfoDataType::CombatStats;
    case Kills:
        return ECharacterInfoDataType::RecentPvpKills;
    case Achievements:
        return ECharacterInfoDataType::Achievements;
    case Items:
        return ECharacterInfoDataType::ItemSummary;
    case OutfitsMountsSummonSkins:
        return ECharacterInfoDataType::OutfitsMountsSummonSkins;
    case StorePurchases:
        return ECharacterInfoDataType::StorePurchases;
    case InspectCharacter:
        return ECharacterInfoDataType::Inspection;
    case Titles:
        return ECharacterInfoDataType::Titles;
    default:
        return ECharacterInfoDataType::GeneralStats;
    }
}

std::shared_ptr<norva::cyclopedia::TCharacterInfoStorage> TCharacterInfoDialogController::storage() const
{
    return m_SessionParts.get<norva::cyclopedia::TCharacterInfoStorage>();
}

std::shared_ptr<norva::cyclopedia::TCyclopediaProtocolMessageHandler> TCharacterInfoDialogController::handler() const
{
    return m_SessionParts.get<norva::cyclopedia::TCyclopediaProtocolMessageHandler>();
}

void TCharacterInfoDialogController::connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    m_MessageDialog.close();
    m_pRowsProvider.reset();
    m_CurrentCategory = ECharacterInfoDataType::Inspection;
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    m_pAchievementsController->connectToGameSession(m_pGameSession);
}

void TCharacterInfoDialogController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    connectToGameSession(std::move(pGameSession));
}

void TCharacterInfoDialogController::setPremiumTimeStorage(
    std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

bool TCharacterInfoDialogController::isDataLoading() const
{
    const auto pStorage = storage();
    return !pStorage || !pStorage->hasDataForCategory(m_CurrentCategory);
}

QObject* TCharacterInfoDialogController::getCharacterBaseInfo() const
{
    return m_pCharacterBaseInfo;
}

QObject* TCharacterInfoDialogController::getAccountInfos() const
{
    return m_pAccountInfos;
}

QObject* TCharacterInfoDialogController::getCombatStats() const
{
    return m_pCombatStats;
}

QObject* TCharacterInfoDialogController::getStorePurchases() const
{
    return m_pStorePurchases;
}

QObject* TCharacterInfoDialogController::getAchievementsController() const
{
    return m_pAchievementsController.get();
}

QObject* TCharacterInfoDialogController::getItemSummary() const
{
    return m_pItemSummary;
}

QObject* TCharacterInfoDialogController::getOutfitMountModel() const
{
    return m_pOutfitMountModel;
}

QObject* TCharacterInfoDialogController::getTitlesInfo() const
{
    return m_pTitlesInfo;
}

int TCharacterInfoDialogController::storedPage(ECharacterInfoDataType Category) const
{
    const auto pStorage = storage();
    if (!pStorage)
    {
        return 1;
    }
    switch (Category)
    {
    case ECharacterInfoDataType::RecentDeaths:
        return pStorage->getDeathsCurrentPage();
    case ECharacterInfoDataType::RecentPvpKills:
        return pStorage->getKillsCurrentPage();
    default:
        return 1;
    }
}

int TCharacterInfoDialogController::storedPageCount(ECharacterInfoDataType Category) const
{
    const auto pStorage = storage();
    if (!pStorage)
    {
        return 1;
    }
    switch (Category)
    {
    case ECharacterInfoDataType::RecentDeaths:
        return pStorage->getDeathsPageCount();
    case ECharacterInfoDataType::RecentPvpKills:
        return pStorage->getKillsPageCount();
    default:
        return 1;
    }
}

int TCharacterInfoDialogController::getCurrentPage() const
{
    return storedPage(m_CurrentCategory);
}

int TCharacterInfoDialogController::getNumberOfPages() const
{
    return storedPageCount(m_CurrentCategory);
}

bool TCharacterInfoDialogController::getClientSettingSmoothFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getAntialiasingMode() == 1;
}

void TCharacterInfoDialogController::requestPage(ECharacterInfoDataType Category, int Page)
{
    if (const auto pHandler = handler())
    {
        pHandler->openCharacterInfoPage(m_CharacterId, static_cast<int>(Category), EntriesPerPage,
                                        static_cast<uint32_t>(Page));
    }
}

void TCharacterInfoDialogController::showDialogTab(ECharacterInfoDataType Category)
{
    // Showing again without hiding keeps one connection each, so an answer is built once.
    m_Connections.disconnectAll();
    if (const auto pStorage = storage())
    {
        m_Connections.add(connect(pStorage.get(), &norva::cyclopedia::TCharacterInfoStorage::infoUpdated, this,
                                  &TCharacterInfoDialogController::onCharacterInfoUpdated));
        m_Connections.add(connect(pStorage.get(), &norva::cyclopedia::TCharacterInfoStorage::errorReceived, this,
                                  &TCharacterInfoDialogController::onErrorReceived));
        pStorage->reset();
        if (const auto pHandler = handler())
        {
            pHandler->openCharacterInfo(m_CharacterId, static_cast<int>(ECharacterInfoDataType::BaseInformation));
        }
    }
    selectCategory(Category, true);
}

void TCharacterInfoDialogController::showDialogTab()
{
    showDialogTab(m_CurrentCategory);
}

void TCharacterInfoDialogController::selectCategory(ECharacterInfoDataType Category, bool Force)
{
    if (!Force && Category == m_CurrentCategory)
    {
        return;
    }
    m_CurrentCategory = Category;
    if (const auto pStorage = storage())
    {
        if (pStorage->hasDataForCategory(Category) && storedPage(Category) == 1)
        {
            onCharacterInfoUpdated(Category);
        }
        else
        {
            pStorage->clearCategory(Category);
            requestPage(Category, 1);
        }
    }
    emit dialogCategoryChanged();
    emit dataIsLoadingChanged();
}

void TCharacterInfoDialogController::setDialogCategory(EDialogCategory Category)
{
    selectCategory(categoryOf(Category), false);
}

void TCharacterInfoDialogController::hideDialogTab()
{
    if (const auto pStorage = storage())
    {
        pStorage->reset();
    }
    TCharacterBaseQmlInfo* pOldBase = std::exchange(m_pCharacterBaseInfo, nullptr);
    std::vector<ECharacterInfoDataType> All;
    for (int Category = 0; Category <= static_cast<int>(ECharacterInfoDataType::Titles); ++Category)
    {
        All.push_back(static_cast<ECharacterInfoDataType>(Category));
    }
    clearCategories(All);
    m_Connections.disconnectAll();
    delete pOldBase;
}

TCyclopediaDialogContext TCharacterInfoDialogController::captureContext() const
{
    return TCharacterInfoCyclopediaContext{static_cast<int32_t>(m_CurrentCategory), getCurrentPage()};
}

void TCharacterInfoDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    const auto& Context = getCyclopediaContextOfKind<TCharacterInfoCyclopediaContext>(CyclopediaContext);
    const auto Category = static_cast<ECharacterInfoDataType>(Context.category);
    selectCategory(Category, false);
    if (m_pGameSession)
    {
        requestPage(Category, Context.page);
    }
}

void TCharacterInfoDialogController::previousPaginatedPage()
{
    if (!m_pGameSession)
    {
        return;
    }
    const int Page = getCurrentPage();
    if (Page > 1)
    {
        requestPage(m_CurrentCategory, Page - 1);
    }
}

void TCharacterInfoDialogController::nextPaginatedPage()
{
    if (!m_pGameSession)
    {
        return;
    }
    const int Page = getCurrentPage();
    if (Page < getNumberOfPages())
    {
        requestPage(m_CurrentCategory, Page + 1);
    }
}

void TCharacterInfoDialogController::openStoreWithXpBoostCategory()
{
    norva::store::TStoreOpenParameters Parameters;
    Parameters.openType = norva::store::TStoreOpenParameters::OpenCategoryDeeplink;
    Parameters.categoryDeeplink = 1;
    Parameters.offerDeeplink = -1;
    emit publishGameAction(std::make_shared<norva::input::TGameActionOpenStore>(Parameters));
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(CloseCyclopediaActionType));
}

void TCharacterInfoDialogController::openBlessingsDialog()
{
    if (m_pGameSession)
    {
        if (const auto pHandler = m_pGameSession->getBlessingsProtocolMessageHandler())
        {
            pHandler->sendBlessingsDialogRequest();
        }
    }
}

void TCharacterInfoDialogController::openItemInformation(int TypeID)
{
    emit publishGameAction(
        std::make_shared<norva::input::TGameActionOpenCyclopedia>(0, static_cast<quint16>(TypeID), std::nullopt));
}

void TCharacterInfoDialogController::showError(const char* TextId)
{
    m_MessageDialog.showDialog(qtTrId("error"), qtTrId(TextId), norva::contracts::createOkButtons());
}

void TCharacterInfoDialogController::onErrorReceived(ECharacterInfoDataType /*DataType*/,
                                                     norva::cyclopedia::ECharacterInfoErrorType Error)
{
    using norva::cyclopedia::ECharacterInfoErrorType;
    m_LastError = Error;
    switch (Error)
    {
    case ECharacterInfoErrorType::NoData:
        showError("charinfo_error_no_data");
        emit errorLoadingCharacter();
        break;
    case ECharacterInfoErrorType::NoPermissionForCharacter:
        showError("charinfo_error_no_permission_for_character");
        emit noPermissionsToViewCharacter();
        break;
    case ECharacterInfoErrorType::NoPermissionForInspect:
        showError("charinfo_error_no_permission_for_inspect");
        break;
    default:
        break;
    }
}

void TCharacterInfoDialogController::onErrorMessageOkClicked()
{
    if (m_LastError == norva::cyclopedia::ECharacterInfoErrorType::NoPermissionForInspect)
    {
        emit noPermissionsToInspectCharacter();
    }
}

void TCharacterInfoDialogController::onCharacterInfoUpdated(ECharacterInfoDataType DataType)
{
    emit dataIsLoadingChanged();
    if (DataType == ECharacterInfoDataType::BaseInformation)
    {
        rebuildBaseInformation();
    }
    else
    {
        clearCategories({DataType});
    }
    if (DataType != m_CurrentCategory)
    {
        return;
    }
    try
    {
        switch (DataType)
        {
        case ECharacterInfoDataType::GeneralStats:
            buildGeneralStats();
            break;
        case ECharacterInfoDataType::CombatStats:
            buildCombatStats();
            break;
        case ECharacterInfoDataType::RecentDeaths:
            buildDeaths();
            break;
        case ECharacterInfoDataType::RecentPvpKills:
            buildKills();
            break;
        case ECharacterInfoDataType::Achievements:
            buildAchievements();
            break;
        case ECharacterInfoDataType::ItemSummary:
            buildItemSummary();
            break;
        case ECharacterInfoDataType::OutfitsMountsSummonSkins:
            buildOutfitsMountsSummonSkins();
            break;
        case ECharacterInfoDataType::StorePurchases:
            buildStorePurchases();
            break;
        case ECharacterInfoDataType::Titles:
            buildTitles();
            break;
        case ECharacterInfoDataType::Inspection:
            buildInspection();
            break;
        default:
            break;
        }
    }
    catch (const std::exception& Error)
    {
        // A slot never lets an exception out: the page stays as cleared.
        qWarning("Character information page not built: %s", Error.what());
    }
}

void TCharacterInfoDialogController::clearCategories(const std::vector<ECharacterInfoDataType>& Categories)
{
    QList<QObject*> TakenLists;
    std::vector<QObject*> TakenObjects;
    const auto takeList = [&TakenLists](QList<QObject*>& List) { TakenLists.append(std::exchange(List, {})); };
    for (const ECharacterInfoDataType Category : Categories)
    {
        switch (Category)
        {
        case ECharacterInfoDataType::GeneralStats:
            takeList(m_StatsFirstBlock);
            takeList(m_StatsSecondBlock);
            TakenObjects.push_back(std::exchange(m_pAccountInfos, nullptr));
            break;
        case ECharacterInfoDataType::CombatStats:
            takeList(m_StatsSecondBlock);
            takeList(m_ConcoctionsBlock);
            TakenObjects.push_back(std::exchange(m_pCombatStats, nullptr));
            break;
        case ECharacterInfoDataType::RecentDeaths:
            takeList(m_Deaths);
            break;
        case ECharacterInfoDataType::RecentPvpKills:
            takeList(m_Kills);
            break;
        case ECharacterInfoDataType::Achievements:
            m_pAchievementsController->clearAchievementList();
            break;
        case ECharacterInfoDataType::ItemSummary:
            TakenObjects.push_back(std::exchange(m_pItemSummary, nullptr));
            break;
        case ECharacterInfoDataType::OutfitsMountsSummonSkins:
            TakenObjects.push_back(std::exchange(m_pOutfitMountModel, nullptr));
            break;
        case ECharacterInfoDataType::StorePurchases:
            TakenObjects.push_back(std::exchange(m_pStorePurchases, nullptr));
            break;
        case ECharacterInfoDataType::Titles:
            TakenObjects.push_back(std::exchange(m_pTitlesInfo, nullptr));
            break;
        case ECharacterInfoDataType::Inspection:
            takeList(m_InspectPlayerList);
            break;
        default:
            break;
        }
    }
    emit dataModelChanged();
    deleteLaterAll(TakenLists);
    for (QObject* pObject : TakenObjects)
    {
        delete pObject;
    }
}

void TCharacterInfoDialogController::rebuildBaseInformation()
{
    if (const auto pStorage = storage())
    {
        const auto& Stored = pStorage->getBaseInformation();
        replaceOwned(m_pCharacterBaseInfo,
                     new TCharacterBaseQmlInfo(Stored ? *Stored : norva::cyclopedia::TCharacterBaseInformation{}));
        if (m_pCharacterBaseInfo->isTournamentCharacter())
        {
            for (QObject* pObject : m_StatsFirstBlock)
            {
                auto* pRow = static_cast<TRow*>(pObject);
                if (pRow->getEntryKind() == 19)
                {
                    pRow->setEntryVisible(false);
                }
            }
        }
    }
    emit dataModelChanged();
}

QObject*
TCharacterInfoDialogController::makeStatsRow(int Kind, int SeparatorType,
                                             const std::shared_ptr<const norva::game::IPlayerDataProvider>& pProvider)
{
    auto* pRow = new TRow(Kind, static_cast<TRow::ESeparatorType>(SeparatorType));
    if (pProvider)
    {
        TSkillsWidgetEntryRefreshContext Context;
        Context.pPlayerData = pProvider;
        Context.pExperiencePerHour = std::make_shared<norva::cyclopedia::TNullExperiencePerHourProvider>();
        Context.pExperienceGainChangeTracker = std::make_shared<norva::shared::TNullExperienceGainChangeTracker>();
        Context.twoDecimalSkillPercentages = true;
        if (const auto pPremium = m_pPremiumTimeStorage)
        {
            Context.hasPremium = [pPremium] { return pPremium->hasPremium(); };
        }
        refreshSkillsWidgetEntry(Context, *pRow);
    }
    return pRow;
}

void TCharacterInfoDialogController::buildGeneralStats()
{
    const auto pStorage = storage();
    std::shared_ptr<const norva::cyclopedia::TGeneralPlayerStatisticsProvider> pGeneral;
    if (pStorage)
    {
        pGeneral = pStorage->getGeneralStatistics();
        m_pRowsProvider = pGeneral;
    }
    const bool Tournament = m_pCharacterBaseInfo && m_pCharacterBaseInfo->isTournamentCharacter();
    for (const int Kind : {2, 1, 3, 6, 7, 18, 9, 8, 17, 19, 22})
    {
        auto* pRow = static_cast<TRow*>(makeStatsRow(Kind, TRow::NONE, m_pRowsProvider));
        m_StatsFirstBlock.append(pRow);
        if (Kind == 19 && Tournament)
        {
            pRow->setEntryVisible(false);
        }
        if (Kind == 3)
        {
            auto* pButton = new TRow(3, TRow::XP_BOOST_BUTTON);
            pButton->setShowButton(pGeneral && pGeneral->getCurrentDataFlag19());
            m_StatsFirstBlock.append(pButton);
        }
    }
    for (const int Kind : {4, 15, 12, 13, 14, 11, 10, 16})
    {
        m_StatsSecondBlock.append(makeStatsRow(Kind, TRow::NONE, m_pRowsProvider));
    }
    emit dataModelChanged();
    if (pStorage && pStorage->getAccountInfos())
    {
        replaceOwned(m_pAccountInfos, new TAccountInfoQmlData(*pStorage->getAccountInfos()));
    }
    emit dataModelChanged();
}

void TCharacterInfoDialogController::buildCombatStats()
{
    if (const auto pStorage = storage())
    {
        const auto pCombat = pStorage->getCombatStatistics();
        replaceOwned(m_pCombatStats, new TCombatStatsQmlData(pCombat));
        m_pRowsProvider = pCombat;
        if (pCombat)
        {
            const auto pAppearances = m_pGameSession->getAppearancesManager();
            for (const auto& [TypeId, Seconds] : pCombat->getConcoctions())
            {
                QString Name;
                if (pAppearances && pAppearances->hasAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, TypeId))
                {
                    Name =
                        pAppearances->getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, TypeId).getName();
                }
                m_ConcoctionsBlock.append(new TConcoctionQmlData(TypeId, Name, Seconds));
            }
        }
    }
    for (const int Kind : {23, 24, 25, 26, 27, 28})
    {
        if (Kind == 23 || Kind == 25 || Kind == 27)
        {
            m_StatsSecondBlock.append(new TRow(Kind, TRow::CAPTION));
        }
        m_StatsSecondBlock.append(makeStatsRow(Kind, TRow::NONE, m_pRowsProvider));
    }
    m_StatsSecondBlock.append(new TRow(0, TRow::BIGGER_SPACE));
    for (const int Kind : {29, 30, 31})
    {
        m_StatsSecondBlock.append(makeStatsRow(Kind, TRow::NONE, m_pRowsProvider));
    }
    emit dataModelChanged();
}

void TCharacterInfoDialogController::buildDeaths()
{
    if (const auto pStorage = storage(); pStorage && pStorage->getRecentDeaths())
    {
        for (const auto& Death : *pStorage->getRecentDeaths())
        {
            m_Deaths.append(new TDeathQmlData(Death.time, Death.description));
        }
    }
    emit dataModelChanged();
}

void TCharacterInfoDialogController::buildKills()
{
    if (const auto pStorage = storage(); pStorage && pStorage->getRecentPvpKills())
    {
        for (const auto& Kill : *pStorage->getRecentPvpKills())
        {
            m_Kills.append(new TKillQmlData(Kill.time, Kill.description, Kill.killKind));
        }
    }
    emit dataModelChanged();
}

void TCharacterInfoDialogController::buildAchievements()
{
    m_pAchievementsController->rebuildAchievementList();
    m_pAchievementsController->updateAchievementCounters();
    emit m_pAchievementsController->achievementsChanged();
}

void TCharacterInfoDialogController::buildItemSummary()
{
    if (const auto pStorage = storage())
    {
        replaceOwned(m_pItemSummary, new TItemSummaryModelSortFilterProxy(m_pClientOptions));
        m_pItemSummary->setItems(pStorage->getItemSummary() ? *pStorage->getItemSummary()
                                                            : std::vector<norva::cyclopedia::TItemInformation>{});
        m_pItemSummary->sort(0, Qt::AscendingOrder);
        m_pItemSummary->invalidate();
    }
    emit dataModelChanged();
}

void TCharacterInfoDialogController::buildOutfitsMountsSummonSkins()
{
    if (const auto pStorage = storage())
    {
        replaceOwned(m_pOutfitMountModel, new TOutfitMountSummonSkinsListDataModelSortFilterProxy());
        if (const auto pOutfits = pStorage->getOutfitsMountsSummonSkins())
        {
            m_pOutfitMountModel->getModel()->setValues(TOutfitsMountsSummonSkinsModel::entriesOf(*pOutfits));
            m_pOutfitMountModel->setColorIndices(pOutfits->outfitColors, pOutfits->mountColors);
        }
    }
    emit dataModelChanged();
}

void TCharacterInfoDialogController::buildTitles()
{
    if (const auto pStorage = storage())
    {
        replaceOwned(m_pTitlesInfo, new TCharacterTitlesInfoQmlData(pStorage->getTitles()));
    }
    emit dataModelChanged();
}

void TCharacterInfoDialogController::openOutfitDialog(int OutfitID, bool IsOutfit, bool IsMount, bool IsSummonSkin)
{
    const auto pStorage = storage();
    if (!pStorage || !(IsOutfit || IsMount || IsSummonSkin))
    {
        return;
    }
    const auto pOutfits = pStorage->getOutfitsMountsSummonSkins();
    const auto pDialogStorage = m_pGameSession->getOutfitDialogStorage();
    const auto pPlayerHandler = m_pGameSession->getPlayerProtocolMessageHandler();
    if (!pDialogStorage || !pPlayerHandler)
    {
        return;
    }
    using TData = norva::game::TSelectOutfitDialogData;
    auto pData = std::make_shared<TData>();
    const auto Id = static_cast<uint16_t>(OutfitID);
    if (IsOutfit)
    {
        pData->currentOutfit.lookType = Id;
        pData->isMounted = false;
    }
    else if (IsMount)
    {
        pData->currentMount.lookType = Id;
    }
    else
    {
        pData->currentFamiliarLookType = Id;
    }
    pData->dialogMode = TData::EDialogMode::CharacterInfoShowSelection;
    // The colours are those of the outfits page; without that page the defaults stay.
    if (m_pOutfitMountModel)
    {
        const auto& Outfit = m_pOutfitMountModel->getOutfitColorIndices();
        const auto& Mount = m_pOutfitMountModel->getMountColorIndices();
        pData->currentOutfit.head = Outfit[0];
        pData->currentOutfit.torso = Outfit[1];
        pData->currentOutfit.legs = Outfit[2];
        pData->currentOutfit.detail = Outfit[3];
        pData->currentMount.head = Mount[0];
        pData->currentMount.torso = Mount[1];
        pData->currentMount.legs = Mount[2];
        pData->currentMount.detail = Mount[3];
    }
    if (pOutfits)
    {
        for (const auto& Outfit : pOutfits->outfits)
        {
            pData->outfits.push_back({Outfit.id, Outfit.name, static_cast<uint32_t>(Outfit.offerId), Outfit.addons, 0});
            if (IsOutfit && Outfit.id == Id)
            {
                pData->currentOutfit.addons = Outfit.addons;
            }
        }
        if (!IsOutfit && !pOutfits->outfits.empty())
        {
            pData->currentOutfit.lookType = pOutfits->outfits.front().id;
            pData->currentOutfit.addons = pOutfits->outfits.front().addons;
        }
        for (const auto& Mount : pOutfits->mounts)
        {
            pData->mounts.push_back({Mount.id, Mount.name, static_cast<uint32_t>(Mount.offerId), 0});
        }
        if (!IsMount && !pOutfits->mounts.empty())
        {
            pData->currentMount.lookType = pOutfits->mounts.front().id;
        }
        for (const auto& Skin : pOutfits->summonSkins)
        {
            pData->familiars.push_back({Skin.id, Skin.name, static_cast<uint32_t>(Skin.offerId), 0});
        }
        if (!IsSummonSkin && !pOutfits->summonSkins.empty())
        {
            pData->currentFamiliarLookType = pOutfits->summonSkins.front().id;
        }
    }
    pDialogStorage->setCurrentOutfitDialogData(std::move(pData));
    emit pPlayerHandler->showSelectOutfitDialog();
}

std::optional<TCharacterInfoDialogController::TTitleMenuEntry>
TCharacterInfoDialogController::titleMenuEntry(uint CharacterTitleId) const
{
    if (!m_pTitlesInfo || !m_pGameSession)
    {
        return std::nullopt;
    }
    if (CharacterTitleId == m_pTitlesInfo->getCurrentTitleId())
    {
        return TTitleMenuEntry{qtTrId("charinfo_character_title_context_rest_title"), 0};
    }
    return TTitleMenuEntry{qtTrId("charinfo_character_title_context_set_title"),
                           static_cast<uint8_t>(CharacterTitleId & 0xFF)};
}

void TCharacterInfoDialogController::sendCharacterTitle(uint8_t TitleId) const
{
    const auto pHandler = m_SessionParts.get<norva::friends::TFriendsProtocolMessageHandler>();
    if (pHandler)
    {
        pHandler->sendSetCharacterTitle(TitleId);
    }
}

void TCharacterInfoDialogController::resetCharacterTitle()
{
    sendCharacterTitle(0);
}

void TCharacterInfoDialogController::showContextMenuForCharacterTitleID(uint CharacerTitleId)
{
    const auto Entry = titleMenuEntry(CharacerTitleId);
    contracts::IContextMenuController* pMenu = contracts::IContextMenuController::getInstance();
    if (!Entry || !pMenu)
    {
        return;
    }
    pMenu->clearEntries();
    // The session of this moment: a choice made after a session change goes nowhere.
    std::weak_ptr<norva::game::IGameSession> pSession = m_pGameSession;
    connect(pMenu->addEntry(Entry->text, QString()), &contracts::TContextMenuEntryItem::triggered, this,
            [this, pSession, TitleId = Entry->titleId]
            {
                if (pSession.lock() == m_pGameSession)
                {
                    sendCharacterTitle(TitleId);
                }
            });
    emit pMenu->entriesChanged();
    pMenu->showAtMousePosition();
}

void TCharacterInfoDialogController::buildStorePurchases()
{
    if (const auto pStorage = storage())
    {
        replaceOwned(m_pStorePurchases, new TStorePurchasesQmlData(pStorage->getStorePurchases()));
    }
    emit dataModelChanged();
}

void TCharacterInfoDialogController::buildInspection()
{
    const auto pStorage = storage();
    if (!pStorage || !pStorage->getInspection() || pStorage->getInspection()->empty())
    {
        return;
    }
    const std::vector<TInspectObjectData> Records = *pStorage->getInspection();
    std::vector<contracts::TInspectObjectQMLData*> Slots;
    for (int Slot = 1; Slot <= 10; ++Slot)
    {
        Slots.push_back(new contracts::TInspectObjectQMLData(Slot));
    }
    Slots.push_back(new contracts::TInspectObjectQMLData(TInspectObjectData::NoInventorySlot));
    for (const auto& Record : Records)
    {
        if (Record.inventorySlot >= 1 && Record.inventorySlot <= 10)
        {
            delete std::exchange(Slots[std::size_t(Record.inventorySlot - 1)],
                                 new contracts::TInspectObjectQMLData(Record));
        }
    }
    if (std::dynamic_pointer_cast<norva::appearances::TOutfitAppearanceInstance>(Records.back().pImage))
    {
        delete std::exchange(Slots.back(), new contracts::TInspectObjectQMLData(Records.back()));
    }
    for (auto* pSlot : Slots)
    {
        m_InspectPlayerList.append(pSlot);
    }
    emit dataModelChanged();
}

} // namespace norva::cyclopedia

#include "moc_characterinfodialogcontroller.cpp"
