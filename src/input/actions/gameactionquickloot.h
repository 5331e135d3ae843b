#pragma once

#include "input/actions/igameaction.h"
#include "input/actions/igameactioncontext.h"

#include <memory>

namespace norva::input
{

// Type 12: loot the object at a place, or everything on the field for a stack position.
class TGameActionQuickLoot : public IGameAction
{
public:
    TGameActionQuickLoot(const std::shared_ptr<IGameActionContext>& Location,
                         const std::shared_ptr<IGameActionContext>& Object);

    int32_t getType() const override;
    const std::shared_ptr<IGameActionContext>& getLocation() const;
    const std::shared_ptr<IGameActionContext>& getObject() const;

private:
    std::shared_ptr<IGameActionContext> m_Location;
    std::shared_ptr<IGameActionContext> m_Object;
};

} // namespace norva::input
