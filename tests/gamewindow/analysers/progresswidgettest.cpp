// The progress analyser on its real QML over a test session's progress storage: the three
// announcement rates, the premium gate of gauge and graph and their menus, the gauge target and
// its dialog, the time-to-level estimate and the experience a level needs.
#include "analyserselectortestsupport.h"
#include "gaugetestsupport.h"

#include "config/sidebaroptions.h"
#include "contracts/dialogs/genericentertextdialogcontroller.h"
#include "cyclopedia/experiencechangetracker.h"
#include "cyclopedia/progressstorage.h"
#include "game/player/playerdata.h"
#include "gamewindow/analysers/progresswidgetcontroller.h"
#include "shared/timeformatting.h"

#include <QSignalSpy>
#include <QVector2D>

#include <cmath>

namespace
{

using norva::cyclopedia::TProgressStorage;
using norva::gamewindow::TProgressWidgetController;

class ProgressWidgetTest : public norva::test::TAnalyserSelectorFixture
{
protected:
    std::unique_ptr<TProgressWidgetController> openProgress()
    {
        auto pWidget = std::make_unique<TProgressWidgetController>(windowItem(), engine());
        pWidget->connectToGameSession(m_pSession);
        pWidget->setPremiumTimeStorage(m_pPremium);
        QObject::connect(
            pWidget.get(), &TProgressWidgetController::publishGameAction, pWidget.get(),
            [this](std::shared_ptr<norva::input::IGameAction> pAction)
            {
                const auto* pStore = dynamic_cast<const norva::input::TGameActionOpenStore*>(pAction.get());
                m_StorePrompts +=
                    pStore && pStore->getParameters() == norva::test::analyserPremiumStoreParameters() ? 1 : 100;
            });
        return pWidget;
    }

    // Amount gained within the second that starts at Second, then the clock one second on: the
    // amount becomes the newest complete second, weighted 2/901 in the rate.
    void gainInOneSecond(qint64 Amount, qint64 Second)
    {
        m_pClock->Now = Second * 1000;
        m_pProgress->onExperienceGained(Amount, Amount, m_pClock->Now);
        m_pClock->Now += 1000;
        m_pProgress->updateForNextFrame(m_pClock->Now);
    }

    std::shared_ptr<TProgressStorage> m_pProgress = m_pSession->findPart<TProgressStorage>();
    int m_StorePrompts = 0;
};

TEST_F(ProgressWidgetTest, ExperienceMissingForALevelFollowsTheCurveAsASixteenBitLevel)
{
    const struct
    {
        int Level;
        qint64 Experience;
        qint64 Missing;
    } Cases[] = {
        {1, 0, 0},     {2, 0, 100},    {3, 0, 200},   {10, 0, 9300}, {100, 0, 15694800},    {10, 9000, 300},
        {10, 9300, 0}, {10, 20000, 0}, {65536, 0, 0}, {65537, 0, 0}, {65535 + 11, 0, 9300},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(norva::gamewindow::experienceMissingForLevel(Case.Level, Case.Experience), Case.Missing)
            << Case.Level << " " << Case.Experience;
    }
}

TEST_F(ProgressWidgetTest, ManyChangesInASecondAreAnnouncedOnceForTextsTwentyTimesForTheGaugeAndOnceForTheGraph)
{
    m_pClock->Now = 100000;
    const auto pWidget = openProgress();
    QSignalSpy Texts(pWidget.get(), &TProgressWidgetController::experienceDataChangedForTexts);
    QSignalSpy Gauge(pWidget.get(), &TProgressWidgetController::experienceDataChangedForGauge);
    QSignalSpy Graph(pWidget.get(), &TProgressWidgetController::experienceDataChangedForGraph);

    // The connection already announced all three at 100,000; a frame every 10 ms for one second.
    for (m_pClock->Now = 100010; m_pClock->Now < 101000; m_pClock->Now += 10)
    {
        m_pProgress->updateForNextFrame(m_pClock->Now);
    }
    EXPECT_EQ(Texts.count(), 0);
    EXPECT_EQ(Gauge.count(), 19);
    EXPECT_EQ(Graph.count(), 0);
    m_pProgress->updateForNextFrame(m_pClock->Now);
    EXPECT_EQ(Texts.count(), 1);
    EXPECT_EQ(Gauge.count(), 20);

    // Ten seconds of frames bring one graph refresh.
    for (; m_pClock->Now <= 110000; m_pClock->Now += 10)
    {
        m_pProgress->updateForNextFrame(m_pClock->Now);
    }
    EXPECT_EQ(Graph.count(), 1);
    EXPECT_EQ(Texts.count(), 10);
}

TEST_F(ProgressWidgetTest, AResetRecomputesTheGraphAtOnceAndTheGraphFollowsTheRate)
{
    m_pClock->Now = 50000;
    const auto pWidget = openProgress();
    gainInOneSecond(901 * 1000, 60);
    pWidget->onShowContextMenu();
    QSignalSpy Graph(pWidget.get(), &TProgressWidgetController::experienceDataChangedForGraph);
    // Within the graph period: the reset alone brings the graph anew.
    emit menuEntry(qtTrId("progress_reset"))->triggered();
    EXPECT_EQ(Graph.count(), 1);
    EXPECT_EQ(pWidget->getAccumulatedXpString(), QStringLiteral("0"));

    // After the period, a gain of 901,000 in the newest second weighs 2,000 a second: 7,200,000 an hour.
    gainInOneSecond(901 * 1000, 70);
    m_pClock->Now = 80000;
    m_pProgress->updateForNextFrame(m_pClock->Now);
    ASSERT_EQ(pWidget->getXpHistory().size(), 60);
    EXPECT_FLOAT_EQ(pWidget->getXpHistory().front().value<QVector2D>().x(), -60.0F);
    EXPECT_FLOAT_EQ(pWidget->getXpHistory().back().value<QVector2D>().x(), -1.0F);
    EXPECT_GT(pWidget->getXpHistory().back().value<QVector2D>().y(), 0.0F);
    EXPECT_GE(pWidget->getXpGraphMaxY(), pWidget->getXpHistory().back().value<QVector2D>().y());
}

TEST_F(ProgressWidgetTest, TheEstimateShowsUpTo5999MinutesAndADashOtherwise)
{
    const auto pWidget = openProgress();
    const auto pPlayer = m_pSession->getPlayerData();
    // Level 40 needs 917,800; a rate of 120 a minute comes from 901 in the newest complete second.
    pPlayer->setLevel(39);
    EXPECT_EQ(pWidget->getTimeToNextLevel(), QStringLiteral("-")) << "no experience in the window";
    gainInOneSecond(901, 10);
    const struct
    {
        qint64 Experience;
        QString Shown;
    } Cases[] = {
        {917800 - 5999 * 120, ::shared::formatHoursAndMinutesShort(5999)},
        {917800 - 5999 * 120 - 60, ::shared::formatHoursAndMinutesShort(5999)},
        {917800 - 6000 * 120, QStringLiteral("-")},
        {917800 - 120, ::shared::formatHoursAndMinutesShort(1)},
        {917800 + 5, ::shared::formatHoursAndMinutesShort(0)},
    };
    for (const auto& Case : Cases)
    {
        pPlayer->setExperience(static_cast<norva::game::TExperiencePoints>(Case.Experience));
        EXPECT_EQ(pWidget->getTimeToNextLevel(), Case.Shown) << Case.Experience;
    }
    pPlayer->setExperience(917800 - 120);
    EXPECT_EQ(pWidget->getExperiencePointsNeededForNextLevel(), QStringLiteral("120"));

    // Fifteen minutes later the gain has left the rate's window.
    m_pClock->Now += 901 * 1000;
    m_pProgress->updateForNextFrame(m_pClock->Now);
    EXPECT_EQ(pWidget->getTimeToNextLevel(), QStringLiteral("-"));
}

TEST_F(ProgressWidgetTest, WithoutPremiumGaugeAndGraphStayHiddenTheirEntriesCarryTheHintAndOpenTheStore)
{
    const auto pWidget = openProgress();
    m_pProgress->setDesiredExperienceGaugeVisible(true);
    m_pProgress->setDesiredXPGraphVisible(true);
    setPremium(false);
    EXPECT_FALSE(pWidget->isGaugeVisible());
    EXPECT_FALSE(pWidget->isGraphVisible());

    const std::string Hint = qtTrId("context_premium_feature").toStdString();
    pWidget->onShowXPGaugeContextMenu();
    EXPECT_EQ(menuRows(), std::vector<std::string>{qtTrId("progress_show_gauge").toStdString() + "|" + Hint + "|off"});
    emit menuEntry(qtTrId("progress_show_gauge"))->toggled(false);
    pWidget->onShowXPGraphContextMenu();
    EXPECT_EQ(menuRows(), std::vector<std::string>{qtTrId("progress_show_graph").toStdString() + "|" + Hint + "|off"});
    emit menuEntry(qtTrId("progress_show_graph"))->toggled(false);
    EXPECT_EQ(m_StorePrompts, 2);
    EXPECT_TRUE(m_pProgress->getDesiredExperienceGaugeVisible()) << "nothing stored without premium";
    EXPECT_TRUE(m_pProgress->getDesiredXPGraphVisible());

    // With premium: the target entry comes first, the switches are plain and store the choice.
    QSignalSpy Options(pWidget.get(), &TProgressWidgetController::optionsChanged);
    setPremium(true);
    EXPECT_GE(Options.count(), 1);
    EXPECT_TRUE(pWidget->isGaugeVisible());
    EXPECT_TRUE(pWidget->isGraphVisible());
    pWidget->onShowContextMenu();
    const std::string Off = "||off";
    const std::string On = "||on";
    EXPECT_EQ(menuRows(), (std::vector<std::string>{qtTrId("progress_reset").toStdString() + Off, "-",
                                                    qtTrId("progress_show_base_xp").toStdString() + Off, "-",
                                                    qtTrId("progress_set_gauge_target").toStdString() + Off,
                                                    qtTrId("progress_show_gauge").toStdString() + On,
                                                    qtTrId("progress_show_graph").toStdString() + On}));
    emit menuEntry(qtTrId("progress_show_graph"))->toggled(false);
    EXPECT_FALSE(m_pProgress->getDesiredXPGraphVisible());
    EXPECT_FALSE(pWidget->isGraphVisible());
    pWidget->onShowContextMenu();
    emit menuEntry(qtTrId("progress_show_base_xp"))->triggered();
    EXPECT_TRUE(m_pProgress->getShowBaseXp());
    EXPECT_TRUE(pWidget->getShowBaseXp());
    EXPECT_EQ(m_StorePrompts, 2);

    // No menus without a session.
    pWidget->connectToGameSession(nullptr);
    m_Menu.menu->clearEntries();
    pWidget->onShowContextMenu();
    pWidget->onShowXPGaugeContextMenu();
    EXPECT_TRUE(menuRows().empty());
}

TEST_F(ProgressWidgetTest, TheGaugeTargetIsAtLeastOnePerHourAndTheDialogShowsItInSixDigits)
{
    setPremium(true);
    const auto pWidget = openProgress();
    const struct
    {
        const char* Entered;
        double PerHour;
    } Cases[] = {
        {"0", 1.0},         {"-50", 1.0},       {"1000000", 1000000.0}, {"abc", 1000000.0},
        {"nan", 1000000.0}, {"inf", 1000000.0}, {"", 1000000.0},        {"2500", 2500.0},
    };
    for (const auto& Case : Cases)
    {
        pWidget->onXPGaugeTargetValueSelected(QString::fromLatin1(Case.Entered));
        EXPECT_NEAR(pWidget->getXpGaugeTargetValue(), Case.PerHour, 1e-6) << Case.Entered;
        EXPECT_NEAR(m_pProgress->getExperienceGaugeTargetValue() * 3600, Case.PerHour, 1e-6) << Case.Entered;
    }
    EXPECT_EQ(pWidget->getXpGaugeTargetValueString(), QStringLiteral("2,500"));

    pWidget->onXPGaugeTargetValueSelected(QStringLiteral("1000000"));
    pWidget->onShowXPGaugeContextMenu();
    emit menuEntry(qtTrId("progress_set_gauge_target"))->triggered();
    norva::contracts::TGenericEnterTextDialogController& Dialog = pWidget->getGaugeTargetDialog();
    EXPECT_EQ(Dialog.getEnteredText(), QStringLiteral("1e+06"));
    EXPECT_TRUE(Dialog.isIntOnly());
    EXPECT_EQ(Dialog.getMaxInputLength(), 9u);
    ASSERT_NE(Dialog.getDialogItem(), nullptr);
    EXPECT_TRUE(Dialog.getDialogItem()->property("intOnly").toBool());
    // The dialog's OK stores the target.
    Dialog.onOkClicked(QStringLiteral("36000"));
    EXPECT_NEAR(m_pProgress->getExperienceGaugeTargetValue(), 10.0, 1e-9);
}

TEST_F(ProgressWidgetTest, AStorageWithDataShowsItsFiguresInTheWindow)
{
    setPremium(true);
    const auto pPlayer = m_pSession->getPlayerData();
    pPlayer->setLevel(9);
    pPlayer->setExperience(8000);
    pPlayer->setLevelPercent(35);
    m_pProgress->setShowBaseXp(true);
    m_pProgress->setDesiredExperienceGaugeVisible(true);
    m_pProgress->setDesiredXPGraphVisible(true);
    m_pProgress->onExperienceGained(1200, 3600, 5000);
    m_pClock->Now = 6000;
    m_pProgress->updateForNextFrame(m_pClock->Now);

    const auto pWidget = openProgress();
    QQuickItem* pItem = pWidget->getWidgetItem();
    pItem->setParentItem(windowItem());
    pWidget->maximize();
    norva::test::TDialogTestWindow::settle();

    const auto valueOf = [pItem](const char* Row)
    {
        QQuickItem* pRow = norva::test::findItem(pItem, QString::fromLatin1(Row));
        QQuickItem* pValue = pRow ? norva::test::findItem(pRow, QStringLiteral("value")) : nullptr;
        return pValue && pRow->isVisible() ? pValue->property("text").toString() : QStringLiteral("<hidden>");
    };
    const QChar Joint(0x9C);
    EXPECT_EQ(valueOf("xpGainRow").split(Joint).front(), QStringLiteral("3,600"));
    EXPECT_EQ(valueOf("baseXpGainRow").split(Joint).front(), QStringLiteral("1,200"));
    // 3,600 in the newest complete second: 28,768 an hour.
    EXPECT_EQ(valueOf("xpPerHourRow").split(Joint).front(), QStringLiteral("28,768"));
    EXPECT_EQ(valueOf("xpPerHourRow"), pWidget->getXpPerHourString());
    // Level 10 needs 9,300: 1,300 missing at 479.5 a minute is 2 minutes.
    EXPECT_EQ(valueOf("timeToNextLevelRow"), ::shared::formatHoursAndMinutesShort(2));
    EXPECT_EQ(pWidget->getExperiencePointsNeededForNextLevel(), QStringLiteral("1,300"));
    EXPECT_DOUBLE_EQ(pWidget->getPlayerLevelProgress(), 0.35);
    QQuickItem* pBar = norva::test::findItem(pItem, QStringLiteral("levelProgressBar"));
    ASSERT_NE(pBar, nullptr);
    EXPECT_DOUBLE_EQ(pBar->property("progressbarPercent").toDouble(), 35.0);
    QQuickItem* pGauge = norva::test::findItem(pItem, QStringLiteral("xpGauge"));
    QQuickItem* pGraph = norva::test::findItem(pItem, QStringLiteral("xpGraph"));
    ASSERT_NE(pGauge, nullptr);
    ASSERT_NE(pGraph, nullptr);
    EXPECT_TRUE(pGauge->isVisible());
    EXPECT_TRUE(pGraph->isVisible());
    // The gauge says which target per hour its centre stands for and how far the rate is from it.
    pWidget->onXPGaugeTargetValueSelected(QStringLiteral("30000"));
    norva::test::TDialogTestWindow::settle();
    const auto Caption = norva::test::gaugeCaption(pGauge);
    EXPECT_EQ(Caption.target, QStringLiteral("30,000"));
    EXPECT_EQ(Caption.deviation, norva::test::deviationText(pWidget->getXpGaugeValue(), 30000.0));
    EXPECT_TRUE(Caption.deviation.startsWith(QLatin1Char('-'))) << Caption.deviation.toStdString();
    EXPECT_TRUE(norva::test::findOverlappingTexts(pGauge).isEmpty());
    EXPECT_TRUE(norva::test::findTextsOutside(pGauge).isEmpty());
    QQuickItem* pLenshelp = norva::test::findItem(pItem, QStringLiteral("progressLenshelp"));
    ASSERT_NE(pLenshelp, nullptr);
    EXPECT_EQ(pLenshelp->property("caption").toString(), qtTrId("progress_lenshelp_caption"));

    // Base experience hidden, gauge and graph without premium: their rows go.
    m_pProgress->setShowBaseXp(false);
    setPremium(false);
    norva::test::TDialogTestWindow::settle();
    EXPECT_EQ(valueOf("baseXpGainRow"), QStringLiteral("<hidden>"));
    EXPECT_FALSE(pGauge->isVisible());
    EXPECT_FALSE(pGraph->isVisible());
    EXPECT_TRUE(m_Menu.window.qmlWarnings().isEmpty())
        << m_Menu.window.qmlWarnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ProgressWidgetTest, TheWidgetsSizeIsStoredWithTheCharacterAndWithoutSessionNothingIsShown)
{
    const auto pOptions = m_pSession->getCharacterConfigurationManager()->getSidebarOptions();
    const auto pWidget = openProgress();
    pWidget->minimize();
    pWidget->saveWidgetOptions();
    EXPECT_FALSE(pOptions->getProgressAnalyserWidgetOptions().contentMaximized);
    EXPECT_EQ(pOptions->getProgressAnalyserWidgetOptions().contentHeight, pWidget->getMaximizedContentHeight());

    pWidget->connectToGameSession(nullptr);
    EXPECT_EQ(pWidget->getAccumulatedXpString(), QStringLiteral("0"));
    EXPECT_EQ(pWidget->getXpPerHourString(), QStringLiteral("0"));
    EXPECT_EQ(pWidget->getTimeToNextLevel(), QStringLiteral("-"));
    EXPECT_EQ(pWidget->getXpGaugeTargetValueString(), QString());
    EXPECT_FALSE(pWidget->isGaugeVisible());
    EXPECT_DOUBLE_EQ(pWidget->getXpGraphMaxY(), 1.0);
}

} // namespace
