#pragma once

#include "input/actions/igameaction.h"
#include "worldmap/worldmapcoordinate.h"

#include <array>
#include <cstdint>

namespace norva::input
{

// Type 104: what a show-off socket shows: the socket object (its field, stack position and object
// type), the outfit and mount with their colours and the outfit's addons, the direction the figure
// looks and whether the socket itself is shown.
class TGameActionSetShowOffSocketConfiguration : public IGameAction
{
public:
    TGameActionSetShowOffSocketConfiguration(const worldmap::TWorldMapCoordinate& SocketPosition, uint8_t StackPosition,
                                             uint16_t ObjectType, uint16_t OutfitType,
                                             const std::array<uint8_t, 4>& OutfitColors, uint8_t Addons,
                                             uint16_t MountType, const std::array<uint8_t, 4>& MountColors,
                                             uint8_t LookDirection, bool ShowSocket);

    int32_t getType() const override;
    const worldmap::TWorldMapCoordinate& getSocketPosition() const;
    uint8_t getStackPosition() const;
    uint16_t getObjectType() const;
    uint16_t getOutfitType() const;
    const std::array<uint8_t, 4>& getOutfitColors() const;
    uint8_t getAddons() const;
    uint16_t getMountType() const;
    const std::array<uint8_t, 4>& getMountColors() const;
    uint8_t getLookDirection() const;
    bool isShowSocket() const;

private:
    worldmap::TWorldMapCoordinate m_SocketPosition;
    uint8_t m_StackPosition;
    uint16_t m_ObjectType;
    uint16_t m_OutfitType;
    std::array<uint8_t, 4> m_OutfitColors;
    uint8_t m_Addons;
    uint16_t m_MountType;
    std::array<uint8_t, 4> m_MountColors;
    uint8_t m_LookDirection;
    bool m_ShowSocket;
};

} // namespace norva::input
