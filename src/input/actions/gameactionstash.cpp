#include "input/actions/gameactionstash.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionStashStowType::TGameActionStashStowType(const std::shared_ptr<IGameActionContext>& Location,
                                                   const std::shared_ptr<IGameActionContext>& Object)
    : TGameActionSimple(GameActionType::StashStowType)
    , m_Location(Location)
    , m_Object(Object)
{
}

const std::shared_ptr<IGameActionContext>& TGameActionStashStowType::getLocation() const
{
    return m_Location;
}

const std::shared_ptr<IGameActionContext>& TGameActionStashStowType::getObject() const
{
    return m_Object;
}

TGameActionStashStowContainerContent::TGameActionStashStowContainerContent(
    const std::shared_ptr<IGameActionContext>& Location, const std::shared_ptr<IGameActionContext>& Object,
    bool Confirmed)
    : TGameActionSimple(GameActionType::StashStowContainerContent)
    , m_Location(Location)
    , m_Object(Object)
    , m_Confirmed(Confirmed)
{
}

const std::shared_ptr<IGameActionContext>& TGameActionStashStowContainerContent::getLocation() const
{
    return m_Location;
}

const std::shared_ptr<IGameActionContext>& TGameActionStashStowContainerContent::getObject() const
{
    return m_Object;
}

bool TGameActionStashStowContainerContent::isConfirmed() const
{
    return m_Confirmed;
}

void TGameActionStashStowContainerContent::setConfirmed(bool Confirmed)
{
    m_Confirmed = Confirmed;
}

TGameActionStashStowStack::TGameActionStashStowStack(const std::shared_ptr<IGameActionContext>& Location,
                                                     const std::shared_ptr<IGameActionContext>& Object, uint8_t Count)
    : TGameActionSimple(GameActionType::StashStowStack)
    , m_Location(Location)
    , m_Object(Object)
    , m_Count(Count)
{
}

const std::shared_ptr<IGameActionContext>& TGameActionStashStowStack::getLocation() const
{
    return m_Location;
}

const std::shared_ptr<IGameActionContext>& TGameActionStashStowStack::getObject() const
{
    return m_Object;
}

void TGameActionStashStowStack::setCount(uint8_t Count)
{
    m_Count = Count;
}

uint8_t TGameActionStashStowStack::getCount() const
{
    return m_Count;
}

TGameActionStashRetrieve::TGameActionStashRetrieve(uint16_t ObjectTypeID, uint32_t Count, int32_t Source)
    : TGameActionSimple(GameActionType::StashRetrieve)
    , m_ObjectTypeID(ObjectTypeID)
    , m_Count(Count)
    , m_Source(Source)
{
}

uint16_t TGameActionStashRetrieve::getObjectTypeID() const
{
    return m_ObjectTypeID;
}

void TGameActionStashRetrieve::setCount(uint32_t Count)
{
    m_Count = Count;
}

uint32_t TGameActionStashRetrieve::getCount() const
{
    return m_Count;
}

int32_t TGameActionStashRetrieve::getSource() const
{
    return m_Source;
}

} // namespace norva::input
