#pragma once

#include "input/actions/gameactionsimple.h"

#include <cstdint>

namespace norva::input
{

// Type 208: switch to the player's client options (0) or to the tutorial's copy of them (1).
class TGameActionSwitchClientOptions : public TGameActionSimple
{
public:
    explicit TGameActionSwitchClientOptions(int32_t OptionsMode);

    int32_t getOptionsMode() const;

private:
    int32_t m_OptionsMode;
};

} // namespace norva::input
