#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 256: whether loot without a loot container goes into the main backpack.
class TGameActionSetLootContainerFallback : public TGameActionSimple
{
public:
    explicit TGameActionSetLootContainerFallback(bool UseMainBackpack);

    bool isUseMainBackpack() const;

private:
    bool m_UseMainBackpack;
};

} // namespace norva::input
