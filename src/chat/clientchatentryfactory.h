#pragma once

#include "chat/chatentry.h"

#include <memory>

namespace shared
{
class IClockService;
}

namespace norva::chat
{

// The few lines the client writes into channels on its own, each a plain text stamped with the
// clock's current local date and time.
class TClientChatEntryFactory
{
public:
    explicit TClientChatEntryFactory(std::shared_ptr<::shared::IClockService> pClockService);
    virtual ~TClientChatEntryFactory();

    // Red.
    virtual TChatEntry createChannelClosedEntry() const;
    virtual TChatEntry createTeamFinderChannelClosedEntry() const;
    // White.
    virtual TChatEntry createHelpChannelIntroductionEntry() const;
    virtual TChatEntry createAdvertisingChannelIntroductionEntry() const;

private:
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace norva::chat
