#pragma once

#include "input/actions/igameaction.h"
#include "input/actions/igameactioncontext.h"

#include <memory>

namespace norva::input
{

// Type 11: inspect the object at a place (an inventory or container slot, a field, a trade entry).
class TGameActionInspectObject : public IGameAction
{
public:
    explicit TGameActionInspectObject(const std::shared_ptr<IGameActionContext>& Location);

    int32_t getType() const override;
    const std::shared_ptr<IGameActionContext>& getLocation() const;

private:
    std::shared_ptr<IGameActionContext> m_Location;
};

} // namespace norva::input
