#include "input/actions/gameactionrotate.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionRotate::TGameActionRotate(const std::shared_ptr<IGameActionContext>& Location,
                                     const std::shared_ptr<IGameActionContext>& Object)
    : m_Location(Location)
    , m_Object(Object)
{
}

int32_t TGameActionRotate::getType() const
{
    return GameActionType::Rotate;
}

const std::shared_ptr<IGameActionContext>& TGameActionRotate::getLocation() const
{
    return m_Location;
}

const std::shared_ptr<IGameActionContext>& TGameActionRotate::getObject() const
{
    return m_Object;
}

} // namespace norva::input
