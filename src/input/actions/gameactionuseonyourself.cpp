#include "input/actions/gameactionuseonyourself.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionUseOnYourself::TGameActionUseOnYourself(const std::shared_ptr<IGameActionContext>& Location,
                                                   const std::shared_ptr<IGameActionContext>& Object)
    : m_Location(Location)
    , m_Object(Object)
{
}

int32_t TGameActionUseOnYourself::getType() const
{
    return GameActionType::UseOnYourself;
}

const std::shared_ptr<IGameActionContext>& TGameActionUseOnYourself::getLocation() const
{
    return m_Location;
}

const std::shared_ptr<IGameActionContext>& TGameActionUseOnYourself::getObject() const
{
    return m_Object;
}

} // namespace norva::input
