#include "input/actions/gameactionopenparentcontainer.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionOpenParentContainer::TGameActionOpenParentContainer(const std::shared_ptr<IGameActionContext>& Location)
    : m_Location(Location)
{
}

int32_t TGameActionOpenParentContainer::getType() const
{
    return GameActionType::OpenParentContainer;
}

const std::shared_ptr<IGameActionContext>& TGameActionOpenParentContainer::getLocation() const
{
    return m_Location;
}

} // namespace norva::input
