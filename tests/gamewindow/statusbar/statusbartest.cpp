// The status bar's controller on a real test session: the values it reads from the player data,
// the skills it lays out from the character's settings, where it stands and in which style, and
// its context menu, whose entries write the settings that come back through the storage's signal.
#include "../contextmenu/contextmenutestsupport.h"
#include "support/englishtexts.h"
#include "testgamesession.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoptions.h"
#include "cyclopedia/progressstorage.h"
#include "game/player/playerdata.h"
#include "game/player/skillswidgetentrydata.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "game/statusbarstorage.h"
#include "gamewindow/sidebarpanels/stateqmlinfo.h"
#include "gamewindow/statusbar/statusbarclientmodule.h"
#include "gamewindow/statusbar/statusbarcontroller.h"
#include "input/actions/gameactionopenstore.h"
#include "shared/imageproviders.h"
#include "shared/timeformatting.h"
#include "store/storeopenparameters.h"
#include "support/tempinstallation.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using norva::config::EClientOption;
using norva::game::TSkillsWidgetEntryData;
using norva::game::TStatusbarStorage;
using norva::gamewindow::TStatusBarController;

// The entry kinds of a list of skills entries, in order.
std::vector<int> statusBarKinds(const QList<QObject*>& Entries)
{
    std::vector<int> Kinds;
    for (QObject* pObject : Entries)
    {
        Kinds.push_back(qobject_cast<TSkillsWidgetEntryData*>(pObject)->getEntryKind());
    }
    return Kinds;
}

int statusBarKindOf(QObject* pEntry)
{
    return pEntry ? qobject_cast<TSkillsWidgetEntryData*>(pEntry)->getEntryKind() : 0;
}

class StatusBarTest : public testing::Test
{
protected:
    StatusBarTest()
    {
        norva::gamewindow::registerStatusBarQmlTypes();
        norva::input::registerGameActionMetaType();
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        storage().showExperience = false;
    }
    ~StatusBarTest() override { m_Controller.setGameSession(nullptr); }

    TStatusbarStorage& storage() const
    {
        return *m_pSession->getCharacterConfigurationManager()->getStatusbarStorage();
    }
    std::shared_ptr<norva::game::TPlayerData> player() const { return m_pSession->getPlayerData(); }
    void announcePlayerData() const { emit player()->playerDataChanged(); }
    // The settings as a character's file brings them.
    void loadSettings() const
    {
        emit m_pSession->getCharacterConfigurationManager()->configurationLoadedForCharacter();
    }
    // The texts of the menu's entries ("-" for a separator).
    std::vector<std::string> menuTexts() const
    {
        std::vector<std::string> Texts;
        for (const std::string& Row : m_Menu.entries())
        {
            Texts.push_back(Row == "-" ? Row : Row.substr(0, Row.find('|')));
        }
        return Texts;
    }
    norva::contracts::TContextMenuEntryItem* menuEntry(const QString& Text) const
    {
        for (QObject* pObject : m_Menu.menu->getEntries())
        {
            auto* pEntry = qobject_cast<norva::contracts::TContextMenuEntryItem*>(pObject);
            if (pEntry->getText() == Text)
            {
                return pEntry;
            }
        }
        return nullptr;
    }

    norva::test::TEnglishTexts m_English;
    norva::test::TContextMenuFixture m_Menu;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    TStatusBarController m_Controller{m_Services.pClientOptions};
};

struct TSkillLayoutCase
{
    const char* name;
    std::vector<bool TStatusbarStorage::*> shown;
    bool experience;
    std::vector<int> list;
    int remaining;
};

class StatusBarSkillLayout : public StatusBarTest, public testing::WithParamInterface<TSkillLayoutCase>
{
};

TEST_P(StatusBarSkillLayout, AnOddCountLeavesTheLastSkillInRowOrderAsTheRemainingOne)
{
    const TSkillLayoutCase& Case = GetParam();
    storage().showExperience = Case.experience;
    for (const auto Flag : Case.shown)
    {
        storage().*Flag = true;
    }
    m_Controller.setGameSession(m_pSession);
    EXPECT_EQ(statusBarKinds(m_Controller.getSkillList()), Case.list);
    EXPECT_EQ(statusBarKindOf(m_Controller.getRemainingSkill()), Case.remaining);
    EXPECT_EQ(m_Controller.getXpSkill() != nullptr, Case.experience);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatusBarSkillLayout,
    testing::Values(
        // Row order is magic level, axe, club, distance, fist, shielding, sword, fishing.
        TSkillLayoutCase{"ThreeSkills",
                         {&TStatusbarStorage::showClubFighting, &TStatusbarStorage::showMagicLevel,
                          &TStatusbarStorage::showAxeFighting},
                         false,
                         {4, 14},
                         12},
        TSkillLayoutCase{
            "TwoSkills", {&TStatusbarStorage::showFishing, &TStatusbarStorage::showShielding}, false, {10, 16}, 0},
        // Experience is no skill of the pairs.
        TSkillLayoutCase{"ExperienceAndOneSkill", {&TStatusbarStorage::showSwordFighting}, true, {}, 13},
        TSkillLayoutCase{"ExperienceAlone", {}, true, {}, 0}),
    [](const testing::TestParamInfo<TSkillLayoutCase>& Info) { return std::string(Info.param.name); });

TEST_F(StatusBarTest, WithoutASessionNothingShows)
{
    storage().showMagicLevel = true;
    m_Controller.setGameSession(m_pSession);
    ASSERT_EQ(m_Controller.getSkillList().size(), 0);
    ASSERT_NE(m_Controller.getRemainingSkill(), nullptr);

    m_Controller.setGameSession(nullptr);
    EXPECT_EQ(m_Controller.getRemainingSkill(), nullptr);
    EXPECT_EQ(m_Controller.getXpSkill(), nullptr);
    EXPECT_EQ(m_Controller.getDialogAnchor(), TStatusBarController::Invalid);
    EXPECT_EQ(m_Controller.getMaxHitpoints(), 0);
    EXPECT_EQ(m_Controller.getHitpointsPercent(), 0.0F);
    EXPECT_TRUE(m_Controller.getPlayerStates().isEmpty());
}

TEST_F(StatusBarTest, ValuesAreThePlayersWithFractionsHeldBetweenZeroAndOne)
{
    m_Controller.setGameSession(m_pSession);
    QSignalSpy Values(&m_Controller, &TStatusBarController::hitpiontManaValuesChanged);
    player()->setMaxHitPoints(0);
    player()->setHitPoints(0);
    player()->setMaxMana(100);
    player()->setMana(150);
    player()->setMaxManaShield(200);
    player()->setManaShield(50);
    announcePlayerData();
    EXPECT_EQ(Values.count(), 1);
    EXPECT_EQ(m_Controller.getHitpointsPercent(), 0.0F);
    EXPECT_EQ(m_Controller.getCurrentMana(), 150);
    EXPECT_EQ(m_Controller.getManaPercent(), 1.0F);
    EXPECT_EQ(m_Controller.getManaShieldPercent(), 0.25F);

    // Unsigned 16-bit values stay positive.
    player()->setMaxHitPoints(60000);
    player()->setHitPoints(45000);
    announcePlayerData();
    EXPECT_EQ(m_Controller.getCurrentHitpoints(), 45000);
    EXPECT_EQ(m_Controller.getHitpointsPercent(), 0.75F);

    // The mana shield shows while the player data says so.
    QSignalSpy Shield(&m_Controller, &TStatusBarController::showManaShieldChanged);
    player()->setBasicDataFlag7(true);
    announcePlayerData();
    EXPECT_TRUE(m_Controller.isShowManaShield());
    announcePlayerData();
    EXPECT_EQ(Shield.count(), 1);
}

TEST_F(StatusBarTest, SkillEntriesShowLevelProgressBreakdownAndColour)
{
    storage().showAxeFighting = true;
    storage().showShielding = true;
    m_Controller.setGameSession(m_pSession);
    ASSERT_EQ(m_Controller.getSkillList().size(), 2);
    auto* pAxe = qobject_cast<TSkillsWidgetEntryData*>(m_Controller.getSkillList().at(0));
    auto* pShielding = qobject_cast<TSkillsWidgetEntryData*>(m_Controller.getSkillList().at(1));
    EXPECT_EQ(pAxe->getIconSource(), "image://skills-icons/6");
    EXPECT_EQ(pAxe->getIconTooltip(), "Axe Fighting");

    // A loyalty bonus of 1 and one more from equipment; shielding lost a level.
    player()->setSkill(14, {1200, 1198, 1199, 37.5});
    player()->setSkill(10, {40, 41, 41, 99.996});
    announcePlayerData();
    EXPECT_EQ(pAxe->getValueString(), "1,200");
    EXPECT_DOUBLE_EQ(pAxe->getProgressBarValue(), 0.375);
    EXPECT_EQ(pAxe->getValueStringColor(), TSkillsWidgetEntryData::MODIFIER_POSITIVE);
    EXPECT_EQ(pAxe->getProgressBarColor(), QColor(0, 192, 0));
    EXPECT_EQ(pAxe->getTooltip(), "1,200 = 1,198 +1 (loyalty +1)\nYou have 62.50 percent to go.");
    // Two decimals always, also right before the next level.
    EXPECT_EQ(pShielding->getTooltip(), "40 = 41 -1\nYou have 0.00 percent to go.");
    EXPECT_EQ(pShielding->getValueStringColor(), TSkillsWidgetEntryData::MODIFIER_NEGATIVE);

    QSignalSpy Changed(pAxe, &TSkillsWidgetEntryData::changed);
    announcePlayerData();
    EXPECT_EQ(Changed.count(), 0) << "unchanged values are not announced again";
}

TEST_F(StatusBarTest, TheExperienceEntryWithoutAnExperienceRateShowsThePlainTooltip)
{
    storage().showExperience = true;
    player()->setLevel(1);
    player()->setExperience(0);
    player()->setLevelPercent(40);
    m_Controller.setGameSession(m_pSession);
    auto* pExperience = qobject_cast<TSkillsWidgetEntryData*>(m_Controller.getXpSkill());
    ASSERT_NE(pExperience, nullptr);
    EXPECT_EQ(pExperience->getValueString(), "0");
    EXPECT_EQ(pExperience->getAdditionalValueString(), "1");
    EXPECT_DOUBLE_EQ(pExperience->getProgressBarValue(), 0.4);
    EXPECT_EQ(pExperience->getIconSource(), "image://skills-icons/1");
    EXPECT_EQ(pExperience->getTooltip(), qtTrId("exp_to_levelup_tooltip").arg("100"));

    player()->setLevel(12);
    player()->setExperience(123456);
    announcePlayerData();
    EXPECT_EQ(pExperience->getValueString(), "123,456");
    EXPECT_EQ(pExperience->getAdditionalValueString(), "12");
}

TEST_F(StatusBarTest, TheExperienceEntryReadsTheSessionsMeasuredRate)
{
    storage().showExperience = true;
    player()->setLevel(1);
    player()->setExperience(0);
    m_Controller.setGameSession(m_pSession);
    // 3,600 points in one second, one second ago: 28,768 an hour.
    const auto pProgress = m_pSession->findPart<norva::cyclopedia::TProgressStorage>();
    ASSERT_NE(pProgress, nullptr);
    pProgress->onExperienceGained(3600, 3600, 5000);
    pProgress->updateForNextFrame(6000);
    announcePlayerData();
    auto* pExperience = qobject_cast<TSkillsWidgetEntryData*>(m_Controller.getXpSkill());
    ASSERT_NE(pExperience, nullptr);
    EXPECT_EQ(pExperience->getTooltip(), qtTrId("exp_to_levelup_progress_tooltip")
                                             .arg(QStringLiteral("100"))
                                             .arg(QStringLiteral("28,768"))
                                             .arg(::shared::formatHoursAndMinutes(0)));
}

TEST_F(StatusBarTest, SkillsChangedComesBeforeTheOldEntriesGo)
{
    storage().position = TStatusbarStorage::PositionBottom;
    storage().showMagicLevel = true;
    storage().showFishing = true;
    storage().showAxeFighting = true;
    m_Controller.setGameSession(m_pSession);
    const QPointer<QObject> pOldListEntry = m_Controller.getSkillList().front();
    const QPointer<QObject> pOldRemaining = m_Controller.getRemainingSkill();
    ASSERT_FALSE(pOldListEntry.isNull());
    ASSERT_FALSE(pOldRemaining.isNull());
    int Announcements = 0;
    bool OldAliveAtAnnouncement = false;
    // Listens for this test only.
    QObject Listener;
    QObject::connect(&m_Controller, &TStatusBarController::skillsChanged, &Listener,
                     [&]
                     {
                         ++Announcements;
                         OldAliveAtAnnouncement = !pOldListEntry.isNull() && !pOldRemaining.isNull();
                     });
    storage().showFishing = false;
    emit storage().configurationChangedFromUserInput();
    EXPECT_EQ(Announcements, 1);
    EXPECT_TRUE(OldAliveAtAnnouncement);
    EXPECT_TRUE(pOldListEntry.isNull());
    EXPECT_TRUE(pOldRemaining.isNull());
    EXPECT_EQ(statusBarKinds(m_Controller.getSkillList()), std::vector<int>({4, 14}));
}

TEST_F(StatusBarTest, TheAnchorIsTheStoredPositionReachedThroughInvalid)
{
    storage().position = TStatusbarStorage::PositionLeft;
    storage().style = TStatusbarStorage::StyleParallel;
    m_Controller.setGameSession(m_pSession);
    EXPECT_EQ(m_Controller.getDialogAnchor(), TStatusBarController::Left);
    EXPECT_EQ(m_Controller.getDialogStyle(), TStatusBarController::Parallel);

    std::vector<int> Anchors;
    QObject Listener;
    QObject::connect(&m_Controller, &TStatusBarController::dialogAnchorChanged, &Listener,
                     [&] { Anchors.push_back(m_Controller.getDialogAnchor()); });
    storage().position = TStatusbarStorage::PositionBottom;
    storage().style = TStatusbarStorage::StyleLarge;
    emit storage().configurationChangedFromUserInput();
    EXPECT_EQ(Anchors, std::vector<int>({TStatusBarController::Invalid, TStatusBarController::Bottom}));
    EXPECT_EQ(m_Controller.getDialogStyle(), TStatusBarController::Large);
}

TEST_F(StatusBarTest, AStoredPositionOffMovesToTheTopWhileTheStatusBarIsEnabled)
{
    storage().position = TStatusbarStorage::PositionOff;
    m_Services.pClientOptions->setBoolOption(EClientOption::statusBarEnabled, false);
    m_Controller.setGameSession(m_pSession);
    loadSettings();
    EXPECT_EQ(m_Controller.getDialogAnchor(), TStatusBarController::Invalid);
    EXPECT_EQ(storage().position, TStatusbarStorage::PositionOff);

    m_Services.pClientOptions->setBoolOption(EClientOption::statusBarEnabled, true);
    // The session's own hand-over leaves the stored position as it is.
    m_Controller.setGameSession(m_pSession);
    EXPECT_EQ(m_Controller.getDialogAnchor(), TStatusBarController::Invalid);
    QSignalSpy Saved(&storage(), &TStatusbarStorage::configurationChangedFromUserInput);
    loadSettings();
    EXPECT_EQ(m_Controller.getDialogAnchor(), TStatusBarController::Top);
    EXPECT_EQ(storage().position, TStatusbarStorage::PositionTop);
    EXPECT_GE(Saved.count(), 1) << "the top position is written back";
}

TEST_F(StatusBarTest, TheMenuLeavesOutTheCurrentPositionAndStyle)
{
    storage().position = TStatusbarStorage::PositionRight;
    storage().style = TStatusbarStorage::StyleCompact;
    storage().showExperience = true;
    storage().showFishing = true;
    m_Services.pClientOptions->setBoolOption(EClientOption::statusBarEnabled, true);
    m_Services.pClientOptions->setBoolOption(EClientOption::statusPanelEnabled, false);
    m_Controller.setGameSession(m_pSession);
    m_Controller.requestContextMenu();
    EXPECT_EQ(menuTexts(), std::vector<std::string>({"Move to Top",
                                                     "Move to Left",
                                                     "Move to Bottom",
                                                     "-",
                                                     "Default Style",
                                                     "Large Style",
                                                     "Parallel Style",
                                                     "-",
                                                     "Show Level and Experience",
                                                     "Show Magic Level",
                                                     "Show Axe Fighting",
                                                     "Show Club Fighting",
                                                     "Show Distance Fighting",
                                                     "Show Fist Fighting",
                                                     "Show Shielding",
                                                     "Show Sword Fighting",
                                                     "Show Fishing",
                                                     "-",
                                                     "Show Status Bar",
                                                     "Show Hit Points and Mana Panel"}));
    EXPECT_TRUE(m_Menu.menu->isOpen());
    ASSERT_NE(menuEntry("Show Fishing"), nullptr);
    EXPECT_TRUE(menuEntry("Show Fishing")->isCheckable());
    EXPECT_TRUE(menuEntry("Show Fishing")->isChecked());
    EXPECT_TRUE(menuEntry("Show Level and Experience")->isChecked());
    EXPECT_FALSE(menuEntry("Show Magic Level")->isChecked());
    EXPECT_TRUE(menuEntry("Show Status Bar")->isChecked());
    EXPECT_FALSE(menuEntry("Show Hit Points and Mana Panel")->isChecked());

    // Off offers all four positions.
    m_Services.pClientOptions->setBoolOption(EClientOption::statusBarEnabled, false);
    storage().position = TStatusbarStorage::PositionOff;
    m_Controller.requestContextMenu();
    const std::vector<std::string> Texts = menuTexts();
    EXPECT_EQ(std::vector<std::string>(Texts.begin(), Texts.begin() + 5),
              std::vector<std::string>({"Move to Top", "Move to Left", "Move to Right", "Move to Bottom", "-"}));
}

TEST_F(StatusBarTest, WithoutASessionTheMenuIsLeftAlone)
{
    QSignalSpy Entries(m_Menu.menu.get(), &norva::gamewindow::TContextMenuController::entriesChanged);
    m_Controller.requestContextMenu();
    EXPECT_EQ(Entries.count(), 0);
    EXPECT_TRUE(m_Menu.menu->getEntries().isEmpty());
    EXPECT_FALSE(m_Menu.menu->isOpen());
}

TEST_F(StatusBarTest, MenuEntriesWriteTheSettingsWhichComeBackThroughTheStorage)
{
    storage().position = TStatusbarStorage::PositionTop;
    m_Controller.setGameSession(m_pSession);
    QSignalSpy Saved(&storage(), &TStatusbarStorage::configurationChangedFromUserInput);

    m_Controller.requestContextMenu();
    emit menuEntry("Move to Right")->triggered();
    EXPECT_EQ(storage().position, TStatusbarStorage::PositionRight);
    EXPECT_EQ(m_Controller.getDialogAnchor(), TStatusBarController::Right);

    m_Controller.requestContextMenu();
    emit menuEntry("Large Style")->triggered();
    EXPECT_EQ(m_Controller.getDialogStyle(), TStatusBarController::Large);

    m_Controller.requestContextMenu();
    emit menuEntry("Show Club Fighting")->triggered();
    EXPECT_TRUE(storage().showClubFighting);
    EXPECT_EQ(statusBarKindOf(m_Controller.getRemainingSkill()), 12);
    EXPECT_EQ(Saved.count(), 3);

    // An entry of an ended session writes nothing.
    m_Controller.requestContextMenu();
    auto* pStale = menuEntry("Show Fishing");
    m_Controller.setGameSession(nullptr);
    emit pStale->triggered();
    EXPECT_FALSE(storage().showFishing);
    EXPECT_EQ(Saved.count(), 3);

    // The option switches flip the client options.
    m_Controller.setGameSession(m_pSession);
    const bool Panel = m_Services.pClientOptions->getBoolOption(EClientOption::statusPanelEnabled);
    m_Controller.requestContextMenu();
    emit menuEntry("Show Hit Points and Mana Panel")->triggered();
    EXPECT_EQ(m_Services.pClientOptions->getBoolOption(EClientOption::statusPanelEnabled), !Panel);
}

TEST_F(StatusBarTest, PlayerStatesAreTheInventoryPanelsIcons)
{
    player()->setFoodTime(600);
    m_Controller.setGameSession(m_pSession);
    QSignalSpy States(&m_Controller, &TStatusBarController::playerStatesChanged);
    player()->setPlayerStates({0});
    announcePlayerData();
    EXPECT_EQ(States.count(), 1);
    ASSERT_EQ(m_Controller.getPlayerStates().size(), 1);
    EXPECT_EQ(qobject_cast<norva::gamewindow::TStateQMLInfo*>(m_Controller.getPlayerStates().front())->getTooltip(),
              "You are poisoned.");
}

TEST_F(StatusBarTest, TheStoreButtonShowsWhileBoostsCanBeBoughtAndOpensThem)
{
    storage().position = TStatusbarStorage::PositionTop;
    storage().showExperience = true;
    m_Controller.setGameSession(m_pSession);
    ::shared::registerImageProviders(m_Menu.window.engine());
    QQmlComponent Component(m_Menu.window.engine(), QUrl(QStringLiteral("qrc:/qml/StatusBar.qml")));
    std::unique_ptr<QObject> pObject(Component.beginCreate(m_Menu.window.engine()->rootContext()));
    ASSERT_NE(pObject, nullptr) << Component.errorString().toStdString();
    auto* pStatusBar = qobject_cast<QQuickItem*>(pObject.get());
    pStatusBar->setProperty("controller", QVariant::fromValue<QObject*>(&m_Controller));
    Component.completeCreate();
    pStatusBar->setParentItem(m_Menu.window.contentItem());
    pStatusBar->setSize(QSizeF(800, 600));
    QQuickItem* pButton = norva::test::findItem(pStatusBar, QStringLiteral("statusBarXpBoostButton"));
    ASSERT_NE(pButton, nullptr);
    norva::test::TDialogTestWindow::settle();
    EXPECT_FALSE(pButton->isVisible()) << "no boost to buy";

    player()->setCurrentDataFlag19(true);
    announcePlayerData();
    norva::test::TDialogTestWindow::settle();
    ASSERT_TRUE(pButton->isVisible());

    QSignalSpy Published(&m_Controller, &TStatusBarController::publishGameAction);
    const QPointF Centre = pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2));
    QTest::mouseClick(m_Menu.window.window(), Qt::LeftButton, Qt::NoModifier, Centre.toPoint());
    ASSERT_EQ(Published.count(), 1);
    const auto pOpen = std::dynamic_pointer_cast<norva::input::TGameActionOpenStore>(
        Published.at(0).at(0).value<std::shared_ptr<norva::input::IGameAction>>());
    ASSERT_NE(pOpen, nullptr);
    const norva::store::TStoreOpenParameters& Parameters = pOpen->getParameters();
    EXPECT_EQ(Parameters.openType, norva::store::TStoreOpenParameters::OpenCategoryDeeplink);
    EXPECT_EQ(Parameters.categoryDeeplink, 1);
    EXPECT_EQ(Parameters.offerDeeplink, -1);

    // Without the experience part there is nothing to boost beside.
    storage().showExperience = false;
    loadSettings();
    norva::test::TDialogTestWindow::settle();
    EXPECT_FALSE(pButton->isVisible());
}

} // namespace
