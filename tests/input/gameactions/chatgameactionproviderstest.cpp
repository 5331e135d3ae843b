#include "providerstestsupport.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/gameactions/chatgameactionprovider.h"
#include "input/actions/gameactionchatchannel.h"
#include "input/actions/gameactionthankyou.h"
#include "input/actions/gameactionvisiblechatchannel.h"
#include "input/actions/gameactioncopychatentrytoclipboard.h"

#include <gtest/gtest.h>

namespace
{

using namespace norva::test;
using norva::chat::TChannelIDChatChannelIdentifier;
using norva::chat::TChatEntry;

const QString Name = QStringLiteral("Someone Else");

struct NameCase
{
    const char* Name;
    std::function<void(ProviderSession&)> Setup;
    std::vector<int> Expected;
};

TEST(GenericChatGameActionProvider, ListsTheActionsOnACharacterName)
{
    const std::vector<NameCase> Cases = {
        {"before the ignore list arrives", [](ProviderSession&) {}, {44, 147, 121}},
        {"not ignored",
         [](ProviderSession& S) {
             S.chatProvider->setWhiteBlacklist(std::make_shared<norva::chat::TWhiteBlacklist>(S.options));
         },
         {44, 147, 159, 121}},
        {"ignored",
         [](ProviderSession& S) {
             auto pList = std::make_shared<norva::chat::TWhiteBlacklist>(S.options);
             pList->addBlacklistEntry(Name, true);
             S.chatProvider->setWhiteBlacklist(pList);
         },
         {44, 147, 160, 121}},
        {"already a VIP",
         [](ProviderSession& S) {
             S.vips->addOrUpdateVip(7, Name, QString(), 0, false, norva::creatures::BUDDY_STATUS_OFFLINE, {});
         },
         {44, 147}},
        {"a VIP of another letter case is not the name",
         [](ProviderSession& S) {
             S.vips->addOrUpdateVip(7, Name.toUpper(), QString(), 0, false, norva::creatures::BUDDY_STATUS_OFFLINE, {});
         },
         {44, 147, 121}},
        {"with an own private channel",
         [](ProviderSession& S) {
             S.channels->openChannel(std::make_shared<TChannelIDChatChannelIdentifier>(50, QStringLiteral("Mine")))
                 ->setOwnChannel(true);
         },
         {44, 59, 147, 121}},
        {"a private channel that is not the own one",
         [](ProviderSession& S) {
             S.channels->openChannel(std::make_shared<TChannelIDChatChannelIdentifier>(50, QStringLiteral("Theirs")));
         },
         {44, 147, 121}},
        {"an own channel outside the private range",
         [](ProviderSession& S) {
             S.channels->openChannel(std::make_shared<TChannelIDChatChannelIdentifier>(10000, QStringLiteral("Guild")))
                 ->setOwnChannel(true);
         },
         {44, 147, 121}},
    };
    for (const NameCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ProviderSession Session;
        Case.Setup(Session);
        TActions Actions;
        Session.chatProvider->getGameActionsForCharacterName(Actions, Name);
        EXPECT_EQ(typesOf(Actions), Case.Expected);
        const auto pWrite = std::dynamic_pointer_cast<norva::input::TGameActionChatChannel>(firstOfType(Actions, 44));
        ASSERT_NE(pWrite, nullptr);
        EXPECT_EQ(pWrite->getIdentifier()->getType(), norva::chat::EChatChannelIdentifierType::MessageTo);
        EXPECT_EQ(pWrite->getIdentifier()->getDisplayName(), Name);
    }
}

struct ChannelCase
{
    const char* Name;
    std::function<std::shared_ptr<norva::chat::TChatChannelIdentifierBase>(ProviderSession&)> Setup;
    std::vector<int> Expected;
    bool SavedAsSecondary = false;
};

std::shared_ptr<TChannelIDChatChannelIdentifier> openNumbered(ProviderSession& Session, std::uint16_t Id, bool Own)
{
    auto pIdentifier = std::make_shared<TChannelIDChatChannelIdentifier>(Id, QStringLiteral("Channel"));
    Session.channels->openChannel(pIdentifier)->setOwnChannel(Own);
    return pIdentifier;
}

TEST(ChatGameActionProvider, ListsTheActionsOfAChannelTab)
{
    const std::vector<ChannelCase> Cases = {
        {"the local chat",
         [](ProviderSession&) { return std::make_shared<norva::chat::TLocalChatChannelIdentifier>(); },
         {2, 47, 54, 50}},
        {"the server log",
         [](ProviderSession&) { return std::make_shared<norva::chat::TServerLogChannelIdentifier>(); },
         {2, 47, 54, 50}},
        {"a conversation that is not open",
         [](ProviderSession&) { return std::make_shared<norva::chat::TMessageToChatChannelIdentifier>(Name); },
         {2, 47, 54, 45}},
        {"the own guild channel", [](ProviderSession& S) { return openNumbered(S, 10001, true); },
         {2, 47, 54, 45, 48, 81, 82, 165, 167, 50}},
        {"the own party channel", [](ProviderSession& S) { return openNumbered(S, 20005, true); },
         {2, 47, 54, 45, 48, 81, 82, 167, 50}},
        {"a guild channel of someone else, join and leave hidden",
         [](ProviderSession& S) {
             S.options->setBoolOption(norva::config::EClientOption::consoleShowJoinLeaveMessages, false);
             return openNumbered(S, 10001, false);
         },
         {2, 47, 54, 45, 48, 166, 50}},
        {"a subscribed channel shown as the secondary chat",
         [](ProviderSession& S) {
             auto pIdentifier = openNumbered(S, 5, false);
             const auto pChannel = S.channels->findChannel(*pIdentifier);
             pChannel->setServerLogSubscription(true);
             pChannel->setShownAsSecondary(true);
             return pIdentifier;
         },
         {2, 47, 54, 45, 49, 52}, true},
        {"beyond the team range", [](ProviderSession& S) { return openNumbered(S, 30000, true); },
         {2, 47, 54, 45, 48, 81, 82, 50}},
    };
    for (const ChannelCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ProviderSession Session;
        norva::chat::TChatGameActionProvider Provider(Session.channels, Session.chatProvider, Session.options);
        const auto pIdentifier = Case.Setup(Session);
        const TActions Actions = Provider.getGameActionsForChatChannel(pIdentifier);
        EXPECT_EQ(typesOf(Actions), Case.Expected);
        const auto pSave = std::dynamic_pointer_cast<norva::input::TGameActionVisibleChatChannel>(firstOfType(Actions, 54));
        ASSERT_NE(pSave, nullptr);
        EXPECT_EQ(pSave->isSecondaryView(), Case.SavedAsSecondary);
    }
}

TEST(ChatGameActionProvider, TheSecondaryChatSelectorListsOpenChannelsByDisplayName)
{
    ProviderSession Session;
    norva::chat::TChatGameActionProvider Provider(Session.channels, Session.chatProvider, Session.options);
    for (const auto& [Id, ChannelName] : std::vector<std::pair<std::uint16_t, QString>>{
             {8, QStringLiteral("Trade")}, {9, QStringLiteral("Help")}, {5, QStringLiteral("Advertising")},
             {11, QStringLiteral("trade")}})
    {
        Session.channels->openChannel(std::make_shared<TChannelIDChatChannelIdentifier>(Id, ChannelName));
    }
    const TActions Actions = Provider.getGameActionsForChatChannel(nullptr);
    ASSERT_EQ(Actions.size(), 7u);
    EXPECT_EQ(Actions[0]->getType(), 2);
    QStringList Names;
    for (std::size_t Index = 1; Index < Actions.size(); ++Index)
    {
        const auto pSelect = std::dynamic_pointer_cast<norva::input::TGameActionChatChannel>(Actions[Index]);
        ASSERT_NE(pSelect, nullptr);
        EXPECT_EQ(pSelect->getType(), 51);
        Names << pSelect->getIdentifier()->getDisplayName();
    }
    // The fixed channels' names are translated texts; without a translation they are their ids.
    EXPECT_EQ(Names, (QStringList{QStringLiteral("Advertising"), QStringLiteral("Help"), QStringLiteral("Trade"),
                                  QStringLiteral("chat_channel_name_local_chat"),
                                  QStringLiteral("chat_channel_name_server_log"), QStringLiteral("trade")}));
}

struct EntryCase
{
    const char* Name;
    TChatEntry Entry;
    QString Selected;
    bool HelpChannel;
    bool CanReportBugs;
    std::vector<int> Expected;
};

TChatEntry entry(std::int32_t Kind, const QString& Speaker, std::uint8_t Traded = 0)
{
    TChatEntry Entry;
    Entry.kind = Kind;
    Entry.speakerName = Speaker;
    Entry.text = QStringLiteral("hello there");
    Entry.statementId = 4711;
    Entry.traded = Traded;
    return Entry;
}

TEST(ChatGameActionProvider, ListsTheActionsOfAChatLine)
{
    const QString Own = QStringLiteral("Own Hero");
    const std::vector<EntryCase> Cases = {
        {"a plain line", entry(TChatEntry::ClientText, QString()), QString(), false, true, {2, 55, 56, 170}},
        {"a plain line without bug reports", entry(TChatEntry::ClientText, QString()), QString(), false, false,
         {2, 55, 56}},
        {"a speaker's line with a selection", entry(TChatEntry::SpeakerText, Name), QStringLiteral("there"), false,
         true, {2, 55, 56, 57, 139, 170}},
        {"another's statement in the help channel", entry(TChatEntry::SpeakerTalk, Name), QString(), true, true,
         {2, 55, 56, 57, 44, 147, 121, 146, 154}},
        {"another's statement of a recent trader", entry(TChatEntry::SpeakerTalk, Name, 1), QString(), false, false,
         {2, 55, 56, 57, 44, 147, 121, 146, 161}},
        {"the own statement of a recent trader", entry(TChatEntry::SpeakerTalk, Own, 1), QString(), true, true,
         {2, 55, 56, 57, 161}},
    };
    for (const EntryCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ProviderSession Session;
        norva::chat::TChatGameActionProvider Provider(Session.channels, Session.chatProvider, Session.options);
        Provider.setCanReportBugs(Case.CanReportBugs);
        const TActions Actions = Provider.getGameActionsForChatEntry(
            QStringLiteral("<b>Someone</b>: hello &amp; bye"), Case.Entry, Case.Selected, Own, Case.HelpChannel, true);
        EXPECT_EQ(typesOf(Actions), Case.Expected);
        const auto pCopy = firstOf<norva::input::TGameActionCopyChatEntryToClipboard>(Actions);
        ASSERT_NE(pCopy, nullptr);
        EXPECT_EQ(pCopy->getText(), QStringLiteral("Someone: hello & bye"));
        if (const auto pThanks = firstOf<norva::input::TGameActionThankYou>(Actions))
        {
            EXPECT_EQ(pThanks->getStatementID(), 4711u);
        }
    }
}

} // namespace
