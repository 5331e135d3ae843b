#include "input/gameactioncontextmenu.h"

#include "input/gameactiontype.h"

namespace norva::input
{

int32_t TGameActionContextMenu::getType() const
{
    return GameActionType::ContextMenu;
}

} // namespace norva::input
