#include "input/actions/gameactionviplist.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionOpenAddVipDialog::TGameActionOpenAddVipDialog()
    : TGameActionSimple(GameActionType::OpenAddVipDialog)
{
}

TGameActionOpenAddVipGroupDialog::TGameActionOpenAddVipGroupDialog()
    : TGameActionSimple(GameActionType::OpenAddVipGroupDialog)
{
}

TGameActionSortFilterVipList::TGameActionSortFilterVipList(int32_t Type)
    : TGameActionSimple(Type)
{
}

} // namespace norva::input
