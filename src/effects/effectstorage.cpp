#include "effects/effectstorage.h"

#include "appearances/appearancetype.h"
#include "appearances/effectinstance.h"
#include "appearances/tutorialfieldeffectinstance.h"

#include <algorithm>

namespace norva::effects
{

namespace
{

const TEffectStorage::TNumericalEffectQueue& emptyQueue()
{
    static const TEffectStorage::TNumericalEffectQueue Empty;
    return Empty;
}

} // namespace

TEffectStorage::TEffectStorage(uint32_t MaximumNumberOfEffects)
    : m_MaximumNumberOfEffects(MaximumNumberOfEffects)
{
}

TEffectStorage::~TEffectStorage() = default;

std::size_t TEffectStorage::getNumberOfEffects() const
{
    return m_Effects.size();
}

bool TEffectStorage::hasRoom() const
{
    return getTotalNumberOfEffects() < m_MaximumNumberOfEffects;
}

void TEffectStorage::addEffect(const TEffectPointer& pEffect)
{
    if (pEffect && hasRoom())
    {
        m_Effects.push_back(pEffect);
    }
}

void TEffectStorage::removeGraphicalEffect(uint16_t AppearanceId, const worldmap::TWorldMapSubfieldCoordinate& Position)
{
    m_Effects.erase(std::remove_if(m_Effects.begin(), m_Effects.end(),
                                   [&](const TEffectPointer& pEffect) {
                                       return pEffect->getPixelPosition() == Position &&
                                              pEffect->getAppearanceType().getId() == AppearanceId;
                                   }),
                    m_Effects.end());
}

TEffectStorage::TEffectPointer TEffectStorage::getEffect(std::size_t Index) const
{
    return m_Effects.at(Index);
}

bool TEffectStorage::isInsideVolume(const worldmap::TWorldMapSubfieldCoordinate& Position,
                                    const worldmap::TWorldMapCuboid& Volume)
{
    const worldmap::TWorldMapCoordinate& First = Volume.getHighestTopLeftCoordinate();
    const worldmap::TWorldMapCoordinate& End = Volume.getLowestBottomRightCoordinate();
    const int32_t Floor = Position.getZ();
    const int32_t FloorDistance = Floor - First.getZ();
    const int32_t FieldX = Position.getX() / worldmap::TWorldMapSubfieldCoordinate::PixelsPerField + FloorDistance;
    const int32_t FieldY = Position.getY() / worldmap::TWorldMapSubfieldCoordinate::PixelsPerField + FloorDistance;
    return First.getX() <= FieldX && FieldX < End.getX() && First.getY() <= FieldY && FieldY < End.getY() &&
           First.getZ() <= Floor && Floor < End.getZ();
}

std::vector<TEffectStorage::TEffectPointer>
TEffectStorage::getEffectsInVolume(const worldmap::TWorldMapCuboid& Volume) const
{
    std::vector<TEffectPointer> Inside;
    std::copy_if(m_Effects.begin(), m_Effects.end(), std::back_inserter(Inside),
                 [&Volume](const TEffectPointer& pEffect)
                 { return isInsideVolume(pEffect->getPixelPosition(), Volume); });
    return Inside;
}

std::vector<TEffectStorage::TEffectPointer> TEffectStorage::getEffects() const
{
    return m_Effects;
}

void TEffectStorage::addTutorialMarkerEffect(const std::shared_ptr<appearances::TTutorialFieldEffectInstance>& pMarker)
{
    if (!pMarker)
    {
        return;
    }
    m_TutorialMarkers.push_back(pMarker);
    addEffect(pMarker);
}

void TEffectStorage::removeTutorialMarkerEffects()
{
    for (const auto& pMarker : m_TutorialMarkers)
    {
        pMarker->setFinished(true);
    }
    m_TutorialMarkers.clear();
    removeFinishedGraphicalEffects();
}

void TEffectStorage::addNumericalEffect(const TNumericalEffectPointer& pEffect)
{
    if (!pEffect)
    {
        return;
    }
    const auto Found = m_NumericalEffects.find(pEffect->getPosition());
    if (Found != m_NumericalEffects.end())
    {
        for (const auto& pStored : Found->second)
        {
            if (pStored->merge(*pEffect))
            {
                return;
            }
        }
    }
    if (!hasRoom())
    {
        return;
    }
    m_NumericalEffects[pEffect->getPosition()].push_front(pEffect);
    ++m_NumberOfNumericalEffects;
}

int32_t TEffectStorage::getNumberOfNumericalEffects() const
{
    return m_NumberOfNumericalEffects;
}

TEffectStorage::TNumericalEffectIterator
TEffectStorage::getNumericalEffectsBegin(const worldmap::TWorldMapCoordinate& Field) const
{
    const auto Found = m_NumericalEffects.find(Field);
    return Found != m_NumericalEffects.end() ? Found->second.begin() : emptyQueue().begin();
}

TEffectStorage::TNumericalEffectIterator
TEffectStorage::getNumericalEffectsEnd(const worldmap::TWorldMapCoordinate& Field) const
{
    const auto Found = m_NumericalEffects.find(Field);
    return Found != m_NumericalEffects.end() ? Found->second.end() : emptyQueue().end();
}

std::vector<worldmap::TWorldMapCoordinate> TEffectStorage::getNumericalEffectCoordinates(int32_t LowestFloor,
                                                                                         int32_t HighestFloor) const
{
    std::vector<worldmap::TWorldMapCoordinate> Fields;
    for (const auto& Entry : m_NumericalEffects)
    {
        const int32_t Floor = Entry.first.getZ();
        if (LowestFloor <= Floor && Floor <= HighestFloor)
        {
            Fields.push_back(Entry.first);
        }
    }
    return Fields;
}

bool TEffectStorage::hasNumericalEffects(const worldmap::TWorldMapCoordinate& Field) const
{
    return m_NumericalEffects.count(Field) != 0;
}

std::size_t TEffectStorage::getTotalNumberOfEffects() const
{
    return std::size_t(m_NumberOfNumericalEffects) + m_Effects.size();
}

void TEffectStorage::update(::shared::TMilliseconds Now)
{
    updateEffects(Now);
    updateNumericalEffects(Now);
    removeFinishedEffects();
}

void TEffectStorage::removeFinishedEffects()
{
    removeFinishedGraphicalEffects();
    removeFinishedNumericalEffects();
}

void TEffectStorage::removeEffectsOutside(const worldmap::TWorldMapCuboid& Volume)
{
    m_Effects.erase(std::remove_if(m_Effects.begin(), m_Effects.end(),
                                   [&Volume](const TEffectPointer& pEffect)
                                   { return !isInsideVolume(pEffect->getPixelPosition(), Volume); }),
                    m_Effects.end());
}

uint32_t TEffectStorage::getMaximumNumberOfEffects() const
{
    return m_MaximumNumberOfEffects;
}

void TEffectStorage::updateEffects(::shared::TMilliseconds Now)
{
    for (const auto& pEffect : m_Effects)
    {
        pEffect->updateAnimation(Now);
    }
}

void TEffectStorage::updateNumericalEffects(::shared::TMilliseconds Now)
{
    for (auto& Entry : m_NumericalEffects)
    {
        for (const auto& pEffect : Entry.second)
        {
            pEffect->update(Now);
        }
    }
}

void TEffectStorage::removeFinishedGraphicalEffects()
{
    m_Effects.erase(std::remove_if(m_Effects.begin(), m_Effects.end(),
                                   [](const TEffectPointer& pEffect) { return pEffect->isFinished(); }),
                    m_Effects.end());
}

void TEffectStorage::removeFinishedNumericalEffects()
{
    for (auto Entry = m_NumericalEffects.begin(); Entry != m_NumericalEffects.end();)
    {
        TNumericalEffectQueue& Queue = Entry->second;
        const std::size_t LengthBefore = Queue.size();
        Queue.erase(std::remove_if(Queue.begin(), Queue.end(),
                                   [](const TNumericalEffectPointer& pEffect) { return pEffect->isFinished(); }),
                    Queue.end());
        m_NumberOfNumericalEffects -= int32_t(LengthBefore - Queue.size());
        Entry = Queue.empty() ? m_NumericalEffects.erase(Entry) : std::next(Entry);
    }
}

} // namespace norva::effects
