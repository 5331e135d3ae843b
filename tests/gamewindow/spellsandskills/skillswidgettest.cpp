// The skills widget on its real QML and a real test session: its rows and their values from the
// player's data, the progress-bar choices in its context menu and in the character's options,
// and the row refresher's rules for single rows.
#include "../contextmenu/contextmenutestsupport.h"
#include "testgamesession.h"
#include "widgettestsupport.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/sidebaroptions.h"
#include "cyclopedia/combatplayerstatisticsprovider.h"
#include "cyclopedia/experiencechangetracker.h"
#include "cyclopedia/progressstorage.h"
#include "cyclopedia/skillswidgetentryrefresher.h"
#include "game/player/playerdata.h"
#include "game/player/skillswidgetentrydata.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "game/types/worldtournamenttype.h"
#include "gamewindow/spellsandskills/skillswidgetcontroller.h"
#include "input/actions/gameactionopenstore.h"
#include "protobuf/protocol/characterinforecords.pb.h"
#include "shared/imageproviders.h"
#include "shared/timeformatting.h"
#include "support/tempinstallation.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using norva::game::TSkillsWidgetEntryData;
using norva::gamewindow::TSkillsWidgetController;

constexpr quint32 SkillsCharacterId = 4714;

// A test session whose world type the test sets as the server's message would.
class TWorldSession : public norva::test::TTestGameSession
{
public:
    using TGameSessionBase::onWorldTournamentTypeReceived;
    using TTestGameSession::TTestGameSession;
};

std::shared_ptr<TWorldSession> makeWorldSession(const norva::test::TGameSessionServices& S)
{
    return std::make_shared<TWorldSession>(S.pFileSystemHelper, S.pAppearancesManager, S.pInstanceFactory,
                                           S.pClientOptions, S.pClipboardHelper, S.pUrlTools, S.pClock, S.pItemPrices);
}

class SkillsWidgetTest : public testing::Test
{
protected:
    SkillsWidgetTest()
    {
        norva::test::registerWidgetQmlTypes();
        ::shared::registerImageProviders(m_Menu.window.engine());
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pSession->getCharacterConfigurationManager()->loadCharacterConfiguration(SkillsCharacterId);
    }

    std::unique_ptr<TSkillsWidgetController> openWidget()
    {
        auto pWidget = std::make_unique<TSkillsWidgetController>(m_Menu.window.contentItem(), m_Menu.window.engine());
        pWidget->connectToGameSession(m_pSession);
        return pWidget;
    }

    std::set<qint32> storedInvisibleBars() const
    {
        return m_pSession->getCharacterConfigurationManager()
            ->getSidebarOptions()
            ->getSkillsWidgetOptions()
            .invisibleProgressBars;
    }

    // The menu's entries as "text|checked", "-" for a separator.
    std::vector<std::string> menu(TSkillsWidgetController& Widget)
    {
        Widget.onRequestContextMenu();
        std::vector<std::string> Rows;
        for (QObject* pObject : m_Menu.menu->getEntries())
        {
            auto* pEntry = qobject_cast<norva::contracts::TContextMenuEntryItem*>(pObject);
            Rows.push_back(pEntry->isSeparator()
                               ? std::string("-")
                               : pEntry->getText().toStdString() + (pEntry->isChecked() ? "|on" : "|off"));
        }
        return Rows;
    }

    void toggle(TSkillsWidgetController& Widget, const QString& Text, bool Checked)
    {
        Widget.onRequestContextMenu();
        for (QObject* pObject : m_Menu.menu->getEntries())
        {
            auto* pEntry = qobject_cast<norva::contracts::TContextMenuEntryItem*>(pObject);
            if (!pEntry->isSeparator() && pEntry->getText() == Text)
            {
                emit pEntry->toggled(Checked);
                return;
            }
        }
        ADD_FAILURE() << "no entry " << Text.toStdString();
    }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TContextMenuFixture m_Menu;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<TWorldSession> m_pSession = makeWorldSession(m_Services);
};

TEST_F(SkillsWidgetTest, RowsShowThePlayersValuesInTableOrder)
{
    const auto pPlayer = m_pSession->getPlayerData();
    pPlayer->setLevel(42);
    pPlayer->setHitPoints(310);
    pPlayer->setMaxHitPoints(400);
    norva::game::TSkillValue Sword;
    Sword.value = 20;
    Sword.baseValue = 18;
    Sword.loyaltyBaseValue = 18;
    Sword.progressPercent = 25;
    pPlayer->setSkill(norva::game::SkillNumber::SwordFighting, Sword);
    norva::game::TSkillValue Chance;
    Chance.value = 10;
    norva::game::TSkillValue ExtraDamage;
    ExtraDamage.value = 50;
    pPlayer->setSkill(23, Chance);
    pPlayer->setSkill(24, ExtraDamage);

    const auto pWidget = openWidget();
    emit pPlayer->playerDataChanged();

    const QList<QObject*>& Rows = pWidget->getSkillsModel();
    ASSERT_EQ(Rows.size(), 37);
    const auto& Table = TSkillsWidgetController::getRowTable();
    for (int Index = 0; Index < Rows.size(); ++Index)
    {
        const auto* pRow = qobject_cast<TSkillsWidgetEntryData*>(Rows[Index]);
        ASSERT_NE(pRow, nullptr);
        EXPECT_EQ(pRow->getEntryKind(), Table[static_cast<size_t>(Index)].first) << Index;
        EXPECT_EQ(pRow->getSeparatorType(), Table[static_cast<size_t>(Index)].second) << Index;
    }
    EXPECT_EQ(pWidget->getRow(2)->getValueString(), QStringLiteral("42"));
    EXPECT_EQ(pWidget->getRow(6)->getValueString(), QStringLiteral("310"));
    const TSkillsWidgetEntryData& SwordRow = *pWidget->getRow(13);
    EXPECT_EQ(SwordRow.getValueString(), QStringLiteral("20"));
    EXPECT_EQ(SwordRow.getValueStringColor(), TSkillsWidgetEntryData::MODIFIER_POSITIVE);
    EXPECT_DOUBLE_EQ(SwordRow.getProgressBarValue(), 0.25);
    EXPECT_TRUE(SwordRow.isProgressBarVisible());
    // The critical-hit caption row explains chance and extra damage.
    const auto* pCaption = qobject_cast<TSkillsWidgetEntryData*>(Rows[24]);
    EXPECT_EQ(pCaption->getTooltip(), qtTrId("crit_damage_tooltip").arg(QStringLiteral("10"), QStringLiteral("50")));
    // The QML shows one row item per entry.
    EXPECT_EQ(norva::test::findItems(pWidget->getWidgetItem(), QStringLiteral("skillRow")).size(), 37);
}

TEST_F(SkillsWidgetTest, TheExperienceRowReadsTheSessionsMeasuredRate)
{
    const auto pPlayer = m_pSession->getPlayerData();
    pPlayer->setLevel(1);
    pPlayer->setExperience(0);
    const auto pWidget = openWidget();
    emit pPlayer->playerDataChanged();
    EXPECT_EQ(pWidget->getRow(1)->getTooltip(), qtTrId("exp_to_levelup_tooltip").arg(QStringLiteral("100")));

    // 3,600 points in one second, one second ago: 28,768 an hour, 479 a minute.
    const auto pProgress = m_pSession->findPart<norva::cyclopedia::TProgressStorage>();
    ASSERT_NE(pProgress, nullptr);
    pProgress->onExperienceGained(3600, 3600, 5000);
    pProgress->updateForNextFrame(6000);
    emit pPlayer->playerDataChanged();
    EXPECT_EQ(pWidget->getRow(1)->getTooltip(), qtTrId("exp_to_levelup_progress_tooltip")
                                                    .arg(QStringLiteral("100"))
                                                    .arg(QStringLiteral("28,768"))
                                                    .arg(::shared::formatHoursAndMinutes(0)));

    // The menu's first entry starts the counting anew: the rate is gone at once.
    pWidget->onRequestContextMenu();
    ASSERT_FALSE(m_Menu.menu->getEntries().isEmpty());
    auto* pReset = qobject_cast<norva::contracts::TContextMenuEntryItem*>(m_Menu.menu->getEntries().front());
    ASSERT_EQ(pReset->getText(), qtTrId("rest_exp_counter"));
    emit pReset->triggered();
    EXPECT_EQ(pProgress->getActualExperienceTracker()->getAccumulatedExperience(), 0);
    EXPECT_EQ(pWidget->getRow(1)->getTooltip(), qtTrId("exp_to_levelup_tooltip").arg(QStringLiteral("100")));
}

TEST_F(SkillsWidgetTest, HiddenProgressBarsAreStoredAndComeBackWithTheWidget)
{
    {
        const auto pWidget = openWidget();
        pWidget->setProgressBarVisible(4, false);
        EXPECT_FALSE(pWidget->getRow(4)->isProgressBarVisible());
        EXPECT_EQ(storedInvisibleBars(), (std::set<qint32>{4}));
        pWidget->setProgressBarVisible(4, true);
        EXPECT_TRUE(storedInvisibleBars().empty());
        pWidget->setProgressBarVisible(13, false);
        pWidget->setProgressBarVisible(19, false);
    }
    const auto pWidget = openWidget();
    EXPECT_FALSE(pWidget->getRow(13)->isProgressBarVisible());
    EXPECT_FALSE(pWidget->getRow(19)->isProgressBarVisible());
    EXPECT_TRUE(pWidget->getRow(4)->isProgressBarVisible());
    EXPECT_EQ(storedInvisibleBars(), (std::set<qint32>{13, 19}));

    // Saving what is stored already changes nothing.
    QSignalSpy Changes(m_pSession->getCharacterConfigurationManager()->getSidebarOptions().get(),
                       &norva::config::TSidebarOptions::skillsWidgetOptionsChanged);
    pWidget->saveWidgetOptions();
    EXPECT_EQ(Changes.count(), 0);
}

TEST_F(SkillsWidgetTest, MenuSwitchesSingleBarsAndAllBars)
{
    const auto pWidget = openWidget();
    const auto caption = [](int Kind) { return norva::game::getSkillsWidgetEntryCaption(Kind).toStdString(); };
    std::vector<std::string> Expected{qtTrId("rest_exp_counter").toStdString() + "|off", "-"};
    for (const int Kind : {2, 19, 22, 4, 15, 12, 13, 14, 11, 10, 16})
    {
        Expected.push_back(caption(Kind) + "|on");
    }
    Expected.push_back("-");
    Expected.push_back(qtTrId("show_all_skill_bars").toStdString() + "|on");
    EXPECT_EQ(menu(*pWidget), Expected);

    toggle(*pWidget, norva::game::getSkillsWidgetEntryCaption(4), false);
    EXPECT_EQ(storedInvisibleBars(), (std::set<qint32>{4}));
    EXPECT_EQ(menu(*pWidget).back(), qtTrId("show_all_skill_bars").toStdString() + "|off");
    toggle(*pWidget, qtTrId("show_all_skill_bars"), true);
    EXPECT_TRUE(storedInvisibleBars().empty());
    EXPECT_TRUE(pWidget->getRow(4)->isProgressBarVisible());
    toggle(*pWidget, qtTrId("show_all_skill_bars"), false);
    EXPECT_EQ(storedInvisibleBars(), (std::set<qint32>{2, 4, 10, 11, 12, 13, 14, 15, 16, 19, 22}));
}

TEST_F(SkillsWidgetTest, TournamentWorldsShowPlaytimeInsteadOfStamina)
{
    const auto pWidget = openWidget();
    EXPECT_TRUE(pWidget->getRow(19)->isEntryVisible());
    EXPECT_FALSE(pWidget->getRow(20)->isEntryVisible());
    m_pSession->onWorldTournamentTypeReceived(norva::game::EWorldTournamentType::WorldTournamentTypeRegular);
    pWidget->connectToGameSession(m_pSession);
    EXPECT_FALSE(pWidget->getRow(19)->isEntryVisible());
    EXPECT_TRUE(pWidget->getRow(20)->isEntryVisible());
    EXPECT_TRUE(pWidget->getRow(21)->isEntryVisible());
    for (const std::string& Entry : menu(*pWidget))
    {
        EXPECT_NE(Entry.rfind(norva::game::getSkillsWidgetEntryCaption(19).toStdString(), 0), 0u) << Entry;
    }
}

TEST_F(SkillsWidgetTest, TheBoostButtonOpensTheStore)
{
    const auto pWidget = openWidget();
    // Recorded by a connection: a signal spy would keep the action's type as a QMetaType::Type,
    // which a program with many registered types exceeds.
    std::vector<std::shared_ptr<norva::input::IGameAction>> Actions;
    QObject::connect(pWidget.get(), &TSkillsWidgetController::publishGameAction,
                     [&Actions](std::shared_ptr<norva::input::IGameAction> pAction) { Actions.push_back(pAction); });
    QMetaObject::invokeMethod(pWidget->getWidgetItem(), "openStoreWithXpBoost");
    ASSERT_EQ(Actions.size(), 1u);
    const auto* pOpen = dynamic_cast<norva::input::TGameActionOpenStore*>(Actions[0].get());
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->getParameters().openType, 1);
    EXPECT_EQ(pOpen->getParameters().categoryDeeplink, 1);
}

TEST(SkillsWidgetEntryRefresher, RowsFollowTheirKindsRules)
{
    norva::test::TEnglishTexts Texts;
    auto pPlayer = std::make_shared<norva::game::TPlayerData>();
    norva::cyclopedia::TSkillsWidgetEntryRefreshContext Context;
    Context.pPlayerData = pPlayer;
    Context.pExperiencePerHour = std::make_shared<norva::cyclopedia::TNullExperiencePerHourProvider>();
    Context.pExperienceGainChangeTracker = std::make_shared<norva::shared::TExperienceGainChangeTracker>();
    const auto refreshed = [&](int Kind)
    {
        auto pRow = std::make_unique<TSkillsWidgetEntryData>(Kind, TSkillsWidgetEntryData::NONE);
        norva::cyclopedia::refreshSkillsWidgetEntry(Context, *pRow);
        return pRow;
    };

    // Level 1 with no experience needs the 100 points of level 2.
    pPlayer->setLevel(1);
    pPlayer->setExperience(0);
    EXPECT_EQ(refreshed(1)->getTooltip(), qtTrId("exp_to_levelup_tooltip").arg(QStringLiteral("100")));
    EXPECT_EQ(norva::cyclopedia::experienceForLevel(2), 100);
    EXPECT_EQ(norva::cyclopedia::experienceForLevel(8), 4200);

    // The malus range keeps the empty colour: the bar warns as long as the malus lasts.
    struct TStaminaCase
    {
        uint32_t minutes;
        const char* tooltip;
        QColor color;
    } StaminaCases[]{{0, "no_stamina_left_tooltip", QColor(255, 0, 0)},
                     {840, "stamina_left_malus_tooltip", QColor(255, 0, 0)},
                     {2340, "stamina_left_tooltip", QColor(192, 96, 0)},
                     {2341, "stamina_left_premium_tooltip", QColor(0, 255, 0)}};
    for (const TStaminaCase& Case : StaminaCases)
    {
        pPlayer->setStamina(Case.minutes);
        const auto pRow = refreshed(19);
        EXPECT_EQ(pRow->getTooltip(),
                  qtTrId(Case.tooltip).arg(::shared::formatHoursAndMinutes(static_cast<qint32>(Case.minutes))))
            << Case.minutes;
        EXPECT_EQ(pRow->getProgressBarColor(), Case.color) << Case.minutes;
        EXPECT_DOUBLE_EQ(pRow->getProgressBarValue(), Case.minutes / 2520.0);
    }

    // A skill at 99.6 per cent is almost there; at 99.0 one per cent is left.
    norva::game::TSkillValue Skill;
    Skill.value = Skill.baseValue = Skill.loyaltyBaseValue = 30;
    Skill.progressPercent = 99.6;
    pPlayer->setSkill(norva::game::SkillNumber::AxeFighting, Skill);
    EXPECT_EQ(refreshed(14)->getTooltip(), qtTrId("skill_progress_tooltip_almost_there"));
    Skill.progressPercent = 99.0;
    pPlayer->setSkill(norva::game::SkillNumber::AxeFighting, Skill);
    EXPECT_EQ(refreshed(14)->getTooltip(), qtTrId("skill_progress_tooltip").arg(QStringLiteral("1")));
    EXPECT_EQ(refreshed(14)->getIconSource(), QStringLiteral("image://skills-icons/6"));

    // The experience gain: 0 is coloured as zero, 100 in the default colour; a new rate highlights.
    pPlayer->setExperienceGain(0.0, 0.0, 0.0, 1.0, 0.0);
    EXPECT_EQ(refreshed(3)->getValueStringColor(), TSkillsWidgetEntryData::MODIFIER_ZERO);
    pPlayer->setExperienceGain(1.0, 0.0, 0.0, 1.0, 0.0);
    const auto pGain = refreshed(3);
    EXPECT_EQ(pGain->getValueString(), QStringLiteral("100%"));
    EXPECT_EQ(pGain->getValueStringColor(), TSkillsWidgetEntryData::DEFAULT);
    EXPECT_TRUE(pGain->getChangeHighlight());
    EXPECT_FALSE(refreshed(3)->getChangeHighlight());

    // Separators and unknown kinds change nothing.
    const auto pSeparator = refreshed(5);
    EXPECT_TRUE(pSeparator->getValueString().isEmpty());
    EXPECT_TRUE(pSeparator->getTooltip().isEmpty());
}

TEST(SkillsWidgetEntryRefresher, CombatBonusRowsReadACharactersCombatStatistics)
{
    norva::test::TEnglishTexts Texts;
    norva::protobuf::protocol::CharacterInfoCombatStatistics Message;
    Message.set_cleave_percent(15);
    Message.set_magic_shield_capacity_flat(1200);
    Message.set_magic_shield_capacity_percent(8);
    Message.set_perfect_shot_damage_range_2(30);
    Message.set_damage_reflection(7);
    norva::cyclopedia::TSkillsWidgetEntryRefreshContext Context;
    Context.pPlayerData = std::make_shared<norva::cyclopedia::TCombatPlayerStatisticsProvider>(Message);
    Context.pExperiencePerHour = std::make_shared<norva::cyclopedia::TNullExperiencePerHourProvider>();
    Context.pExperienceGainChangeTracker = std::make_shared<norva::shared::TExperienceGainChangeTracker>();
    const auto refreshed = [&Context](int Kind)
    {
        auto pRow = std::make_unique<TSkillsWidgetEntryData>(Kind, TSkillsWidgetEntryData::NONE);
        norva::cyclopedia::refreshSkillsWidgetEntry(Context, *pRow);
        return pRow;
    };

    const QString Shield = qtTrId("magic_shield_capacity_tooltip").arg("1,200").arg("8");
    struct TCase
    {
        int Kind;
        QString Value;
        bool Visible;
        QString Tooltip;
    };
    const TCase Cases[] = {
        {32, "15%", true, qtTrId("cleave_percent_tooltip")},
        {33, "1,200", true, Shield},
        {34, "8%", true, Shield},
        {35, "+0", false, qtTrId("perfect_shot_extra_damage_tooltip").arg("0").arg(1)},
        {36, "+30", true, qtTrId("perfect_shot_extra_damage_tooltip").arg("30").arg(2)},
        {39, "+0", false, qtTrId("perfect_shot_extra_damage_tooltip").arg("0").arg(5)},
        {40, "7", true, qtTrId("damage_reflection_tooltip")},
    };
    for (const TCase& Case : Cases)
    {
        const auto pRow = refreshed(Case.Kind);
        EXPECT_EQ(pRow->getValueString(), Case.Value) << Case.Kind;
        EXPECT_EQ(pRow->isEntryVisible(), Case.Visible) << Case.Kind;
        EXPECT_EQ(pRow->getTooltip(), Case.Tooltip) << Case.Kind;
    }
    // The critical hit rows of the same statistics stay with their own rule.
    EXPECT_EQ(refreshed(23)->getValueString(), QStringLiteral("0%"));
    EXPECT_TRUE(refreshed(41)->getValueString().isEmpty());

    // The own player data has no combat bonuses: the rows stay as they are.
    Context.pPlayerData = std::make_shared<norva::game::TPlayerData>();
    const auto pOwn = refreshed(36);
    EXPECT_TRUE(pOwn->getValueString().isEmpty());
    EXPECT_TRUE(pOwn->getTooltip().isEmpty());
    EXPECT_TRUE(pOwn->isEntryVisible());
}

TEST(SkillsWidgetEntryRefresher, GainRatesRoundHalfUpAndSkillsShowTheirBreakdownAndIcon)
{
    norva::test::TEnglishTexts Texts;
    auto pPlayer = std::make_shared<norva::game::TPlayerData>();
    norva::cyclopedia::TSkillsWidgetEntryRefreshContext Context;
    Context.pPlayerData = pPlayer;
    Context.pExperiencePerHour = std::make_shared<norva::cyclopedia::TNullExperiencePerHourProvider>();
    Context.pExperienceGainChangeTracker = std::make_shared<norva::shared::TExperienceGainChangeTracker>();
    const auto refreshed = [&](int Kind)
    {
        auto pRow = std::make_unique<TSkillsWidgetEntryData>(Kind, TSkillsWidgetEntryData::NONE);
        norva::cyclopedia::refreshSkillsWidgetEntry(Context, *pRow);
        return pRow;
    };

    struct TLevelCase
    {
        int64_t level;
        int64_t experience;
    };
    for (const TLevelCase& Case : {TLevelCase{2, 100}, TLevelCase{10, 9300}, TLevelCase{100, 15694800}})
    {
        EXPECT_EQ(norva::cyclopedia::experienceForLevel(Case.level), Case.experience) << Case.level;
    }

    // Exactly halfway rounds up: 137.5 per cent is 138, the base 112.5 is 113.
    struct TGainCase
    {
        double base, lowLevel, storeBoost, stamina, tournament;
        bool premium;
        const char* value;
        TSkillsWidgetEntryData::EValueColorType color;
        QString tooltip;
    };
    const TGainCase GainCases[] = {
        {1.125, 0.25, 0.0, 1.0, 0.0, false, "138%", TSkillsWidgetEntryData::MODIFIER_POSITIVE,
         QStringLiteral("Your current experience gain rate is 138%. The base rate is 113%.\nLow level bonus: +25%")},
        {1.0, 0.0, 0.0, 0.5, -0.125, false, "44%", TSkillsWidgetEntryData::MODIFIER_NEGATIVE,
         QStringLiteral("Your current experience gain rate is 44%. The base rate is 100%.\nTournament: -13%\n"
                        "Stamina malus: x0.5")},
        {1.0, 0.0, 0.0, 1.5, 0.0, true, "150%", TSkillsWidgetEntryData::MODIFIER_POSITIVE,
         QStringLiteral("Your current experience gain rate is 150%. The base rate is 100%.\nStamina bonus: x1.5 for ") +
             ::shared::formatMinutesAsClock(60)},
    };
    pPlayer->setStamina(2400);
    for (const TGainCase& Case : GainCases)
    {
        Context.hasPremium = [&Case] { return Case.premium; };
        pPlayer->setExperienceGain(Case.base, Case.lowLevel, Case.storeBoost, Case.stamina, Case.tournament);
        const auto pRow = refreshed(3);
        EXPECT_EQ(pRow->getValueString(), QLatin1String(Case.value));
        EXPECT_EQ(pRow->getValueStringColor(), Case.color) << Case.value;
        EXPECT_EQ(pRow->getTooltip(), Case.tooltip) << Case.value;
    }

    // A loyalty bonus alone leaves the value uncoloured; the breakdown names it.
    norva::game::TSkillValue Skill;
    Skill.value = 35;
    Skill.baseValue = 30;
    Skill.loyaltyBaseValue = 35;
    Skill.progressPercent = 99.6;
    pPlayer->setSkill(norva::game::SkillNumber::AxeFighting, Skill);
    Context.twoDecimalSkillPercentages = true;
    auto pSkill = refreshed(14);
    EXPECT_EQ(pSkill->getValueStringColor(), TSkillsWidgetEntryData::DEFAULT);
    EXPECT_EQ(pSkill->getTooltip(),
              QStringLiteral("35 = 30 (loyalty +5)\n") + qtTrId("skill_progress_tooltip").arg(QStringLiteral("0.40")));
    Skill.loyaltyBaseValue = 32;
    pPlayer->setSkill(norva::game::SkillNumber::AxeFighting, Skill);
    pSkill = refreshed(14);
    EXPECT_EQ(pSkill->getValueStringColor(), TSkillsWidgetEntryData::MODIFIER_POSITIVE);
    EXPECT_TRUE(pSkill->getTooltip().startsWith(QStringLiteral("35 = 30 +3 (loyalty +2)\n")))
        << pSkill->getTooltip().toStdString();

    struct TIconCase
    {
        int kind;
        const char* source;
    };
    const TIconCase IconCases[] = {{1, "image://skills-icons/1"},
                                   {4, "image://skills-icons/3"},
                                   {10, "image://skills-icons/7"},
                                   {11, "image://skills-icons/2"},
                                   {12, "image://skills-icons/5"},
                                   {13, "image://skills-icons/4"},
                                   {14, "image://skills-icons/6"},
                                   {15, "image://skills-icons/0"},
                                   {16, "image://skills-icons/8"},
                                   {2, ""},
                                   {17, ""}};
    for (const TIconCase& Case : IconCases)
    {
        EXPECT_EQ(norva::cyclopedia::skillsIconSource(Case.kind), QLatin1String(Case.source)) << Case.kind;
    }
}

} // namespace
