#include "input/actions/gameactiontargetselected.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionTargetSelected::TGameActionTargetSelected(const std::shared_ptr<IGameActionContext>& Location,
                                                     const std::shared_ptr<IGameActionContext>& Object)
    : m_Location(Location)
    , m_Object(Object)
{
}

int32_t TGameActionTargetSelected::getType() const
{
    return GameActionType::TargetSelected;
}

const std::shared_ptr<IGameActionContext>& TGameActionTargetSelected::getLocation() const
{
    return m_Location;
}

const std::shared_ptr<IGameActionContext>& TGameActionTargetSelected::getObject() const
{
    return m_Object;
}

} // namespace norva::input
