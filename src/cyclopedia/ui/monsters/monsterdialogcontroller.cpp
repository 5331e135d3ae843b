#include "cyclopedia/ui/monsters/monsterdialogcontroller.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancekind.h"
#include "appearances/appearancetype.h"
#include "config/clientoptions.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "contracts/contextmenu/icontextmenucontroller.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "contracts/formatting/amountformatters.h"
#include "contracts/formatting/amountformatters.h"
#include "contracts/sidebar/sidebartypes.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/bestiarytrackerstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "cyclopedia/staticdata.h"
#include "cyclopedia/ui/monsters/qmlloot.h"
#include "cyclopedia/ui/monsters/qmllootofrarity.h"
#include "cyclopedia/ui/monsters/qmlmonsterclassificationsummary.h"
#include "cyclopedia/ui/monsters/qmlmonsterrace.h"
#include "game/player/playerdata.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactiontoggleblackwhiteliststatus.h"
#include "input/actions/gameactiontogglewidget.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "shared/imageproviders.h"

#include <algorithm>

using norva::contracts::formatNumberWithThousandSeparators;

namespace norva::cyclopedia
{

namespace
{

using norva::cyclopedia::TBestiaryTrackerStorage;
using norva::cyclopedia::TCyclopediaProtocolMessageHandler;
using norva::cyclopedia::TMonsterBonusEffectStorage;
using norva::cyclopedia::TMonsterRaceStorage;

constexpr int AddToQuickLootList = 257;
constexpr int RemoveFromQuickLootList = 258;

int totalPages(std::size_t Entries)
{
    return int((Entries + std::size_t(TMonsterDialogController::PageSize) - 1) /
               std::size_t(TMonsterDialogController::PageSize));
}

// The page to open: a pending page capped at the last one, else the fallback.
int pendingOr(int& Pending, int TotalPages, int Fallback)
{
    if (Pending == 0)
    {
        return Fallback;
    }
    const int Page = std::max(0, std::min(Pending, TotalPages));
    Pending = 0;
    return Page;
}

// Hands QML the new list before the old objects go.
template <typename TFill, typename TEmit>
void replaceList(QList<QObject*>& List, TFill Fill, TEmit Emit)
{
    const QList<QObject*> Old = List;
    List.clear();
    Fill(List);
    Emit();
    qDeleteAll(Old);
}

} // namespace

TMonsterDialogController::TMonsterDialogController(std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                                   QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pConfirmationDialog(std::make_unique<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
{
    m_pConfirmationDialog->setCloseOnButtonClick(true);
    connect(m_pConfirmationDialog.get(), &norva::contracts::TMessageDialogController::acceptClicked, this,
            &TMonsterDialogController::onConfirmDialogAccepted);
}

TMonsterDialogController::~TMonsterDialogController()
{
    m_SessionConnections.disconnectAll();
    m_pGameSession.reset();
    m_SessionParts = TSessionParts();
    qDeleteAll(m_ClassificationSummary);
    qDeleteAll(m_RaceSummary);
    delete m_pSingleMonster;
}

void TMonsterDialogController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pRaces = m_SessionParts.get<TMonsterRaceStorage>())
    {
        m_SessionConnections.add(connect(pRaces.get(), &TMonsterRaceStorage::monsterClassificationSummaryChanged, this,
                                         &TMonsterDialogController::onMonsterClassificationSummaryChanged));
        m_SessionConnections.add(connect(pRaces.get(), &TMonsterRaceStorage::monsterClassificationMonstersChanged, this,
                                         &TMonsterDialogController::onMonsterRacesChanged));
        m_SessionConnections.add(connect(pRaces.get(), &TMonsterRaceStorage::monsterRaceDetailsChanged, this,
                                         &TMonsterDialogController::onMonsterRaceDetailsChanged));
    }
    if (const auto pTracker = m_SessionParts.get<TBestiaryTrackerStorage>())
    {
        m_SessionConnections.add(connect(pTracker.get(), &TBestiaryTrackerStorage::trackedMonstersChanged, this,
                                         &TMonsterDialogController::qmlIsMonsterTrackedChanged));
        m_SessionConnections.add(connect(pTracker.get(), &TBestiaryTrackerStorage::canTrackMoreMonstersChanged, this,
                                         &TMonsterDialogController::qmlCanTrackMoreMonstersChanged));
    }
}

QObject* TMonsterDialogController::getSingleMonster() const
{
    return m_pSingleMonster;
}

bool TMonsterDialogController::isSmoothFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getIntOption(norva::config::EClientOption::antialiasingMode) == 1;
}

bool TMonsterDialogController::isMonsterTracked() const
{
    if (!m_pGameSession || !m_pSingleMonster)
    {
        return false;
    }
    const auto pTracker = m_SessionParts.get<TBestiaryTrackerStorage>();
    if (!pTracker)
    {
        return false;
    }
    const auto& Tracked = pTracker->getTrackedMonsters();
    const uint RaceId = m_pSingleMonster->getRaceID();
    return std::any_of(Tracked.begin(), Tracked.end(), [RaceId](const auto& Entry) { return Entry.raceId == RaceId; });
}

bool TMonsterDialogController::canTrackMoreMonsters() const
{
    const auto pTracker = m_SessionParts.get<TBestiaryTrackerStorage>();
    return pTracker && pTracker->canTrackMoreMonsters();
}

std::uint64_t TMonsterDialogController::totalGoldBalance() const
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayer ? std::uint64_t(std::max<std::int64_t>(0, pPlayer->getTotalGoldBalance())) : 0;
}

void TMonsterDialogController::setDialogState(DialogState State)
{
    if (m_DialogState != State)
    {
        m_DialogState = State;
        emit qmlDialogStateChanged();
    }
}

template <typename TEntries, typename TMatches>
int TMonsterDialogController::pageOf(const TEntries& Entries, TMatches Matches)
{
    const auto Found = std::find_if(Entries.begin(), Entries.end(), Matches);
    return Found == Entries.end() ? 1 : int(std::distance(Entries.begin(), Found)) / PageSize + 1;
}

void TMonsterDialogController::showDialogTab()
{
    const auto pRaces = m_SessionParts.get<TMonsterRaceStorage>();
    if (pRaces)
    {
        pRaces->clear();
    }
    onMonsterClassificationSummaryChanged();
    if (const auto pHandler = m_SessionParts.get<TCyclopediaProtocolMessageHandler>())
    {
        pHandler->openMonsterCyclopedia();
    }
}

void TMonsterDialogController::hideDialogTab()
{
    m_CurrentClassificationId.clear();
    m_SelectedRaceId = 0;
    m_SelectedBonusEffectId = 0;
    // A confirmation of a tab that is no longer shown neither stays open nor acts later.
    m_PendingConfirmation = -1;
    m_pConfirmationDialog->close();
}

TCyclopediaDialogContext TMonsterDialogController::captureContext() const
{
    TMonsterInfoCyclopediaContext Context;
    Context.dialogState = m_DialogState == MonsterRaces ? 1 : m_DialogState == SingleMonster ? 2 : 0;
    Context.classificationPage = m_ClassificationCurrentPage;
    Context.classificationId = m_CurrentClassificationId;
    Context.searchString = m_SearchText;
    Context.racesPage = m_RacesCurrentPage;
    Context.monsterRaceId = m_SelectedRaceId;
    return Context;
}

void TMonsterDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    const auto& Context = getCyclopediaContextOfKind<TMonsterInfoCyclopediaContext>(CyclopediaContext);
    switch (Context.dialogState)
    {
    case 0:
        m_PendingClassificationPage = Context.classificationPage;
        onMonsterClassificationSummaryChanged();
        break;
    case 1:
        m_PendingRacesPage = Context.racesPage;
        if (!Context.searchString.isEmpty())
        {
            requestMonsterSearch(Context.searchString);
        }
        else
        {
            requestClassificationSelection(Context.classificationId);
        }
        break;
    case 2:
        onMonsterRaceClicked(Context.monsterRaceId);
        break;
    default:
        break;
    }
}

void TMonsterDialogController::onMonsterClassificationSummaryChanged()
{
    setDialogState(MonsterClassification);
    m_ClassificationCurrentPage = 0;
    m_ClassificationTotalPages = 0;
    int Page = 1;
    const auto pRaces = m_SessionParts.get<TMonsterRaceStorage>();
    if (pRaces)
    {
        const auto& Classifications = pRaces->getMonsterClassifications();
        m_ClassificationTotalPages = totalPages(Classifications.size());
        Page = pendingOr(m_PendingClassificationPage, m_ClassificationTotalPages,
                         pageOf(Classifications, [this](const auto& Entry)
                                { return Entry.classificationId == m_CurrentClassificationId; }));
    }
    if (pRaces && Page >= 1 && Page <= m_ClassificationTotalPages)
    {
        requestClassificationPageSwitch(Page);
        return;
    }
    // Nothing to show: the grid empties with the page numbers.
    replaceList(
        m_ClassificationSummary, [](QList<QObject*>&) {},
        [this]
        {
            emit qmlMonsterClassificationSummaryChanged();
            emit qmlMonsterClassificationPageChanged();
        });
}

void TMonsterDialogController::requestClassificationPageSwitch(int NewPage)
{
    const auto pRaces = m_SessionParts.get<TMonsterRaceStorage>();
    // A page that does not exist, or the one shown, leaves the grid as it is.
    if (!pRaces || NewPage == m_ClassificationCurrentPage || NewPage < 1 || NewPage > m_ClassificationTotalPages)
    {
        return;
    }
    m_ClassificationCurrentPage = NewPage;
    const auto& Classifications = pRaces->getMonsterClassifications();
    replaceList(
        m_ClassificationSummary,
        [&](QList<QObject*>& List)
        {
            const std::size_t End = std::min(std::size_t(NewPage) * PageSize, Classifications.size());
            for (std::size_t Index = std::size_t(NewPage - 1) * PageSize; Index < End; ++Index)
            {
                const auto& Entry = Classifications[Index];
                List.append(new TQmlMonsterClassificationSummary(Entry.classificationId, Entry.totalMonsters,
                                                                 Entry.knownMonsters));
            }
        },
        [this]
        {
            emit qmlMonsterClassificationSummaryChanged();
            emit qmlMonsterClassificationPageChanged();
        });
}

void TMonsterDialogController::requestClassificationSelection(QString ClassificationID)
{
    m_CurrentClassificationId = ClassificationID;
    m_SearchText.clear();
    if (const auto pHandler = m_SessionParts.get<TCyclopediaProtocolMessageHandler>())
    {
        pHandler->openMonsterClassification(ClassificationID);
    }
}

void TMonsterDialogController::requestMonsterSearch(QString SearchString)
{
    m_CurrentClassificationId.clear();
    m_SearchText = SearchString;
    const auto pHandler = m_SessionParts.get<TCyclopediaProtocolMessageHandler>();
    if (!pHandler)
    {
        return;
    }
    const QString Needle = SearchString.toLower();
    std::vector<norva::cyclopedia::TMonsterRaceID> RaceIds;
    for (const auto& Monster : norva::cyclopedia::getStaticMonsters())
    {
        if (Monster.Name.toLower().contains(Needle))
        {
            RaceIds.push_back(Monster.RaceId);
        }
    }
    pHandler->openMonsterRaces(RaceIds);
}

void TMonsterDialogController::requestSwitchBackToClassificationSummary()
{
    onMonsterClassificationSummaryChanged();
}

void TMonsterDialogController::requestSwitchBackToRaceSummary()
{
    requestClassificationSelection(m_CurrentClassificationId);
}

void TMonsterDialogController::onMonsterRacesChanged(norva::cyclopedia::TMonsterClassificationID ClassificationID)
{
    setDialogState(MonsterRaces);
    m_CurrentClassificationId = ClassificationID;
    m_RacesCurrentPage = 0;
    m_RacesTotalPages = 0;
    int Page = 1;
    const auto pRaces = m_SessionParts.get<TMonsterRaceStorage>();
    if (pRaces)
    {
        const auto& Races = pRaces->getMonsterRaces();
        m_RacesTotalPages = totalPages(Races.size());
        Page = pendingOr(m_PendingRacesPage, m_RacesTotalPages,
                         pageOf(Races, [this](const auto& Race) { return Race.raceId == m_SelectedRaceId; }));
    }
    if (pRaces && Page >= 1 && Page <= m_RacesTotalPages)
    {
        requestMonsterPageSwitch(Page);
        return;
    }
    replaceList(
        m_RaceSummary, [](QList<QObject*>&) {},
        [this]
        {
            emit qmlMonsterRacesPageChanged();
            emit qmlMonsterRaceSummaryChanged();
        });
}

void TMonsterDialogController::requestMonsterPageSwitch(int NewPage)
{
    const auto pRaces = m_SessionParts.get<TMonsterRaceStorage>();
    if (!pRaces || NewPage == m_RacesCurrentPage || NewPage < 1 || NewPage > m_RacesTotalPages)
    {
        return;
    }
    m_RacesCurrentPage = NewPage;
    const auto& Races = pRaces->getMonsterRaces();
    replaceList(
        m_RaceSummary,
        [&](QList<QObject*>& List)
        {
            const std::size_t End = std::min(std::size_t(NewPage) * PageSize, Races.size());
            for (std::size_t Index = std::size_t(NewPage - 1) * PageSize; Index < End; ++Index)
            {
                List.append(new TQmlMonsterRace(Races[Index], {}));
            }
        },
        [this]
        {
            emit qmlMonsterRacesPageChanged();
            emit qmlMonsterRaceSummaryChanged();
        });
}

void TMonsterDialogController::onMonsterRaceClicked(uint MonsterRaceID)
{
    m_SelectedRaceId = norva::cyclopedia::TMonsterRaceID(MonsterRaceID);
    if (const auto pHandler = m_SessionParts.get<TCyclopediaProtocolMessageHandler>())
    {
        pHandler->openMonsterRace(m_SelectedRaceId);
    }
}

void TMonsterDialogController::setLootValueMarks(TQmlMonsterRace& Race) const
{
    const int Style =
        m_pClientOptions ? m_pClientOptions->getIntOption(norva::config::EClientOption::colorizeLootStyle) : 0;
    const auto pPrices = m_pGameSession->getItemPriceStorage();
    if (Style == 0 || !pPrices)
    {
        return;
    }
    for (TQmlLootOfRarity* pGroup : Race.lootGroups())
    {
        for (TQmlLoot* pCell : pGroup->cells())
        {
            // Filler and secret cells show no object, so they carry no value either.
            if (pCell->isSecretOrUnknown())
            {
                continue;
            }
            const int Frame = pPrices->getLootValueTier(std::uint16_t(pCell->getAppearanceTypeID()));
            if (Frame == 0)
            {
                continue;
            }
            if (Style == 1)
            {
                pCell->setLootValueImageSourceUnderItem(::shared::containerSlotGlowingBordersImageSource(Frame));
            }
            else if (Style == 2)
            {
                pCell->setLootValueImageSourceOverItem(::shared::containerSlotColorEdgesImageSource(Frame));
            }
        }
    }
}

void TMonsterDialogController::onMonsterRaceDetailsChanged(norva::cyclopedia::TMonsterRace Race)
{
    TQmlMonsterRace* pOld = m_pSingleMonster;
    m_pSingleMonster = nullptr;
    m_SelectedRaceId = Race.raceId;
    m_CurrentClassificationId = Race.classificationId;
    const bool Assigned = Race.bonusEffectInformation && Race.bonusEffectInformation->isBonusEffectAssigned;
    m_SelectedBonusEffectId = Assigned ? Race.bonusEffectInformation->bonusEffect.id : 0;
    if (m_pGameSession)
    {
        const auto pBonus = m_SessionParts.get<TMonsterBonusEffectStorage>();
        m_pSingleMonster = new TQmlMonsterRace(Race, pBonus ? pBonus->getAvailableBonusEffects()
                                                            : std::vector<norva::cyclopedia::TMonsterBonusEffect>{});
        setLootValueMarks(*m_pSingleMonster);
        if (Assigned)
        {
            m_pSingleMonster->setCanAffordCurrentlySelectedEffectUnassignment(
                totalGoldBalance() >= Race.bonusEffectInformation->bonusEffect.removalCost);
        }
    }
    setDialogState(SingleMonster);
    emit qmlSingleMonsterChanged();
    emit qmlIsMonsterTrackedChanged();
    delete pOld;
}

void TMonsterDialogController::requestSwitchToItemInfo(int AppearanceTypeID)
{
    const auto pFactory = m_pGameSession ? m_pGameSession->getAppearanceInstanceFactory() : nullptr;
    if (!pFactory || AppearanceTypeID <= 0 || AppearanceTypeID > 0xFFFF)
    {
        return;
    }
    const auto& Type =
        pFactory->getAppearanceType(norva::appearances::APPEARANCE_KIND_OBJECT, std::uint16_t(AppearanceTypeID));
    if (Type.getMarketProperties())
    {
        emit itemInfoDialogRequested(Type.getId());
    }
}

void TMonsterDialogController::requestContextMenuForItem(int AppearanceTypeID)
{
    const auto pMenu = contracts::IContextMenuController::getSharedInstance();
    if (!m_pGameSession || !pMenu || AppearanceTypeID < 0 || AppearanceTypeID > 0xFFFF)
    {
        return;
    }
    const auto TypeId = std::uint16_t(AppearanceTypeID);
    pMenu->clearEntries();
    const auto pList = m_SessionParts.get<norva::quickloot::TQuickLootBlackWhitelistStorage>();
    const bool Listed = pList && pList->containsObject(TypeId);
    contracts::TContextMenuEntryItem* pEntry = pMenu->addEntry(
        qtTrId(Listed ? "context_remove_from_loot_blackwhitelist" : "context_add_to_loot_blackwhitelist"));
    const int Type = Listed ? RemoveFromQuickLootList : AddToQuickLootList;
    connect(pEntry, &contracts::TContextMenuEntryItem::triggered, this,
            [this, Type, TypeId] {
                emit publishGameAction(
                    std::make_shared<norva::input::TGameActionToggleBlackWhitelistStatus>(Type, TypeId));
            });
    pMenu->showAtMousePosition();
}

void TMonsterDialogController::requestBonusEffectSwitch(int BonusEffectIndex)
{
    const auto pBonus = m_SessionParts.get<TMonsterBonusEffectStorage>();
    if (!pBonus || !m_pSingleMonster)
    {
        m_SelectedBonusEffectId = 0;
        if (m_pSingleMonster)
        {
            m_pSingleMonster->setCanAffordCurrentlySelectedEffectUnassignment(false);
        }
        return;
    }
    if (m_pSingleMonster->isBonusEffectAssigned())
    {
        m_pSingleMonster->setCanAffordCurrentlySelectedEffectUnassignment(
            totalGoldBalance() >= pBonus->getBonusEffect(m_SelectedBonusEffectId).removalCost);
        return;
    }
    const auto Available = pBonus->getAvailableBonusEffects();
    if (BonusEffectIndex >= 0 && std::size_t(BonusEffectIndex) < Available.size())
    {
        m_SelectedBonusEffectId = Available[std::size_t(BonusEffectIndex)].id;
    }
}

void TMonsterDialogController::requestAssignBonusEffect()
{
    const auto pBonus = m_SessionParts.get<TMonsterBonusEffectStorage>();
    if (!pBonus)
    {
        return;
    }
    m_PendingConfirmation = ConfirmAssign;
    const auto Effect = pBonus->getBonusEffect(m_SelectedBonusEffectId);
    m_pConfirmationDialog->showDialog(qtTrId("monsters_confirm_assign_charm_caption"),
                                      qtTrId("monsters_confirm_assign_charm").arg(Effect.name), norva::contracts::createYesNoButtons());
}

void TMonsterDialogController::requestUnassignBonusEffect()
{
    const auto pBonus = m_SessionParts.get<TMonsterBonusEffectStorage>();
    if (!pBonus)
    {
        return;
    }
    m_PendingConfirmation = ConfirmUnassign;
    const auto Effect = pBonus->getBonusEffect(m_SelectedBonusEffectId);
    m_pConfirmationDialog->showDialog(
        qtTrId("monsters_confirm_unassign_charm_caption"),
        qtTrId("monsters_confirm_unassign_charm")
            .arg(Effect.name, formatNumberWithThousandSeparators(quint64(Effect.removalCost))),
        norva::contracts::createYesNoButtons());
}

void TMonsterDialogController::onConfirmDialogAccepted()
{
    const int Pending = m_PendingConfirmation;
    m_PendingConfirmation = -1;
    const auto pHandler = m_SessionParts.get<TCyclopediaProtocolMessageHandler>();
    if (!pHandler)
    {
        return;
    }
    if (Pending == ConfirmAssign)
    {
        pHandler->assignBonusEffect(m_SelectedBonusEffectId, m_SelectedRaceId);
        pHandler->openMonsterRace(m_SelectedRaceId);
    }
    else if (Pending == ConfirmUnassign)
    {
        pHandler->removeBonusEffect(m_SelectedBonusEffectId);
        pHandler->openMonsterRace(m_SelectedRaceId);
    }
}

void TMonsterDialogController::requestOpenBestiaryTrackerWidget()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionToggleWidget>(contracts::BESTIARY_TRACKER_WIDGET,
                                                                                   contracts::NoSidebarId));
}

void TMonsterDialogController::requestToggleBestiaryTracking()
{
    if (!m_pGameSession || !m_pSingleMonster)
    {
        return;
    }
    if (const auto pHandler = m_SessionParts.get<norva::cyclopedia::TBestiaryTrackerProtocolMessageHandler>())
    {
        pHandler->trackBestiaryRace(std::uint16_t(m_pSingleMonster->getRaceID()), !isMonsterTracked());
    }
}

} // namespace norva::cyclopedia

#include "moc_monsterdialogcontroller.cpp"
