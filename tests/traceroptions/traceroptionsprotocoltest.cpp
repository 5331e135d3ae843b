// The location-search options' protocol handler on a real storage, and the game actions that
// become its client message.
#include "input/actions/gameactionsetstatusline.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/gameactionupdatetraceroptions.h"
#include "input/actions/gameactionvip.h"
#include "traceroptions/traceroptionsgameactionhandler.h"
#include "traceroptions/traceroptionsprotocolmessagehandler.h"
#include "traceroptions/traceroptionsstorage.h"

#include "protobuf/protocol/storerecords.pb.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

namespace tracerpb = norva::protobuf::protocol;
namespace TracerActionType = norva::input::GameActionType;
using norva::traceroptions::TTracerOptionsGameActionHandler;
using norva::traceroptions::TTracerOptionsProtocolMessageHandler;
using norva::traceroptions::TTracerOptionsStorage;

using TNameSet = std::set<QString>;

// Every field of a sent options message: "flags 101000 +chars[A,b] -chars[] +guilds[] -guilds[]".
QString describeTracerOptions(const tracerpb::TracerOptionsUpdate& Options)
{
    const auto flag = [](bool Present, bool Value) { return Present ? QString::number(Value) : QStringLiteral("-"); };
    const auto names = [](const google::protobuf::RepeatedPtrField<std::string>& List)
    {
        QStringList Result;
        for (const std::string& Name : List)
        {
            Result << QString::fromStdString(Name);
        }
        return QStringLiteral("[%1]").arg(Result.join(QLatin1Char(',')));
    };
    return QStringLiteral("flags %1%2%3%4%5%6 +chars%7 -chars%8 +guilds%9 -guilds%10")
        .arg(flag(Options.has_allow_everyone(), Options.allow_everyone()),
             flag(Options.has_allow_guild(), Options.allow_guild()),
             flag(Options.has_allow_party(), Options.allow_party()),
             flag(Options.has_allow_vips(), Options.allow_vips()),
             flag(Options.has_allow_character_whitelist(), Options.allow_character_whitelist()),
             flag(Options.has_allow_guild_whitelist(), Options.allow_guild_whitelist()),
             names(Options.added_whitelist_characters()), names(Options.removed_whitelist_characters()),
             names(Options.added_whitelist_guilds()))
        .arg(names(Options.removed_whitelist_guilds()));
}

QStringList toList(const TNameSet& Names)
{
    return QStringList(Names.begin(), Names.end());
}

class TracerOptionsProtocol : public testing::Test
{
protected:
    TracerOptionsProtocol()
    {
        QObject::connect(m_pHandler.get(), &TTracerOptionsProtocolMessageHandler::sendSetTracerOptions,
                         [this](const tracerpb::GameclientMessageUpdateTracerOptions& Message)
                         {
                             ASSERT_TRUE(Message.has_options());
                             m_Sent << describeTracerOptions(Message.options());
                         });
        QObject::connect(m_pActions.get(), &TTracerOptionsGameActionHandler::publishGameAction,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         { m_Published.push_back(pAction); });
    }

    // Records every storage signal by name, in order.
    void recordStorageSignals()
    {
        const auto record = [this](const char* Name)
        { return [this, Name] { m_Signals << QString::fromLatin1(Name); }; };
        QObject::connect(m_pStorage.get(), &TTracerOptionsStorage::allowEveryoneChanged, record("everyone"));
        QObject::connect(m_pStorage.get(), &TTracerOptionsStorage::allowedGroupsChanged, record("groups"));
        QObject::connect(m_pStorage.get(), &TTracerOptionsStorage::characterWhitelistChanged, record("chars"));
        QObject::connect(m_pStorage.get(), &TTracerOptionsStorage::guildWhitelistChanged, record("guilds"));
    }

    static tracerpb::GameserverMessageUpdateTracerOptions serverUpdate(std::vector<bool> Flags,
                                                                       std::vector<std::string> AddedCharacters,
                                                                       std::vector<std::string> RemovedCharacters,
                                                                       std::vector<std::string> AddedGuilds = {},
                                                                       std::vector<std::string> RemovedGuilds = {})
    {
        tracerpb::GameserverMessageUpdateTracerOptions Message;
        auto* pOptions = Message.mutable_options();
        pOptions->set_allow_everyone(Flags.at(0));
        pOptions->set_allow_guild(Flags.at(1));
        pOptions->set_allow_party(Flags.at(2));
        pOptions->set_allow_vips(Flags.at(3));
        pOptions->set_allow_character_whitelist(Flags.at(4));
        pOptions->set_allow_guild_whitelist(Flags.at(5));
        for (const auto& Name : AddedCharacters)
            pOptions->add_added_whitelist_characters(Name);
        for (const auto& Name : RemovedCharacters)
            pOptions->add_removed_whitelist_characters(Name);
        for (const auto& Name : AddedGuilds)
            pOptions->add_added_whitelist_guilds(Name);
        for (const auto& Name : RemovedGuilds)
            pOptions->add_removed_whitelist_guilds(Name);
        return Message;
    }

    void apply(const TNameSet& Characters, const TNameSet& Guilds)
    {
        m_pActions->handleGameAction(std::make_shared<norva::input::TGameActionUpdateTracerOptions>(
            true, false, true, false, true, false, Characters, Guilds));
    }

    std::shared_ptr<TTracerOptionsStorage> m_pStorage = std::make_shared<TTracerOptionsStorage>();
    std::shared_ptr<TTracerOptionsProtocolMessageHandler> m_pHandler =
        std::make_shared<TTracerOptionsProtocolMessageHandler>(m_pStorage);
    std::shared_ptr<TTracerOptionsGameActionHandler> m_pActions =
        std::make_shared<TTracerOptionsGameActionHandler>(m_pHandler, m_pStorage);
    QStringList m_Sent;
    QStringList m_Signals;
    std::vector<std::shared_ptr<norva::input::IGameAction>> m_Published;
};

TEST_F(TracerOptionsProtocol, AServerUpdateSetsTheFlagsAndAppliesAdditionsBeforeRemovals)
{
    recordStorageSignals();
    // "Ann" is both added and removed: the removal runs last. "ann" is another name.
    m_pHandler->handleUpdateTracerOptionsMessage(serverUpdate({true, false, true, true, false, true},
                                                              {"Ann", "ann", "Bo\xc3\xab", "Bo\xc3\xab"}, {"Ann"},
                                                              {"Red Hand"}, {"Nobody"}));
    EXPECT_TRUE(m_pStorage->allowEveryone());
    EXPECT_EQ((std::vector<bool>{m_pStorage->allowGuild(), m_pStorage->allowParty(), m_pStorage->allowVIPs(),
                                 m_pStorage->allowCharacterWhitelist(), m_pStorage->allowGuildWhitelist()}),
              (std::vector<bool>{false, true, true, false, true}));
    EXPECT_EQ(toList(m_pStorage->characterWhitelist()), (QStringList{QString::fromUtf8("Bo\xc3\xab"), "ann"}));
    EXPECT_EQ(toList(m_pStorage->guildWhitelist()), QStringList{"Red Hand"});
    // The removal of "Ann" changed the count once more; the removal of an absent guild did not.
    EXPECT_EQ(m_Signals, (QStringList{"everyone", "groups", "chars", "chars", "guilds"}));

    m_Signals.clear();
    // The same flags again, and an addition of a name already listed: nothing changes.
    m_pHandler->handleUpdateTracerOptionsMessage(serverUpdate({true, false, true, true, false, true}, {"ann"}, {}));
    EXPECT_TRUE(m_Signals.isEmpty()) << m_Signals.join(' ').toStdString();
}

TEST_F(TracerOptionsProtocol, AServerUpdateWithoutOptionsClearsTheFlagsAndKeepsTheLists)
{
    m_pHandler->handleUpdateTracerOptionsMessage(serverUpdate({true, true, true, true, true, true}, {"Ann"}, {}));
    recordStorageSignals();
    m_pHandler->handleUpdateTracerOptionsMessage(tracerpb::GameserverMessageUpdateTracerOptions());
    EXPECT_FALSE(m_pStorage->allowEveryone());
    EXPECT_FALSE(m_pStorage->allowGuild() || m_pStorage->allowParty() || m_pStorage->allowVIPs() ||
                 m_pStorage->allowCharacterWhitelist() || m_pStorage->allowGuildWhitelist());
    EXPECT_EQ(toList(m_pStorage->characterWhitelist()), QStringList{"Ann"});
    EXPECT_EQ(m_Signals, (QStringList{"everyone", "groups"}));
}

TEST_F(TracerOptionsProtocol, ASuppressedSearchIsPublishedAndNothingIsStored)
{
    std::vector<int> Types;
    QObject::connect(m_pHandler.get(), &TTracerOptionsProtocolMessageHandler::publishGameAction,
                     [&Types](std::shared_ptr<norva::input::IGameAction> pAction)
                     { Types.push_back(pAction->getType()); });
    recordStorageSignals();
    m_pHandler->handleTracerSuppressedMessage(tracerpb::GameserverMessageTracerSuppressed());
    EXPECT_EQ(Types, std::vector<int>{TracerActionType::TracerSearchSuppressed});
    EXPECT_TRUE(m_Signals.isEmpty());
}

// The dialog's wanted whitelists become differences against the stored ones, sorted, with the
// action's flags (not the stored ones); every flag is on the wire, false included.
TEST_F(TracerOptionsProtocol, ApplyingSendsTheActionsFlagsAndOnlyTheWhitelistDifferences)
{
    m_pHandler->handleUpdateTracerOptionsMessage(
        serverUpdate({false, false, false, false, false, false}, {"Cid", "Ann", "Eve"}, {}, {"Old Guild"}));
    recordStorageSignals();

    struct Case
    {
        const char* name;
        TNameSet characters;
        TNameSet guilds;
        const char* sent;
    };
    const Case Cases[] = {
        {"unchanged", {"Ann", "Cid", "Eve"}, {"Old Guild"}, "flags 101010 +chars[] -chars[] +guilds[] -guilds[]"},
        {"added and removed",
         {"Zed", "ann", "Cid", "Bob"},
         {"New Guild"},
         "flags 101010 +chars[Bob,Zed,ann] -chars[Ann,Eve] +guilds[New Guild] -guilds[Old Guild]"},
        {"all cleared", {}, {}, "flags 101010 +chars[] -chars[Ann,Cid,Eve] +guilds[] -guilds[Old Guild]"},
    };
    for (const Case& Each : Cases)
    {
        m_Sent.clear();
        apply(Each.characters, Each.guilds);
        EXPECT_EQ(m_Sent, QStringList{Each.sent}) << Each.name;
    }
    // Only the server's answer changes the storage.
    EXPECT_TRUE(m_Signals.isEmpty());
    EXPECT_EQ(toList(m_pStorage->characterWhitelist()), (QStringList{"Ann", "Cid", "Eve"}));
}

TEST_F(TracerOptionsProtocol, TogglingNegatesTheStoredFlagAndShowsAStatusLine)
{
    m_pHandler->handleUpdateTracerOptionsMessage(serverUpdate({false, true, false, true, false, true}, {"Ann"}, {}));
    const auto toggle = [this]
    {
        m_pActions->handleGameAction(
            std::make_shared<norva::input::TGameActionSimple>(TracerActionType::ToggleExiaAllowAll));
    };
    toggle();
    // Before the server answers, a second toggle reads the same stored flag.
    toggle();
    EXPECT_EQ(m_Sent, (QStringList{"flags 110101 +chars[] -chars[] +guilds[] -guilds[]",
                                   "flags 110101 +chars[] -chars[] +guilds[] -guilds[]"}));
    m_pHandler->handleUpdateTracerOptionsMessage(serverUpdate({true, true, false, true, false, true}, {}, {}));
    toggle();
    EXPECT_EQ(m_Sent.last(), "flags 010101 +chars[] -chars[] +guilds[] -guilds[]");

    ASSERT_EQ(m_Published.size(), 3u);
    const auto statusText = [](const std::shared_ptr<norva::input::IGameAction>& pAction)
    {
        const auto pStatus = std::dynamic_pointer_cast<norva::input::TGameActionSetStatusLine>(pAction);
        return pStatus ? pStatus->getText() : QStringLiteral("no status line");
    };
    EXPECT_EQ(statusText(m_Published[0]), qtTrId("traceroptions_toggle_allow_everyone_to_true"));
    EXPECT_EQ(statusText(m_Published[2]), qtTrId("traceroptions_toggle_allow_everyone_to_false"));
    const auto pStatus = std::dynamic_pointer_cast<norva::input::TGameActionSetStatusLine>(m_Published[0]);
    ASSERT_TRUE(pStatus);
    EXPECT_EQ(pStatus->getColor(), QColor(240, 240, 240, 255));
}

TEST_F(TracerOptionsProtocol, TheVipListAddsOrRemovesOneNameWithTheStoredFlags)
{
    m_pHandler->handleUpdateTracerOptionsMessage(serverUpdate({false, true, true, false, true, false}, {"Ann"}, {}));
    m_pActions->handleGameAction(
        std::make_shared<norva::input::TGameActionVip>(TracerActionType::AddToTracerWhitelist, "Bob"));
    m_pActions->handleGameAction(
        std::make_shared<norva::input::TGameActionVip>(TracerActionType::RemoveFromTracerWhitelist, "Ann"));
    // Other types, the wrong class for a type, and no action at all send nothing.
    m_pActions->handleGameAction(
        std::make_shared<norva::input::TGameActionSimple>(TracerActionType::UpdateTracerOptions));
    m_pActions->handleGameAction(
        std::make_shared<norva::input::TGameActionVip>(TracerActionType::ShowTracerOptions, "Cid"));
    m_pActions->handleGameAction(nullptr);
    EXPECT_EQ(m_Sent, (QStringList{"flags 011010 +chars[Bob] -chars[] +guilds[] -guilds[]",
                                   "flags 011010 +chars[] -chars[Ann] +guilds[] -guilds[]"}));
    EXPECT_TRUE(m_Published.empty());
}

} // namespace
