#pragma once

#include "input/actions/igameaction.h"

namespace norva::input
{

// Type 64: mount when on foot, dismount when mounted.
class TGameActionToggleMounted : public IGameAction
{
public:
    TGameActionToggleMounted();

    int32_t getType() const override;
};

} // namespace norva::input
