#include "input/actions/gameactionquickloot.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionQuickLoot::TGameActionQuickLoot(const std::shared_ptr<IGameActionContext>& Location,
                                           const std::shared_ptr<IGameActionContext>& Object)
    : m_Location(Location)
    , m_Object(Object)
{
}

int32_t TGameActionQuickLoot::getType() const
{
    return GameActionType::QuickLoot;
}

const std::shared_ptr<IGameActionContext>& TGameActionQuickLoot::getLocation() const
{
    return m_Location;
}

const std::shared_ptr<IGameActionContext>& TGameActionQuickLoot::getObject() const
{
    return m_Object;
}

} // namespace norva::input
