#include "input/actions/gameactionlook.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionLook::TGameActionLook(const std::shared_ptr<IGameActionContext>& Location,
                                 const std::shared_ptr<IGameActionContext>& Object)
    : m_Location(Location)
    , m_Object(Object)
{
}

int32_t TGameActionLook::getType() const
{
    return GameActionType::Look;
}

const std::shared_ptr<IGameActionContext>& TGameActionLook::getLocation() const
{
    return m_Location;
}

const std::shared_ptr<IGameActionContext>& TGameActionLook::getObject() const
{
    return m_Object;
}

} // namespace norva::input
