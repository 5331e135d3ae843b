#pragma once

#include "effects/numericaleffect.h"
#include "shared/clockservice.h"
#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapcuboid.h"
#include "worldmap/worldmapsubfieldcoordinate.h"

#include <boost/container/deque.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace norva::appearances
{
class TEffectInstance;
class TTutorialFieldEffectInstance;
} // namespace norva::appearances

namespace norva::effects
{

// Everything short-lived shown on the map besides objects and creatures: graphical effects on
// fields, missiles, delayed effects and tutorial markers in the order they came, and numerical
// effects in one queue per field, newest first. Graphical and numerical effects together never
// exceed the maximum given at construction: a full storage drops new ones silently. Advanced and
// purged once per frame; readers poll it (it emits nothing). GUI thread only.
class TEffectStorage
{
public:
    using TEffectPointer = std::shared_ptr<appearances::TEffectInstance>;
    using TNumericalEffectPointer = std::shared_ptr<TNumericalEffect>;
    using TNumericalEffectQueue = boost::container::deque<TNumericalEffectPointer>;
    using TNumericalEffectIterator = TNumericalEffectQueue::const_iterator;

    explicit TEffectStorage(uint32_t MaximumNumberOfEffects);
    TEffectStorage(const TEffectStorage&) = delete;
    TEffectStorage& operator=(const TEffectStorage&) = delete;
    virtual ~TEffectStorage();

    virtual std::size_t getNumberOfEffects() const;
    virtual void addEffect(const TEffectPointer& pEffect);
    // Removes every effect with this appearance id at exactly this position.
    virtual void removeGraphicalEffect(uint16_t AppearanceId, const worldmap::TWorldMapSubfieldCoordinate& Position);
    // Index below getNumberOfEffects; std::out_of_range otherwise.
    virtual TEffectPointer getEffect(std::size_t Index) const;
    // The effects inside the sheared box, in the order they came.
    virtual std::vector<TEffectPointer> getEffectsInVolume(const worldmap::TWorldMapCuboid& Volume) const;
    virtual std::vector<TEffectPointer> getEffects() const;
    // Keeps the marker to end it with the others, and adds it like any effect.
    virtual void addTutorialMarkerEffect(const std::shared_ptr<appearances::TTutorialFieldEffectInstance>& pMarker);
    virtual void removeTutorialMarkerEffects();
    // Merged into a stored effect of its field when one accepts it, else stored at the front of
    // its field's queue while there is room.
    virtual void addNumericalEffect(const TNumericalEffectPointer& pEffect);
    virtual int32_t getNumberOfNumericalEffects() const;
    // The field's queue, newest first; an empty range for a field without numerical effects.
    virtual TNumericalEffectIterator getNumericalEffectsBegin(const worldmap::TWorldMapCoordinate& Field) const;
    virtual TNumericalEffectIterator getNumericalEffectsEnd(const worldmap::TWorldMapCoordinate& Field) const;
    // The fields with numerical effects on the floors LowestFloor to HighestFloor (inclusive),
    // ordered by x, then y, then floor.
    virtual std::vector<worldmap::TWorldMapCoordinate> getNumericalEffectCoordinates(int32_t LowestFloor,
                                                                                     int32_t HighestFloor) const;
    virtual bool hasNumericalEffects(const worldmap::TWorldMapCoordinate& Field) const;
    virtual std::size_t getTotalNumberOfEffects() const;
    // The frame step: advances every effect, then drops the finished ones.
    virtual void update(::shared::TMilliseconds Now);
    virtual void removeFinishedEffects();
    // Drops the graphical effects outside the sheared box (numerical effects and the marker list
    // stay).
    virtual void removeEffectsOutside(const worldmap::TWorldMapCuboid& Volume);
    virtual uint32_t getMaximumNumberOfEffects() const;
    virtual void updateEffects(::shared::TMilliseconds Now);
    virtual void updateNumericalEffects(::shared::TMilliseconds Now);
    virtual void removeFinishedGraphicalEffects();
    virtual void removeFinishedNumericalEffects();

    // Whether an effect at this pixel position lies in the box: its field, shifted by its floor
    // distance to the box's first floor, lies in the first floor's rectangle, and its floor in
    // the box's floors.
    static bool isInsideVolume(const worldmap::TWorldMapSubfieldCoordinate& Position,
                               const worldmap::TWorldMapCuboid& Volume);

private:
    bool hasRoom() const;

    std::vector<TEffectPointer> m_Effects;
    std::vector<std::shared_ptr<appearances::TTutorialFieldEffectInstance>> m_TutorialMarkers;
    uint32_t m_MaximumNumberOfEffects;
    std::map<worldmap::TWorldMapCoordinate, TNumericalEffectQueue> m_NumericalEffects;
    int32_t m_NumberOfNumericalEffects = 0;
};

} // namespace norva::effects
