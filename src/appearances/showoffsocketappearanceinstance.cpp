#include "appearances/showoffsocketappearanceinstance.h"

#include "appearances/appearancetype.h"
#include "appearances/outfitappearanceinstance.h"

namespace norva::appearances
{

TShowOffSocketAppearanceInstance::TShowOffSocketAppearanceInstance(const TAppearanceType& Type,
                                                                   const TAppearanceInstanceCreation& Creation,
                                                                   bool ShowSocket,
                                                                   std::shared_ptr<TOutfitAppearanceInstance> pRider,
                                                                   std::shared_ptr<TOutfitAppearanceInstance> pMount)
    : TObjectAppearanceInstance(Type, Creation)
    , m_ShowSocket(ShowSocket)
    , m_pRider(std::move(pRider))
    , m_pMount(std::move(pMount))
{
}

bool TShowOffSocketAppearanceInstance::updateAnimation(::shared::TMilliseconds Now)
{
    // All three advance, whichever of them changed.
    bool Changed = TObjectAppearanceInstance::updateAnimation(Now);
    if (m_pRider)
    {
        Changed = m_pRider->updateAnimation(Now) || Changed;
    }
    if (m_pMount)
    {
        Changed = m_pMount->updateAnimation(Now) || Changed;
    }
    return Changed;
}

void TShowOffSocketAppearanceInstance::appendSpriteDrawInfos(
    const worldmap::TWorldMapCoordinate& Field, std::vector<TAppearanceInstanceSpriteDrawInfo>& DrawInfos) const
{
    int Lift = 0;
    if (m_ShowSocket)
    {
        TObjectAppearanceInstance::appendSpriteDrawInfos(Field, DrawInfos);
        Lift = getAppearanceType().getElevation();
    }
    worldmap::TWorldMapSubfieldExtent Displacement = getOutfitDisplacement();
    Displacement.setX(Displacement.getX() + Lift);
    Displacement.setY(Displacement.getY() + Lift);
    if (m_pMount)
    {
        DrawInfos.push_back({&getAppearanceType(), m_pMount->getIdleSpriteInfo(), Field, Displacement,
                             worldmap::TWorldMapSubfieldExtent(0, 0, 0), 1, false});
    }
    if (m_pRider)
    {
        DrawInfos.push_back({&getAppearanceType(), m_pRider->getIdleSpriteInfo(), Field, Displacement,
                             worldmap::TWorldMapSubfieldExtent(0, 0, 0), 2, false});
    }
}

worldmap::TWorldMapSubfieldExtent TShowOffSocketAppearanceInstance::getOutfitDisplacement() const
{
    if (!m_pRider)
    {
        return {0, 0, 0};
    }
    const worldmap::TWorldMapSubfieldExtent Outfit =
        m_pMount ? m_pMount->getDisplacement() : m_pRider->getDisplacement();
    return {Outfit.getX(), Outfit.getY(), getElevation()};
}

} // namespace norva::appearances
