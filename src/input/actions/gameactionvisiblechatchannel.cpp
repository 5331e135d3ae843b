#include "input/actions/gameactionvisiblechatchannel.h"

namespace norva::input
{

TGameActionVisibleChatChannel::TGameActionVisibleChatChannel(int32_t Type, bool SecondaryView)
    : TGameActionSimple(Type)
    , m_SecondaryView(SecondaryView)
{
}

bool TGameActionVisibleChatChannel::isSecondaryView() const
{
    return m_SecondaryView;
}

} // namespace norva::input
