// The impact analyser on its real QML and a test session's impact storage: its amounts, the
// damage per type, the premium-only gauges and graphs with the store prompt, the targets, the
// reset and its context menus.
#include "analyserwidgettestsupport.h"
#include "gaugetestsupport.h"

#include "contracts/dialogs/genericentertextdialogcontroller.h"
#include "cyclopedia/impactstorage.h"
#include "game/premiumtimestorage.h"
#include "gamewindow/analysers/impactwidgetcontroller.h"
#include "input/actions/gameactionopenstore.h"
#include "shared/textformatting.h"

#include <QSignalSpy>

#include <cmath>
#include <limits>
#include <utility>

namespace
{

using norva::gamewindow::TImpactWidgetController;
using norva::gamewindow::TTypedDamageModel;

constexpr ::shared::TMilliseconds ImpactNow = 2000000;
const QChar ImpactVariantSeparator(0x9C);

// The longest rendering of a multi-rendering amount.
QString fullAmount(const QString& Text)
{
    return Text.section(ImpactVariantSeparator, 0, 0);
}

class ImpactWidgetTest : public norva::test::TAnalyserWidgetFixture
{
protected:
    std::unique_ptr<TImpactWidgetController> openWidget(bool Premium)
    {
        auto pWidget = std::make_unique<TImpactWidgetController>(m_Menu.window.contentItem(), m_Menu.window.engine());
        QObject::connect(pWidget.get(), &TImpactWidgetController::publishGameAction,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         { m_Published.push_back(pAction); });
        m_pPremium->setPremiumTime(Premium, 0);
        pWidget->setPremiumTimeStorage(m_pPremium);
        pWidget->connectToGameSession(m_pSession);
        return pWidget;
    }

    // The widget's item shown in the window as a sidebar would show it; null without one.
    QQuickItem* showInWindow(TImpactWidgetController& Widget)
    {
        QQuickItem* pItem = Widget.getWidgetItem();
        if (pItem != nullptr)
        {
            pItem->setParentItem(m_Menu.window.contentItem());
            pItem->setVisible(true);
            pItem->setHeight(600);
            norva::test::TDialogTestWindow::settle();
        }
        return pItem;
    }

    // 300 physical, 300 energy and 100 fire damage and 250 healing within one second.
    void dealDamage()
    {
        m_pStorage->addDamage(300, 0, ImpactNow);
        m_pStorage->addDamage(300, 3, ImpactNow + 100);
        m_pStorage->addDamage(100, 1, ImpactNow + 200);
        m_pStorage->addHealing(250, ImpactNow + 300);
        m_pStorage->updateForNextFrame(ImpactNow + 1000);
    }

    // The store prompts published so far.
    int storePrompts() const
    {
        int Count = 0;
        for (const auto& pAction : m_Published)
        {
            const auto pStore = std::dynamic_pointer_cast<norva::input::TGameActionOpenStore>(pAction);
            if (!pStore)
            {
                continue;
            }
            const auto& P = pStore->getParameters();
            EXPECT_EQ(P.openType, 1);
            EXPECT_EQ(P.categoryDeeplink, 0);
            EXPECT_TRUE(P.text.isEmpty());
            EXPECT_TRUE(P.filterName.isEmpty());
            EXPECT_EQ(P.offerDeeplink, -1);
            EXPECT_EQ(P.offerId, norva::store::TOfferID(0));
            EXPECT_EQ(P.sortOrder, 0);
            EXPECT_EQ(P.source, 0);
            ++Count;
        }
        return Count;
    }

    std::shared_ptr<norva::cyclopedia::TImpactStorage> m_pStorage =
        m_pSession->findPart<norva::cyclopedia::TImpactStorage>();
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremium =
        std::make_shared<norva::game::TPremiumTimeStorage>(m_Services.pClock);
    std::vector<std::shared_ptr<norva::input::IGameAction>> m_Published;
};

TEST_F(ImpactWidgetTest, WithoutPremiumGaugesAndGraphsStayHiddenAndOpenTheStore)
{
    ASSERT_NE(m_pStorage, nullptr);
    const auto pWidget = openWidget(false);
    ASSERT_TRUE(m_pStorage->getDesiredDpsGaugeVisible());
    EXPECT_FALSE(pWidget->isDpsGaugeVisible());
    EXPECT_FALSE(pWidget->isHpsGraphVisible());
    EXPECT_TRUE(pWidget->isDamageTypesVisible());

    // Any request, on or off, opens the store and leaves the wish as it was.
    pWidget->setDesiredIsDpsGaugeVisible(false);
    pWidget->setDesiredIsHpsGraphVisible(true);
    EXPECT_TRUE(m_pStorage->getDesiredDpsGaugeVisible());
    EXPECT_EQ(storePrompts(), 2);

    // The menu: no target entries, the premium entries unchecked with the premium hint.
    pWidget->onShowContextMenu();
    const std::string Hint = "|" + qtTrId("context_premium_feature").toStdString();
    const auto Text = [](const char* Id) { return qtTrId(Id).toStdString(); };
    EXPECT_EQ(m_Menu.entries(), (std::vector<std::string>{
                                    Text("impact_reset") + "|", Text("impact_reset_all_time") + "|",
                                    Text("impact_show_session_values") + "|", "-", Text("impact_show_dps_gauge") + Hint,
                                    Text("impact_show_dps_graph") + Hint, "-", Text("impact_show_damage_types") + "|",
                                    "-", Text("impact_show_hps_gauge") + Hint, Text("impact_show_hps_graph") + Hint}));
    EXPECT_FALSE(menuEntry(qtTrId("impact_show_dps_gauge"))->isChecked());
    emit menuEntry(qtTrId("impact_show_dps_graph"))->toggled(false);
    EXPECT_TRUE(m_pStorage->getDesiredDpsGraphVisible());
    EXPECT_EQ(storePrompts(), 3);

    // The damage types are no premium feature.
    emit menuEntry(qtTrId("impact_show_damage_types"))->toggled(false);
    EXPECT_FALSE(m_pStorage->getDesiredDamageTypesVisible());
    EXPECT_FALSE(pWidget->isDamageTypesVisible());
    EXPECT_EQ(storePrompts(), 3);
}

TEST_F(ImpactWidgetTest, WithPremiumTheMenuSetsTargetsAndSwitchesGauges)
{
    const auto pWidget = openWidget(true);
    EXPECT_TRUE(pWidget->isDpsGaugeVisible());
    EXPECT_TRUE(pWidget->isHpsGraphVisible());

    pWidget->onShowDpsGaugeContextMenu();
    const auto Text = [](const char* Id) { return qtTrId(Id).toStdString(); };
    EXPECT_EQ(m_Menu.entries(),
              (std::vector<std::string>{Text("impact_set_dps_target") + "|", Text("impact_show_dps_gauge") + "|"}));
    EXPECT_TRUE(menuEntry(qtTrId("impact_show_dps_gauge"))->isChecked());
    QSignalSpy Options(pWidget.get(), &TImpactWidgetController::optionsChanged);
    emit menuEntry(qtTrId("impact_show_dps_gauge"))->toggled(false);
    EXPECT_FALSE(m_pStorage->getDesiredDpsGaugeVisible());
    EXPECT_FALSE(pWidget->isDpsGaugeVisible());
    EXPECT_GE(Options.count(), 1);
    EXPECT_EQ(storePrompts(), 0);

    pWidget->onShowHpsGraphContextMenu();
    EXPECT_EQ(m_Menu.entries(), (std::vector<std::string>{Text("impact_show_hps_graph") + "|"}));

    // Losing premium hides what was wanted and says so.
    Options.clear();
    m_pPremium->setPremiumTime(false, 0);
    EXPECT_EQ(Options.count(), 1);
    EXPECT_FALSE(pWidget->isHpsGraphVisible());
    EXPECT_TRUE(m_pStorage->getDesiredHpsGraphVisible());
}

TEST_F(ImpactWidgetTest, TargetTextsAreWholeNumbersAndNegativeOnesBecomeZero)
{
    const auto pWidget = openWidget(true);
    EXPECT_EQ(pWidget->getDpsTargetDialog().getMaxInputLength(), 9u);
    EXPECT_TRUE(pWidget->getDpsTargetDialog().isIntOnly());
    EXPECT_EQ(pWidget->getHpsTargetDialog().getMaxInputLength(), 9u);
    EXPECT_TRUE(pWidget->getHpsTargetDialog().isIntOnly());

    struct TCase
    {
        const char* Text;
        double Expected;
    };
    // Text that is no whole number leaves the previous target, here 500.
    for (const TCase& Case : {TCase{"1234", 1234.0}, TCase{"-5", 0.0}, TCase{"abc", 500.0}, TCase{"", 500.0},
                              TCase{"12.5", 500.0}, TCase{"99999999999", 500.0}, TCase{"999999999", 999999999.0}})
    {
        pWidget->onDpsTargetValueSelected(QStringLiteral("500"));
        pWidget->onDpsTargetValueSelected(QString::fromLatin1(Case.Text));
        EXPECT_DOUBLE_EQ(m_pStorage->getDpsGaugeTargetValue(), Case.Expected) << Case.Text;
    }

    // The dialog opens with the current target, as an integer-only field.
    pWidget->showDpsTargetSelectionDialog();
    norva::test::TDialogTestWindow::settle();
    EXPECT_EQ(pWidget->getDpsTargetDialog().getEnteredText(), QStringLiteral("999999999"));
    ASSERT_NE(pWidget->getDpsTargetDialog().getDialogItem(), nullptr);
    EXPECT_TRUE(pWidget->getDpsTargetDialog().getDialogItem()->property("intOnly").toBool());
    pWidget->getDpsTargetDialog().close();

    // The dialog's entry reaches the healing target.
    emit pWidget->getHpsTargetDialog().textEntered(QStringLiteral("777"));
    EXPECT_DOUBLE_EQ(m_pStorage->getHpsGaugeTargetValue(), 777.0);
    EXPECT_EQ(fullAmount(pWidget->getHpsTargetValueString()), QStringLiteral("777"));
}

TEST_F(ImpactWidgetTest, DamageTypesAmountsAndModesComeFromTheStorage)
{
    const auto pWidget = openWidget(true);
    EXPECT_EQ(pWidget->getSortedTypedDamage().rowCount(), 0);
    EXPECT_TRUE(std::isfinite(pWidget->getDamagePerSecond()));
    EXPECT_EQ(pWidget->getDpsString(), QStringLiteral("0"));

    dealDamage();
    EXPECT_EQ(fullAmount(pWidget->getDamageSumString()), QStringLiteral("700"));
    EXPECT_EQ(fullAmount(pWidget->getHealingSumString()), QStringLiteral("250"));
    // Types without damage are left out; equal values go by type number.
    const auto& Model = pWidget->getSortedTypedDamage();
    std::vector<std::string> Rows;
    for (int Row = 0; Row < Model.rowCount(); ++Row)
    {
        const QModelIndex Index = Model.index(Row, 0);
        Rows.push_back((Index.data(TTypedDamageModel::TypeIdentifierRole).toString() + "|" +
                        Index.data(TTypedDamageModel::ValueStringRole).toString() + "|" +
                        Index.data(TTypedDamageModel::PercentageFromTotalStringRole).toString())
                           .toStdString());
    }
    EXPECT_EQ(Rows, (std::vector<std::string>{"0|300|42.9", "3|300|42.9", "1|100|14.3"}));
    EXPECT_EQ(Model.index(0, 0).data(TTypedDamageModel::TypeNameRole).toString(), ::shared::damageTypeText(0));

    // Switching to session values through the menu.
    QSignalSpy Options(pWidget.get(), &TImpactWidgetController::optionsChanged);
    pWidget->onShowContextMenu();
    emit menuEntry(qtTrId("impact_show_session_values"))->triggered();
    EXPECT_TRUE(pWidget->getShowSessionValues());
    EXPECT_GE(Options.count(), 1);
    EXPECT_DOUBLE_EQ(pWidget->getDamagePerSecond(), m_pStorage->getSessionDamagePerSecond());
    pWidget->onShowContextMenu();
    ASSERT_NE(menuEntry(qtTrId("impact_show_recent_values")), nullptr);
}

TEST_F(ImpactWidgetTest, ResetEmptiesBothGraphsAndTheirScale)
{
    const auto pWidget = openWidget(true);
    for (int Second = 0; Second < 10; ++Second)
    {
        m_pStorage->addDamage(5000, 0, ImpactNow + Second * 1000);
        m_pStorage->addHealing(4000, ImpactNow + Second * 1000);
        m_pStorage->updateForNextFrame(ImpactNow + Second * 1000 + 500);
    }
    m_pStorage->updateForNextFrame(ImpactNow + 20000);
    ASSERT_EQ(pWidget->getDpsGraphData().size(), 60);
    ASSERT_GT(pWidget->getDpsGraphMaxY(), 1.0);
    ASSERT_GT(pWidget->getHpsGraphMaxY(), 1.0);

    pWidget->onShowContextMenu();
    emit menuEntry(qtTrId("impact_reset"))->triggered();
    EXPECT_DOUBLE_EQ(pWidget->getDpsGraphMaxY(), 1.0);
    EXPECT_DOUBLE_EQ(pWidget->getHpsGraphMaxY(), 1.0);
    for (const QVariantList* pData : {&pWidget->getDpsGraphData(), &pWidget->getHpsGraphData()})
    {
        const auto Points = norva::test::graphPoints(*pData);
        ASSERT_EQ(Points.size(), 60u);
        EXPECT_FLOAT_EQ(Points.back().x(), -1.0f / 15.0f);
        for (const QVector2D& Point : Points)
        {
            EXPECT_EQ(Point.y(), 0.0f);
        }
    }
    EXPECT_EQ(pWidget->getDamageSumString(), QStringLiteral("0"));
    // The all-time highs stay until their own reset.
    EXPECT_NE(pWidget->getDamageAllTimeMaxString(), QStringLiteral("0"));
    pWidget->onShowContextMenu();
    emit menuEntry(qtTrId("impact_reset_all_time"))->triggered();
    EXPECT_EQ(pWidget->getDamageAllTimeMaxString(), QStringLiteral("0"));
}

TEST_F(ImpactWidgetTest, AmountsAreRoundedUpAndNeverWrapOrShowNotANumber)
{
    struct TCase
    {
        double Value;
        const char* Full;
    };
    for (const TCase& Case : {TCase{std::nan(""), "0"}, TCase{-3.0, "0"}, TCase{0.2, "1"}, TCase{999.1, "1,000"},
                              TCase{1e12, "4,294,967,295"}, TCase{std::numeric_limits<double>::infinity(), "0"}})
    {
        EXPECT_EQ(fullAmount(TImpactWidgetController::amountText(Case.Value)), QString::fromLatin1(Case.Full))
            << Case.Value;
    }
    // Amounts of 1,000 or more carry shortened forms.
    EXPECT_TRUE(TImpactWidgetController::amountText(12345.0).split(ImpactVariantSeparator).contains("12k"));
}

TEST_F(ImpactWidgetTest, TheWidgetShowsTheStoragesDataInItsWindow)
{
    dealDamage();
    const auto pWidget = openWidget(true);
    norva::test::TDialogTestWindow::settle();
    QQuickItem* pItem = showInWindow(*pWidget);
    ASSERT_NE(pItem, nullptr);

    // Shown before the storage's next change.
    EXPECT_EQ(norva::test::findItems(pItem, QStringLiteral("typedDamageRow")).size(), 3);
    EXPECT_EQ(fullAmount(norva::test::findItem(pItem, QStringLiteral("damageSumText"))->property("text").toString()),
              QStringLiteral("700"));
    EXPECT_TRUE(norva::test::findItem(pItem, QStringLiteral("dpsGauge"))->property("visible").toBool());
    // Both graphs say what their figures count: minutes back along X, amount per second up Y.
    for (const auto& [Graph, Unit] : {std::pair{"dpsGraph", "damage/s"}, std::pair{"hpsGraph", "healing/s"}})
    {
        QQuickItem* pGraph = norva::test::findItem(pItem, QString::fromLatin1(Graph));
        ASSERT_NE(pGraph, nullptr) << Graph;
        EXPECT_TRUE(pGraph->property("visible").toBool()) << Graph;
        EXPECT_EQ(pGraph->property("xLabel").toString(), QStringLiteral("minutes")) << Graph;
        EXPECT_EQ(pGraph->property("yLabel").toString(), QString::fromLatin1(Unit)) << Graph;
    }

    // A character whose settings load after the widget opened shows its stored all-time highs.
    const QDir Characters(m_Services.pFileSystemHelper->getDirectoryPath(norva::shared::EDirectory::CharacterData));
    ASSERT_TRUE(Characters.mkpath(QStringLiteral("5121")));
    QFile Stored(Characters.filePath(QStringLiteral("5121/impactanalyser.json")));
    ASSERT_TRUE(Stored.open(QIODevice::WriteOnly));
    Stored.write(R"({"maxDamageImpact": 4321, "maxHealingImpact": 987})");
    Stored.close();
    m_pSession->getCharacterConfigurationManager()->loadCharacterConfiguration(5121);
    norva::test::TDialogTestWindow::settle();
    EXPECT_EQ(fullAmount(norva::test::findItem(pItem, QStringLiteral("damageAllTimeMaxText"))->property("text").toString()),
              QStringLiteral("4,321"));
    EXPECT_EQ(fullAmount(norva::test::findItem(pItem, QStringLiteral("healingAllTimeMaxText"))->property("text").toString()),
              QStringLiteral("987"));

    m_pPremium->setPremiumTime(false, 0);
    norva::test::TDialogTestWindow::settle();
    EXPECT_FALSE(norva::test::findItem(pItem, QStringLiteral("dpsGauge"))->property("visible").toBool());
    EXPECT_FALSE(norva::test::findItem(pItem, QStringLiteral("hpsGraph"))->property("visible").toBool());
    EXPECT_TRUE(m_Menu.window.qmlWarnings().isEmpty()) << m_Menu.window.qmlWarnings().join('\n').toStdString();
}

// Every damage type row draws a bar as long as its damage against the largest type, in the type's
// colour; more damage of a smaller type redraws the others against it.
TEST_F(ImpactWidgetTest, EachDamageTypeDrawsABarAgainstTheLargestType)
{
    dealDamage();
    const auto pWidget = openWidget(true);
    QQuickItem* pItem = showInWindow(*pWidget);
    ASSERT_NE(pItem, nullptr);
    using norva::test::drawnBars;
    using norva::test::strongestChannel;

    // Physical 300, energy 300, fire 100.
    const auto Bars = drawnBars(pItem, QStringLiteral("typedDamageBar"));
    ASSERT_EQ(Bars.size(), 3u);
    EXPECT_DOUBLE_EQ(Bars[0].share, 1.0);
    EXPECT_DOUBLE_EQ(Bars[1].share, 1.0);
    EXPECT_NEAR(Bars[2].share, 1.0 / 3.0, 0.01);
    EXPECT_NE(Bars[0].color, Bars[1].color);
    EXPECT_NE(Bars[1].color, Bars[2].color);
    EXPECT_EQ(strongestChannel(Bars[1].color), 'b');
    EXPECT_EQ(strongestChannel(Bars[2].color), 'r');

    // 500 more fire: 600 against 300 each.
    m_pStorage->addDamage(500, 1, ImpactNow + 1100);
    m_pStorage->updateForNextFrame(ImpactNow + 1500);
    norva::test::TDialogTestWindow::settle();
    const auto After = drawnBars(pItem, QStringLiteral("typedDamageBar"));
    ASSERT_EQ(After.size(), 3u);
    EXPECT_DOUBLE_EQ(After[0].share, 1.0);
    EXPECT_EQ(After[0].color, Bars[2].color);
    EXPECT_NEAR(After[1].share, 0.5, 0.01);
    EXPECT_NEAR(After[2].share, 0.5, 0.01);
    EXPECT_TRUE(m_Menu.window.qmlWarnings().isEmpty()) << m_Menu.window.qmlWarnings().join('\n').toStdString();
}

// Each gauge says under its scale which target its centre stands for and how far the value is
// from it, as the player set them through the target dialogs.
TEST_F(ImpactWidgetTest, TheGaugesShowTheirTargetsAndTheDeviationFromThem)
{
    dealDamage();
    const auto pWidget = openWidget(true);
    pWidget->onDpsTargetValueSelected(QStringLiteral("250"));
    pWidget->onHpsTargetValueSelected(QStringLiteral("40"));
    QQuickItem* pItem = showInWindow(*pWidget);
    ASSERT_NE(pItem, nullptr);
    ASSERT_GT(pWidget->getDamagePerSecond(), 0.0);
    ASSERT_GT(pWidget->getHealingPerSecond(), 0.0);

    const struct
    {
        const char* Gauge;
        const char* Target;
        double Current;
        double TargetValue;
    } Cases[] = {{"dpsGauge", "250", pWidget->getDamagePerSecond(), 250.0},
                 {"hpsGauge", "40", pWidget->getHealingPerSecond(), 40.0}};
    for (const auto& Case : Cases)
    {
        QQuickItem* pGauge = norva::test::findItem(pItem, QString::fromLatin1(Case.Gauge));
        ASSERT_NE(pGauge, nullptr) << Case.Gauge;
        ASSERT_TRUE(pGauge->isVisible()) << Case.Gauge;
        const auto Caption = norva::test::gaugeCaption(pGauge);
        EXPECT_EQ(Caption.target, QString::fromLatin1(Case.Target)) << Case.Gauge;
        EXPECT_EQ(Caption.deviation, norva::test::deviationText(Case.Current, Case.TargetValue)) << Case.Gauge;
        EXPECT_TRUE(norva::test::findOverlappingTexts(pGauge).isEmpty()) << Case.Gauge;
        EXPECT_TRUE(norva::test::findTextsOutside(pGauge).isEmpty()) << Case.Gauge;
    }
    // A large target shows its shorter rendering where the whole one has no room.
    pWidget->onDpsTargetValueSelected(QStringLiteral("123456789"));
    norva::test::TDialogTestWindow::settle();
    const QString Shown = norva::test::gaugeCaption(norva::test::findItem(pItem, QStringLiteral("dpsGauge"))).target;
    EXPECT_TRUE(pWidget->getDpsTargetValueString().split(ImpactVariantSeparator).contains(Shown)) << Shown.toStdString();
    EXPECT_TRUE(m_Menu.window.qmlWarnings().isEmpty()) << m_Menu.window.qmlWarnings().join('\n').toStdString();
}

} // namespace
