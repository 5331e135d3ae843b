#pragma once

#include "appearances/appearanceinstance.h"
#include "appearances/appearanceinstancespritedrawinfo.h"

#include <vector>

namespace norva::appearances
{

// An instance that stands on a map field and appends what it draws there.
class TWorldMapAppearanceInstance : public TAppearanceInstance
{
public:
    virtual void appendSpriteDrawInfos(const worldmap::TWorldMapCoordinate& Field,
                                       std::vector<TAppearanceInstanceSpriteDrawInfo>& DrawInfos) const = 0;
    const TWorldMapAppearanceInstance* asWorldMapInstance() const override { return this; }

protected:
    using TAppearanceInstance::TAppearanceInstance;
};

} // namespace norva::appearances
