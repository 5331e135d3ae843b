#include "input/actions/gameactionactionbuttontriggered.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionActionButtonTriggered::TGameActionActionButtonTriggered(quint8 ActionBar, int32_t ActionButton)
    : m_ActionBar(ActionBar)
    , m_ActionButton(ActionButton)
{
}

int32_t TGameActionActionButtonTriggered::getType() const
{
    return GameActionType::ActionButtonTriggered;
}

quint8 TGameActionActionButtonTriggered::getActionBar() const
{
    return m_ActionBar;
}

int32_t TGameActionActionButtonTriggered::getActionButton() const
{
    return m_ActionButton;
}

} // namespace norva::input
