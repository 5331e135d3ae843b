#include "input/actions/gameactionconfigureshowoffsocket.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionConfigureShowOffSocket::TGameActionConfigureShowOffSocket(
    const std::shared_ptr<IGameActionContext>& Location, const std::shared_ptr<IGameActionContext>& Object)
    : m_Location(Location)
    , m_Object(Object)
{
}

int32_t TGameActionConfigureShowOffSocket::getType() const
{
    return GameActionType::ConfigureShowOffSocket;
}

const std::shared_ptr<IGameActionContext>& TGameActionConfigureShowOffSocket::getLocation() const
{
    return m_Location;
}

const std::shared_ptr<IGameActionContext>& TGameActionConfigureShowOffSocket::getObject() const
{
    return m_Object;
}

} // namespace norva::input
