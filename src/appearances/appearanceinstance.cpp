#include "appearances/appearanceinstance.h"

#include "appearances/appearanceinstancespritesequence.h"
#include "appearances/appearancetype.h"
#include "appearances/framegroup.h"

#include <atomic>

namespace norva::appearances
{

namespace
{

std::int32_t nextSerialNumber()
{
    static std::atomic<std::int32_t> Counter{0};
    return ++Counter;
}

} // namespace

TAppearanceInstance::TAppearanceInstance(const TAppearanceType& Type, const TAppearanceInstanceCreation& Creation)
    : m_pAppearanceType(&Type)
    , m_SerialNumber(nextSerialNumber())
    , m_Creation(Creation)
{
    m_pSpriteSequence = std::make_shared<TAppearanceInstanceSpriteSequence>(
        std::make_shared<const TAppearanceTypeSpritesInfo>(Type.getSpritesInfo(FRAME_GROUP_OBJECT_INITIAL)));
    m_pSpriteSequence->setPattern({0, 0, 0}, m_Creation);
}

TAppearanceInstance::~TAppearanceInstance() = default;

const TAppearanceType& TAppearanceInstance::getAppearanceType() const
{
    return *m_pAppearanceType;
}

const TAppearanceInstanceSpriteInfoPointer& TAppearanceInstance::getCurrentSpriteInfo() const
{
    return m_pSpriteSequence->getCurrentSpriteInfo();
}

const TAppearanceInstanceSpriteInfoPointer& TAppearanceInstance::getFirstSpriteInfo() const
{
    return m_pSpriteSequence->getFirstSpriteInfo();
}

bool TAppearanceInstance::updateAnimation(::shared::TMilliseconds Now)
{
    return m_pSpriteSequence->updateAnimation(Now);
}

std::uint8_t TAppearanceInstance::getElevation() const
{
    return m_Elevation;
}

void TAppearanceInstance::setElevation(std::uint8_t Elevation)
{
    m_Elevation = Elevation;
}

worldmap::TWorldMapSubfieldExtent TAppearanceInstance::getDisplacement() const
{
    return {m_pAppearanceType->getShiftX(), m_pAppearanceType->getShiftY(), m_Elevation};
}

worldmap::TWorldMapSubfieldExtent TAppearanceInstance::getOffset() const
{
    return {0, 0, 0};
}

bool TAppearanceInstance::isOutfit() const
{
    return false;
}

void TAppearanceInstance::setPattern(const TAppearanceInstancePattern& Pattern)
{
    m_pSpriteSequence->setPattern(Pattern, m_Creation);
}

void TAppearanceInstance::setSpriteSequence(std::shared_ptr<TAppearanceInstanceSpriteSequence> pSequence)
{
    m_pSpriteSequence = std::move(pSequence);
}

} // namespace norva::appearances
