#pragma once

#include "input/actions/igameaction.h"
#include "input/actions/igameactioncontext.h"

#include <memory>

namespace norva::input
{

// Type 76: the player picked a target in targeting mode: its place and what lies there.
class TGameActionTargetSelected : public IGameAction
{
public:
    TGameActionTargetSelected(const std::shared_ptr<IGameActionContext>& Location,
                              const std::shared_ptr<IGameActionContext>& Object);

    int32_t getType() const override;
    const std::shared_ptr<IGameActionContext>& getLocation() const;
    const std::shared_ptr<IGameActionContext>& getObject() const;

private:
    std::shared_ptr<IGameActionContext> m_Location;
    std::shared_ptr<IGameActionContext> m_Object;
};

} // namespace norva::input
