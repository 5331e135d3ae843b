#include "input/actions/gameactionvipupdate.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionRequestVipDataUpdate::TGameActionRequestVipDataUpdate(const norva::creatures::TVipData& VipData)
    : TGameActionSimple(GameActionType::RequestVipDataUpdate)
    , m_VipData(VipData)
{
}

const norva::creatures::TVipData& TGameActionRequestVipDataUpdate::getVipData() const
{
    return m_VipData;
}

TGameActionRequestVipGroupUpdate::TGameActionRequestVipGroupUpdate(const norva::creatures::TVipGroupData& GroupData)
    : TGameActionSimple(GameActionType::RequestVipGroupUpdate)
    , m_GroupData(GroupData)
{
}

const norva::creatures::TVipGroupData& TGameActionRequestVipGroupUpdate::getGroupData() const
{
    return m_GroupData;
}

} // namespace norva::input
