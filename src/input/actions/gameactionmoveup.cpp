#include "input/actions/gameactionmoveup.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionMoveUp::TGameActionMoveUp(const std::shared_ptr<IGameActionContext>& Location,
                                     const std::shared_ptr<IGameActionContext>& Object)
    : m_Location(Location)
    , m_Object(Object)
{
}

int32_t TGameActionMoveUp::getType() const
{
    return GameActionType::MoveUp;
}

const std::shared_ptr<IGameActionContext>& TGameActionMoveUp::getLocation() const
{
    return m_Location;
}

const std::shared_ptr<IGameActionContext>& TGameActionMoveUp::getObject() const
{
    return m_Object;
}

} // namespace norva::input
