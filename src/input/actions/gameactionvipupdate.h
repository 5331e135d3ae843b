#pragma once

#include "creatures/types/vipdata.h"
#include "input/actions/gameactionsimple.h"

namespace norva::input
{

// Type 124: send the changed record of one VIP entry (its description, icon, login notice and
// groups) to the server.
class TGameActionRequestVipDataUpdate : public TGameActionSimple
{
public:
    explicit TGameActionRequestVipDataUpdate(const norva::creatures::TVipData& VipData);

    const norva::creatures::TVipData& getVipData() const;

private:
    norva::creatures::TVipData m_VipData;
};

// Type 129: rename one of the player's VIP groups.
class TGameActionRequestVipGroupUpdate : public TGameActionSimple
{
public:
    explicit TGameActionRequestVipGroupUpdate(const norva::creatures::TVipGroupData& GroupData);

    const norva::creatures::TVipGroupData& getGroupData() const;

private:
    norva::creatures::TVipGroupData m_GroupData;
};

} // namespace norva::input
