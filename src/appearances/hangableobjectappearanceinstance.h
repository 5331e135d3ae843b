#pragma once

#include "appearances/objectappearanceinstance.h"

namespace norva::appearances
{

// An object that hangs on a wall: the hook direction (0 none, 1 south, 2 east) picks the
// pattern column.
class THangableObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    THangableObjectAppearanceInstance(const TAppearanceType& Type, std::int32_t HookDirection,
                                      const TAppearanceInstanceCreation& Creation);

    virtual void setHookDirection(std::int32_t HookDirection);
    virtual std::int32_t getHookDirection() const;

private:
    std::int32_t m_HookDirection = 0;
};

} // namespace norva::appearances
