#include "input/actions/gameactiongettextforreport.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionGetTextForReport::TGameActionGetTextForReport(const std::shared_ptr<IGameActionContext>& Location,
                                                         const std::shared_ptr<IGameActionContext>& Object)
    : m_Location(Location)
    , m_Object(Object)
{
}

int32_t TGameActionGetTextForReport::getType() const
{
    return GameActionType::GetTextForReport;
}

const std::shared_ptr<IGameActionContext>& TGameActionGetTextForReport::getLocation() const
{
    return m_Location;
}

const std::shared_ptr<IGameActionContext>& TGameActionGetTextForReport::getObject() const
{
    return m_Object;
}

} // namespace norva::input
