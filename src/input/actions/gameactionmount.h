#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 62: mount the own character.
class TGameActionMountPlayer : public TGameActionSimple
{
public:
    TGameActionMountPlayer();
};

// Type 63: dismount the own character.
class TGameActionUnmountPlayer : public TGameActionSimple
{
public:
    TGameActionUnmountPlayer();
};

} // namespace norva::input
