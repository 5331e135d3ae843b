#include "cyclopedia/ui/monsters/monsterbonuseffectsdialogcontroller.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancetype.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "contracts/formatting/amountformatters.h"
#include "contracts/formatting/amountformatters.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "cyclopedia/monsterstaticdata.h"
#include "cyclopedia/ui/items/qmlmonsterinfo.h"
#include "cyclopedia/ui/monsters/qmlmonsterbonuseffect.h"
#include "game/player/playerdata.h"
#include "game/premiumtimestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionopenstore.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "shared/textformatting.h"
#include "store/storeopenparameters.h"

#include <algorithm>

using norva::contracts::formatNumberWithThousandSeparators;

namespace norva::cyclopedia
{

namespace
{

using norva::cyclopedia::TCyclopediaProtocolMessageHandler;
using norva::cyclopedia::TMonsterBonusEffectStorage;
using norva::cyclopedia::TMonsterRaceStorage;
using TSelectedMonsterOutfitInfo = norva::qmlcomponents::TOutfitAppearanceInstanceQmlType;

} // namespace

QString formatUInt16WithThousandsSeparators(std::uint16_t Value)
{
    return formatNumberWithThousandSeparators(Value);
}

TMonsterBonusEffectsDialogController::TMonsterBonusEffectsDialogController(QQmlEngine* pQmlEngine,
                                                                           QQuickItem* pParentItem)
    : m_pConfirmationDialog(std::make_unique<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
{
    m_pConfirmationDialog->setCloseOnButtonClick(true);
    connect(m_pConfirmationDialog.get(), &norva::contracts::TMessageDialogController::acceptClicked, this,
            &TMonsterBonusEffectsDialogController::onConfirmDialogAccepted);
}

TMonsterBonusEffectsDialogController::~TMonsterBonusEffectsDialogController()
{
    m_SessionConnections.disconnectAll();
    m_pGameSession.reset();
    m_SessionParts = TSessionParts();
    onMonsterBonusEffectsChanged();
    qDeleteAll(m_MonsterInfoObjects);
}

void TMonsterBonusEffectsDialogController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pPlayer = m_pGameSession->getPlayerData())
    {
        m_SessionConnections.add(connect(pPlayer.get(), &norva::game::TPlayerData::playerDataChanged, this,
                                         &TMonsterBonusEffectsDialogController::onPlayerDataChanged));
    }
    if (const auto pBonus = m_SessionParts.get<TMonsterBonusEffectStorage>())
    {
        m_SessionConnections.add(connect(pBonus.get(), &TMonsterBonusEffectStorage::bonusEffectsChanged, this,
                                         &TMonsterBonusEffectsDialogController::onMonsterBonusEffectsChanged));
        m_SessionConnections.add(connect(pBonus.get(), &TMonsterBonusEffectStorage::bonusPointsChanged, this,
                                         &TMonsterBonusEffectsDialogController::onPlayerBonusPointsChanged));
        m_SessionConnections.add(
            connect(pBonus.get(), &TMonsterBonusEffectStorage::remainingNumberOfAssignableBonusEffectsChanged, this,
                    &TMonsterBonusEffectsDialogController::onRemainingNumberOfAssignableBonusEffectsChanged));
    }
    if (const auto pRaces = m_SessionParts.get<TMonsterRaceStorage>())
    {
        m_SessionConnections.add(
            connect(pRaces.get(), &TMonsterRaceStorage::fullyUnlockedMonsterRaceInformationChanged, this,
                    &TMonsterBonusEffectsDialogController::onFullyUnlockedMonsterRaceInformationChanged));
    }
}

void TMonsterBonusEffectsDialogController::setPremiumTimeStorage(
    std::shared_ptr<norva::game::TPremiumTimeStorage> pStorage)
{
    m_PremiumTime.follow(std::move(pStorage), this, [this] { emit qmlStoreButtonTooltipChanged(); });
}

std::uint64_t TMonsterBonusEffectsDialogController::currentGoldBalance() const
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayer ? std::uint64_t(std::max<std::int64_t>(0, pPlayer->getTotalGoldBalance())) : 0;
}

std::shared_ptr<norva::appearances::TAppearanceInstance>
TMonsterBonusEffectsDialogController::raceAppearance(norva::cyclopedia::TMonsterRaceID RaceId) const
{
    const auto pRaces = m_SessionParts.get<TMonsterRaceStorage>();
    return pRaces ? pRaces->getMonsterRaceAppearanceInstance(RaceId) : nullptr;
}

void TMonsterBonusEffectsDialogController::showDialogTab()
{
    if (const auto pHandler = m_SessionParts.get<TCyclopediaProtocolMessageHandler>())
    {
        pHandler->openMonsterCyclopedia();
    }
}

void TMonsterBonusEffectsDialogController::hideDialogTab()
{
    m_SelectedBonusEffectId = NoSelection;
    // A confirmation of a tab that is no longer shown neither stays open nor acts later.
    m_PendingConfirmation = -1;
    m_pConfirmationDialog->close();
}

TCyclopediaDialogContext TMonsterBonusEffectsDialogController::captureContext() const
{
    TMonsterBonusEffectCyclopediaContext Context;
    Context.selectedBonusEffectId = m_SelectedBonusEffectId;
    Context.temporarySelectedMonsterIndex = m_TemporarySelectedMonsterIndex;
    return Context;
}

void TMonsterBonusEffectsDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    const auto& Context = getCyclopediaContextOfKind<TMonsterBonusEffectCyclopediaContext>(CyclopediaContext);
    if (Context.selectedBonusEffectId != m_SelectedBonusEffectId)
    {
        m_SelectedBonusEffectId = Context.selectedBonusEffectId;
        emit qmlSelectedBonusEffectIdChanged();
    }
    setTemporarySelectedMonsterIndex(Context.temporarySelectedMonsterIndex);
}

void TMonsterBonusEffectsDialogController::onMonsterBonusEffectsChanged()
{
    const QList<QObject*> Old = m_BonusEffectObjects;
    m_BonusEffectObjects.clear();
    const auto pBonus = m_SessionParts.get<TMonsterBonusEffectStorage>();
    if (pBonus)
    {
        m_BonusPoints = pBonus->getBonusPoints();
        m_GoldBalance = currentGoldBalance();
        for (const auto& [Id, Effect] : pBonus->getBonusEffects())
        {
            m_BonusEffectObjects.append(new TQmlMonsterBonusEffect(Effect, raceAppearance(Effect.assignedRaceId),
                                                                   m_BonusPoints, m_GoldBalance));
        }
        std::sort(m_BonusEffectObjects.begin(), m_BonusEffectObjects.end(),
                  [](const QObject* pLeft, const QObject* pRight)
                  {
                      const auto& Left = static_cast<const TQmlMonsterBonusEffect*>(pLeft)->getEffect();
                      const auto& Right = static_cast<const TQmlMonsterBonusEffect*>(pRight)->getEffect();
                      if (Left.isUnlocked != Right.isUnlocked)
                      {
                          return Left.isUnlocked;
                      }
                      if (Left.unlockCost != Right.unlockCost)
                      {
                          return Left.unlockCost < Right.unlockCost;
                      }
                      return Left.name < Right.name;
                  });
    }
    emit qmlMonsterBonusEffectsChanged();
    emit qmlStoreButtonTooltipChanged();
    qDeleteAll(Old);
}

void TMonsterBonusEffectsDialogController::onPlayerDataChanged()
{
    if (!m_pGameSession)
    {
        return;
    }
    const std::uint64_t Gold = currentGoldBalance();
    if (Gold != m_GoldBalance)
    {
        m_GoldBalance = Gold;
        onMonsterBonusEffectsChanged();
    }
}

void TMonsterBonusEffectsDialogController::onPlayerBonusPointsChanged()
{
    const auto pBonus = m_SessionParts.get<TMonsterBonusEffectStorage>();
    if (pBonus && pBonus->getBonusPoints() != m_BonusPoints)
    {
        m_BonusPoints = pBonus->getBonusPoints();
        onMonsterBonusEffectsChanged();
    }
}

void TMonsterBonusEffectsDialogController::onRemainingNumberOfAssignableBonusEffectsChanged()
{
    emit qmlStoreButtonTooltipChanged();
    emit qmlMonsterBonusEffectsChanged();
}

void TMonsterBonusEffectsDialogController::onFullyUnlockedMonsterRaceInformationChanged()
{
    const QList<QObject*> Old = m_MonsterInfoObjects;
    m_MonsterInfoObjects.clear();
    const auto pRaces = m_SessionParts.get<TMonsterRaceStorage>();
    if (pRaces)
    {
        const auto& Monsters = norva::cyclopedia::getStaticMonsters();
        std::vector<TQmlMonsterInfo*> Infos;
        for (const auto& [RaceId, Race] : pRaces->getFullyUnlockedMonsterRaces())
        {
            if (Race.bonusEffectInformation && Race.bonusEffectInformation->isBonusEffectAssigned)
            {
                continue;
            }
            const auto* pStatic = norva::cyclopedia::findMonsterStaticData(RaceId, Monsters);
            const QString StaticName = pStatic ? pStatic->Name : QString();
            if (!StaticName.contains(m_UnassignedMonstersNameFilter, Qt::CaseInsensitive))
            {
                continue;
            }
            // The race keeps its own id even when the static data lacks it: assigning needs it.
            Infos.push_back(new TQmlMonsterInfo(RaceId, pStatic ? ::shared::capitalizeWords(StaticName)
                                                                : qtTrId("monsters_unknown_name")));
        }
        std::stable_sort(Infos.begin(), Infos.end(),
                         [](const TQmlMonsterInfo* pLeft, const TQmlMonsterInfo* pRight)
                         { return pLeft->getName() < pRight->getName(); });
        for (TQmlMonsterInfo* pInfo : Infos)
        {
            m_MonsterInfoObjects.append(pInfo);
        }
    }
    qDeleteAll(Old);
    emit qmlMonsterInfosChanged();
    if (m_TemporarySelectedMonsterRaceId != 0)
    {
        m_pTemporarySelectedMonsterAppearance = raceAppearance(m_TemporarySelectedMonsterRaceId);
        emit qmlTemporarySelectedMonsterOutfitChanged();
    }
}

void TMonsterBonusEffectsDialogController::setUnassignedMonstersNameFilter(const QString& Filter)
{
    if (Filter == m_UnassignedMonstersNameFilter)
    {
        return;
    }
    m_UnassignedMonstersNameFilter = Filter;
    emit qmlUnassignedMonstersNameFilterChanged();
    onFullyUnlockedMonsterRaceInformationChanged();
}

void TMonsterBonusEffectsDialogController::setTemporarySelectedMonsterRaceID(int RaceID)
{
    const auto RaceId = norva::cyclopedia::TMonsterRaceID(RaceID);
    if (RaceId == m_TemporarySelectedMonsterRaceId)
    {
        return;
    }
    m_TemporarySelectedMonsterRaceId = RaceId;
    if (m_pGameSession)
    {
        m_pTemporarySelectedMonsterAppearance = raceAppearance(RaceId);
    }
    emit qmlTemporarySelectedMonsterOutfitChanged();
}

void TMonsterBonusEffectsDialogController::setTemporarySelectedMonsterIndex(int Index)
{
    if (Index != m_TemporarySelectedMonsterIndex)
    {
        m_TemporarySelectedMonsterIndex = Index;
        emit qmlTemporarySelectedMonsterIndexChanged();
    }
}

uint TMonsterBonusEffectsDialogController::getTemporarySelectedMonsterOutfitId() const
{
    return m_pTemporarySelectedMonsterAppearance
               ? uint(m_pTemporarySelectedMonsterAppearance->getAppearanceType().getId())
               : 0u;
}

QColor TMonsterBonusEffectsDialogController::getTemporarySelectedMonsterHeadColor() const
{
    return TSelectedMonsterOutfitInfo::getQmlHeadColor(m_pTemporarySelectedMonsterAppearance);
}

QColor TMonsterBonusEffectsDialogController::getTemporarySelectedMonsterTorsoColor() const
{
    return TSelectedMonsterOutfitInfo::getQmlTorsoColor(m_pTemporarySelectedMonsterAppearance);
}

QColor TMonsterBonusEffectsDialogController::getTemporarySelectedMonsterLegsColor() const
{
    return TSelectedMonsterOutfitInfo::getQmlLegsColor(m_pTemporarySelectedMonsterAppearance);
}

QColor TMonsterBonusEffectsDialogController::getTemporarySelectedMonsterDetailColor() const
{
    return TSelectedMonsterOutfitInfo::getQmlDetailColor(m_pTemporarySelectedMonsterAppearance);
}

bool TMonsterBonusEffectsDialogController::getTemporarySelectedMonsterFirstAddOn() const
{
    return TSelectedMonsterOutfitInfo::getQmlFirstAddOn(m_pTemporarySelectedMonsterAppearance);
}

bool TMonsterBonusEffectsDialogController::getTemporarySelectedMonsterSecondAddOn() const
{
    return TSelectedMonsterOutfitInfo::getQmlSecondAddOn(m_pTemporarySelectedMonsterAppearance);
}

bool TMonsterBonusEffectsDialogController::canAssignMoreBonusEffects() const
{
    const auto pBonus = m_SessionParts.get<TMonsterBonusEffectStorage>();
    return pBonus && pBonus->getRemainingNumberOfAssignableBonusEffects() != 0;
}

int TMonsterBonusEffectsDialogController::storeButtonMode() const
{
    const auto pBonus = m_SessionParts.get<TMonsterBonusEffectStorage>();
    if (!pBonus)
    {
        return 0;
    }
    if (pBonus->getRemainingNumberOfAssignableBonusEffects() == UnlimitedAssignments)
    {
        return 2;
    }
    const auto& pPremium = m_PremiumTime.storage();
    return pPremium && pPremium->isPremium() ? 1 : 0;
}

QString TMonsterBonusEffectsDialogController::storeButtonTooltip() const
{
    const auto pBonus = m_SessionParts.get<TMonsterBonusEffectStorage>();
    const int Mode = storeButtonMode();
    if (!pBonus || Mode == 2)
    {
        return QString();
    }
    QStringList Lines;
    const std::uint8_t Remaining = pBonus->getRemainingNumberOfAssignableBonusEffects();
    Lines.append(
        Remaining != 0
            ? qtTrId("monster_bonus_effects_remaining_unassigned_bonus_effects").arg(QString::number(Remaining))
            : qtTrId("monster_bonus_effects_no_more_remaining_unassigned_bonus_effects"));
    Lines.append(Mode == 0 ? qtTrId("monster_bonus_effects_no_premium_tooltip")
                           : qtTrId("monster_bonus_effects_no_cyclopedia_improved_charms"));
    return Lines.join(QLatin1Char('\n'));
}

bool TMonsterBonusEffectsDialogController::showStoreButtonTooltip() const
{
    return storeButtonMode() != 2;
}

int TMonsterBonusEffectsDialogController::selectedBonusEffectId() const
{
    for (int Position = 0; Position < m_BonusEffectObjects.size(); ++Position)
    {
        if (static_cast<const TQmlMonsterBonusEffect*>(m_BonusEffectObjects.at(Position))->getId() ==
            int(m_SelectedBonusEffectId))
        {
            return Position;
        }
    }
    return 0;
}

void TMonsterBonusEffectsDialogController::setSelectedBonusEffectId(int Position)
{
    if (Position < 0 || Position >= m_BonusEffectObjects.size())
    {
        return;
    }
    const auto Id = norva::cyclopedia::TMonsterBonusEffectID(
        static_cast<const TQmlMonsterBonusEffect*>(m_BonusEffectObjects.at(Position))->getId());
    if (Id != m_SelectedBonusEffectId)
    {
        m_SelectedBonusEffectId = Id;
        emit qmlSelectedBonusEffectIdChanged();
    }
}

void TMonsterBonusEffectsDialogController::unlockBonusEffect(int BonusEffectID)
{
    const auto pBonus = m_SessionParts.get<TMonsterBonusEffectStorage>();
    if (!pBonus)
    {
        return;
    }
    m_SelectedBonusEffectId = norva::cyclopedia::TMonsterBonusEffectID(BonusEffectID & 0xFF);
    m_PendingConfirmation = ConfirmUnlock;
    const auto Effect = pBonus->getBonusEffect(m_SelectedBonusEffectId);
    m_pConfirmationDialog->showDialog(
        qtTrId("monsters_confirm_unlock_charm_caption"),
        qtTrId("monsters_confirm_unlock_charm").arg(Effect.name, formatNumberWithThousandSeparators(Effect.unlockCost)),
        norva::contracts::createYesNoButtons());
}

void TMonsterBonusEffectsDialogController::clearBonusEffect(int BonusEffectID)
{
    const auto pBonus = m_SessionParts.get<TMonsterBonusEffectStorage>();
    if (!pBonus)
    {
        return;
    }
    m_SelectedBonusEffectId = norva::cyclopedia::TMonsterBonusEffectID(BonusEffectID & 0xFF);
    m_PendingConfirmation = ConfirmClear;
    const auto Effect = pBonus->getBonusEffect(m_SelectedBonusEffectId);
    m_pConfirmationDialog->showDialog(qtTrId("monsters_confirm_unassign_charm_caption"),
                                      qtTrId("monsters_confirm_unassign_charm")
                                          .arg(Effect.name, formatNumberWithThousandSeparators(Effect.removalCost)),
                                      norva::contracts::createYesNoButtons());
}

void TMonsterBonusEffectsDialogController::assignBonusEffectToMonster(int BonusEffectID, int monsterRaceID)
{
    const auto pBonus = m_SessionParts.get<TMonsterBonusEffectStorage>();
    if (!pBonus)
    {
        return;
    }
    m_SelectedBonusEffectId = norva::cyclopedia::TMonsterBonusEffectID(BonusEffectID & 0xFF);
    m_PendingAssignRaceId = norva::cyclopedia::TMonsterRaceID(monsterRaceID);
    m_PendingConfirmation = ConfirmAssign;
    const auto Effect = pBonus->getBonusEffect(m_SelectedBonusEffectId);
    m_pConfirmationDialog->showDialog(qtTrId("monsters_confirm_assign_charm_caption"),
                                      qtTrId("monsters_confirm_assign_charm").arg(Effect.name), norva::contracts::createYesNoButtons());
}

void TMonsterBonusEffectsDialogController::onConfirmDialogAccepted()
{
    const int Pending = m_PendingConfirmation;
    m_PendingConfirmation = -1;
    const auto pHandler = m_SessionParts.get<TCyclopediaProtocolMessageHandler>();
    if (!pHandler)
    {
        return;
    }
    switch (Pending)
    {
    case ConfirmUnlock:
        pHandler->unlockBonusEffect(m_SelectedBonusEffectId);
        break;
    case ConfirmAssign:
        pHandler->assignBonusEffect(m_SelectedBonusEffectId, m_PendingAssignRaceId);
        break;
    case ConfirmClear:
        pHandler->removeBonusEffect(m_SelectedBonusEffectId);
        break;
    default:
        break;
    }
}

QString TMonsterBonusEffectsDialogController::findMonsterNameByRaceID(int RaceID)
{
    if (!m_pGameSession || RaceID < 0 || RaceID > 0xFFFF)
    {
        return QString();
    }
    const auto* pStatic = norva::cyclopedia::findMonsterStaticData(norva::cyclopedia::TMonsterRaceID(RaceID),
                                                                   norva::cyclopedia::getStaticMonsters());
    return pStatic ? ::shared::capitalizeWords(pStatic->Name) : qtTrId("monsters_unknown_name");
}

void TMonsterBonusEffectsDialogController::onStoreButtonClicked()
{
    norva::store::TStoreOpenParameters Parameters;
    if (storeButtonMode() == 0)
    {
        Parameters.openType = norva::store::TStoreOpenParameters::OpenCategoryDeeplink;
        Parameters.categoryDeeplink = 0;
        Parameters.offerDeeplink = -1;
    }
    else
    {
        Parameters.openType = norva::store::TStoreOpenParameters::OpenOfferDeeplink;
        Parameters.categoryDeeplink = -1;
        Parameters.offerDeeplink = 3;
    }
    Parameters.offerId = 0;
    Parameters.sortOrder = 0;
    Parameters.source = 0;
    emit publishGameAction(std::make_shared<norva::input::TGameActionOpenStore>(Parameters));
}

} // namespace norva::cyclopedia

#include "moc_monsterbonuseffectsdialogcontroller.cpp"
