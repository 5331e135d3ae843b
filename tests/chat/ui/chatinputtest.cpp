// Typed chat lines: the prefix table and what each line becomes on each kind of current tab.
#include "chat/chatchannelidentifier.h"
#include "chat/ui/chatinputdispatch.h"
#include "input/actions/gameactionchatchannelmoderation.h"
#include "input/actions/gameactionsendchatmessage.h"
#include "input/actions/gameactionsetstatusline.h"
#include "shared/norvaurltools.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace
{

using namespace norva::chat;
using namespace norva::gamewindow;
using namespace norva::input;

// One game action as "type|field|field...", so that a table can name what was published.
QString describe(const IGameAction& Action)
{
    QStringList Fields{QString::number(Action.getType())};
    if (const auto* p = dynamic_cast<const TGameActionSendChatMessageWithSpeechVolume*>(&Action))
    {
        Fields << p->getText() << QString::number(p->getSpeechVolume());
    }
    else if (const auto* p = dynamic_cast<const TGameActionSendChatMessageWithChannelID*>(&Action))
    {
        Fields << p->getText() << QString::number(p->getChannelID()) << (p->isGamemaster() ? "gm" : "player");
    }
    else if (const auto* p = dynamic_cast<const TGameActionSendChatMessageWithRecipient*>(&Action))
    {
        Fields << p->getText() << p->getRecipient() << p->getOwnName() << QString::number(p->getOwnLevel())
               << QString::number(p->getRecipientKind());
    }
    else if (const auto* p = dynamic_cast<const TGameActionSendChatMessageToNpc*>(&Action))
    {
        Fields << p->getText() << p->getOwnName() << QString::number(p->getOwnLevel());
    }
    else if (const auto* p = dynamic_cast<const TGameActionSendChatMessage*>(&Action))
    {
        Fields << p->getText();
    }
    else if (const auto* p = dynamic_cast<const TGameActionChatChannelModeration*>(&Action))
    {
        Fields << QString::number(p->getChannelID()) << p->getName();
    }
    else if (const auto* p = dynamic_cast<const TGameActionSetStatusLine*>(&Action))
    {
        Fields << p->getText();
    }
    return Fields.join('|');
}

QStringList describeAll(const TChatInputDispatch& Dispatch)
{
    QStringList All;
    for (const auto& pAction : Dispatch.gameActions)
    {
        All << describe(*pAction);
    }
    return All;
}

TEST(ChatInputParserTest, PrefixesPickTheKindAndStripTheirText)
{
    struct TCase
    {
        QString typed;
        EChatInputKind kind;
        QString text;
        QString name;
    };
    const TCase Cases[] = {
        {"", EChatInputKind::Default, "", ""},
        {"  hello there  ", EChatInputKind::Default, "hello there", ""},
        {"#yell Hello", EChatInputKind::Yell, "Hello", ""},
        {"#Y   Hello ", EChatInputKind::Yell, "Hello", ""},
        {"#w x", EChatInputKind::Whisper, "x", ""},
        {"#s x", EChatInputKind::Say, "x", ""},
        {"#b all", EChatInputKind::Broadcast, "all", ""},
        {"#c to channel", EChatInputKind::Channel, "to channel", ""},
        {"#i Alice", EChatInputKind::Invite, "Alice", ""},
        {"#x Alice", EChatInputKind::Exclude, "Alice", ""},
        // Only the second letter counts: "#invite" and "#i" are the same command, "#zz" none.
        {"#zz Hello", EChatInputKind::Default, "Hello", ""},
        {"# Hello", EChatInputKind::Default, "Hello", ""},
        {"#", EChatInputKind::Default, "#", ""},
        {"#yell", EChatInputKind::Default, "#yell", ""},
        {"*Bob* hi", EChatInputKind::PrivateMessage, "hi", "Bob"},
        {"*Bob Stone*   hi  ", EChatInputKind::PrivateMessage, "hi", "Bob Stone"},
        {"@Bob@hi", EChatInputKind::GamemasterPrivateMessage, "hi", "Bob"},
        {"*Bob hi", EChatInputKind::Invalid, "*Bob hi", ""},
        {"**hi", EChatInputKind::Invalid, "**hi", ""},
        {"@@", EChatInputKind::Invalid, "@@", ""},
        {"hi *Bob*", EChatInputKind::Default, "hi *Bob*", ""},
    };
    for (const TCase& Case : Cases)
    {
        const TParsedChatInput Parsed = parseChatInput(Case.typed);
        EXPECT_EQ(Parsed.kind, Case.kind) << Case.typed.toStdString();
        EXPECT_EQ(Parsed.text, Case.text) << Case.typed.toStdString();
        EXPECT_EQ(Parsed.name, Case.name) << Case.typed.toStdString();
    }
}

TEST(ChatInputDispatchTest, LinesBecomeTheGameActionsOfTheirPrefixAndTab)
{
    const auto Local = std::make_shared<TLocalChatChannelIdentifier>();
    const auto Npc = std::make_shared<TNpcChatChannelIdentifier>();
    const auto Trade = std::make_shared<TChannelIDChatChannelIdentifier>(5, "Trade");
    const auto Bob = std::make_shared<TMessageToChatChannelIdentifier>("Bob");
    const auto Loot = std::make_shared<TLootChannelIdentifier>();

    struct TCase
    {
        const char* name;
        std::shared_ptr<TChatChannelIdentifierBase> tab;
        bool writesToLocalChat;
        QString typed;
        int volume;
        QStringList actions;
        QString rest;
    };
    const TCase Cases[] = {
        {"plain on local chat says", Local, true, "Hello", 0, {"197|Hello|1"}, ""},
        {"plain on local chat at the yell button", Local, true, "Hello", 1, {"197|Hello|2"}, ""},
        {"plain on local chat at the whisper button", Local, true, "Hello", -1, {"197|Hello|0"}, ""},
        {"plain to the npcs", Npc, false, "hi", 0, {"201|hi|Knight|42"}, ""},
        {"plain in a numbered channel", Trade, false, "sell", 0, {"199|sell|5|player"}, ""},
        {"plain in a private conversation", Bob, false, "hey", 0, {"200|hey|Bob|Knight|42|0"}, ""},
        {"plain on the loot tab goes nowhere", Loot, false, "x", 0, {}, ""},
        {"a closed channel writes to local chat", Trade, true, "sell", 0, {"197|sell|1"}, ""},
        {"yell prefix on any tab", Trade, false, "#yell Hello", 0, {"197|Hello|2"}, ""},
        {"whisper prefix beats the yell button", Local, true, "#w x", 1, {"197|x|0"}, ""},
        {"unknown command word is plain", Trade, false, "#zz Hello", 0, {"199|Hello|5|player"}, ""},
        {"a lone # is sent as it is", Local, true, "#", 0, {"197|#|1"}, ""},
        {"broadcast", Local, true, "#b all", 0, {"198|all"}, ""},
        {"gamemaster channel line", Trade, false, "#c note", 0, {"199|note|5|gm"}, ""},
        {"gamemaster channel line off a channel", Local, true, "#c note", 0, {"97|chat_invalid_channel"}, ""},
        {"private prefix keeps the prefix", Local, true, "*Bob* hi", 0, {"200|hi|Bob|Knight|42|0"}, "*Bob* "},
        {"private prefix in that conversation empties", Bob, false, "*Bob* hi", 0, {"200|hi|Bob|Knight|42|0"}, ""},
        {"private prefix with another case keeps it", Bob, false, "*bob* hi", 0, {"200|hi|bob|Knight|42|0"},
         "*bob* "},
        {"private prefix alone sends nothing", Local, true, "*Bob*", 0, {}, "*Bob* "},
        {"gamemaster private prefix", Local, true, "@Bob@ hi", 0, {"200|hi|Bob|Knight|42|1"}, "@Bob@ "},
        {"no closing asterisk", Local, true, "*Bob hi", 0, {}, ""},
        {"empty name", Local, true, "**hi", 0, {}, ""},
        {"invite without an own channel", Local, true, "#i Alice", 0, {}, ""},
        {"empty line", Local, true, "", 0, {}, ""},
    };
    for (const TCase& Case : Cases)
    {
        TChatInputContext Context;
        Context.pCurrentTab = Case.tab;
        Context.writesToLocalChat = Case.writesToLocalChat;
        Context.ownName = "Knight";
        Context.ownLevel = 42;
        Context.speechVolume = Case.volume;
        const TChatInputDispatch Dispatch = dispatchChatInput(Case.typed, Context, nullptr);
        EXPECT_EQ(describeAll(Dispatch), Case.actions) << Case.name;
        EXPECT_EQ(Dispatch.rest, Case.rest) << Case.name;
    }
}

TEST(ChatInputDispatchTest, InviteAndExcludeAddressTheOwnPrivateChannel)
{
    TChatInputContext Context;
    Context.pCurrentTab = std::make_shared<TLocalChatChannelIdentifier>();
    Context.writesToLocalChat = true;
    Context.ownPrivateChannelId = 12;
    EXPECT_EQ(describeAll(dispatchChatInput("#invite Alice", Context, nullptr)), QStringList{"58|12|Alice"});
    EXPECT_EQ(describeAll(dispatchChatInput("#x Alice", Context, nullptr)), QStringList{"60|12|Alice"});
    // A line to local chat is never sent while the tab is missing.
    Context.pCurrentTab.reset();
    EXPECT_TRUE(dispatchChatInput("hello", Context, nullptr).gameActions.empty());
}

TEST(ChatInputDispatchTest, OnlyLookAlikeLettersInAddressesAreNeutralised)
{
    const norva::shared::TNorvaUrlTools UrlTools;
    TChatInputContext Context;
    Context.pCurrentTab = std::make_shared<TLocalChatChannelIdentifier>();
    Context.writesToLocalChat = true;
    EXPECT_EQ(describeAll(dispatchChatInput("hello from the program, 2.50 oz", Context, &UrlTools)),
              QStringList{"197|hello from the program, 2.50 oz|1"});
    EXPECT_EQ(describeAll(dispatchChatInput(QString::fromUtf8("visit www.ex\xc3\xa4mple.com now"), Context, &UrlTools)),
              QStringList{"197|visit www.ex?mple.com now|1"});
}

} // namespace
