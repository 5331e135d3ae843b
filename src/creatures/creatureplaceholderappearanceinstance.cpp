#include "creatures/creatureplaceholderappearanceinstance.h"

#include "appearances/appearancekind.h"
#include "appearances/appearancetype.h"
#include "appearances/framegroup.h"
#include "appearances/outfitappearanceinstance.h"
#include "appearances/types/creaturemarkappearanceinstancespriteinfo.h"
#include "creatures/creature.h"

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

TAppearanceType makePlaceholderType()
{
    TAppearanceType Type;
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
    if (const auto pCreature = getCreature())
    {
        pCreature->advanceToTime(Now);
    }
    return true;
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
    const worldmap::TWorldMapSubfieldExtent Displacement = getDisplacement();
    const worldmap::TWorldMapSubfieldExtent Offset(0, 0, 0);
    const auto append = [&](TAppearanceInstanceSpriteInfoPointer pSpriteInfo, std::uint8_t Layer) {
        DrawInfos.push_back({&getAppearanceType(), std::move(pSpriteInfo), Field, Displacement, Offset, Layer, true});
    };

    if (pCreature->hasVisibleMarks())
    {
        append(std::make_shared<TCreatureMarkAppearanceInstanceSpriteInfo>(pCreature->getMarkColorsForDisplay()),
               MarksLayer);
    }
    if (const auto pMount = pCreature->getMountInstance(); pMount && pCreature->isMounted())
    {
        append(pMount->getIdleSpriteInfo(), MountLayer);
    }
    if (const auto pOutfit = pCreature->getOutfitInstance())
    {
        append(pOutfit->getIdleSpriteInfo(), OutfitLayer);
    }
}

} // namespace norva::appearances
