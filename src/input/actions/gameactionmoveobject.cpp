#include "input/actions/gameactionmoveobject.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionMoveObject::TGameActionMoveObject(const std::shared_ptr<IGameActionContext>& Source,
                                             const std::shared_ptr<IGameActionContext>& Object, uint8_t Count)
    : m_Source(Source)
    , m_Object(Object)
    , m_Count(Count)
{
}

int32_t TGameActionMoveObject::getType() const
{
    return GameActionType::MoveObject;
}

const std::shared_ptr<IGameActionContext>& TGameActionMoveObject::getSource() const
{
    return m_Source;
}

const std::shared_ptr<IGameActionContext>& TGameActionMoveObject::getObject() const
{
    return m_Object;
}

void TGameActionMoveObject::setCount(uint8_t Count)
{
    m_Count = Count;
}

uint8_t TGameActionMoveObject::getCount() const
{
    return m_Count;
}

const std::shared_ptr<IGameActionContext>& TGameActionMoveObject::getDestination() const
{
    return m_Destination;
}

void TGameActionMoveObject::setDestination(const std::shared_ptr<IGameActionContext>& Destination)
{
    m_Destination = Destination;
}

bool TGameActionMoveObject::isConfirmed() const
{
    return m_Confirmed;
}

void TGameActionMoveObject::setConfirmed(bool Confirmed)
{
    m_Confirmed = Confirmed;
}

} // namespace norva::input
