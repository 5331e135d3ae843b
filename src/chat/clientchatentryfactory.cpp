#include "chat/clientchatentryfactory.h"

#include "chat/chatmessagemodecolor.h"
#include "shared/clockservice.h"

namespace norva::chat
{

TClientChatEntryFactory::TClientChatEntryFactory(std::shared_ptr<::shared::IClockService> pClockService)
    : m_pClockService(std::move(pClockService))
{
}

TClientChatEntryFactory::~TClientChatEntryFactory() = default;

TChatEntry TClientChatEntryFactory::createChannelClosedEntry() const
{
    return TChatEntry(m_pClockService->currentDateTime(), getChatRedColor(), qtTrId("chat_channel_closed_message"));
}

TChatEntry TClientChatEntryFactory::createTeamFinderChannelClosedEntry() const
{
    return TChatEntry(m_pClockService->currentDateTime(), getChatRedColor(),
                      qtTrId("chat_team_finder_channel_closed_message"));
}

TChatEntry TClientChatEntryFactory::createHelpChannelIntroductionEntry() const
{
    return TChatEntry(m_pClockService->currentDateTime(), getChatWhiteColor(),
                      qtTrId("chat_help_channel_introduction"));
}

TChatEntry TClientChatEntryFactory::createAdvertisingChannelIntroductionEntry() const
{
    return TChatEntry(m_pClockService->currentDateTime(), getChatWhiteColor(),
                      qtTrId("chat_advertising_channel_introduction"));
}

} // namespace norva::chat
