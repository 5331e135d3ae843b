#pragma once

#include "input/actions/gameactionuseoncreature.h"

namespace norva::input
{

// Type 142: offer an object to another player in trade. Creature id 0 means that the partner is
// still to be picked; the trade handler then starts the target selection.
class TGameActionPlayerTradeItem : public TGameActionUseOnCreature
{
public:
    TGameActionPlayerTradeItem(const std::shared_ptr<IGameActionContext>& Location,
                               const std::shared_ptr<IGameActionContext>& Object, uint32_t CreatureID);

    int32_t getType() const override;
};

} // namespace norva::input
