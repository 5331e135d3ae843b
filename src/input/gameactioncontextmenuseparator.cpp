#include "input/gameactioncontextmenuseparator.h"

#include "input/gameactiontype.h"

namespace norva::input
{

int32_t TGameActionContextMenuSeparator::getType() const
{
    return GameActionType::ContextMenuSeparator;
}

} // namespace norva::input
