#pragma once

#include "input/actions/gameactionuse.h"

namespace norva::input
{

// Type 26: open a container; it takes the place of the open container that holds it.
class TGameActionOpen : public TGameActionUse
{
public:
    TGameActionOpen(const std::shared_ptr<IGameActionContext>& Location,
                    const std::shared_ptr<IGameActionContext>& Object);

    int32_t getType() const override;
};

// Type 27: open a container in a window of its own.
class TGameActionOpenInNewWindow : public TGameActionOpen
{
public:
    TGameActionOpenInNewWindow(const std::shared_ptr<IGameActionContext>& Location,
                               const std::shared_ptr<IGameActionContext>& Object);

    int32_t getType() const override;
};

} // namespace norva::input
