#include "chat/chatentry.h"

namespace norva::chat
{

TChatEntry::TChatEntry(const QDateTime& Timestamp, const QColor& Color, const QString& Text)
    : kind(ClientText)
    , timestamp(Timestamp)
    , text(Text)
    , color(Color)
{
}

TChatEntry makeTextChatEntry(const QDateTime& Timestamp, const QColor& Color, const QString& SpeakerName,
                             const QString& Text)
{
    TChatEntry entry(Timestamp, Color, Text);
    entry.kind = TChatEntry::SpeakerText;
    entry.speakerName = SpeakerName;
    return entry;
}

TChatEntry makeTalkChatEntry(const QDateTime& Timestamp, const QColor& Color, const QString& SpeakerName,
                             uint16_t SpeakerLevel, uint8_t Traded, const QString& Text, int32_t StatementId)
{
    TChatEntry entry(Timestamp, Color, Text);
    entry.kind = TChatEntry::SpeakerTalk;
    entry.speakerName = SpeakerName;
    entry.speakerLevel = SpeakerLevel;
    entry.traded = Traded;
    entry.statementId = StatementId;
    return entry;
}

TChatEntry makeMarkupChatEntry(const QDateTime& Timestamp, const QColor& Color, const QString& Text)
{
    TChatEntry entry(Timestamp, Color, Text);
    entry.kind = TChatEntry::MarkupText;
    return entry;
}

} // namespace norva::chat
