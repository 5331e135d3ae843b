#pragma once

#include "input/actions/igameaction.h"
#include "input/actions/igameactioncontext.h"

#include <memory>

namespace norva::input
{

// Type 25: show the objects of one world-map field in a container window; the location is a
// world-map coordinate context.
class TGameActionBrowseField : public IGameAction
{
public:
    explicit TGameActionBrowseField(const std::shared_ptr<IGameActionContext>& Location);

    int32_t getType() const override;
    const std::shared_ptr<IGameActionContext>& getLocation() const;

private:
    std::shared_ptr<IGameActionContext> m_Location;
};

} // namespace norva::input
