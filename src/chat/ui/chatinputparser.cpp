#include "chat/ui/chatinputparser.h"

#include <QRegularExpression>

namespace norva::chat
{

namespace
{

EChatInputKind kindOfCommandWord(const QString& Word)
{
    const QString Lower = Word.toLower();
    if (Lower.size() < 2)
    {
        return EChatInputKind::Default;
    }
    switch (Lower.at(1).unicode())
    {
    case 'b':
        return EChatInputKind::Broadcast;
    case 'c':
        return EChatInputKind::Channel;
    case 'i':
        return EChatInputKind::Invite;
    case 's':
        return EChatInputKind::Say;
    case 'w':
        return EChatInputKind::Whisper;
    case 'x':
        return EChatInputKind::Exclude;
    case 'y':
        return EChatInputKind::Yell;
    default:
        return EChatInputKind::Default;
    }
}

} // namespace

TParsedChatInput parseChatInput(const QString& Input)
{
    TParsedChatInput Result;
    const QString Text = Input.trimmed();
    Result.text = Text;
    if (Text.isEmpty())
    {
        return Result;
    }
    const QChar First = Text.at(0);
    if (First == QLatin1Char('#'))
    {
        static const QRegularExpression WhiteSpace(QStringLiteral("\\s"));
        const int Space = Text.indexOf(WhiteSpace);
        if (Space < 0)
        {
            return Result;
        }
        Result.kind = kindOfCommandWord(Text.left(Space));
        Result.text = Text.mid(Space + 1).trimmed();
        return Result;
    }
    if (First == QLatin1Char('*') || First == QLatin1Char('@'))
    {
        const int Closing = Text.indexOf(First, 1);
        if (Closing <= 1)
        {
            Result.kind = EChatInputKind::Invalid;
            return Result;
        }
        Result.kind = First == QLatin1Char('*') ? EChatInputKind::PrivateMessage
                                                 : EChatInputKind::GamemasterPrivateMessage;
        Result.name = Text.mid(1, Closing - 1);
        Result.text = Text.mid(Closing + 1).trimmed();
        return Result;
    }
    return Result;
}

} // namespace norva::chat
