#pragma once

#include "input/actions/gameactionuse.h"

namespace norva::input
{

// Type 20: wrap a piece of furniture at a place so that it can be carried.
class TGameActionWrap : public TGameActionUse
{
public:
    TGameActionWrap(const std::shared_ptr<IGameActionContext>& Location,
                    const std::shared_ptr<IGameActionContext>& Object);

    int32_t getType() const override;
};

// Type 21: unwrap a wrapped piece of furniture where it lies.
class TGameActionUnwrap : public TGameActionUse
{
public:
    TGameActionUnwrap(const std::shared_ptr<IGameActionContext>& Location,
                      const std::shared_ptr<IGameActionContext>& Object);

    int32_t getType() const override;
};

} // namespace norva::input
