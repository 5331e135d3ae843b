#include "creatures/creatureplaceholderappearanceinstance.h"

#include "appearances/appearancekind.h"
#include "appearances/appearancetype.h"
#include "appearances/framegroup.h"
#include "appearances/outfitappearanceinstance.h"
#include "appearances/types/creaturemarkappearanceinstancespriteinfo.h"
#include "creatures/creature.h"
#include "creatures/creaturemovementtween.h"

namespace norva::appearances
{

namespace
{

enum EPlaceholderLayer : std::uint8_t
{
    MarksLayer = 0,
    MountLayer = 1,
    OutfitLayer = 2,
};

// How long the local player keeps its walking frames after the last frame it moved in.
constexpr ::shared::TMilliseconds WalkHoldDuration = 75;
constexpr std::int32_t PixelsPerField = worldmap::TWorldMapSubfieldCoordinate::PixelsPerField;
// The type id that stands for a creature where the protocol names an object (a look at a creature's
// field carries it).
constexpr std::uint16_t PlaceholderTypeId = 99;

TAppearanceType makePlaceholderType()
{
    TAppearanceType Type;
    Type.setId(PlaceholderTypeId);
    Type.setKind(APPEARANCE_KIND_OUTFIT);
    // An empty frame group, so that instances can be built on the type.
    Type.setSpritesInfo(FRAME_GROUP_OBJECT_INITIAL, TAppearanceTypeSpritesInfo());
    return Type;
}

} // namespace

const TAppearanceType& creaturePlaceholderAppearanceType()
{
    static const TAppearanceType Type = makePlaceholderType();
    return Type;
}

TCreaturePlaceholderAppearanceInstance::TCreaturePlaceholderAppearanceInstance(
    std::weak_ptr<creatures::TCreature> pCreature)
    : TWorldMapAppearanceInstance(creaturePlaceholderAppearanceType(), TAppearanceInstanceCreation{})
    , m_pCreature(std::move(pCreature))
{
}

TCreaturePlaceholderAppearanceInstance::~TCreaturePlaceholderAppearanceInstance() = default;

bool TCreaturePlaceholderAppearanceInstance::updateAnimation(::shared::TMilliseconds Now)
{
    const auto pCreature = getCreature();
    if (!pCreature)
    {
        return true;
    }
    pCreature->advanceToTime(Now);
    m_LastUpdateTime = Now;
    if (pCreature->isMoving())
    {
        m_LastMovingTime = Now;
        m_MovementReset = false;
    }
    return true;
}

worldmap::TWorldMapSubfieldExtent TCreaturePlaceholderAppearanceInstance::getOffset() const
{
    const auto pCreature = getCreature();
    return pCreature ? pCreature->getSubfieldOffset() : worldmap::TWorldMapSubfieldExtent(0, 0, 0);
}

void TCreaturePlaceholderAppearanceInstance::setWalkHold(bool WalkHold)
{
    m_WalkHold = WalkHold;
}

void TCreaturePlaceholderAppearanceInstance::setMovementReset(bool MovementReset)
{
    m_MovementReset = MovementReset;
}

bool TCreaturePlaceholderAppearanceInstance::showsWalkingFrames(const creatures::TCreature& Creature) const
{
    if (!Creature.isLocalPlayer())
    {
        return Creature.isMoving();
    }
    const bool Held = m_LastMovingTime + WalkHoldDuration >= m_LastUpdateTime && m_WalkHold;
    return (Creature.isMoving() || Held) && !m_MovementReset;
}

bool TCreaturePlaceholderAppearanceInstance::isOutfit() const
{
    return true;
}

std::shared_ptr<creatures::TCreature> TCreaturePlaceholderAppearanceInstance::getCreature() const
{
    return m_pCreature.lock();
}

std::uint8_t TCreaturePlaceholderAppearanceInstance::getCreatureElevation() const
{
    const auto pCreature = getCreature();
    if (pCreature && pCreature->isMoving())
    {
        return static_cast<std::uint8_t>(pCreature->getMovementTween()->getElevation());
    }
    return getElevation();
}

worldmap::TWorldMapSubfieldExtent TCreaturePlaceholderAppearanceInstance::getDisplacement() const
{
    const auto pCreature = getCreature();
    if (!pCreature)
    {
        return {0, 0, 0};
    }
    const auto pShown = pCreature->isMounted() ? pCreature->getMountInstance() : pCreature->getOutfitInstance();
    if (!pShown)
    {
        return {0, 0, getCreatureElevation()};
    }
    const worldmap::TWorldMapSubfieldExtent Shown = pShown->getDisplacement();
    return {Shown.getX(), Shown.getY(), getCreatureElevation()};
}

void TCreaturePlaceholderAppearanceInstance::appendSpriteDrawInfos(
    const worldmap::TWorldMapCoordinate& Field, std::vector<TAppearanceInstanceSpriteDrawInfo>& DrawInfos) const
{
    const auto pCreature = getCreature();
    if (!pCreature)
    {
        return;
    }
    const creatures::TCreatureMovementTween& Tween = *pCreature->getMovementTween();
    worldmap::TWorldMapCoordinate DrawnField = Field + Tween.getFieldCorrection();
    worldmap::TWorldMapSubfieldExtent Offset = Tween.getSubfieldOffset();
    // Offsets between -31 and 0: the drawn position never lies right of or below the top-left
    // corner of the entry's field.
    if (Offset.getX() > 0)
    {
        Offset.setX(Offset.getX() - PixelsPerField);
        DrawnField.setX(DrawnField.getX() + 1);
    }
    if (Offset.getY() > 0)
    {
        Offset.setY(Offset.getY() - PixelsPerField);
        DrawnField.setY(DrawnField.getY() + 1);
    }
    const worldmap::TWorldMapSubfieldExtent Displacement = getDisplacement();
    const bool Walking = showsWalkingFrames(*pCreature);
    const auto append = [&](TAppearanceInstanceSpriteInfoPointer pSpriteInfo, std::uint8_t Layer) {
        DrawInfos.push_back(
            {&getAppearanceType(), std::move(pSpriteInfo), DrawnField, Displacement, Offset, Layer, true});
    };

    if (pCreature->hasVisibleMarks())
    {
        append(std::make_shared<TCreatureMarkAppearanceInstanceSpriteInfo>(pCreature->getMarkColorsForDisplay()),
               MarksLayer);
    }
    if (const auto pMount = pCreature->getMountInstance(); pMount && pCreature->isMounted())
    {
        append(Walking ? pMount->getMovingSpriteInfo() : pMount->getIdleSpriteInfo(), MountLayer);
    }
    if (const auto pOutfit = pCreature->getOutfitInstance())
    {
        append(Walking ? pOutfit->getMovingSpriteInfo() : pOutfit->getIdleSpriteInfo(), OutfitLayer);
    }
}

} // namespace norva::appearances
