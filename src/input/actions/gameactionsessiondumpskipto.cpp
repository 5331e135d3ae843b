#include "input/actions/gameactionsessiondumpskipto.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionSessiondumpSkipTo::TGameActionSessiondumpSkipTo(int64_t TargetTime)
    : TGameActionSimple(GameActionType::SessiondumpSkipTo)
    , m_TargetTime(TargetTime)
{
}

int64_t TGameActionSessiondumpSkipTo::getTargetTime() const
{
    return m_TargetTime;
}

} // namespace norva::input
