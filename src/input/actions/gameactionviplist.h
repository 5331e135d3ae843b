#pragma once

#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 120: open the dialog that adds a VIP.
class TGameActionOpenAddVipDialog : public TGameActionSimple
{
public:
    TGameActionOpenAddVipDialog();
};

// Type 125: open the dialog that adds a VIP group.
class TGameActionOpenAddVipGroupDialog : public TGameActionSimple
{
public:
    TGameActionOpenAddVipGroupDialog();
};

// Types 130 to 136: how the VIP list is sorted (130 by name, 131 by icon, 132 by status) and
// filtered (133 hide and 134 show offline entries, 135 show and 136 hide the groups).
class TGameActionSortFilterVipList : public TGameActionSimple
{
public:
    explicit TGameActionSortFilterVipList(int32_t Type);
};

} // namespace norva::input
