#include "creatures/vip/vipstorage.h"
#include "chat/whiteblacklist.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactionsetstatusline.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using namespace norva::creatures;

struct LoginCase
{
    const char* Name;
    bool Notify;
    EVipState From;
    int Announcements;
};

// Only a watched character that goes from offline to online is announced, and the state signal
// follows in every case.
TEST(VipStorage, AnnouncesALoginOnlyFromOfflineToOnlineWhenAsked)
{
    const std::vector<LoginCase> Cases = {
        {"offline to online, notified", true, BUDDY_STATUS_OFFLINE, 2},
        {"offline to online, not notified", false, BUDDY_STATUS_OFFLINE, 0},
        {"pending to online", true, BUDDY_STATUS_PENDING, 0},
        {"online to online", true, BUDDY_STATUS_ONLINE, 0},
    };
    for (const LoginCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        TVipStorage Storage;
        Storage.addOrUpdateVip(9, QStringLiteral("Ann"), QString(), 3, Case.Notify, Case.From, {});
        std::vector<std::string> Order;
        QObject::connect(&Storage, &TVipStorage::publishGameAction,
                         [&](std::shared_ptr<norva::input::IGameAction> pAction) {
                             Order.push_back(std::dynamic_pointer_cast<norva::input::TGameActionSetStatusLine>(pAction)
                                                 ? "status"
                                                 : "console");
                             if (const auto pText =
                                     std::dynamic_pointer_cast<norva::input::TGameActionAddTextMessage>(pAction))
                             {
                                 EXPECT_EQ(pText->getType(), 155);
                                 EXPECT_EQ(pText->getColor(), QColor(240, 240, 240));
                             }
                         });
        QObject::connect(&Storage, &TVipStorage::vipStateChanged, [&] { Order.push_back("state"); });
        Storage.setVipState(9, BUDDY_STATUS_ONLINE);
        std::vector<std::string> Expected;
        if (Case.Announcements == 2)
        {
            Expected = {"status", "console"};
        }
        Expected.push_back("state");
        EXPECT_EQ(Order, Expected);
        EXPECT_EQ(Storage.getVipData(9).state, BUDDY_STATUS_ONLINE);
    }
}

TEST(VipStorage, LooksNamesAndGroupsUpExactlyAndReturnsEmptyRecordsForNothing)
{
    TVipStorage Storage;
    Storage.addOrUpdateVip(20, QStringLiteral("Ann"), QString(), 11, false, BUDDY_STATUS_OFFLINE, {1});
    Storage.addOrUpdateVip(10, QStringLiteral("Ann"), QString(), 10, false, BUDDY_STATUS_ONLINE, {});
    Storage.addOrUpdateVip(30, QStringLiteral("ann"), QString(), 0, false, BUDDY_STATUS_OFFLINE, {});
    EXPECT_EQ(Storage.getVipDataByName(QStringLiteral("Ann")).characterId, 10u);
    EXPECT_EQ(Storage.getVipDataByName(QStringLiteral("ann")).characterId, 30u);
    EXPECT_TRUE(Storage.getVipDataByName(QStringLiteral("ANN")).isEmpty());
    EXPECT_EQ(Storage.getVipData(20).iconId, 0);
    EXPECT_EQ(Storage.getVipData(10).iconId, 10);

    QSignalSpy Removed(&Storage, &TVipStorage::vipDataRemoved);
    Storage.removeVip(99);
    Storage.removeVip(20);
    EXPECT_EQ(Removed.count(), 1);
    QSignalSpy States(&Storage, &TVipStorage::vipStateChanged);
    Storage.setVipState(99, BUDDY_STATUS_ONLINE);
    EXPECT_EQ(States.count(), 0);

    QSignalSpy Groups(&Storage, &TVipStorage::vipGroupDataChanged);
    Storage.setVipGroups({{2, QStringLiteral("First"), false}, {2, QStringLiteral("Last"), true}}, 3);
    EXPECT_EQ(Storage.getVipGroups().size(), 1u);
    EXPECT_TRUE(Storage.getVipGroupByName(QStringLiteral("Last")).editable);
    EXPECT_EQ(Storage.getVipGroupByName(QStringLiteral("First")).groupId, 255);
    EXPECT_EQ(Storage.getRemainingUserDefinedGroups(), 3);
    Storage.setVipGroups({}, 0);
    EXPECT_TRUE(Storage.getVipGroups().empty());
    EXPECT_EQ(Groups.count(), 2);
}

// With allowVips, the chat's allow list lets a yell of the session's VIP through, whatever the
// letter case of the name; not without the switch, the active white list or a session's list, and
// not once the session's list is gone.
TEST(VipStorage, TheAllowListLetsTheSessionsVipsThroughWhenAsked)
{
    struct TAllowCase
    {
        const char* Speaker;
        bool AllowVips;
        bool WhitelistActive;
        bool SessionList;
        bool Ignored;
    };
    const TAllowCase Cases[] = {
        {"Anna Bell", false, true, true, true}, {"ANNA bell", true, true, true, false},
        {"Anna Bell", true, false, true, true}, {"Anna Bell", true, true, false, true},
        {"Anna Belle", true, true, true, true},
    };
    for (const TAllowCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Speaker);
        auto pStorage = std::make_shared<TVipStorage>();
        pStorage->addOrUpdateVip(7, QStringLiteral("Anna Bell"), QString(), 0, false, BUDDY_STATUS_ONLINE, {});
        norva::chat::TWhiteBlacklist List(nullptr);
        List.setIgnoreYelling(true);
        List.setAllowVips(Case.AllowVips);
        List.setWhitelistActive(Case.WhitelistActive);
        if (Case.SessionList)
        {
            List.setGameSessionVipNames(pStorage);
        }
        EXPECT_EQ(List.isYellIgnored(QString::fromLatin1(Case.Speaker)), Case.Ignored);
    }

    auto pStorage = std::make_shared<TVipStorage>();
    pStorage->addOrUpdateVip(7, QStringLiteral("Anna Bell"), QString(), 0, false, BUDDY_STATUS_ONLINE, {});
    norva::chat::TWhiteBlacklist List(nullptr);
    List.setIgnoreYelling(true);
    List.setAllowVips(true);
    List.setGameSessionVipNames(pStorage);
    EXPECT_FALSE(List.isYellIgnored(QStringLiteral("Anna Bell")));
    pStorage.reset();
    EXPECT_TRUE(List.isYellIgnored(QStringLiteral("Anna Bell"))) << "the session's list went with its session";
}

} // namespace
