// The account search page on a real test session: searches and their states through the
// session's friends handler, invitations and blacklisting, the search that a game action starts,
// and the character information shown inside the tab.
#include "socialpagestestsupport.h"

#include "cyclopedia/ui/characterinfo/characterinfodialogcontroller.h"
#include "friends/ui/friendsaccountsearchpagecontroller.h"
#include "input/actions/gameactionfriendsdialogsearchaccount.h"
#include "protobuf/protocol/gameserver_social.pb.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "qmlcomponents/appearanceinstancerenderer.h"
#include "shared/timeformatting.h"

#include <QColor>
#include <QSignalSpy>

namespace socialpagestest
{
namespace
{

namespace pb = norva::protobuf::protocol;
using norva::friends::TFriendsAccountSearchPageController;

class AccountSearchPage : public SocialPagesFixture
{
protected:
    AccountSearchPage() { m_Page.setGameSession(m_pSession); }
    ~AccountSearchPage() override
    {
        m_PageItems.clear();
        m_Page.setGameSession(nullptr);
    }

    // The page's four own state flags: empty tab, no results, loading, buttons disabled.
    std::vector<bool> flags() const
    {
        return {m_Page.getShowEmptyTab(), m_Page.getShowNoResultsFound(), m_Page.getShowLoadingComponent(),
                m_Page.getDisableButtonsAfterClick()};
    }

    // The server's answer with an account of two characters, the main one second.
    void answerWithAccount(bool ShowAccountInfo)
    {
        pb::GameserverMessageFriendSystemData Message;
        Message.set_data_type(pb::FRIENDSYSTEM_DATATYPE_ACCOUNTSEARCH);
        auto* pResult = Message.mutable_account_search();
        pResult->set_show_account_info(ShowAccountInfo);
        pResult->set_is_online(true);
        pResult->set_is_premium(true);
        pResult->set_account_id(42);
        pResult->set_last_game_login(1700000000);
        pResult->set_loyalty_title("Warden");
        auto* pBadge = pResult->add_badges();
        pBadge->set_badge_id(3);
        pBadge->set_badge_name("Explorer");
        for (const auto& [Name, Main] : {std::pair<const char*, bool>{"Twink", false}, {"Hero", true}})
        {
            auto* pCharacter = pResult->add_characters();
            pCharacter->set_character_name(Name);
            pCharacter->set_is_main_character(Main);
            pCharacter->set_character_id(Main ? 11 : 12);
            if (Main)
            {
                pCharacter->set_is_tournament_winner(true);
                pCharacter->set_character_title("Dragon Slayer");
                pCharacter->mutable_outfit()->set_outfit_type_id(128);
                pCharacter->mutable_outfit()->mutable_colors()->set_head(78);
                pCharacter->mutable_outfit()->mutable_colors()->set_legs(9);
                pCharacter->mutable_outfit()->set_addons(2);
            }
        }
        handler()->handleFriendSystemDataMessage(Message);
    }

    void answerWithError(pb::FRIENDSYSTEM_ERROR Error)
    {
        pb::GameserverMessageFriendSystemData Message;
        Message.set_data_type(pb::FRIENDSYSTEM_DATATYPE_ERROR);
        Message.mutable_error()->set_error_type(Error);
        handler()->handleFriendSystemDataMessage(Message);
    }

    QStringList characterNames() const
    {
        return column(*qobject_cast<QAbstractItemModel*>(m_Page.getAccountCharacterList()->getAccountCharactersModel()),
                      Qt::UserRole + 2);
    }

    TFriendsAccountSearchPageController m_Page{m_Window.engine(), &m_Placeholder, m_Services.pClientOptions};
};

TEST_F(AccountSearchPage, ASearchIsSentAsTypedAndAResultEndsTheLoading)
{
    m_Page.showDialogTab();
    EXPECT_EQ(flags(), std::vector<bool>({true, false, false, false}));
    m_Page.onClickedSearchForCharacter(QStringLiteral(" Hero "));
    m_Page.onClickedSearchForCharacter(QString());
    EXPECT_EQ(m_Sent, QStringList({"11 s' Hero '", "11 s''"})) << "neither trimmed nor refused";
    EXPECT_EQ(flags(), std::vector<bool>({true, false, true, false}));

    QSignalSpy DataSpy(&m_Page, &TFriendsAccountSearchPageController::dataChanged);
    answerWithAccount(true);
    EXPECT_EQ(flags(), std::vector<bool>({false, false, false, false}));
    EXPECT_EQ(DataSpy.count(), 1);
    EXPECT_TRUE(m_Page.isOnline());
    EXPECT_TRUE(m_Page.isPremium());
    EXPECT_TRUE(m_Page.hasMainCharacter());
    EXPECT_EQ(m_Page.getLoyaltyTitle(), "Warden");
    EXPECT_EQ(m_Page.getLastGameLogin(), ::shared::formatDate(1700000000));
    EXPECT_EQ(characterNames(), QStringList({"Hero", "Twink"})) << "the main character first";
    EXPECT_EQ(qobject_cast<QAbstractItemModel*>(m_Page.getAccountBadgeList()->getAccountBadgesModel())->rowCount(), 1);
}

TEST_F(AccountSearchPage, AHiddenAccountShowsNeitherItsStateNorItsBadges)
{
    answerWithAccount(false);
    EXPECT_FALSE(m_Page.getShowAccountInfo());
    EXPECT_FALSE(m_Page.isOnline());
    EXPECT_EQ(m_Page.getLoyaltyTitle(), QString());
    EXPECT_EQ(qobject_cast<QAbstractItemModel*>(m_Page.getAccountBadgeList()->getAccountBadgesModel())->rowCount(), 0);
    EXPECT_EQ(characterNames(), QStringList({"Hero", "Twink"}));
}

TEST_F(AccountSearchPage, NoResultEndsInTheNoResultsStateAndAnyErrorEndsTheLoading)
{
    m_Page.onClickedSearchForCharacter(QStringLiteral("Nobody"));
    answerWithError(pb::FRIENDSYSTEM_ERROR_ACCOUNT_SEARCH_NO_RESULTS);
    EXPECT_EQ(flags(), std::vector<bool>({true, true, false, false}));

    m_Page.onClickedSearchForCharacter(QStringLiteral("Hero"));
    answerWithAccount(true);
    m_Page.onClickedInviteAsFriend();
    answerWithError(pb::FRIENDSYSTEM_ERROR_OTHER);
    EXPECT_EQ(flags(), std::vector<bool>({false, false, false, false})) << "the buttons come back after an error";
}

TEST_F(AccountSearchPage, InviteAndBlacklistSendTheResultsAccountAndDisableTheButtons)
{
    answerWithAccount(true);
    QSignalSpy DisableSpy(&m_Page, &TFriendsAccountSearchPageController::disableButtonsAfterClickChanged);
    m_Page.onClickedInviteAsFriend();
    m_Page.onClickedInviteAsFriend();
    m_Page.onClickedSetOnBlacklist();
    EXPECT_EQ(m_Sent, QStringList({"3 a42", "3 a42", "7 a42"}));
    EXPECT_TRUE(m_Page.getDisableButtonsAfterClick());
    EXPECT_EQ(DisableSpy.count(), 1);
}

TEST_F(AccountSearchPage, ASearchActionResetsTheTabAndSearchesTheName)
{
    answerWithAccount(true);
    m_Page.handleGameAction(std::make_shared<norva::input::TGameActionFriendsDialogSearchAccount>("Alice"));
    EXPECT_EQ(m_Sent, QStringList({"11 s'Alice'"}));
    EXPECT_EQ(flags(), std::vector<bool>({true, false, true, false}));
    EXPECT_EQ(characterNames(), QStringList({"Hero", "Twink"})) << "the result stays until the next one";
}

TEST_F(AccountSearchPage, WithoutASessionNothingIsSentAndTheResultReadsEmpty)
{
    answerWithAccount(true);
    m_Page.setGameSession(nullptr);
    m_Page.onClickedSearchForCharacter(QStringLiteral("Hero"));
    m_Page.onClickedInviteAsFriend();
    m_Page.onClickedSetOnBlacklist();
    m_Page.handleGameAction(std::make_shared<norva::input::TGameActionFriendsDialogSearchAccount>("Alice"));
    EXPECT_TRUE(m_Sent.isEmpty());
    EXPECT_FALSE(m_Page.isOnline());
    EXPECT_FALSE(m_Page.hasMainCharacter());
    EXPECT_EQ(m_Page.getLastGameLogin(), qtTrId("dummy_unknown"));
}

TEST_F(AccountSearchPage, CharacterInformationOpensOnceAndTheBackStepCloses)
{
    QSignalSpy BackSpy(&m_Page, &TFriendsAccountSearchPageController::showBackButton);
    m_Page.openCyclopediaCharacterInfo(11);
    EXPECT_TRUE(m_Page.getShowCharacterInfo());
    EXPECT_EQ(m_Page.getCharacterInfo().getCharacterId(), 11u);
    m_Page.openCyclopediaCharacterInfo(12);
    EXPECT_EQ(m_Page.getCharacterInfo().getCharacterId(), 12u) << "only the id changes";
    ASSERT_EQ(BackSpy.count(), 1);
    EXPECT_TRUE(BackSpy.at(0).at(0).toBool());

    m_Page.hideDialogTab();
    EXPECT_FALSE(m_Page.getShowCharacterInfo());
    ASSERT_EQ(BackSpy.count(), 2);
    EXPECT_FALSE(BackSpy.at(1).at(0).toBool());
    m_Page.onBackButtonPressed();
    EXPECT_EQ(BackSpy.count(), 2) << "nothing to step back from";
}

TEST_F(AccountSearchPage, TheQmlShowsTheResultAndItsButtonsReachThePage)
{
    QQuickItem* pItem = loadPage(QStringLiteral("qrc:/qml/FriendsAccountSearchPage.qml"), &m_Page);
    ASSERT_NE(pItem, nullptr);
    answerWithAccount(true);
    TDialogTestWindow::settle();
    QQuickItem* pResult = norva::test::findItem(pItem, QStringLiteral("accountSearchResult"));
    ASSERT_NE(pResult, nullptr);
    EXPECT_TRUE(pResult->isVisible());
    // Each character shows its outfit with colours and add-ons, its name (gold for a tournament
    // winner) and its title.
    const QList<QQuickItem*> Names = norva::test::findItems(pItem, QStringLiteral("accountCharacterName"));
    const QList<QQuickItem*> Titles = norva::test::findItems(pItem, QStringLiteral("accountCharacterTitle"));
    const QList<QQuickItem*> Outfits = norva::test::findItems(pItem, QStringLiteral("accountCharacterOutfit"));
    ASSERT_EQ(Names.size(), 2);
    ASSERT_EQ(Titles.size(), 2);
    ASSERT_EQ(Outfits.size(), 2);
    const int Hero = Names[0]->property("text").toString() == "Hero" ? 0 : 1;
    const int Twink = 1 - Hero;
    EXPECT_EQ(Names[Hero]->property("text").toString(), "Hero");
    EXPECT_EQ(Names[Hero]->property("color").value<QColor>(), QColor(QStringLiteral("#F7AF48")));
    EXPECT_NE(Names[Hero]->property("color").value<QColor>(), Names[Twink]->property("color").value<QColor>());
    EXPECT_EQ(Titles[Hero]->property("text").toString(), "Dragon Slayer");
    EXPECT_TRUE(Titles[Hero]->isVisible());
    EXPECT_FALSE(Titles[Twink]->isVisible());
    using norva::qmlcomponents::TOutfitAppearanceInstanceQmlType;
    const auto* pHeroOutfit = qobject_cast<const TOutfitAppearanceInstanceQmlType*>(
        qobject_cast<norva::qmlcomponents::TAppearanceInstanceRenderer*>(Outfits.at(Hero))
            ->getAppearanceInstanceInfos()
            .front());
    ASSERT_NE(pHeroOutfit, nullptr);
    EXPECT_EQ(pHeroOutfit->getTypeID(), 128);
    EXPECT_EQ(pHeroOutfit->getHeadColorIndex(), 78);
    EXPECT_EQ(pHeroOutfit->getLegsColorIndex(), 9);
    EXPECT_FALSE(pHeroOutfit->getFirstAddOn());
    EXPECT_TRUE(pHeroOutfit->getSecondAddOn());
    QMetaObject::invokeMethod(norva::test::findItem(pItem, QStringLiteral("inviteAsFriendButton")), "clicked");
    EXPECT_EQ(m_Sent, QStringList({"3 a42"}));
    TDialogTestWindow::settle();
    EXPECT_FALSE(norva::test::findItem(pItem, QStringLiteral("inviteAsFriendButton"))->isEnabled());
}

} // namespace
} // namespace socialpagestest
