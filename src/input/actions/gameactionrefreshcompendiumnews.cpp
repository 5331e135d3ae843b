#include "input/actions/gameactionrefreshcompendiumnews.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

int32_t TGameActionRefreshCompendiumNews::getType() const
{
    return GameActionType::RefreshCompendiumNews;
}

} // namespace norva::input
