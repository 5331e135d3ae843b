#pragma once

#include "input/actions/igameaction.h"
#include "input/actions/igameactioncontext.h"

#include <memory>

namespace norva::input
{

// Type 5: use an object on a creature (a rune on a monster, a potion on a friend).
class TGameActionUseOnCreature : public IGameAction
{
public:
    TGameActionUseOnCreature(const std::shared_ptr<IGameActionContext>& Location,
                             const std::shared_ptr<IGameActionContext>& Object, uint32_t CreatureID);

    int32_t getType() const override;
    const std::shared_ptr<IGameActionContext>& getLocation() const;
    const std::shared_ptr<IGameActionContext>& getObject() const;
    uint32_t getCreatureID() const;

private:
    std::shared_ptr<IGameActionContext> m_Location;
    std::shared_ptr<IGameActionContext> m_Object;
    uint32_t m_CreatureID;
};

} // namespace norva::input
