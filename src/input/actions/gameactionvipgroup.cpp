#include "input/actions/gameactionvipgroup.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionVipGroup::TGameActionVipGroup(int32_t Type, const QString& GroupName)
    : TGameActionSimple(Type)
    , m_GroupName(GroupName)
{
}

const QString& TGameActionVipGroup::getGroupName() const
{
    return m_GroupName;
}

TGameActionAddNewVipGroup::TGameActionAddNewVipGroup(const QString& GroupName)
    : TGameActionVipGroup(GameActionType::AddNewVipGroup, GroupName)
{
}

TGameActionRemoveVipGroup::TGameActionRemoveVipGroup(const QString& GroupName)
    : TGameActionVipGroup(GameActionType::RemoveVipGroup, GroupName)
{
}

TGameActionOpenEditVipGroupDialog::TGameActionOpenEditVipGroupDialog(const QString& GroupName)
    : TGameActionVipGroup(GameActionType::OpenEditVipGroupDialog, GroupName)
{
}

} // namespace norva::input
