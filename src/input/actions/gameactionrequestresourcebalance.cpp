#include "input/actions/gameactionrequestresourcebalance.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionRequestResourceBalance::TGameActionRequestResourceBalance(int32_t ResourceType)
    : TGameActionSimple(GameActionType::RequestResourceBalance)
    , m_ResourceType(ResourceType)
{
}

int32_t TGameActionRequestResourceBalance::getResourceType() const
{
    return m_ResourceType;
}

} // namespace norva::input
