#include "input/actions/gameactionvip.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionVip::TGameActionVip(int32_t Type, const QString& Name)
    : m_Type(Type)
    , m_Name(Name)
{
}

int32_t TGameActionVip::getType() const
{
    return m_Type;
}

const QString& TGameActionVip::getName() const
{
    return m_Name;
}

TGameActionAddNewVip::TGameActionAddNewVip(const QString& Name)
    : TGameActionVip(GameActionType::AddNewVip, Name)
{
}

TGameActionRemoveVip::TGameActionRemoveVip(const QString& Name)
    : TGameActionVip(GameActionType::RemoveVip, Name)
{
}

TGameActionOpenEditVipDialog::TGameActionOpenEditVipDialog(const QString& Name)
    : TGameActionVip(GameActionType::OpenEditVipDialog, Name)
{
}

} // namespace norva::input
