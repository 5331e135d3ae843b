#pragma once

#include <QString>

#include <cstdint>
#include <deque>

namespace norva::chat
{

// The texts the user sent from the chat input line, newest first, so that the line can recall
// them. The browse position is 0 while the line shows no entry of the history and k (1 or more)
// while it shows the k-th newest entry. Only the chat controller that holds it touches it.
struct TChatInputHistory
{
    // A maximum count below 1 counts as 1.
    explicit TChatInputHistory(std::uint32_t MaximumCount);

    std::uint32_t maximumCount;
    std::deque<QString> entries;
    int browsePosition = 0;
};

// Records a sent text: an empty text changes nothing; otherwise a full history first drops its
// oldest entry, the text becomes the newest entry unless it equals the newest one (letter case
// counts), and browsing starts again at position 0.
void appendChatInputHistory(TChatInputHistory& History, const QString& Text);

// One step towards older entries (at most to the number of entries) or towards newer ones (at
// least to 0); the entry at the new position, or an empty text at position 0.
QString stepToOlderChatInputHistoryEntry(TChatInputHistory& History);
QString stepToNewerChatInputHistoryEntry(TChatInputHistory& History);

} // namespace norva::chat
