#pragma once

#include "appearances/fieldeffectinstance.h"

namespace norva::appearances
{

// A tutorial marker: its animation repeats (even a counted one) until its owner ends it.
class TTutorialFieldEffectInstance : public TFieldEffectInstance
{
public:
    TTutorialFieldEffectInstance(const TAppearanceType& Type, const worldmap::TWorldMapCoordinate& Field,
                                 std::uint8_t Elevation, const TAppearanceInstanceCreation& Creation);

    bool isFinished() const override;

    void setFinished(bool Finished) { m_Finished = Finished; }

private:
    bool m_Finished = false;
};

} // namespace norva::appearances
