#include "input/actions/gameactioninspectobject.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionInspectObject::TGameActionInspectObject(const std::shared_ptr<IGameActionContext>& Location)
    : m_Location(Location)
{
}

int32_t TGameActionInspectObject::getType() const
{
    return GameActionType::InspectObject;
}

const std::shared_ptr<IGameActionContext>& TGameActionInspectObject::getLocation() const
{
    return m_Location;
}

} // namespace norva::input
