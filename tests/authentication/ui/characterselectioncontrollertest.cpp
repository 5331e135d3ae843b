// The character selection's list: filtering, sorting and pinning, the texts of tournament worlds,
// the account status, the premium features, the confirmation's login data, the daily reset and
// the auto-close.
#include "characterselectionfixture.h"

#include "config/clientoptions.h"
#include "input/actions/gameactionopengetpremiumurl.h"
#include "input/actions/igameaction.h"
#include "shared/colorpalette.h"
#include "shared/hashhelper.h"
#include "shared/timeformatting.h"
#include "support/buildpaths.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>

namespace
{

// The name of the enumeration a property is declared with; empty for other types.
std::string enumerationOf(const QObject& Object, const char* Property)
{
    const QMetaObject* pMeta = Object.metaObject();
    const QMetaProperty Meta = pMeta->property(pMeta->indexOfProperty(Property));
    return Meta.isEnumType() ? Meta.enumerator().name() : std::string();
}

using norva::authentication::TCharacterInformationModelData;
using norva::authentication::TCharacterLoginData;
using norva::authentication::TCharacterSelectionController;
using norva::config::EClientOption;
using norva::test::listedEntry;
using norva::test::listedNames;

class CharacterSelectionControllerTest : public testing::Test
{
protected:
    CharacterSelectionControllerTest()
    {
        EXPECT_TRUE(norva::test::installEnglishTexts());
        m_pOptions->setBoolOption(EClientOption::characterSelectionShowHidden, false);
        m_pOptions->setIntOption(EClientOption::characterSelectionSortColumn, 1);
        m_pOptions->setBoolOption(EClientOption::characterSelectionSortAscendingOrder, true);
        flush();
        m_Controller.setLoginData(m_Account.characters, m_Account.worlds, m_Account.session);
    }

    // Option changes reach the controller on the next turn.
    static void flush() { QCoreApplication::processEvents(); }

    void sortBy(uint Column, Qt::SortOrder Order)
    {
        m_Controller.setSortOrder(Column, Order);
        flush();
    }

    std::shared_ptr<norva::config::TClientOptions> m_pOptions = std::make_shared<norva::config::TClientOptions>();
    norva::test::TAccountFixture m_Account;
    TCharacterSelectionController m_Controller{nullptr, nullptr, nullptr, m_pOptions};
};

TEST_F(CharacterSelectionControllerTest, HiddenCharactersShowOnlyWithTheOptionAndSearchUsesTheShownList)
{
    EXPECT_EQ(listedNames(m_Controller), (QStringList{"Anna", "Mira 9", "Mira 10", "zed the bold"}));
    EXPECT_EQ(m_Controller.getCharacterIndexForSearchString("hal"), -1);
    EXPECT_EQ(m_Controller.getCharacterIndexForSearchString("MIRA"), 1);
    EXPECT_EQ(m_Controller.getCharacterIndexForSearchString("the b"), 3);

    QSignalSpy ListChanged(&m_Controller, &TCharacterSelectionController::characterListChanged);
    m_Controller.setShowHiddenCharacters(true);
    flush();
    EXPECT_GE(ListChanged.size(), 1);
    EXPECT_TRUE(m_Controller.getShowHiddenCharacters());
    EXPECT_EQ(listedNames(m_Controller), (QStringList{"Anna", "Hidden Hal", "Mira 9", "Mira 10", "zed the bold"}));
    EXPECT_TRUE(listedEntry(m_Controller, "Hidden Hal")->getIsHidden());
    EXPECT_EQ(m_Controller.getCharacterIndexForSearchString("hal"), 1);
}

TEST_F(CharacterSelectionControllerTest, SortsByEachColumnWithPinnedCharactersAlwaysOnTop)
{
    m_Controller.setShowHiddenCharacters(true);
    m_Account.characters[0].dailyRewardState = 0; // zed: collected
    m_Account.characters[1].dailyRewardState = 1; // Anna: not collected
    m_Account.characters[2].dailyRewardState = 2; // Mira 10: not available
    m_Account.characters[3].dailyRewardState = 0; // Mira 9: collected
    m_Account.characters[4].dailyRewardState = 1; // Hidden Hal: not collected
    m_Controller.setLoginData(m_Account.characters, m_Account.worlds, m_Account.session);

    struct TCase
    {
        uint column;
        Qt::SortOrder order;
        QStringList expected;
    };
    const TCase Cases[] = {
        {0, Qt::AscendingOrder, {"Anna", "zed the bold", "Hidden Hal", "Mira 9", "Mira 10"}},
        {1, Qt::DescendingOrder, {"zed the bold", "Mira 10", "Mira 9", "Hidden Hal", "Anna"}},
        {2, Qt::AscendingOrder, {"Anna", "Hidden Hal", "Mira 9", "zed the bold", "Mira 10"}},
        {3, Qt::AscendingOrder, {"Hidden Hal", "zed the bold", "Mira 9", "Mira 10", "Anna"}},
        // Equal levels keep ascending names in the descending order too.
        {3, Qt::DescendingOrder, {"Anna", "Mira 9", "Mira 10", "zed the bold", "Hidden Hal"}},
        {4, Qt::AscendingOrder, {"Anna", "zed the bold", "Hidden Hal", "Mira 9", "Mira 10"}},
        {5, Qt::AscendingOrder, {"Hidden Hal", "Mira 9", "Mira 10", "zed the bold", "Anna"}},
        {9, Qt::DescendingOrder, {"Anna", "Hidden Hal", "Mira 9", "Mira 10", "zed the bold"}},
    };
    QSignalSpy Sorting(&m_Controller, &TCharacterSelectionController::sortingChanged);
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "column " << Case.column << " order " << Case.order);
        sortBy(Case.column, Case.order);
        EXPECT_EQ(m_Controller.getSortColumn(), Case.column);
        EXPECT_EQ(m_Controller.getSortOrder(), Case.order);
        EXPECT_EQ(listedNames(m_Controller), Case.expected);
    }
    EXPECT_GE(Sorting.size(), 1);

    m_Controller.onPinnedChanged("zed the bold", true);
    m_Controller.onPinnedChanged("Mira 10", true);
    flush();
    sortBy(3, Qt::AscendingOrder);
    EXPECT_EQ(listedNames(m_Controller), (QStringList{"zed the bold", "Mira 10", "Hidden Hal", "Mira 9", "Anna"}));
    sortBy(3, Qt::DescendingOrder);
    EXPECT_EQ(listedNames(m_Controller), (QStringList{"Mira 10", "zed the bold", "Anna", "Mira 9", "Hidden Hal"}));
    EXPECT_TRUE(listedEntry(m_Controller, "Mira 10")->getIsPinned());
    EXPECT_FALSE(listedEntry(m_Controller, "Mira 9")->getIsPinned());

    // The options keep the SHA-256 of the name, never the name.
    const auto& Pinned = m_pOptions->getPinnedCharacters();
    EXPECT_EQ(Pinned.size(), 2u);
    EXPECT_EQ(Pinned.count(::shared::THashHelper().sha256("zed the bold")), 1u);

    m_Controller.onPinnedChanged("zed the bold", false);
    m_Controller.onPinnedChanged("Nobody", true);
    flush();
    EXPECT_EQ(m_pOptions->getPinnedCharacters().size(), 1u);
    EXPECT_EQ(listedNames(m_Controller).first(), "Mira 10");
}

TEST_F(CharacterSelectionControllerTest, RowsShowLevelVocationWorldRulesAndOutfit)
{
    const TCharacterInformationModelData* pAnna = listedEntry(m_Controller, "Anna");
    ASSERT_NE(pAnna, nullptr);
    EXPECT_EQ(pAnna->getLevel(), "120");
    EXPECT_EQ(pAnna->getVocation(), "Druid");
    EXPECT_EQ(pAnna->getWorld(), "Brisk, " + qtTrId("characterselection_experimental_world"));
    EXPECT_EQ(pAnna->getWorldRules(), qtTrId("world_pvp_hardcore"));
    EXPECT_EQ(pAnna->getOutfitInformation().getId(), 129);
    EXPECT_EQ(pAnna->getOutfitInformation().getHeadColor(), ::shared::outfitColorFromIndex(78));
    EXPECT_EQ(pAnna->getTournamentParticipantState(), TCharacterInformationModelData::NoTournament);

    // A character whose world the list lacks.
    m_Account.characters.push_back(norva::test::makeCharacter("Lost", 77, 5, "Knight"));
    m_Controller.setLoginData(m_Account.characters, m_Account.worlds, m_Account.session);
    const TCharacterInformationModelData* pLost = listedEntry(m_Controller, "Lost");
    ASSERT_NE(pLost, nullptr);
    EXPECT_EQ(pLost->getWorld(), QString());
    EXPECT_EQ(pLost->getWorldRules(), qtTrId("dummy_unknown"));
    EXPECT_EQ(pLost->getLevel(), "5");
}

TEST_F(CharacterSelectionControllerTest, TournamentWorldsShowTheirPhaseAndTicket)
{
    using State = TCharacterInformationModelData::ETournamentParticipantState;
    const QString Tournament = qtTrId("characterselection_tournament_world");
    const QString Signup = Tournament + " " + qtTrId("tournament_phase_signup");
    const QString NotActive = qtTrId("characterselection_not_acitve_tournament");
    const QString Regular = qtTrId("tournament_type_regular");
    struct TCase
    {
        const char* name;
        int phase;
        int purchase;
        bool participant;
        QString level;
        State state;
        QString world;
        QString rules;
    };
    const TCase Cases[] = {
        {"sign-up, matching ticket", 0, 2, false, "---", TCharacterInformationModelData::TicketBought, Signup, Regular},
        {"sign-up, no ticket", 0, 0, false, "---", TCharacterInformationModelData::NoTicketBought, Signup, Regular},
        {"sign-up, pending ticket", 0, 1, false, "---", TCharacterInformationModelData::NoTicketBought, Signup,
         Regular},
        {"sign-up, other ticket", 0, 3, false, "---", TCharacterInformationModelData::TicketBoughtForOtherServertype,
         Signup, Regular},
        {"running, participant", 1, 2, true, "61", TCharacterInformationModelData::TournamentActive,
         "Cupola, " + Tournament, qtTrId("world_pvp_optional") + ", " + Regular},
        {"running, not a participant", 1, 2, false, "---", TCharacterInformationModelData::TournamentActive, NotActive,
         Regular},
        {"running, other ticket", 1, 3, true, "61", TCharacterInformationModelData::NoTournament,
         "Cupola, " + Tournament, qtTrId("world_pvp_optional") + ", " + Regular},
        {"finished", 2, 2, true, "---", TCharacterInformationModelData::NoTournament, NotActive, Regular},
        {"no phase", -1, 2, true, "---", TCharacterInformationModelData::NoTournament, NotActive, Regular},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        auto Characters = m_Account.characters;
        Characters.push_back(norva::test::makeCharacter("Contender", 3, 61, "Knight"));
        Characters.back().isTournamentParticipant = Case.participant;
        Characters.back().remainingDailyTournamentPlaytime = 3600;
        Characters.back().remainingEntireTournamentPlaytime = (int64_t(1) << 32) + 7200;
        norva::authentication::TPlaySessionData Session;
        Session.tournamentCyclePhase = Case.phase;
        Session.tournamentTicketPurchaseState = Case.purchase;
        m_Controller.setLoginData(Characters, m_Account.worlds, Session);
        const TCharacterInformationModelData* pEntry = listedEntry(m_Controller, "Contender");
        ASSERT_NE(pEntry, nullptr);
        EXPECT_EQ(pEntry->getLevel(), Case.level);
        EXPECT_EQ(pEntry->getVocation(), Case.level == "---" ? QString("---") : QString("Knight"));
        EXPECT_EQ(pEntry->getOutfitInformation().getId(), Case.level == "---" ? 0 : 133);
        EXPECT_EQ(pEntry->getTournamentParticipantState(), Case.state);
        EXPECT_EQ(pEntry->getWorld(), Case.world);
        EXPECT_EQ(pEntry->getWorldRules(), Case.rules);
        EXPECT_EQ(pEntry->getRemainingDailySeconds(), 3600);
        EXPECT_EQ(pEntry->getRemainingEntireSeconds(), 7200) << "the low 32 bits";
    }
}

TEST_F(CharacterSelectionControllerTest, AccountStatusTextAndPremiumButton)
{
    struct TCase
    {
        int accountStatus;
        int premiumStatus;
        uint16_t days;
        QString text;
        bool button;
    };
    const QString Red = "<font color=#f86060>";
    const TCase Cases[] = {
        {0, 0, 0, "Free Account", true},
        {0, 2, 0, "Premium Account", false},
        {0, 1, 14, "Premium Account (14 days left)", false},
        {0, 1, 13, "Premium Account (" + Red + "13 days left</font>)", true},
        {0, 1, 1, "Premium Account (" + Red + "1 day left</font>)", true},
        {0, 1, 0, "Premium Account (" + Red + "0 days left</font>)", true},
        {1, 1, 30, "Frozen", false},
        {2, 0, 0, "Suspended", true},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.text.toStdString());
        m_Controller.setAccountStatus(Case.accountStatus);
        m_Controller.setAccountPremiumStatus(Case.premiumStatus, Case.days);
        EXPECT_EQ(m_Controller.getAccountPremiumStatus(), Case.text);
        EXPECT_EQ(m_Controller.getShowGetPremiumButton(), Case.button);
        EXPECT_EQ(m_Controller.getIsPremium(), Case.premiumStatus != 0);
    }
    m_Controller.setAccountPremiumStatus(1, 5);
    QSignalSpy Changed(&m_Controller, &TCharacterSelectionController::accountPremiumStatusChanged);
    m_Controller.setAccountPremiumStatus(0, 0);
    m_Controller.setAccountPremiumStatus(0, 0);
    EXPECT_EQ(Changed.size(), 1);
}

TEST_F(CharacterSelectionControllerTest, AConfirmationHandsTheCharacterAndItsWorldToTheLogin)
{
    QSignalSpy Requested(&m_Controller, &TCharacterSelectionController::requestCharacterLogin);
    m_Controller.onCharacterSelectionConfirmed({-1, 7, 1, 0});
    ASSERT_EQ(Requested.size(), 1);
    const auto LoginData = Requested.front().at(0).value<TCharacterLoginData>();
    EXPECT_EQ(LoginData.characterName, "Mira 9");
    EXPECT_EQ(LoginData.worldName, "Aldora");
    EXPECT_EQ(LoginData.unprotectedAddress, "127.0.0.1");
    EXPECT_EQ(LoginData.protectedAddress, "10.0.0.1");
    EXPECT_EQ(LoginData.unprotectedPort, 7171);
    EXPECT_EQ(LoginData.protectedPort, 7271);
    ASSERT_EQ(m_Controller.getConfirmedCharacters().size(), 2u);
    EXPECT_EQ(m_Controller.getConfirmedCharacters()[1].characterName, "Anna");

    // Out of range only: nothing.
    m_Controller.onCharacterSelectionConfirmed({4, 99, -3});
    EXPECT_EQ(Requested.size(), 1);
    EXPECT_TRUE(m_Controller.getConfirmedCharacters().empty());
    m_Controller.onCharacterSelectionConfirmed({});
    EXPECT_EQ(Requested.size(), 1);

    // The tutorial flag and the sex travel along; a missing world gives empty addresses.
    m_Account.characters.push_back(norva::test::makeCharacter("Rookie", 42, 1, "None"));
    m_Account.characters.back().tutorial = true;
    m_Account.characters.back().isMale = true;
    m_Controller.setLoginData(m_Account.characters, m_Account.worlds, m_Account.session);
    m_Controller.selectCharacterDirectly(m_Account.characters.back());
    ASSERT_EQ(Requested.size(), 2);
    const auto Rookie = Requested.back().at(0).value<TCharacterLoginData>();
    EXPECT_EQ(Rookie.characterName, "Rookie");
    EXPECT_TRUE(Rookie.tutorial);
    EXPECT_TRUE(Rookie.isMale);
    EXPECT_EQ(Rookie.worldName, QString());
    EXPECT_EQ(Rookie.unprotectedAddress, QString());
    EXPECT_EQ(Rookie.unprotectedPort, 0);

    m_Controller.clearTutorialFlag("Rookie");
    EXPECT_FALSE(m_Controller.getConfirmedCharacters().front().tutorial);
    EXPECT_FALSE(m_Controller.getCharacters().back().tutorial);
}

TEST_F(CharacterSelectionControllerTest, LastSelectedCharacterAndUnchangedLoginData)
{
    EXPECT_EQ(m_Controller.getLastSelectedIndex(), 0);
    QSignalSpy ListChanged(&m_Controller, &TCharacterSelectionController::characterListChanged);
    m_Controller.setLastSelectedCharacterName("Mira 10");
    m_Controller.setLastSelectedCharacterName("Mira 10");
    EXPECT_EQ(ListChanged.size(), 1);
    EXPECT_EQ(m_Controller.getLastSelectedIndex(), 2);

    // The same data again rebuilds nothing; a changed level does.
    const QList<QObject*> Before = m_Controller.getCharacterList();
    m_Controller.setLoginData(m_Account.characters, m_Account.worlds, m_Account.session);
    EXPECT_EQ(m_Controller.getCharacterList(), Before);
    m_Account.characters[1].level = 121;
    m_Controller.setLoginData(m_Account.characters, m_Account.worlds, m_Account.session);
    EXPECT_NE(m_Controller.getCharacterList(), Before);
    EXPECT_EQ(listedEntry(m_Controller, "Anna")->getLevel(), "121");
}

TEST_F(CharacterSelectionControllerTest, TheDailyResetTurnsCollectedRewardsToNotCollected)
{
    m_Account.characters[0].dailyRewardState = 0;
    m_Account.characters[1].dailyRewardState = 2;
    m_Controller.setLoginData(m_Account.characters, m_Account.worlds, m_Account.session);

    // A check after the last reset changes nothing.
    ASSERT_TRUE(QMetaObject::invokeMethod(&m_Controller, "checkServerSave"));
    EXPECT_EQ(listedEntry(m_Controller, "zed the bold")->getDailyRewardState(), 0);

    const int32_t LastReset = static_cast<int32_t>(::shared::lastDailyResetTime().toSecsSinceEpoch());
    m_Controller.setLastServerSaveCheck(LastReset - 5);
    QSignalSpy ListChanged(&m_Controller, &TCharacterSelectionController::characterListChanged);
    ASSERT_TRUE(QMetaObject::invokeMethod(&m_Controller, "checkServerSave"));
    EXPECT_EQ(ListChanged.size(), 1);
    EXPECT_EQ(listedEntry(m_Controller, "zed the bold")->getDailyRewardState(), 1);
    EXPECT_EQ(listedEntry(m_Controller, "Anna")->getDailyRewardState(), 2);
    // QML reads both states as the program's enumerations.
    EXPECT_EQ(enumerationOf(*listedEntry(m_Controller, "Anna"), "dailyRewardState"), "EDailyRewardState");
    EXPECT_EQ(enumerationOf(*listedEntry(m_Controller, "Anna"), "tournamentPlaytimeType"), "ETournamentPlaytimeType");
    EXPECT_GE(m_Controller.getLastServerSaveCheck(), LastReset);
}

TEST_F(CharacterSelectionControllerTest, PremiumButtonsPublishTheirActions)
{
    QSignalSpy Published(&m_Controller, &TCharacterSelectionController::publishGameAction);
    m_Controller.onGetPremiumClicked();
    m_Controller.onMorePremiumFeaturesClicked();
    ASSERT_EQ(Published.size(), 2);
    const auto pGetPremium = Published.at(0).at(0).value<std::shared_ptr<norva::input::IGameAction>>();
    ASSERT_NE(pGetPremium, nullptr);
    EXPECT_EQ(pGetPremium->getType(), 171);
    EXPECT_EQ(std::dynamic_pointer_cast<norva::input::TGameActionOpenGetPremiumUrl>(pGetPremium)->getNumber(), 0);
    EXPECT_EQ(Published.at(1).at(0).value<std::shared_ptr<norva::input::IGameAction>>()->getType(), 181);
}

TEST(CharacterSelectionWithoutOptions, OptionBackedValuesUseTheirDefaults)
{
    norva::test::TAccountFixture Account;
    TCharacterSelectionController Controller(nullptr, nullptr, nullptr, nullptr);
    Controller.setLoginData(Account.characters, Account.worlds, Account.session);
    EXPECT_EQ(Controller.getSortColumn(), 1u);
    EXPECT_EQ(Controller.getSortOrder(), Qt::DescendingOrder);
    EXPECT_FALSE(Controller.getShowHiddenCharacters());
    EXPECT_FALSE(Controller.getShowOutfits());
    EXPECT_FALSE(Controller.getClientSettingSmoothFiltering());
    EXPECT_EQ(listedNames(Controller), (QStringList{"zed the bold", "Mira 10", "Mira 9", "Anna"}));
    Controller.onPinnedChanged("Anna", true);
    Controller.setShowHiddenCharacters(true);
    EXPECT_EQ(listedNames(Controller).size(), 4);
}

} // namespace
