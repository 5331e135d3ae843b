#include "chat/ui/chatchanneltabrenderinfo.h"

#include "chat/chatchannelidentifier.h"
#include "shared/timerservice.h"

namespace norva::chat
{

TChatChannelTabRenderInfo::TChatChannelTabRenderInfo(
    std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pIdentifier,
    const std::shared_ptr<norva::shared::ITimerService>& pTimerService)
    : m_pIdentifier(std::move(pIdentifier))
    , m_pFlashTimer((pTimerService ? pTimerService : norva::shared::TQtTimerService::instance())
                        ->makeSingleShotTimer(FlashMilliseconds, [this] { onFlashTimerTimeout(); }))
{
}

TChatChannelTabRenderInfo::~TChatChannelTabRenderInfo() = default;

bool TChatChannelTabRenderInfo::isFlashTimerActive() const
{
    return m_pFlashTimer->isActive();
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
        m_pFlashTimer->stop();
        emit tabHighlightChanged(m_pIdentifier);
    }
    if (Requested == TabHighlightNewEntry)
    {
        m_pFlashTimer->start();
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

} // namespace norva::chat

#include "moc_chatchanneltabrenderinfo.cpp"
