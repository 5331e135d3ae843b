// The badges and configuration pages on a real test session: the badge filter, the visibility
// settings' rows with the override of accounts in no friend group, and the changes they send.
#include "socialpagestestsupport.h"

#include "friends/ui/friendsbadgespagecontroller.h"
#include "friends/ui/friendsconfigurationpagecontroller.h"
#include "support/legibility.h"

#include <QSignalSpy>

namespace socialpagestest
{
namespace
{

using norva::friends::TAccountBadge;
using norva::friends::TVisibilitySetting;
using norva::friends::TFriendsBadgesPageController;
using norva::friends::TFriendsConfigurationPageController;

// Roles of the pages' models.
constexpr int BadgeNameRole = 258;
constexpr int SettingTypeRole = 257;
constexpr int ShowCharacterInfoRole = 258;
constexpr int AllowInspectRole = 260;
constexpr int EnableShowCharacterInfoRole = 261;
constexpr int EnableAllowInspectRole = 263;

class BadgesPage : public SocialPagesFixture
{
protected:
    BadgesPage()
    {
        m_Page.setGameSession(m_pSession);
        // Locked and hidden, unlocked and public, unlocked and hidden, locked and public.
        storage()->setAccountBadges({{1, "Lh", "", false, false},
                                     {2, "Up", "", true, true},
                                     {3, "Uh", "", true, false},
                                     {4, "Lp", "", false, true}});
    }
    ~BadgesPage() override { m_PageItems.clear(); }

    QStringList names() const { return column(*qobject_cast<QAbstractItemModel*>(m_Page.getBadges()), BadgeNameRole); }

    TFriendsBadgesPageController m_Page;
};

TEST_F(BadgesPage, FiltersSplitTheBadgesInTheServersOrder)
{
    m_Page.showDialogTab();
    const std::pair<TFriendsBadgesPageController::EBadgeFilter, QStringList> Cases[] = {
        {TFriendsBadgesPageController::ShowAll, {"Lh", "Up", "Uh", "Lp"}},
        {TFriendsBadgesPageController::ShowLocked, {"Lh", "Lp"}},
        {TFriendsBadgesPageController::ShowUnlocked, {"Up", "Uh"}},
        {TFriendsBadgesPageController::ShowPublic, {"Up", "Lp"}},
        {TFriendsBadgesPageController::ShowHidden, {"Lh", "Uh"}},
        {static_cast<TFriendsBadgesPageController::EBadgeFilter>(7), {}},
    };
    for (const auto& [Filter, Names] : Cases)
    {
        m_Page.setBadgeFilter(Filter);
        EXPECT_EQ(names(), Names) << Filter;
    }
}

TEST_F(BadgesPage, ShowingResetsTheFilterAndAsksForTheBadges)
{
    m_Page.setBadgeFilter(TFriendsBadgesPageController::ShowHidden);
    QSignalSpy FilterSpy(&m_Page, &TFriendsBadgesPageController::badgeFilterChanged);
    m_Page.showDialogTab();
    EXPECT_EQ(m_Page.getBadgeFilter(), TFriendsBadgesPageController::ShowAll);
    EXPECT_EQ(FilterSpy.count(), 1);
    EXPECT_EQ(m_Sent, QStringList({"12"}));
    m_Page.showDialogTab();
    EXPECT_EQ(FilterSpy.count(), 1);
}

TEST_F(BadgesPage, AVisibilityChangeIsSentAndTheListWaitsForTheServer)
{
    m_Page.showDialogTab();
    m_Sent.clear();
    m_Page.setBadgeFilter(TFriendsBadgesPageController::ShowPublic);
    m_Page.updateBadgeVisibility(3, true);
    EXPECT_EQ(m_Sent, QStringList({"13 b3,1"}));
    EXPECT_EQ(names(), QStringList({"Up", "Lp"}));
    storage()->setAccountBadges({{3, "Uh", "", true, true}});
    EXPECT_EQ(names(), QStringList({"Uh"}));

    m_Page.hideDialogTab();
    storage()->setAccountBadges({});
    EXPECT_EQ(names(), QStringList({"Uh"})) << "hidden pages do not follow the storage";
}

TEST_F(BadgesPage, TheQmlOffersVisibilityForUnlockedBadgesOnly)
{
    m_Page.showDialogTab();
    m_Sent.clear();
    QQuickItem* pItem = loadPage(QStringLiteral("qrc:/qml/FriendsBadgesPage.qml"), &m_Page);
    ASSERT_NE(pItem, nullptr);
    int Shown = 0;
    QQuickItem* pHiddenUnlocked = nullptr;
    for (QQuickItem* pBox : norva::test::findItems(pItem, QStringLiteral("badgeVisibleBox")))
    {
        if (pBox->isVisible())
        {
            ++Shown;
            pHiddenUnlocked = pBox->property("checked").toBool() ? pHiddenUnlocked : pBox;
        }
    }
    EXPECT_EQ(Shown, 2);
    ASSERT_NE(pHiddenUnlocked, nullptr);
    pHiddenUnlocked->setProperty("checked", true);
    QMetaObject::invokeMethod(pHiddenUnlocked, "clicked");
    EXPECT_EQ(m_Sent, QStringList({"13 b3,1"}));
}

class ConfigurationPage : public SocialPagesFixture
{
protected:
    ConfigurationPage() { m_Page.setGameSession(m_pSession); }
    ~ConfigurationPage() override { m_PageItems.clear(); }

    QStringList rolesOf(int Role) const
    {
        return column(*qobject_cast<QAbstractItemModel*>(m_Page.getFriendSettings()), Role);
    }

    TFriendsConfigurationPageController m_Page;
};

TEST_F(ConfigurationPage, BeforeTheServersSettingsFourOpenRowsFromCloseFriendsDown)
{
    m_Page.showDialogTab();
    EXPECT_EQ(m_Sent, QStringList({"15"}));
    EXPECT_EQ(rolesOf(SettingTypeRole), QStringList({"3", "2", "1", "0"}));
    EXPECT_EQ(rolesOf(ShowCharacterInfoRole), QStringList({"false", "false", "false", "false"}));
    EXPECT_EQ(rolesOf(EnableAllowInspectRole), QStringList({"true", "true", "true", "true"}));
}

TEST_F(ConfigurationPage, AFlagAllowedForNoFriendsIsSetAndFixedInEveryGroup)
{
    m_Page.showDialogTab();
    storage()->setVisibilitySettings(
        {{0, false, false, true}, {1, true, false, false}, {2, false, false, false}, {3, false, false, false}});
    EXPECT_EQ(rolesOf(AllowInspectRole), QStringList({"true", "true", "true", "true"}));
    EXPECT_EQ(rolesOf(EnableAllowInspectRole), QStringList({"false", "false", "false", "true"}));
    EXPECT_EQ(rolesOf(ShowCharacterInfoRole), QStringList({"false", "false", "true", "false"}));
    EXPECT_EQ(rolesOf(EnableShowCharacterInfoRole), QStringList({"true", "true", "true", "true"}));
}

TEST_F(ConfigurationPage, ASettingIsSentAndAnUnknownGroupIsRefused)
{
    m_Page.setFriendGroupSetting(2, true, false, true);
    m_Page.setFriendGroupSetting(7, true, true, true);
    EXPECT_EQ(m_Sent, QStringList({"16 v2,101"}));
    m_Page.setGameSession(nullptr);
    m_Page.setFriendGroupSetting(2, true, false, true);
    m_Page.showDialogTab();
    EXPECT_EQ(m_Sent.size(), 1);
}

TEST_F(ConfigurationPage, TheQmlRowsSendTheirGroupsSetting)
{
    m_Page.showDialogTab();
    m_Sent.clear();
    QQuickItem* pItem = loadPage(QStringLiteral("qrc:/qml/FriendsConfigurationPage.qml"), &m_Page);
    ASSERT_NE(pItem, nullptr);
    QQuickItem* pRow = norva::test::findItem(pItem, QStringLiteral("settingRow_1"));
    ASSERT_NE(pRow, nullptr);
    // The row's first box is its show-character-information box.
    QQuickItem* pBox = pRow->childItems().at(1);
    pBox->setProperty("checked", true);
    QMetaObject::invokeMethod(pBox, "clicked");
    EXPECT_EQ(m_Sent, QStringList({"16 v2,100"}));
}

TEST_F(ConfigurationPage, TheColumnHeadsStandApartOverTheirBoxes)
{
    m_Page.showDialogTab();
    QQuickItem* pItem = loadPage(QStringLiteral("qrc:/qml/FriendsConfigurationPage.qml"), &m_Page);
    ASSERT_NE(pItem, nullptr);
    // The English heads are wider than their columns; each keeps to its own.
    EXPECT_EQ(norva::test::findOverlappingTexts(pItem).join(QLatin1Char('\n')).toStdString(), "");
}

} // namespace
} // namespace socialpagestest
