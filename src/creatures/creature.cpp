#include "creatures/creature.h"

#include "appearances/appearanceinstancespritesequence.h"
#include "appearances/outfitappearanceinstance.h"
#include "creatures/creaturemarkcolors.h"
#include "creatures/creaturemovementtween.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "shared/textformatting.h"

#include <atomic>

namespace norva::creatures
{

namespace
{

constexpr std::uint8_t CreatureTypePlayer = 0;
// A step that starts more than this after the previous one ended restarts the walking animation.
constexpr std::int64_t WalkAnimationRestartPause = 1000;

enum ELookDirection : std::uint8_t
{
    LookNorth = 0,
    LookEast = 1,
    LookSouth = 2,
    LookWest = 3,
};

std::int32_t& sequenceCounter()
{
    static std::int32_t Counter = 0;
    return Counter;
}

std::int32_t nextSequenceNumber()
{
    return sequenceCounter()++;
}

std::atomic<bool> TargetMarkShown{true};
std::atomic<bool> ServerMarkShown{true};
std::atomic<bool> FlashMarkShown{true};
std::atomic<bool> HighlightFiltered{false};
std::atomic<std::int64_t> FlashMarkDuration{1000};

QColor withoutAlpha(QColor Color)
{
    Color.setAlpha(0);
    return Color;
}

} // namespace

TCreature::TCreature()
    : m_SequenceNumber(nextSequenceNumber())
    , m_pMovementTween(std::make_shared<TCreatureMovementTween>())
{
}

TCreature::~TCreature() = default;

std::uint32_t TCreature::getId() const
{
    return m_Id;
}

bool TCreature::isLocalPlayer() const
{
    return m_LocalPlayer;
}

QString TCreature::getDisplayName() const
{
    return m_CreatureType == CreatureTypePlayer ? m_Name : m_DisplayName;
}

void TCreature::setName(QString Name)
{
    m_Name = std::move(Name);
    m_DisplayName = ::shared::capitalizeWords(m_Name);
}

worldmap::TWorldMapCoordinate TCreature::getPosition() const
{
    return m_Position;
}

void TCreature::setPosition(worldmap::TWorldMapCoordinate Position)
{
    if (Position.getZ() != m_Position.getZ())
    {
        resetMovement();
    }
    m_Position = Position;
    emit positionWasUpdated(m_Position);
}

std::uint8_t TCreature::getCreatureType() const
{
    return m_CreatureType;
}

std::uint32_t TCreature::getSummonerId() const
{
    return m_SummonerId;
}

void TCreature::setSummonerId(std::uint32_t SummonerId)
{
    m_SummonerId = SummonerId;
}

bool TCreature::isPlayer() const
{
    return m_CreatureType == CreatureTypePlayer;
}

void TCreature::setCreatureType(std::uint8_t CreatureType)
{
    m_CreatureType = CreatureType;
}

std::uint8_t TCreature::getGuildFlag() const
{
    return m_GuildFlag;
}

void TCreature::setGuildFlag(std::uint8_t GuildFlag)
{
    if (GuildFlag != m_GuildFlag)
    {
        m_GuildFlag = GuildFlag;
        emit playerGuildFlagChanged();
    }
}

std::uint8_t TCreature::getPartyFlag() const
{
    return m_PartyFlag;
}

void TCreature::setPartyFlag(std::uint8_t PartyFlag)
{
    if (PartyFlag != m_PartyFlag)
    {
        m_PartyFlag = PartyFlag;
        emit playerPartyFlagChanged();
    }
}

std::uint8_t TCreature::getInspectionState() const
{
    return m_InspectionState;
}

void TCreature::setInspectionState(const std::uint8_t& InspectionState)
{
    if (InspectionState != m_InspectionState)
    {
        m_InspectionState = InspectionState;
        emit inspectionStateChanged();
    }
}

std::uint8_t TCreature::getPlayerKillerFlag() const
{
    return m_PlayerKillerFlag;
}

void TCreature::setPlayerKillerFlag(std::uint8_t PlayerKillerFlag)
{
    if (PlayerKillerFlag != m_PlayerKillerFlag)
    {
        m_PlayerKillerFlag = PlayerKillerFlag;
        emit playerKillerMarkChanged();
    }
}

bool TCreature::isUnpassable() const
{
    return m_Unpassable;
}

void TCreature::setUnpassable(bool Unpassable)
{
    m_Unpassable = Unpassable;
}

const TCreatureLight& TCreature::getLight() const
{
    return m_Light;
}

void TCreature::setLight(const TCreatureLight& Light)
{
    m_Light = Light;
}

std::uint8_t TCreature::getDirection() const
{
    return m_Direction;
}

std::uint8_t TCreature::getMovementDirection() const
{
    return m_MovementDirection;
}

void TCreature::setDirection(std::uint8_t Direction)
{
    m_Direction = Direction;
    applyOutfitStates(false);
}

void TCreature::setMovementDirection(std::uint8_t MovementDirection)
{
    m_MovementDirection = MovementDirection;
    applyOutfitStates(false);
}

bool TCreature::isMounted() const
{
    return m_Mounted;
}

void TCreature::setMounted(bool Mounted)
{
    m_Mounted = Mounted;
    applyOutfitStates(false);
}

std::uint8_t TCreature::getNpcSpeechFlag() const
{
    return m_NpcSpeechFlag;
}

void TCreature::setNpcSpeechFlag(std::uint8_t NpcSpeechFlag)
{
    m_NpcSpeechFlag = NpcSpeechFlag;
}

void TCreature::setHealthPercent(std::uint8_t HealthPercent)
{
    m_HealthPercent = HealthPercent;
}

std::uint8_t TCreature::getHealthPercent() const
{
    return m_HealthPercent;
}

float TCreature::getHealthFraction() const
{
    return static_cast<float>(m_HealthPercent / 100.0);
}

void TCreature::setManaPercent(std::uint8_t ManaPercent)
{
    m_ManaPercent = ManaPercent;
}

float TCreature::getManaFraction() const
{
    return static_cast<float>(m_ManaPercent / 100.0);
}

bool TCreature::isMoving() const
{
    return !m_pMovementTween->isFinished();
}

std::int64_t TCreature::getStepEndTime() const
{
    return m_pMovementTween->getStepEndTime();
}

void TCreature::resetMovement()
{
    m_pMovementTween = std::make_shared<TCreatureMovementTween>();
    if (m_pPlaceholderInstance)
    {
        m_pPlaceholderInstance->setMovementReset(true);
    }
    applyOutfitStates(true);
    emit positionWasUpdated(m_Position);
}

std::uint16_t TCreature::getSpeed() const
{
    return m_Speed;
}

void TCreature::setSpeed(std::uint16_t Speed)
{
    m_Speed = Speed;
}

void TCreature::setInSharedXPDistance(bool InSharedXPDistance)
{
    m_InSharedXPDistance = InSharedXPDistance;
}

bool TCreature::isInSharedXPDistance() const
{
    return m_InSharedXPDistance;
}

std::uint8_t TCreature::getVocation() const
{
    return m_Vocation;
}

void TCreature::setVocation(std::uint8_t Vocation)
{
    m_Vocation = Vocation;
}

bool TCreature::advanceToTime(const std::int64_t& Now)
{
    if (m_pMovementTween->advanceToTime(Now) && m_pPlaceholderInstance)
    {
        m_pPlaceholderInstance->setElevation(static_cast<std::uint8_t>(m_pMovementTween->getElevation()));
    }
    if (m_pOutfitInstance)
    {
        m_pOutfitInstance->updateAnimation(Now);
    }
    if (m_pMountInstance)
    {
        m_pMountInstance->updateAnimation(Now);
    }
    m_FlashMarkActive = Now < m_FlashMarkEndTime;
    return m_FlashMarkActive;
}

worldmap::TWorldMapSubfieldExtent TCreature::getSubfieldOffset() const
{
    return m_pMovementTween->getSubfieldOffset();
}

worldmap::TWorldMapSubfieldCoordinate TCreature::getSubfieldPosition() const
{
    const worldmap::TWorldMapExtent Correction = m_pMovementTween->getFieldCorrection();
    const worldmap::TWorldMapSubfieldExtent Offset = m_pMovementTween->getSubfieldOffset();
    return worldmap::TWorldMapSubfieldCoordinate(
        (m_Position.getX() + Correction.getX()) * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField + Offset.getX(),
        (m_Position.getY() + Correction.getY()) * worldmap::TWorldMapSubfieldCoordinate::PixelsPerField + Offset.getY(),
        m_Position.getZ());
}

worldmap::TWorldMapSubfieldCoordinate TCreature::getSpriteSubfieldPosition() const
{
    const worldmap::TWorldMapSubfieldCoordinate Position = getSubfieldPosition();
    const worldmap::TWorldMapSubfieldExtent Displacement =
        m_pPlaceholderInstance ? m_pPlaceholderInstance->getDisplacement() : worldmap::TWorldMapSubfieldExtent();
    return worldmap::TWorldMapSubfieldCoordinate(Position.getX() - (Displacement.getX() + Displacement.getZ()),
                                                 Position.getY() - (Displacement.getY() + Displacement.getZ()),
                                                 Position.getZ());
}

void TCreature::startStep(std::int64_t Start, std::int64_t End, worldmap::TWorldMapCoordinate Origin, int Direction,
                          std::uint8_t OriginElevation, std::uint8_t DestinationElevation)
{
    std::uint8_t Facing = m_MovementDirection;
    switch (Direction)
    {
    case 0:
    case StepDirectionJumpNorth:
        Facing = LookNorth;
        break;
    case 1:
    case 2:
    case 3:
    case StepDirectionJumpEast:
        Facing = LookEast;
        break;
    case 4:
    case StepDirectionJumpSouth:
        Facing = LookSouth;
        break;
    case 5:
    case 6:
    case 7:
    case StepDirectionJumpWest:
        Facing = LookWest;
        break;
    default:
        break;
    }
    const bool RestartWalkAnimation = m_pMovementTween->getStepEndTime() + WalkAnimationRestartPause < Start;
    m_Direction = Facing;
    m_MovementDirection = Facing;

    TCreatureMovementTween& Tween = *m_pMovementTween;
    const bool Away = Origin != m_Position;
    const bool NotConfirmedDone = !Tween.isConfirmedStepFinished();
    const bool SameStep = Origin == Tween.getOrigin() &&
                          Origin + worldmap::TWorldMapExtent(static_cast<worldmap::EWorldMapDirection>(Direction)) ==
                              Tween.getDestination();
    if (!Away)
    {
        // The client predicts its own step: only when nothing runs and the last prediction was
        // confirmed.
        if (!NotConfirmedDone)
        {
            Tween.startStep(Start, End, Origin, Direction, OriginElevation, DestinationElevation, 0);
            applyOutfitStates(RestartWalkAnimation);
        }
    }
    else if (Tween.getPositionIsDestination() == 0 && NotConfirmedDone && SameStep)
    {
        // The server confirms the running prediction; the step goes on unchanged.
        Tween.setPositionIsDestination(1);
    }
    else
    {
        Tween.startStep(Start, End, Origin, Direction, OriginElevation, DestinationElevation, 1);
        applyOutfitStates(RestartWalkAnimation);
    }
    for (const auto& pInstance : {m_pOutfitInstance, m_pMountInstance})
    {
        if (pInstance)
        {
            pInstance->setMovementTiming(End - Start, Start);
        }
    }
}

std::shared_ptr<TCreatureMovementTween> TCreature::getMovementTween() const
{
    return m_pMovementTween;
}

std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> TCreature::getPlaceholderInstance() const
{
    return m_pPlaceholderInstance;
}

void TCreature::setPlaceholderInstance(std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> pInstance)
{
    m_pPlaceholderInstance = std::move(pInstance);
}

std::shared_ptr<appearances::TOutfitAppearanceInstance> TCreature::getOutfitInstance() const
{
    return m_pOutfitInstance;
}

void TCreature::setOutfitInstance(std::shared_ptr<appearances::TOutfitAppearanceInstance> pOutfitInstance)
{
    if (pOutfitInstance != m_pOutfitInstance)
    {
        m_pOutfitInstance = std::move(pOutfitInstance);
        applyOutfitStates(true);
    }
}

std::shared_ptr<appearances::TOutfitAppearanceInstance> TCreature::getMountInstance() const
{
    return m_pMountInstance;
}

void TCreature::setMountInstance(std::shared_ptr<appearances::TOutfitAppearanceInstance> pMountInstance)
{
    if (pMountInstance != m_pMountInstance)
    {
        m_pMountInstance = std::move(pMountInstance);
        applyOutfitStates(true);
    }
}

void TCreature::setTargetMark(const QColor& Color)
{
    m_TargetMarkColor = Color;
}

void TCreature::clearTargetMark()
{
    m_TargetMarkColor = withoutAlpha(m_TargetMarkColor);
}

void TCreature::setServerMark(const QColor& Color)
{
    m_ServerMarkColor = Color;
}

void TCreature::clearServerMark()
{
    m_ServerMarkColor = withoutAlpha(m_ServerMarkColor);
}

void TCreature::flashMark(const QColor& Color, const std::int64_t& Now)
{
    m_FlashMarkColor = Color;
    m_FlashMarkEndTime = Now + FlashMarkDuration.load();
    m_FlashMarkActive = true;
}

bool TCreature::hasVisibleMarks() const
{
    return (isTargetMarkShown() && m_TargetMarkColor.alpha() > 0) ||
           (isServerMarkShown() && m_ServerMarkColor.alpha() > 0) || (isFlashMarkShown() && m_FlashMarkActive);
}

std::vector<QColor> TCreature::getMarkColors() const
{
    return visibleMarkColors(false);
}

std::vector<QColor> TCreature::getMarkColorsForDisplay() const
{
    return visibleMarkColors(true);
}

std::vector<QColor> TCreature::visibleMarkColors(bool FilterHighlight) const
{
    std::vector<QColor> Colors;
    if (isTargetMarkShown() && m_TargetMarkColor.alpha() > 0 &&
        !(FilterHighlight && isHighlightFiltered() && m_TargetMarkColor == HighlightMarkColor))
    {
        Colors.push_back(m_TargetMarkColor);
    }
    if (isServerMarkShown() && m_ServerMarkColor.alpha() > 0)
    {
        Colors.push_back(m_ServerMarkColor);
    }
    // A flash is listed while it lasts, whatever the alpha of its colour.
    if (isFlashMarkShown() && m_FlashMarkActive)
    {
        Colors.push_back(m_FlashMarkColor);
    }
    return Colors;
}

std::shared_ptr<animation::TAnimator> TCreature::getOutfitAnimator() const
{
    if (!m_pOutfitInstance || !m_pOutfitInstance->getMovingSequence())
    {
        return {};
    }
    return m_pOutfitInstance->getMovingSequence()->getAnimator();
}

bool TCreature::isDead() const
{
    return m_HealthPercent == 0;
}

bool TCreature::isOnMap() const
{
    return m_OnMap;
}

void TCreature::setOnMap()
{
    m_OnMap = true;
}

void TCreature::clearOnMap()
{
    m_OnMap = false;
}

std::int32_t TCreature::getSequenceNumber() const
{
    return m_SequenceNumber;
}

void TCreature::renewSequenceNumber()
{
    m_SequenceNumber = nextSequenceNumber();
}

void TCreature::markAsLocalPlayer()
{
    m_LocalPlayer = true;
}

bool TCreature::isPartyLeader() const
{
    switch (m_PartyFlag)
    {
    case 1:
    case 4:
    case 6:
    case 8:
    case 10:
        return true;
    default:
        return false;
    }
}

bool TCreature::isInvitingOrInParty() const
{
    return isInParty() || m_PartyFlag == 1;
}

bool TCreature::isInParty() const
{
    return m_PartyFlag >= 3 && m_PartyFlag <= 10;
}

bool TCreature::hasSharedExperience() const
{
    return m_PartyFlag >= 5 && m_PartyFlag <= 10;
}

bool TCreature::hasGuildWarFlag() const
{
    switch (m_GuildFlag)
    {
    case 1:
    case 2:
    case 3:
    case 5:
        return true;
    default:
        return false;
    }
}

bool TCreature::getInspectionFlag1() const
{
    return (m_InspectionState & 0x01) != 0;
}

bool TCreature::getInspectionFlag2() const
{
    return (m_InspectionState & 0x02) != 0;
}

bool TCreature::getInspectionFlag3() const
{
    return (m_InspectionState & 0x04) != 0;
}

bool TCreature::getInspectionFlag4() const
{
    return (m_InspectionState & 0x08) != 0;
}

void TCreature::addOtherIcon(TCreatureOtherIcon Icon)
{
    m_OtherIcons.push_back(Icon);
}

const std::vector<TCreatureOtherIcon>& TCreature::getOtherIcons() const
{
    return m_OtherIcons;
}

void TCreature::clearOtherIcons()
{
    m_OtherIcons.clear();
}

void TCreature::applyOutfitStates(bool Restart)
{
    if (m_pOutfitInstance)
    {
        m_pOutfitInstance->setDirections(m_Direction, m_MovementDirection, m_Mounted ? 1 : 0, Restart);
    }
    if (m_pMountInstance)
    {
        m_pMountInstance->setDirections(m_Direction, m_MovementDirection, 0, Restart);
    }
}

void TCreature::setTargetMarkShown(bool Shown)
{
    TargetMarkShown = Shown;
}

void TCreature::setServerMarkShown(bool Shown)
{
    ServerMarkShown = Shown;
}

void TCreature::setFlashMarkShown(bool Shown)
{
    FlashMarkShown = Shown;
}

void TCreature::setHighlightFiltered(bool Filtered)
{
    HighlightFiltered = Filtered;
}

void TCreature::setFlashMarkDuration(std::int64_t Milliseconds)
{
    FlashMarkDuration = Milliseconds;
}

std::int64_t TCreature::getFlashMarkDuration()
{
    return FlashMarkDuration;
}

bool TCreature::isTargetMarkShown()
{
    return TargetMarkShown;
}

bool TCreature::isServerMarkShown()
{
    return ServerMarkShown;
}

bool TCreature::isFlashMarkShown()
{
    return FlashMarkShown;
}

bool TCreature::isHighlightFiltered()
{
    return HighlightFiltered;
}

} // namespace norva::creatures

#include "moc_creature.cpp"
