#pragma once

#include "input/actions/gameactionsimple.h"

#include <cstdint>

namespace norva::input
{

// Type 230: show or hide one action bar.
class TGameActionToggleActionBar : public TGameActionSimple
{
public:
    explicit TGameActionToggleActionBar(uint8_t ActionBarID);

    uint8_t getActionBarID() const;

private:
    uint8_t m_ActionBarID;
};

} // namespace norva::input
