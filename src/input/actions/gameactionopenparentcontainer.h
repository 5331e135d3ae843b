#pragma once

#include "input/actions/igameaction.h"
#include "input/actions/igameactioncontext.h"

#include <memory>

namespace norva::input
{

// Type 28: open the container that holds the container at this place, or the depot-search entry
// this place names.
class TGameActionOpenParentContainer : public IGameAction
{
public:
    explicit TGameActionOpenParentContainer(const std::shared_ptr<IGameActionContext>& Location);

    int32_t getType() const override;
    const std::shared_ptr<IGameActionContext>& getLocation() const;

private:
    std::shared_ptr<IGameActionContext> m_Location;
};

} // namespace norva::input
