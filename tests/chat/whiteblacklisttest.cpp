#include "chat/whiteblacklist.h"
#include "config/clientoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/tempinstallation.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace norva::test
{
namespace
{

using norva::chat::EChatmessageMode;
using norva::chat::TWhiteBlacklist;
using norva::chat::TWhiteBlacklistEntry;
using Entries = std::vector<TWhiteBlacklistEntry>;

TWhiteBlacklistEntry permanent(const char* Name)
{
    return TWhiteBlacklistEntry{QString::fromUtf8(Name), true};
}

TWhiteBlacklistEntry temporary(const char* Name)
{
    return TWhiteBlacklistEntry{QString::fromUtf8(Name), false};
}

std::vector<QString> names(std::initializer_list<const char*> Names)
{
    std::vector<QString> Result;
    for (const char* Name : Names)
    {
        Result.push_back(QString::fromUtf8(Name));
    }
    return Result;
}

TEST(WhiteBlacklistTest, ANameIsListedOnceWhateverItsCaseAndTheListsStaySortedIgnoringCase)
{
    auto pOptions = std::make_shared<norva::config::TClientOptions>();
    TWhiteBlacklist List(pOptions);
    List.addBlacklistEntry(QStringLiteral("Zed"), true);
    List.addBlacklistEntry(QStringLiteral("Bob"), true);
    List.addBlacklistEntry(QStringLiteral("anna"), true);
    List.addBlacklistEntry(QStringLiteral("bob"), false);
    EXPECT_EQ(List.blacklist(), (Entries{permanent("anna"), temporary("bob"), permanent("Zed")}));
    // Only the permanent names are stored, in list order.
    EXPECT_EQ(pOptions->getWhiteBlacklistOptions().blacklistedNames, names({"anna", "Zed"}));

    List.addWhitelistEntry(QStringLiteral("Mia"), false);
    List.addWhitelistEntry(QStringLiteral("MIA"), true);
    EXPECT_EQ(List.whitelist(), (Entries{permanent("MIA")}));
    EXPECT_EQ(pOptions->getWhiteBlacklistOptions().whitelistedNames, names({"MIA"}));

    List.removeBlacklistEntry(QStringLiteral("ZED"));
    List.removeBlacklistEntry(QStringLiteral("nobody"));
    EXPECT_EQ(List.blacklist(), (Entries{permanent("anna"), temporary("bob")}));
    EXPECT_EQ(pOptions->getWhiteBlacklistOptions().blacklistedNames, names({"anna"}));
}

TEST(WhiteBlacklistTest, SetListsLetsALaterEntryReplaceAnEarlierOneAndSavesThePermanentNames)
{
    auto pOptions = std::make_shared<norva::config::TClientOptions>();
    TWhiteBlacklist List(pOptions);
    List.addBlacklistEntry(QStringLiteral("Gone"), true);
    QSignalSpy Spy(pOptions.get(), &norva::config::TClientOptions::whiteBlacklistOptionsChanged);
    List.setLists({permanent("tom"), temporary("Ann"), permanent("TOM")},
                  {temporary("eve"), permanent("Carl"), permanent("EVE")});
    EXPECT_EQ(List.whitelist(), (Entries{temporary("Ann"), permanent("TOM")}));
    EXPECT_EQ(List.blacklist(), (Entries{permanent("Carl"), permanent("EVE")}));
    EXPECT_EQ(Spy.count(), 1);
    EXPECT_EQ(pOptions->getWhiteBlacklistOptions().blacklistedNames, names({"Carl", "EVE"}));
    EXPECT_EQ(pOptions->getWhiteBlacklistOptions().whitelistedNames, names({"TOM"}));
}

TEST(WhiteBlacklistTest, LoadingTakesTheStoredNamesAsPermanentSkippingEmptyOnesAndSavesNothing)
{
    auto pOptions = std::make_shared<norva::config::TClientOptions>();
    norva::config::TWhiteBlacklistOptions Stored;
    Stored.blacklistedNames = names({"bob", "", "Al", "BOB"});
    Stored.whitelistedNames = names({"", "x"});
    pOptions->setWhiteBlacklistOptions(Stored);
    QSignalSpy Spy(pOptions.get(), &norva::config::TClientOptions::whiteBlacklistOptionsChanged);

    TWhiteBlacklist List(pOptions);
    EXPECT_EQ(List.blacklist(), (Entries{permanent("Al"), permanent("BOB")}));
    EXPECT_EQ(List.whitelist(), (Entries{permanent("x")}));
    EXPECT_EQ(Spy.count(), 0);
    EXPECT_EQ(pOptions->getWhiteBlacklistOptions(), Stored);

    // Loading again drops the names of this run.
    List.addWhitelistEntry(QStringLiteral("temp"), false);
    List.loadFromClientOptions();
    EXPECT_EQ(List.whitelist(), (Entries{permanent("x")}));
}

TEST(WhiteBlacklistTest, OnlyPermanentNamesSurviveARestartAndTheSwitchesStartAfresh)
{
    TTempInstallation Installation;
    ASSERT_TRUE(Installation.isValid());
    const auto pHelper = std::make_shared<norva::shared::TNorvaFileSystemHelper>(
        Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    {
        auto pOptions = std::make_shared<norva::config::TClientOptions>(pHelper);
        TWhiteBlacklist List(pOptions);
        List.addBlacklistEntry(QStringLiteral("Bob"), true);
        List.addBlacklistEntry(QStringLiteral("Eve"), false);
        List.addWhitelistEntry(QStringLiteral("Ann"), true);
        List.addWhitelistEntry(QStringLiteral("Tom"), false);
        List.setBlacklistActive(false);
        List.setWhitelistActive(false);
        List.setIgnoreYelling(true);
        List.setIgnorePrivateMessages(true);
        List.setAllowVips(true);
        pOptions->saveToJsonFile();
    }
    auto pOptions = std::make_shared<norva::config::TClientOptions>(pHelper);
    TWhiteBlacklist List(pOptions);
    EXPECT_EQ(List.blacklist(), (Entries{permanent("Bob")}));
    EXPECT_EQ(List.whitelist(), (Entries{permanent("Ann")}));
    EXPECT_TRUE(List.blacklistActive());
    EXPECT_TRUE(List.whitelistActive());
    EXPECT_FALSE(List.ignoreYelling());
    EXPECT_FALSE(List.ignorePrivateMessages());
    EXPECT_FALSE(List.allowVips());
}

TEST(WhiteBlacklistTest, WithoutClientOptionsTheListsLiveInMemory)
{
    TWhiteBlacklist List(nullptr);
    List.addBlacklistEntry(QStringLiteral("Bob"), true);
    List.setLists({permanent("Ann")}, {permanent("Eve"), temporary("Bob")});
    List.loadFromClientOptions();
    EXPECT_EQ(List.blacklist(), (Entries{temporary("Bob"), permanent("Eve")}));
    EXPECT_TRUE(List.isNameIgnored(QStringLiteral("eve")));
    EXPECT_TRUE(List.isAllowed(QStringLiteral("ANN")));
}

TEST(WhiteBlacklistTest, FiltersFollowTheListsAndSwitchesAndReportEveryIgnoredMessage)
{
    struct TSwitches
    {
        bool blacklistActive = true;
        bool whitelistActive = true;
        bool ignoreYelling = false;
        bool ignorePrivateMessages = false;
        bool allowVips = false;
    };
    struct TCase
    {
        std::string name;
        TSwitches switches;
        const char* speaker;
        bool nameIgnored;
        bool yellIgnored;
        bool privateMessageIgnored;
    };
    // "Bob" is black-listed, "Ann" white-listed, "Eve" on both lists, "Joe" on none.
    const std::vector<TCase> Cases = {
        {"black-listed, any case", {}, "bOB", true, false, false},
        {"stranger", {}, "Joe", false, false, false},
        {"white list protects a black-listed name", {}, "Eve", false, false, false},
        {"inactive white list protects nobody", {true, false}, "Eve", true, false, false},
        {"inactive black list ignores nobody", {false, true, true, true}, "Bob", false, false, false},
        {"yells and private messages of strangers", {true, true, true, true}, "Joe", false, true, true},
        {"white-listed name may yell and whisper", {true, true, true, true}, "ann", false, false, false},
        {"inactive white list lets yells be ignored", {true, false, true, true}, "Ann", false, true, true},
        {"allowing VIPs allows no one without a game session",
         {true, true, true, false, true},
         "Joe",
         false,
         true,
         false},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        TWhiteBlacklist List(nullptr);
        List.setLists({permanent("Ann"), permanent("Eve")}, {permanent("Bob"), permanent("Eve")});
        List.setBlacklistActive(Case.switches.blacklistActive);
        List.setWhitelistActive(Case.switches.whitelistActive);
        List.setIgnoreYelling(Case.switches.ignoreYelling);
        List.setIgnorePrivateMessages(Case.switches.ignorePrivateMessages);
        List.setAllowVips(Case.switches.allowVips);
        QSignalSpy Spy(&List, &TWhiteBlacklist::messageFiltered);
        const QString Speaker = QString::fromUtf8(Case.speaker);

        EXPECT_EQ(List.isNameIgnored(Speaker), Case.nameIgnored);
        EXPECT_EQ(List.isYellIgnored(Speaker), Case.yellIgnored);
        EXPECT_EQ(List.isPrivateMessageIgnored(Speaker), Case.privateMessageIgnored);
        EXPECT_EQ(Spy.count(), int(Case.nameIgnored) + int(Case.yellIgnored) + int(Case.privateMessageIgnored));
    }
}

TEST(WhiteBlacklistTest, BlacklistedAsksTheListOnlyWhateverTheSwitches)
{
    TWhiteBlacklist List(nullptr);
    List.addBlacklistEntry(QStringLiteral("Bob"), false);
    List.addWhitelistEntry(QStringLiteral("Bob"), false);
    List.setBlacklistActive(false);
    QSignalSpy Spy(&List, &TWhiteBlacklist::messageFiltered);
    EXPECT_TRUE(List.isBlacklisted(QStringLiteral("BOB")));
    EXPECT_FALSE(List.isBlacklisted(QStringLiteral("Bobby")));
    EXPECT_EQ(Spy.count(), 0);
}

TEST(WhiteBlacklistTest, NonPlayerCharactersGamemastersAndBarksAreNeverIgnored)
{
    const std::set<int> NeverIgnored = {10, 11, 13, 14, 15, 36, 37, 53};
    TWhiteBlacklist List(nullptr);
    for (int Mode = 0; Mode <= 255; ++Mode)
    {
        SCOPED_TRACE(Mode);
        EXPECT_EQ(List.isModeNeverIgnored(static_cast<EChatmessageMode>(Mode)), NeverIgnored.count(Mode) == 1);
    }
}

} // namespace
} // namespace norva::test
