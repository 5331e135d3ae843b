#pragma once

#include <QString>

namespace norva::chat
{

// What a line typed into the chat input asks for, by its prefix.
enum class EChatInputKind : int
{
    Invalid = 0,
    Default = 1,
    Say = 2,
    Yell = 3,
    Whisper = 4,
    Broadcast = 5,
    Channel = 6,
    PrivateMessage = 7,
    GamemasterPrivateMessage = 8,
    Invite = 9,
    Exclude = 10,
};

struct TParsedChatInput
{
    EChatInputKind kind = EChatInputKind::Default;
    // The text without its prefix.
    QString text;
    // The recipient of a private-message prefix, else empty.
    QString name;
};

// Trims the typed line and strips a recognised prefix: "#" with a command word whose second
// letter picks the kind (b, c, i, s, w, x, y; any other word is a plain line), "*name*" for a
// private message and "@name@" for a gamemaster's private message. A "*" or "@" without a
// closing twin, or with an empty name, makes the line invalid.
TParsedChatInput parseChatInput(const QString& Input);

} // namespace norva::chat
