#include "input/actions/gameactioncontextmenuseparator.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

int32_t TGameActionContextMenuSeparator::getType() const
{
    return GameActionType::ContextMenuSeparator;
}

} // namespace norva::input
