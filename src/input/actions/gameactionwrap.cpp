#include "input/actions/gameactionwrap.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionWrap::TGameActionWrap(const std::shared_ptr<IGameActionContext>& Location,
                                 const std::shared_ptr<IGameActionContext>& Object)
    : TGameActionUse(Location, Object)
{
}

int32_t TGameActionWrap::getType() const
{
    return GameActionType::Wrap;
}

TGameActionUnwrap::TGameActionUnwrap(const std::shared_ptr<IGameActionContext>& Location,
                                     const std::shared_ptr<IGameActionContext>& Object)
    : TGameActionUse(Location, Object)
{
}

int32_t TGameActionUnwrap::getType() const
{
    return GameActionType::Unwrap;
}

} // namespace norva::input
