#include "input/actions/gameactionsetshowoffsocketconfiguration.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionSetShowOffSocketConfiguration::TGameActionSetShowOffSocketConfiguration(
    const worldmap::TWorldMapCoordinate& SocketPosition, uint8_t StackPosition, uint16_t ObjectType,
    uint16_t OutfitType, const std::array<uint8_t, 4>& OutfitColors, uint8_t Addons, uint16_t MountType,
    const std::array<uint8_t, 4>& MountColors, uint8_t LookDirection, bool ShowSocket)
    : m_SocketPosition(SocketPosition)
    , m_StackPosition(StackPosition)
    , m_ObjectType(ObjectType)
    , m_OutfitType(OutfitType)
    , m_OutfitColors(OutfitColors)
    , m_Addons(Addons)
    , m_MountType(MountType)
    , m_MountColors(MountColors)
    , m_LookDirection(LookDirection)
    , m_ShowSocket(ShowSocket)
{
}

int32_t TGameActionSetShowOffSocketConfiguration::getType() const
{
    return GameActionType::SetShowOffSocketConfiguration;
}

const worldmap::TWorldMapCoordinate& TGameActionSetShowOffSocketConfiguration::getSocketPosition() const
{
    return m_SocketPosition;
}

uint8_t TGameActionSetShowOffSocketConfiguration::getStackPosition() const
{
    return m_StackPosition;
}

uint16_t TGameActionSetShowOffSocketConfiguration::getObjectType() const
{
    return m_ObjectType;
}

uint16_t TGameActionSetShowOffSocketConfiguration::getOutfitType() const
{
    return m_OutfitType;
}

const std::array<uint8_t, 4>& TGameActionSetShowOffSocketConfiguration::getOutfitColors() const
{
    return m_OutfitColors;
}

uint8_t TGameActionSetShowOffSocketConfiguration::getAddons() const
{
    return m_Addons;
}

uint16_t TGameActionSetShowOffSocketConfiguration::getMountType() const
{
    return m_MountType;
}

const std::array<uint8_t, 4>& TGameActionSetShowOffSocketConfiguration::getMountColors() const
{
    return m_MountColors;
}

uint8_t TGameActionSetShowOffSocketConfiguration::getLookDirection() const
{
    return m_LookDirection;
}

bool TGameActionSetShowOffSocketConfiguration::isShowSocket() const
{
    return m_ShowSocket;
}

} // namespace norva::input
