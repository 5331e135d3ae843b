#include "input/actions/gameactionusewith.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionUseWith::TGameActionUseWith(const std::shared_ptr<IGameActionContext>& Location,
                                       const std::shared_ptr<IGameActionContext>& Object)
    : m_Location(Location)
    , m_Object(Object)
{
}

int32_t TGameActionUseWith::getType() const
{
    return GameActionType::UseWith;
}

const std::shared_ptr<IGameActionContext>& TGameActionUseWith::getLocation() const
{
    return m_Location;
}

const std::shared_ptr<IGameActionContext>& TGameActionUseWith::getObject() const
{
    return m_Object;
}

const std::shared_ptr<IGameActionContext>& TGameActionUseWith::getTargetLocation() const
{
    return m_TargetLocation;
}

const std::shared_ptr<IGameActionContext>& TGameActionUseWith::getTargetObject() const
{
    return m_TargetObject;
}

bool TGameActionUseWith::hasTarget() const
{
    return m_TargetLocation != nullptr;
}

void TGameActionUseWith::setTarget(const std::shared_ptr<IGameActionContext>& TargetLocation,
                                   const std::shared_ptr<IGameActionContext>& TargetObject)
{
    m_TargetLocation = TargetLocation;
    m_TargetObject = TargetObject;
}

} // namespace norva::input
