#include "prey/ui/preyrenderinfo.h"

#include "cyclopedia/monsterstaticdata.h"
#include "input/actions/gameactionpreysystem.h"
#include "input/actions/premiumstoreaction.h"
#include "prey/ui/listrerollentryinfo.h"
#include "prey/ui/preybestiaryselectionmodel.h"
#include "prey/ui/preydialogstoreactions.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "shared/textformatting.h"
#include "shared/timeformatting.h"

#include <QDateTime>

#include <stdexcept>
#include <vector>

namespace norva::prey
{

namespace
{

using norva::qmlcomponents::TOutfitAppearanceInstanceQmlType;

// The image name of a bonus type; empty for a type past the known ones.
QString preyBonusImageName(int BonusType)
{
    switch (BonusType)
    {
    case 0:
        return QStringLiteral("damage-boost");
    case 1:
        return QStringLiteral("damage-reduction");
    case 2:
        return QStringLiteral("improved-xp");
    case 3:
        return QStringLiteral("improved-loot");
    case 4:
        return QStringLiteral("none");
    default:
        return {};
    }
}

// The fixed store offer of a permanent prey slot.
constexpr int32_t StoreOfferDeeplinkPermanentPreySlot = 0;

} // namespace

TPreyRenderInfo::TPreyRenderInfo()
    : TPreyRenderInfo(std::make_shared<norva::prey::TPreyData>(0))
{
}

TPreyRenderInfo::TPreyRenderInfo(std::shared_ptr<norva::prey::TPreyData> pPreyData, QObject* pParent)
    : QObject(pParent)
    , m_pPreyData(std::move(pPreyData))
    , m_pBestiarySelection(new TPreyBestiarySelectionSortProxyModel())
{
    if (!m_pPreyData)
    {
        delete m_pBestiarySelection;
        m_pBestiarySelection = nullptr;
        throw std::invalid_argument("PreyRenderInfo created without PreyData");
    }
    using norva::prey::TPreyData;
    auto* pData = m_pPreyData.get();
    m_Connections.add(connect(pData, &TPreyData::stateChanged, this, &TPreyRenderInfo::stateChanged));
    m_Connections.add(connect(pData, &TPreyData::unlockOptionChanged, this, &TPreyRenderInfo::unlockOptionChanged));
    m_Connections.add(connect(pData, &TPreyData::timeLeftChanged, this, &TPreyRenderInfo::timeLeftChanged));
    m_Connections.add(connect(pData, &TPreyData::timeUntilFreeListRerollChanged, this,
                              &TPreyRenderInfo::timeUntilFreeListRerollChanged));
    m_Connections.add(
        connect(pData, &TPreyData::automaticExtendTypeChanged, this, &TPreyRenderInfo::automaticExtendTypeChanged));
    m_Connections.add(connect(pData, &TPreyData::bonusChanged, this, &TPreyRenderInfo::bonusChanged));
    m_Connections.add(connect(pData, &TPreyData::monsterInformationChanged, this, &TPreyRenderInfo::monsterChanged));
    m_Connections.add(connect(pData, &TPreyData::monsterListChanged, this, &TPreyRenderInfo::onMonsterListChanged));
    m_Connections.add(
        connect(pData, &TPreyData::monsterRaceListChanged, this, &TPreyRenderInfo::onMonsterRaceListChanged));
    m_Connections.add(
        connect(pData, &TPreyData::huntingTaskRacesChanged, this, &TPreyRenderInfo::onMonsterRaceListChanged));
    onMonsterRaceListChanged();
    onMonsterListChanged();
}

TPreyRenderInfo::~TPreyRenderInfo()
{
    clearListRerollData();
    delete m_pBestiarySelection;
    m_Connections.disconnectAll();
}

uint TPreyRenderInfo::getPreyId() const
{
    return m_pPreyData->getPreyId();
}

bool TPreyRenderInfo::isLocked() const
{
    return int(m_pPreyData->getState()) == 0;
}

bool TPreyRenderInfo::isInactive() const
{
    const int State = int(m_pPreyData->getState());
    return State == 1 || State == 3 || State == 5;
}

bool TPreyRenderInfo::isActive() const
{
    return int(m_pPreyData->getState()) == 2;
}

bool TPreyRenderInfo::isSelecting() const
{
    const int State = int(m_pPreyData->getState());
    return State >= 3 && State <= 6;
}

bool TPreyRenderInfo::isGridSelecting() const
{
    const int State = int(m_pPreyData->getState());
    return State == 3 || State == 4;
}

bool TPreyRenderInfo::isBestiarySelecting() const
{
    const int State = int(m_pPreyData->getState());
    return State == 5 || State == 6;
}

TPreyRenderInfo::EQmlPreyUnlockOption TPreyRenderInfo::getUnlockOption() const
{
    switch (int(m_pPreyData->getUnlockOption()))
    {
    case 0:
        return UNLOCK_OPTION_PREMIUM_OR_STORE;
    case 1:
        return UNLOCK_OPTION_STORE;
    default:
        return UNLOCK_OPTION_NONE;
    }
}

QString TPreyRenderInfo::getTimeLeft() const
{
    const qint64 Seconds = m_pPreyData->getTimeLeft();
    if (Seconds <= 0)
    {
        return {};
    }
    if (Seconds < 60)
    {
        return qtTrId("time_less_than_one_minute");
    }
    return ::shared::formatSecondsAsClock(Seconds);
}

double TPreyRenderInfo::getTimeLeftProgress() const
{
    return double(m_pPreyData->getTimeLeft()) / FullPreyDurationSeconds;
}

QString TPreyRenderInfo::getBonusIcon() const
{
    const QString Name = preyBonusImageName(int(m_pPreyData->getBonusType()));
    return Name.isEmpty() ? QString() : QStringLiteral("/images/prey-bonus-%1.png").arg(Name);
}

QString TPreyRenderInfo::getBonusIconSmall() const
{
    const QString Name = preyBonusImageName(int(m_pPreyData->getBonusType()));
    return Name.isEmpty() ? QString() : QStringLiteral("/images/prey-bonus-%1-small.png").arg(Name);
}

QString TPreyRenderInfo::getBonusValueText() const
{
    if (int(m_pPreyData->getBonusType()) == 4)
    {
        return QStringLiteral("+??%");
    }
    return QStringLiteral("+%1%").arg(uint(m_pPreyData->getBonusValue()));
}

uint TPreyRenderInfo::getBonusGrade() const
{
    return m_pPreyData->getBonusGrade();
}

QString TPreyRenderInfo::getBonusGradeText() const
{
    const unsigned Filled = std::min<unsigned>(m_pPreyData->getBonusGrade(), MaximumBonusGrade);
    return QString(int(Filled), QChar(0x2605)) + QString(int(MaximumBonusGrade - Filled), QChar(0x2606));
}

QString TPreyRenderInfo::getBonusTypeText() const
{
    switch (int(m_pPreyData->getBonusType()))
    {
    case 0:
        return qtTrId("prey_bonus_type_damage_boost");
    case 1:
        return qtTrId("prey_bonus_type_damage_reduction");
    case 2:
        return qtTrId("prey_bonus_type_bonus_xp");
    case 3:
        return qtTrId("prey_bonus_type_improved_loot");
    default:
        return qtTrId("prey_bonus_type_name_none");
    }
}

QString TPreyRenderInfo::getPreyDescription() const
{
    const QString Value = QString::number(uint(m_pPreyData->getBonusValue()));
    switch (int(m_pPreyData->getBonusType()))
    {
    case 0:
        return qtTrId("prey_bonus_description_damage_boost").arg(Value);
    case 1:
        return qtTrId("prey_bonus_description_damage_reduction").arg(Value);
    case 2:
        return qtTrId("prey_bonus_description_bonus_xp").arg(Value);
    case 3:
        return qtTrId("prey_bonus_description_improved_loot").arg(Value);
    default:
        return qtTrId("prey_bonus_description_name_none");
    }
}

QString TPreyRenderInfo::getMonsterName() const
{
    return m_pPreyData->getMonsterInformation().name;
}

uint TPreyRenderInfo::getMonsterOutfitId() const
{
    return preyMonsterOutfitId(m_pPreyData->getMonsterInformation().outfit);
}

QColor TPreyRenderInfo::getMonsterHeadColor() const
{
    return TOutfitAppearanceInstanceQmlType::getQmlHeadColor(m_pPreyData->getMonsterInformation().outfit);
}

QColor TPreyRenderInfo::getMonsterTorsoColor() const
{
    return TOutfitAppearanceInstanceQmlType::getQmlTorsoColor(m_pPreyData->getMonsterInformation().outfit);
}

QColor TPreyRenderInfo::getMonsterLegsColor() const
{
    return TOutfitAppearanceInstanceQmlType::getQmlLegsColor(m_pPreyData->getMonsterInformation().outfit);
}

QColor TPreyRenderInfo::getMonsterDetailColor() const
{
    return TOutfitAppearanceInstanceQmlType::getQmlDetailColor(m_pPreyData->getMonsterInformation().outfit);
}

bool TPreyRenderInfo::getMonsterFirstAddOn() const
{
    return TOutfitAppearanceInstanceQmlType::getQmlFirstAddOn(m_pPreyData->getMonsterInformation().outfit);
}

bool TPreyRenderInfo::getMonsterSecondAddOn() const
{
    return TOutfitAppearanceInstanceQmlType::getQmlSecondAddOn(m_pPreyData->getMonsterInformation().outfit);
}

quint32 TPreyRenderInfo::remainingListRerollSeconds() const
{
    const auto Now = quint32(QDateTime::currentSecsSinceEpoch());
    const quint32 FreeAt = m_pPreyData->getFreeListRerollTime();
    return FreeAt > Now ? FreeAt - Now : 0u;
}

bool TPreyRenderInfo::hasFreeListReroll() const
{
    return remainingListRerollSeconds() == 0;
}

QString TPreyRenderInfo::getTimeToFreeListReroll() const
{
    return ::shared::formatPreyRerollCountdown(remainingListRerollSeconds());
}

double TPreyRenderInfo::getTimeToFreeListRerollProgress() const
{
    return double(remainingListRerollSeconds()) / FullListRerollWaitSeconds;
}

TPreyRenderInfo::EQMLPreyAutomaticExtendType TPreyRenderInfo::getAutomaticPreyExtendType() const
{
    switch (int(m_pPreyData->getAutomaticExtendType()))
    {
    case 1:
        return BONUS_REROLL;
    case 2:
        return LOCK_PREY;
    default:
        return NOT_EXTENDING;
    }
}

QString TPreyRenderInfo::getAutomaticExtendTypeText() const
{
    switch (getAutomaticPreyExtendType())
    {
    case BONUS_REROLL:
        return QStringLiteral("%1: %2").arg(qtTrId("prey_auto_reroll"), qtTrId("enabled"));
    case LOCK_PREY:
        return QStringLiteral("%1: %2").arg(qtTrId("prey_lock_prey"), qtTrId("enabled"));
    default:
        return QStringLiteral("%1: %2").arg(qtTrId("prey_auto_extend"), qtTrId("disabled"));
    }
}

QObject* TPreyRenderInfo::getBestiarySelectionModel() const
{
    return m_pBestiarySelection;
}

void TPreyRenderInfo::rerollPreyBonusClicked()
{
    emit requestBonusReroll(m_pPreyData->getPreyId());
}

void TPreyRenderInfo::listRerollClicked()
{
    emit requestListReroll(m_pPreyData->getPreyId());
}

void TPreyRenderInfo::choosePreyClicked()
{
    emit requestChoosePrey(m_pPreyData->getPreyId());
}

void TPreyRenderInfo::confirmGridPreyCreatureClicked(int Index)
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSelectPreyMonsterFromList>(
        m_pPreyData->getPreyId(), static_cast<uint8_t>(Index)));
}

void TPreyRenderInfo::confirmBestiaryPreyCreatureClicked(int MonsterRaceID)
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSelectPreyMonsterFromBestiary>(
        m_pPreyData->getPreyId(), static_cast<uint16_t>(MonsterRaceID)));
}

void TPreyRenderInfo::unlockPermanentlyClicked()
{
    emit publishGameAction(makePreyDialogStoreOfferAction(StoreOfferDeeplinkPermanentPreySlot));
}

void TPreyRenderInfo::unlockWithPermiumClicked()
{
    emit publishGameAction(input::makeOpenPremiumStoreGameAction());
}

void TPreyRenderInfo::autoExtendPreydClicked(EQMLPreyAutomaticExtendType QMLAutoExtendType)
{
    norva::prey::EPreyAutomaticExtendType Type = norva::prey::EPreyAutomaticExtendType(0);
    if (QMLAutoExtendType == BONUS_REROLL)
    {
        Type = norva::prey::EPreyAutomaticExtendType(1);
    }
    else if (QMLAutoExtendType == LOCK_PREY)
    {
        Type = norva::prey::EPreyAutomaticExtendType(2);
    }
    emit requestChangeAutoExtendType(m_pPreyData->getPreyId(), Type);
}

void TPreyRenderInfo::setMonsterRacesFilter(QString NameFilter)
{
    if (NameFilter == m_MonsterRacesFilter)
    {
        return;
    }
    m_MonsterRacesFilter = NameFilter;
    onMonsterRaceListChanged();
    if (m_pBestiarySelection->getFilterText() != m_MonsterRacesFilter)
    {
        m_pBestiarySelection->setFilterText(m_MonsterRacesFilter);
    }
}

void TPreyRenderInfo::clearListRerollData()
{
    const QList<QObject*> Old = m_ListRerollData;
    m_ListRerollData.clear();
    emit listRerollDataChanged();
    qDeleteAll(Old);
}

void TPreyRenderInfo::onMonsterListChanged()
{
    clearListRerollData();
    for (const auto& Monster : m_pPreyData->getMonsterList())
    {
        m_ListRerollData.append(new TListRerollEntryInfo(Monster));
    }
    emit listRerollDataChanged();
}

void TPreyRenderInfo::onMonsterRaceListChanged()
{
    const auto Races = m_pPreyData->getMonsterRaceList();
    const auto Hunted = m_pPreyData->getHuntingTaskRaces();
    std::vector<TBestiarySelectionInfo> Rows;
    Rows.reserve(std::size_t(Races.size()));
    for (const norva::cyclopedia::TMonsterRaceID Race : Races)
    {
        Rows.push_back({Race, ::shared::capitalizeWords(norva::cyclopedia::getMonsterStaticData(Race).Name),
                        Hunted.find(Race) != Hunted.end()});
    }
    m_pBestiarySelection->getBestiarySelectionModel().setValues(std::move(Rows));
    m_pBestiarySelection->invalidate();
    emit bestiarySelectionDataChanged();
}

} // namespace norva::prey

#include "moc_preyrenderinfo.cpp"
