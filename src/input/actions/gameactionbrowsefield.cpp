#include "input/actions/gameactionbrowsefield.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionBrowseField::TGameActionBrowseField(const std::shared_ptr<IGameActionContext>& Location)
    : m_Location(Location)
{
}

int32_t TGameActionBrowseField::getType() const
{
    return GameActionType::BrowseField;
}

const std::shared_ptr<IGameActionContext>& TGameActionBrowseField::getLocation() const
{
    return m_Location;
}

} // namespace norva::input
