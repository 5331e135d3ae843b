#include "input/actions/gameactionopengetpremiumurl.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionOpenGetPremiumUrl::TGameActionOpenGetPremiumUrl(int32_t Number)
    : m_Number(Number)
{
}

int32_t TGameActionOpenGetPremiumUrl::getType() const
{
    return GameActionType::OpenGetPremiumUrl;
}

int32_t TGameActionOpenGetPremiumUrl::getNumber() const
{
    return m_Number;
}

} // namespace norva::input
