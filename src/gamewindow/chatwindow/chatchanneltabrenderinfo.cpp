#include "gamewindow/chatwindow/chatchanneltabrenderinfo.h"

#include "chat/chatchannelidentifier.h"

namespace norva::gamewindow
{

TChatChannelTabRenderInfo::TChatChannelTabRenderInfo(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pIdentifier)
    : m_pIdentifier(std::move(pIdentifier))
{
    m_FlashTimer.setSingleShot(true);
    m_FlashTimer.setInterval(FlashMilliseconds);
    connect(&m_FlashTimer, &QTimer::timeout, this, &TChatChannelTabRenderInfo::onFlashTimerTimeout);
}

void TChatChannelTabRenderInfo::setHighlight(ETabHighlightState Requested)
{
    ETabHighlightState Next = m_Highlight;
    if (Requested == TabHighlightCurrent)
    {
        Next = TabHighlightCurrent;
    }
    else if (m_Highlight == TabHighlightCurrent)
    {
        if (Requested == TabHighlightNone)
        {
            Next = TabHighlightNone;
        }
    }
    else if (Requested != TabHighlightNone)
    {
        Next = Requested;
    }
    if (Next != m_Highlight)
    {
        m_Highlight = Next;
        m_FlashTimer.stop();
        emit tabHighlightChanged(m_pIdentifier);
    }
    if (Requested == TabHighlightNewEntry)
    {
        m_FlashTimer.start();
    }
}

void TChatChannelTabRenderInfo::resetHighlight(ETabHighlightState Highlight)
{
    if (Highlight != m_Highlight)
    {
        m_Highlight = Highlight;
        emit tabHighlightChanged(m_pIdentifier);
    }
}

void TChatChannelTabRenderInfo::onFlashTimerTimeout()
{
    if (m_Highlight != TabHighlightCurrent && m_Highlight != TabHighlightUnread)
    {
        m_Highlight = TabHighlightUnread;
        emit tabHighlightChanged(m_pIdentifier);
    }
}

} // namespace norva::gamewindow

#include "moc_chatchanneltabrenderinfo.cpp"
