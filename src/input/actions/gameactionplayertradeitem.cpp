#include "input/actions/gameactionplayertradeitem.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionPlayerTradeItem::TGameActionPlayerTradeItem(const std::shared_ptr<IGameActionContext>& Location,
                                                       const std::shared_ptr<IGameActionContext>& Object,
                                                       uint32_t CreatureID)
    : TGameActionUseOnCreature(Location, Object, CreatureID)
{
}

int32_t TGameActionPlayerTradeItem::getType() const
{
    return GameActionType::PlayerTradeItem;
}

} // namespace norva::input
