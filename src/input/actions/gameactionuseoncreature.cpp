#include "input/actions/gameactionuseoncreature.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionUseOnCreature::TGameActionUseOnCreature(const std::shared_ptr<IGameActionContext>& Location,
                                                   const std::shared_ptr<IGameActionContext>& Object,
                                                   uint32_t CreatureID)
    : m_Location(Location)
    , m_Object(Object)
    , m_CreatureID(CreatureID)
{
}

int32_t TGameActionUseOnCreature::getType() const
{
    return GameActionType::UseOnCreature;
}

const std::shared_ptr<IGameActionContext>& TGameActionUseOnCreature::getLocation() const
{
    return m_Location;
}

const std::shared_ptr<IGameActionContext>& TGameActionUseOnCreature::getObject() const
{
    return m_Object;
}

uint32_t TGameActionUseOnCreature::getCreatureID() const
{
    return m_CreatureID;
}

} // namespace norva::input
