#include "chat/ui/chatinputhistory.h"

#include <algorithm>

namespace norva::chat
{

namespace
{

QString entryAtBrowsePosition(const TChatInputHistory& History)
{
    if (History.browsePosition <= 0 || static_cast<std::size_t>(History.browsePosition) > History.entries.size())
    {
        return QString();
    }
    return History.entries[static_cast<std::size_t>(History.browsePosition - 1)];
}

} // namespace

TChatInputHistory::TChatInputHistory(std::uint32_t MaximumCount)
    : maximumCount(std::max<std::uint32_t>(MaximumCount, 1))
{
}

void appendChatInputHistory(TChatInputHistory& History, const QString& Text)
{
    if (Text.isEmpty())
    {
        return;
    }
    // The oldest entry goes before the comparison, so a full history loses it even when the text
    // repeats the newest entry and nothing is added.
    if (History.entries.size() >= History.maximumCount)
    {
        History.entries.pop_back();
    }
    if (History.entries.empty() || History.entries.front() != Text)
    {
        History.entries.push_front(Text);
    }
    History.browsePosition = 0;
}

QString stepToOlderChatInputHistoryEntry(TChatInputHistory& History)
{
    const int Count = static_cast<int>(History.entries.size());
    History.browsePosition = std::min(History.browsePosition + 1, Count);
    return entryAtBrowsePosition(History);
}

QString stepToNewerChatInputHistoryEntry(TChatInputHistory& History)
{
    History.browsePosition = std::max(History.browsePosition - 1, 0);
    return entryAtBrowsePosition(History);
}

} // namespace norva::chat
