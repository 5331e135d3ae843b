#include "input/actions/gameactionuse.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionUse::TGameActionUse(const std::shared_ptr<IGameActionContext>& Location,
                               const std::shared_ptr<IGameActionContext>& Object)
    : m_Location(Location)
    , m_Object(Object)
{
}

int32_t TGameActionUse::getType() const
{
    return GameActionType::Use;
}

const std::shared_ptr<IGameActionContext>& TGameActionUse::getLocation() const
{
    return m_Location;
}

const std::shared_ptr<IGameActionContext>& TGameActionUse::getObject() const
{
    return m_Object;
}

} // namespace norva::input
