#include "input/actions/gameactioncontextmenu.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

int32_t TGameActionContextMenu::getType() const
{
    return GameActionType::ContextMenu;
}

} // namespace norva::input
