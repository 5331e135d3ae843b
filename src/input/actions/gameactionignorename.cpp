#include "input/actions/gameactionignorename.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionIgnoreName::TGameActionIgnoreName(const QString& Name)
    : TGameActionSimple(GameActionType::IgnoreName)
    , m_Name(Name)
{
}

const QString& TGameActionIgnoreName::getName() const
{
    return m_Name;
}

TGameActionUnignoreName::TGameActionUnignoreName(const QString& Name)
    : TGameActionSimple(GameActionType::UnignoreName)
    , m_Name(Name)
{
}

const QString& TGameActionUnignoreName::getName() const
{
    return m_Name;
}

} // namespace norva::input
