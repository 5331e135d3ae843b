#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>

#include <cstdint>

namespace norva::chat
{

// One line of a chat channel, as received; the chat view turns it into HTML.
struct TChatEntry
{
    enum EKind : int32_t
    {
        ClientText = 0,
        SpeakerText = 1,
        SpeakerTalk = 2,
        MarkupText = 3,
        // The names the chat window and the storage write.
        Text = ClientText,
        Talk = SpeakerTalk,
        ModeText = MarkupText,
    };

    TChatEntry() = default;
    // A client text without a speaker.
    TChatEntry(const QDateTime& Timestamp, const QColor& Color, const QString& Text);

    int32_t kind = ClientText;
    QDateTime timestamp;
    QString text;
    int32_t statementId = 0;
    QString speakerName;
    uint16_t speakerLevel = 0;
    uint8_t traded = 0;
    QColor color;
};

TChatEntry makeTextChatEntry(const QDateTime& Timestamp, const QColor& Color, const QString& SpeakerName,
                             const QString& Text);
TChatEntry makeTalkChatEntry(const QDateTime& Timestamp, const QColor& Color, const QString& SpeakerName,
                             uint16_t SpeakerLevel, uint8_t Traded, const QString& Text, int32_t StatementId);
TChatEntry makeMarkupChatEntry(const QDateTime& Timestamp, const QColor& Color, const QString& Text);

// The running number of an entry within one channel; never reused inside a channel.
using TChatEntryID = uint32_t;

} // namespace norva::chat
