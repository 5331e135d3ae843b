#include "input/actions/gameactionuseontarget.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionUseOnTarget::TGameActionUseOnTarget(const std::shared_ptr<IGameActionContext>& Location,
                                               const std::shared_ptr<IGameActionContext>& Object)
    : m_Location(Location)
    , m_Object(Object)
{
}

int32_t TGameActionUseOnTarget::getType() const
{
    return GameActionType::UseOnTarget;
}

const std::shared_ptr<IGameActionContext>& TGameActionUseOnTarget::getLocation() const
{
    return m_Location;
}

const std::shared_ptr<IGameActionContext>& TGameActionUseOnTarget::getObject() const
{
    return m_Object;
}

} // namespace norva::input
