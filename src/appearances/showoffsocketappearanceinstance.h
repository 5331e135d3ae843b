#pragma once

#include "appearances/objectappearanceinstance.h"

namespace norva::appearances
{

class TOutfitAppearanceInstance;

// A show-off socket: the socket object (when shown) with a mount and a rider standing on it.
class TShowOffSocketAppearanceInstance : public TObjectAppearanceInstance
{
public:
    // Rider and mount may be null.
    TShowOffSocketAppearanceInstance(const TAppearanceType& Type, const TAppearanceInstanceCreation& Creation,
                                     bool ShowSocket, std::shared_ptr<TOutfitAppearanceInstance> pRider,
                                     std::shared_ptr<TOutfitAppearanceInstance> pMount);

    bool updateAnimation(::shared::TMilliseconds Now) override;
    // The socket at layer 0 (when shown), the mount at layer 1, the rider at layer 2.
    void appendSpriteDrawInfos(const worldmap::TWorldMapCoordinate& Field,
                               std::vector<TAppearanceInstanceSpriteDrawInfo>& DrawInfos) const override;
    // Zero without a rider; otherwise the mount's shift (or the rider's without a mount) and the
    // socket's elevation.
    virtual worldmap::TWorldMapSubfieldExtent getOutfitDisplacement() const;

    bool isShowSocket() const { return m_ShowSocket; }
    const std::shared_ptr<TOutfitAppearanceInstance>& getRider() const { return m_pRider; }
    const std::shared_ptr<TOutfitAppearanceInstance>& getMount() const { return m_pMount; }

private:
    bool m_ShowSocket;
    std::shared_ptr<TOutfitAppearanceInstance> m_pRider;
    std::shared_ptr<TOutfitAppearanceInstance> m_pMount;
};

} // namespace norva::appearances
