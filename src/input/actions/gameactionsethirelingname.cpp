#include "input/actions/gameactionsethirelingname.h"

namespace norva::input
{

TGameActionSetHirelingName::TGameActionSetHirelingName(int32_t Type, QString Name, uint32_t ObjectId,
                                                       uint32_t CreatureId)
    : TGameActionSimple(Type)
    , m_Name(std::move(Name))
    , m_ObjectId(ObjectId)
    , m_CreatureId(CreatureId)
{
}

} // namespace norva::input
