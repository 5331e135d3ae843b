#include "chat/ui/chatinputdispatch.h"

#include "chat/chatchannelidentifier.h"
#include "input/actions/gameactionchatchannelmoderation.h"
#include "input/actions/gameactionsendchatmessage.h"
#include "input/actions/gameactionsetstatusline.h"
#include "shared/norvaurltools.h"

#include <QColor>

namespace norva::chat
{

namespace
{

using norva::chat::EChatChannelIdentifierType;

constexpr int WhisperVolume = 0;
constexpr int SayVolume = 1;
constexpr int YellVolume = 2;

int speechVolumeOf(int ChatVolume)
{
    if (ChatVolume == -1)
    {
        return WhisperVolume;
    }
    return ChatVolume == 1 ? YellVolume : SayVolume;
}

} // namespace

TChatInputDispatch dispatchChatInput(const QString& Input, const TChatInputContext& Context,
                                     const norva::shared::TNorvaUrlTools* pUrlTools)
{
    TChatInputDispatch Result;
    if (Input.isEmpty() || !Context.pCurrentTab)
    {
        return Result;
    }
    int Volume = speechVolumeOf(Context.speechVolume);
    TParsedChatInput Parsed = parseChatInput(Input);
    // Look-alike letters inside dotted words (addresses) become '?', so a line cannot pass off
    // one address as another; other text stays as typed.
    const QString Text = pUrlTools ? pUrlTools->neutraliseDottedWords(Parsed.text) : Parsed.text;

    auto publish = [&Result](std::shared_ptr<norva::input::IGameAction> pAction)
    { Result.gameActions.push_back(std::move(pAction)); };

    switch (Parsed.kind)
    {
    case EChatInputKind::Say:
        Volume = SayVolume;
        break;
    case EChatInputKind::Yell:
        Volume = YellVolume;
        break;
    case EChatInputKind::Whisper:
        Volume = WhisperVolume;
        break;
    case EChatInputKind::PrivateMessage:
        Result.rest = QStringLiteral("%2%1%2 ").arg(Parsed.name, QStringLiteral("*"));
        break;
    case EChatInputKind::GamemasterPrivateMessage:
        Result.rest = QStringLiteral("%2%1%2 ").arg(Parsed.name, QStringLiteral("@"));
        break;
    case EChatInputKind::Invite:
    case EChatInputKind::Exclude:
        if (Context.ownPrivateChannelId && !Text.isEmpty())
        {
            if (Parsed.kind == EChatInputKind::Invite)
            {
                publish(std::make_shared<norva::input::TGameActionInvitePlayerToChatChannel>(
                    *Context.ownPrivateChannelId, Text));
            }
            else
            {
                publish(std::make_shared<norva::input::TGameActionExcludePlayerFromChatChannel>(
                    *Context.ownPrivateChannelId, Text));
            }
        }
        return Result;
    default:
        break;
    }

    const auto TabType = Context.pCurrentTab->getType();
    const auto* pNumbered =
        dynamic_cast<const norva::chat::TChannelIDChatChannelIdentifier*>(Context.pCurrentTab.get());
    const bool LocalChat = Context.writesToLocalChat || Context.toLocalChat;

    if (Text.isEmpty())
    {
        return Result;
    }
    using namespace norva::input;
    switch (Parsed.kind)
    {
    case EChatInputKind::Invalid:
        Result.rest.clear();
        break;
    case EChatInputKind::Default:
        if (LocalChat)
        {
            publish(std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(Text, Volume));
        }
        else if (TabType == EChatChannelIdentifierType::Npc)
        {
            publish(std::make_shared<TGameActionSendChatMessageToNpc>(Text, Context.ownName, Context.ownLevel));
        }
        else if (TabType == EChatChannelIdentifierType::ChannelId && pNumbered)
        {
            publish(std::make_shared<TGameActionSendChatMessageWithChannelID>(Text, pNumbered->getChannelId(), false));
        }
        else if (TabType == EChatChannelIdentifierType::MessageTo)
        {
            publish(std::make_shared<TGameActionSendChatMessageWithRecipient>(
                Text, Context.pCurrentTab->getDisplayName(), Context.ownName, Context.ownLevel, 0));
        }
        break;
    case EChatInputKind::Say:
    case EChatInputKind::Yell:
    case EChatInputKind::Whisper:
        publish(std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(Text, Volume));
        break;
    case EChatInputKind::Broadcast:
        publish(std::make_shared<TGameActionSendChatMessage>(198, Text));
        break;
    case EChatInputKind::Channel:
        if (TabType == EChatChannelIdentifierType::ChannelId && pNumbered && !Context.writesToLocalChat)
        {
            publish(std::make_shared<TGameActionSendChatMessageWithChannelID>(Text, pNumbered->getChannelId(), true));
        }
        else
        {
            publish(std::make_shared<TGameActionSetStatusLine>(qtTrId("chat_invalid_channel"),
                                                               QColor(240, 240, 240)));
        }
        break;
    case EChatInputKind::PrivateMessage:
        publish(std::make_shared<TGameActionSendChatMessageWithRecipient>(Text, Parsed.name, Context.ownName,
                                                                          Context.ownLevel, 0));
        if (TabType == EChatChannelIdentifierType::MessageTo && Context.pCurrentTab->getDisplayName() == Parsed.name)
        {
            Result.rest.clear();
        }
        break;
    case EChatInputKind::GamemasterPrivateMessage:
        publish(std::make_shared<TGameActionSendChatMessageWithRecipient>(Text, Parsed.name, Context.ownName,
                                                                          Context.ownLevel, 1));
        break;
    case EChatInputKind::Invite:
    case EChatInputKind::Exclude:
        break;
    }
    return Result;
}

} // namespace norva::chat
