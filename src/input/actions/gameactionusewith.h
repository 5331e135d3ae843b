#pragma once

#include "input/actions/igameaction.h"
#include "input/actions/igameactioncontext.h"

#include <memory>

namespace norva::input
{

// Type 4: use an object with a target (a rune on a creature, a key on a door). The target stays
// empty until the player picks it; the use-with handler then completes the action.
class TGameActionUseWith : public IGameAction
{
public:
    TGameActionUseWith(const std::shared_ptr<IGameActionContext>& Location,
                       const std::shared_ptr<IGameActionContext>& Object);

    int32_t getType() const override;
    const std::shared_ptr<IGameActionContext>& getLocation() const;
    const std::shared_ptr<IGameActionContext>& getObject() const;
    const std::shared_ptr<IGameActionContext>& getTargetLocation() const;
    const std::shared_ptr<IGameActionContext>& getTargetObject() const;
    bool hasTarget() const;
    void setTarget(const std::shared_ptr<IGameActionContext>& TargetLocation,
                   const std::shared_ptr<IGameActionContext>& TargetObject);

private:
    std::shared_ptr<IGameActionContext> m_Location;
    std::shared_ptr<IGameActionContext> m_Object;
    std::shared_ptr<IGameActionContext> m_TargetLocation;
    std::shared_ptr<IGameActionContext> m_TargetObject;
};

} // namespace norva::input
