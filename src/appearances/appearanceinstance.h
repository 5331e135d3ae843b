#pragma once

#include "appearances/appearanceinstancecreation.h"
#include "appearances/appearanceinstancepattern.h"
#include "appearances/types/appearanceinstancespriteinfo.h"
#include "shared/clockservice.h"
#include "worldmap/worldmapsubfieldcoordinate.h"

#include <cstdint>
#include <memory>

namespace norva::appearances
{

class TAppearanceType;
class TAppearanceInstanceSpriteSequence;
class TWorldMapAppearanceInstance;

// One drawable occurrence of an appearance type: which pattern it shows, which animation phase
// it is in and how high it is raised on its field. The type is not owned; it lives in the
// appearances manager or the factory's fallback store, both of which outlive every instance.
class TAppearanceInstance
{
public:
    // Draws frame group 0 (or 1 when the type has no group 0) with pattern (0, 0, 0). Throws
    // std::invalid_argument "invalid frame group requested" when the type has neither.
    TAppearanceInstance(const TAppearanceType& Type, const TAppearanceInstanceCreation& Creation);
    TAppearanceInstance(const TAppearanceInstance&) = delete;
    TAppearanceInstance& operator=(const TAppearanceInstance&) = delete;

    virtual ~TAppearanceInstance();
    virtual const TAppearanceType& getAppearanceType() const;
    // An empty pointer when the sequence has no sprite infos.
    virtual const TAppearanceInstanceSpriteInfoPointer& getCurrentSpriteInfo() const;
    virtual const TAppearanceInstanceSpriteInfoPointer& getFirstSpriteInfo() const;
    // True when the displayed phase changed.
    virtual bool updateAnimation(::shared::TMilliseconds Now);
    virtual std::uint8_t getElevation() const;
    virtual void setElevation(std::uint8_t Elevation);
    // (type shift x, type shift y, elevation).
    virtual worldmap::TWorldMapSubfieldExtent getDisplacement() const;
    virtual worldmap::TWorldMapSubfieldExtent getOffset() const;
    virtual bool isOutfit() const;
    // This instance as one that stands on a map field and draws there, or null: the renderers ask
    // it for every instance of every frame, where a cast would cost more than the call.
    virtual const TWorldMapAppearanceInstance* asWorldMapInstance() const { return nullptr; }
    // Rebuilds the sprite infos for the pattern and restarts the animation at the creation's
    // start time.
    virtual void setPattern(const TAppearanceInstancePattern& Pattern);

    // Unique per process, starting at 1, never reused.
    std::int32_t getSerialNumber() const { return m_SerialNumber; }
    const TAppearanceInstanceCreation& getCreation() const { return m_Creation; }
    const std::shared_ptr<TAppearanceInstanceSpriteSequence>& getSpriteSequence() const { return m_pSpriteSequence; }
    const worldmap::TWorldMapSubfieldCoordinate& getSubfieldPosition() const { return m_SubfieldPosition; }
    void setSubfieldPosition(const worldmap::TWorldMapSubfieldCoordinate& Position) { m_SubfieldPosition = Position; }

protected:
    // Outfits draw through their standing sequence.
    void setSpriteSequence(std::shared_ptr<TAppearanceInstanceSpriteSequence> pSequence);

private:
    const TAppearanceType* m_pAppearanceType;
    worldmap::TWorldMapSubfieldCoordinate m_SubfieldPosition;
    std::shared_ptr<TAppearanceInstanceSpriteSequence> m_pSpriteSequence;
    std::uint8_t m_Elevation = 0;
    std::int32_t m_SerialNumber;
    TAppearanceInstanceCreation m_Creation;
};

using TAppearanceInstancePointer = std::shared_ptr<TAppearanceInstance>;

} // namespace norva::appearances
