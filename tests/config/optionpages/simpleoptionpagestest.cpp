// The ten pages whose properties copy client options: the mapping of each property to its option,
// the change signal, writes only on apply, the single-precision light levels, the inverted option
// and the index property that maps rows to values by their texts.
#include "optionpagestestsupport.h"

#include "support/englishtexts.h"

#include "config/clientoptions.h"
#include "config/optionpages/actionbarsqmloptionspage.h"
#include "config/optionpages/consoleqmloptionspage.h"
#include "config/optionpages/effectsqmloptionspage.h"
#include "config/optionpages/gameplayqmloptionspage.h"
#include "config/optionpages/gamewindowqmloptionspage.h"
#include "config/optionpages/hudqmloptionspage.h"
#include "config/optionpages/interfaceqmloptionspage.h"
#include "config/optionpages/miscqmloptionspage.h"
#include "config/optionpages/screenshotsqmloptionspage.h"
#include "config/optionpages/tournamentqmloptionspage.h"

#include <QMetaMethod>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace norva::test::optionpages
{
namespace
{

using norva::config::EClientOption;
using norva::config::EQtRenderer;
using norva::config::TClientOptions;
using norva::config::TOptionPageQMLWrapperBase;

// One bool row of a page's table; a row without a property is carried through load and apply.
struct TSimpleBoolRow
{
    const char* Property;
    EClientOption Option;
    bool Inverted = false;
};

struct TSimplePageCase
{
    const char* Name;
    std::function<std::unique_ptr<TOptionPageQMLWrapperBase>()> Make;
    std::vector<TSimpleBoolRow> Rows;
    // Properties after the bool rows, in declaration order.
    std::vector<QString> MoreProperties;
};

template <typename TPage>
std::unique_ptr<TOptionPageQMLWrapperBase> makeSimplePage()
{
    return std::make_unique<TPage>();
}

const std::vector<TSimplePageCase>& simplePageCases()
{
    using O = EClientOption;
    static const std::vector<TSimplePageCase> Cases{
        {"action bars",
         &makeSimplePage<norva::config::TActionBarsQMLOptionsPage>,
         {{"showBottomActionBar1", O::actionBarShowBottom1},
          {"showBottomActionBar2", O::actionBarShowBottom2},
          {"showBottomActionBar3", O::actionBarShowBottom3},
          {"showBottomActionBars", O::actionBarsShowBottom},
          {"showLeftActionBar1", O::actionBarShowLeft1},
          {"showLeftActionBar2", O::actionBarShowLeft2},
          {"showLeftActionBar3", O::actionBarShowLeft3},
          {"showLeftActionBars", O::actionBarsShowLeft},
          {"showRightActionBar1", O::actionBarShowRight1},
          {"showRightActionBar2", O::actionBarShowRight2},
          {"showRightActionBar3", O::actionBarShowRight3},
          {"showRightActionBars", O::actionBarsShowRight},
          {nullptr, O::actionBarBottomLocked},
          {nullptr, O::actionBarLeftLocked},
          {nullptr, O::actionBarRightLocked},
          {"showHotkey", O::actionButtonShowHotkey},
          {"showAmount", O::actionButtonShowAmount},
          {"showSpellParameters", O::actionButtonShowSpellParameters},
          {"showCooldown", O::actionButtonShowGraphicalCooldown},
          {"showCooldownNumber", O::actionButtonShowCooldownNumbers},
          {"allowTooltip", O::actionButtonAllowTooltip}},
         {"clearBottomActionBar1", "clearBottomActionBar2", "clearBottomActionBar3", "clearLeftActionBar1",
          "clearLeftActionBar2", "clearLeftActionBar3", "clearRightActionBar1", "clearRightActionBar2",
          "clearRightActionBar3"}},
        {"console",
         &makeSimplePage<norva::config::TConsoleQMLOptionsPage>,
         {{"showInfoMessages", O::consoleShowInfoMessages},
          {"showEventMessages", O::consoleShowEventMessages},
          {"showStatusMessages", O::consoleShowStatusMessagesOwn},
          {"showStatusMessagesOfOthers", O::consoleShowStatusMessagesOfOthers},
          {"showTimestamps", O::consoleShowTimestamps},
          {"showLevels", O::consoleShowLevels}},
         {}},
        {"interface",
         &makeSimplePage<norva::config::TInterfaceQMLOptionsPage>,
         {{"highlightMouseTarget", O::mouseHighlightTarget},
          {"systemCursor", O::mouseSystemCursor},
          {"animatedMouseCursor", O::mouseAnimatedCursor},
          {"bigMouseCursor", O::mouseBigCursor},
          {"showCooldownBar", O::cooldownBarEnabled},
          {"showLinkCopyWarning", O::linkCopyWarningEnabled}},
         {"colorizeLootStyleIndex", "colorizeLootStyleListModel"}},
        {"game window",
         &makeSimplePage<norva::config::TGameWindowQMLOptionsPage>,
         {{"showTextualEffects", O::gameWindowShowTextualEffects},
          {"showMessages", O::gameWindowShowMessages},
          {"showPrivateMessages", O::gameWindowShowPrivateMessages},
          {"showBoostedCreatureMessages", O::gameWindowShowBoostedCreatureMessages},
          {"showOfflineTrainingMessages", O::gameWindowShowOfflineTrainingMessages},
          {"showStoreMessages", O::gameWindowShowStoreMessages},
          {"showPotionMessages", O::gameWindowShowPotionMessages},
          {"showHotkeyUsageMessages", O::gameWindowShowHotkeyUsageMessages},
          {"showLootMessages", O::gameWindowShowLootMessages},
          {"showOwnSpells", O::gameWindowShowOwnSpells},
          {"showOthersSpells", O::gameWindowShowOthersSpells},
          {"showFrames", O::combatShowFrames},
          {"showFramesPvp", O::combatShowPvpFrames},
          {"showTargetFrame", O::gameWindowShowTragetFrame},
          {"showTargetHighlight", O::gameWindowShowTargetHighlight}},
         {}},
        {"HUD",
         &makeSimplePage<norva::config::THudQMLOptionsPage>,
         {{"playerHudEnabled", O::playerHudEnabled},
          {"playerHudBarStyle", O::playerHudBarStyle},
          {"playerShowName", O::playerShowName},
          {"playerShowHealth", O::playerShowHealth},
          {"playerShowMana", O::playerShowMana},
          {"playerShowMarks", O::playerShowMarks},
          {"creatureHudEnabled", O::creatureHudEnabled},
          {"creatureShowName", O::creatureShowName},
          {"creatureShowHealth", O::creatureShowHealth},
          {"creatureShowMarks", O::creatureShowMarks},
          {"creatureNpcShowIcon", O::creatueShowNpcIcon},
          {"statusBarEnabled", O::statusBarEnabled},
          {"statusPanelEnabled", O::statusPanelEnabled}},
         {}},
        {"miscellaneous",
         &makeSimplePage<norva::config::TMiscQMLOptionsPage>,
         {{"askBeforeBuyingStoreProducts", O::storeAskBeforeBuyingProducts},
          {"askBeforeStowContainerContent", O::stashAskBeforeStowContainerContent},
          {"stayLoggedInByDefault", O::sessionRemainLoggedIn},
          {"optimizeConnectionStability", O::connectionStabilityOptimizationEnabled},
          {"quickLogin", O::quickLogin}},
         {}},
        {"gameplay",
         &makeSimplePage<norva::config::TGameplayQMLOptionsPage>,
         {{"allowAllToInspectPlayer", O::inspectPlayerAllowAllEnabled},
          {"autoChaseOff", O::autoChaseEnabled, true},
          {"quickLootAllCorpsesOnCoordinate", O::quickLootAllCorpsesOnCoordinateEnabled}},
         {}},
        {"screenshots",
         &makeSimplePage<norva::config::TScreenshotsQMLOptionsPage>,
         {{"onlyGameWindow", O::screnshotsOnlyGameWindow},
          {"useBacklog", O::screenshotsUseBacklog},
          {"autoScreenshotsEnabled", O::screenshotsAutoScreenshotsEnabled},
          {"achievementEnabled", O::screenshotsAchievementEnabled},
          {"bestiaryFullEnabled", O::screenshotsBestiaryFullEnabled},
          {"bestiaryPartlyEnabled", O::screenshotsBestiaryPartlyEnabled},
          {"bossKillEnabled", O::screenshotsBossKillEnabled},
          {"deathPvEEnabled", O::screenshotsDeathPvEEnabled},
          {"deathPvPEnabled", O::screenshotsDeathPvPEnabled},
          {"levelUpEnabled", O::screenshotsLevelUpEnabled},
          {"lowHitPointsEnabled", O::screenshotsLowHitPointsEnabled},
          {"newMaxDamageEnabled", O::screenshotsNewMaxDamageEnabled},
          {"newMaxHealingEnabled", O::screenshotsNewMaxHealingEnabled},
          {"playerKillAssistEnabled", O::screenshotsPlayerKillAssistEnabled},
          {"playerKillFullEnabled", O::screenshotsPlayerKillFullEnabled},
          {"pvPAttackEnabled", O::screenshotsPvPAttackEnabled},
          {"rewardChestEnabled", O::screenshotsRewardChestEnabled},
          {"skillUpEnabled", O::screenshotsSkillUpEnabled},
          {"trackedLootEnabled", O::screenshotsTrackedLootEnabled}},
         {}},
        {"tournament",
         &makeSimplePage<norva::config::TTournamentQMLOptionsPage>,
         {{"showDailyRemainingTournamentPlaytimeIndicator", O::showDailyRemainingTournamentPlaytimeIndicator},
          {"openCharacterTrackingChannelOnLogin", O::openCharacterTrackingChannelOnLogin}},
         {}},
    };
    return Cases;
}

class OptionPagesSimple : public testing::Test
{
protected:
    norva::test::TEnglishTexts m_English;
};

// For each row alone: the option flipped in the stored options reaches exactly its property
// (inverted where the row says), applying writes exactly that option, a write with the current
// value is silent, a different value emits changed() once and reaches the options only on apply.
TEST_F(OptionPagesSimple, EachPropertyCopiesItsOwnOptionAndWritesOnlyOnApply)
{
    for (const TSimplePageCase& Case : simplePageCases())
    {
        std::vector<QString> ExpectedProperties;
        for (const TSimpleBoolRow& Row : Case.Rows)
        {
            if (Row.Property)
            {
                ExpectedProperties.push_back(QString::fromLatin1(Row.Property));
            }
        }
        ExpectedProperties.insert(ExpectedProperties.end(), Case.MoreProperties.begin(), Case.MoreProperties.end());
        const auto Probe = Case.Make();
        const TPagePropertyCheck Check = checkPageProperties(*Probe);
        EXPECT_EQ(Check.Names, ExpectedProperties) << Case.Name;
        EXPECT_TRUE(Check.AllNotifyChanged) << Case.Name;
        EXPECT_TRUE(Check.AllFinal) << Case.Name;
        EXPECT_EQ(Probe->metaObject()->method(Probe->metaObject()->methodOffset()).methodSignature(), "changed()")
            << Case.Name;

        for (const TSimpleBoolRow& Row : Case.Rows)
        {
            const std::string Where =
                std::string(Case.Name) + " / " + norva::config::getClientOptionName(Row.Option).toStdString();
            TClientOptions Stored;
            const bool Flipped = !Stored.getBoolOption(Row.Option);
            Stored.setBoolOption(Row.Option, Flipped);
            TOptionChangeRecorder StoredChanges(Stored);

            const auto Page = Case.Make();
            QSignalSpy Changed(Page.get(), SIGNAL(changed()));
            Page->loadFromClientOptions(Stored);
            EXPECT_EQ(Changed.count(), 1) << Where;

            TClientOptions Target;
            TOptionChangeRecorder TargetChanges(Target);
            Page->applyToClientOptions(Target);
            EXPECT_EQ(TargetChanges.changedOptions(), std::vector<EClientOption>{Row.Option}) << Where;
            EXPECT_EQ(Target.getBoolOption(Row.Option), Flipped) << Where;
            if (!Row.Property)
            {
                continue;
            }

            const bool Shown = Row.Inverted ? !Flipped : Flipped;
            EXPECT_EQ(Page->property(Row.Property).toBool(), Shown) << Where;
            ASSERT_TRUE(Page->setProperty(Row.Property, Shown)) << Where;
            EXPECT_EQ(Changed.count(), 1) << Where;
            ASSERT_TRUE(Page->setProperty(Row.Property, !Shown)) << Where;
            EXPECT_EQ(Changed.count(), 2) << Where;
            EXPECT_EQ(Page->property(Row.Property).toBool(), !Shown) << Where;
            EXPECT_TRUE(StoredChanges.changedOptions().empty()) << Where;

            Page->applyToClientOptions(Target);
            EXPECT_EQ(TargetChanges.changedOptions(), (std::vector<EClientOption>{Row.Option, Row.Option})) << Where;
            EXPECT_EQ(Target.getBoolOption(Row.Option), !Flipped) << Where;

            // A later load discards what was not applied.
            Page->loadFromClientOptions(Stored);
            EXPECT_EQ(Page->property(Row.Property).toBool(), Shown) << Where;
        }
    }
}

TEST_F(OptionPagesSimple, LoadedAndAppliedUnchangedPagesLeaveTheOptionsSilent)
{
    TClientOptions Stored;
    Stored.setBoolOption(EClientOption::autoChaseEnabled, false);
    Stored.setColorizeLootStyle(2);
    Stored.setFloatOption(EClientOption::lightAmbientLevel, 0.37f);
    TOptionChangeRecorder Changes(Stored);
    for (const TSimplePageCase& Case : simplePageCases())
    {
        const auto Page = Case.Make();
        Page->loadFromClientOptions(Stored);
        Page->applyToClientOptions(Stored);
    }
    norva::config::TEffectsQMLOptionsPage Effects;
    Effects.loadFromClientOptions(Stored);
    Effects.applyToClientOptions(Stored);
    EXPECT_TRUE(Changes.changedOptions().empty());
}

TEST_F(OptionPagesSimple, TargetFrameAndHighlightChangeTogetherWithOneSignal)
{
    norva::config::TGameWindowQMLOptionsPage Page;
    QSignalSpy Changed(&Page, SIGNAL(changed()));
    Page.setShowTargetFrameHighlight(true, false);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Page.property("showTargetFrame"), QVariant(true));
    EXPECT_EQ(Page.property("showTargetHighlight"), QVariant(false));
    Page.setShowTargetFrameHighlight(true, false);
    EXPECT_EQ(Changed.count(), 1);
    // As QML calls it.
    ASSERT_TRUE(QMetaObject::invokeMethod(&Page, "setShowTargetFrameHighlight", Q_ARG(bool, false), Q_ARG(bool, true)));
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_EQ(Page.property("showTargetFrame"), QVariant(false));
    EXPECT_EQ(Page.property("showTargetHighlight"), QVariant(true));
}

TEST_F(OptionPagesSimple, ClearRequestsToggleSurviveApplyAndEndWithLoadOrReset)
{
    norva::config::TActionBarsQMLOptionsPage Page;
    QSignalSpy Changed(&Page, SIGNAL(changed()));
    // The nine slots follow changed() in the meta-object, in the order of the flags.
    const QMetaObject* pMeta = Page.metaObject();
    const char* Slots[] = {
        "onClearBottomActionBar1Clicked()", "onClearBottomActionBar2Clicked()", "onClearBottomActionBar3Clicked()",
        "onClearLeftActionBar1Clicked()",   "onClearLeftActionBar2Clicked()",   "onClearLeftActionBar3Clicked()",
        "onClearRightActionBar1Clicked()",  "onClearRightActionBar2Clicked()",  "onClearRightActionBar3Clicked()"};
    for (int Index = 0; Index < 9; ++Index)
    {
        EXPECT_EQ(pMeta->method(pMeta->methodOffset() + 1 + Index).methodSignature(), Slots[Index]);
    }

    ASSERT_TRUE(QMetaObject::invokeMethod(&Page, "onClearLeftActionBar2Clicked"));
    ASSERT_TRUE(QMetaObject::invokeMethod(&Page, "onClearRightActionBar3Clicked"));
    EXPECT_EQ(Changed.count(), 2);
    norva::config::TActionBarsQMLOptionsPage::TClearFlags Expected{};
    Expected[4] = true;
    Expected[8] = true;
    EXPECT_EQ(Page.clearFlags(), Expected);
    EXPECT_EQ(Page.property("clearLeftActionBar2"), QVariant(true));
    EXPECT_FALSE(Page.setProperty("clearLeftActionBar2", false)) << "read-only for QML";

    TClientOptions Options;
    Page.applyToClientOptions(Options);
    EXPECT_EQ(Page.clearFlags(), Expected);

    Page.onClearLeftActionBar2Clicked();
    EXPECT_EQ(Changed.count(), 3);
    EXPECT_FALSE(Page.clearLeftActionBar2());

    Page.resetClearFlags();
    EXPECT_EQ(Changed.count(), 4);
    EXPECT_EQ(Page.clearFlags(), norva::config::TActionBarsQMLOptionsPage::TClearFlags{});

    Page.onClearBottomActionBar1Clicked();
    Page.loadFromClientOptions(Options);
    EXPECT_FALSE(Page.clearBottomActionBar1());
}

// Written levels and what they read back, in single precision: 80 % is stored as 0.79999995.
TEST_F(OptionPagesSimple, LightLevelsConvertInSinglePrecision)
{
    struct TCase
    {
        const char* Property;
        EClientOption Option;
        uint Written;
        uint ReadBack;
        float Stored;
    };
    const TCase Cases[] = {
        {"ambientLightLevel", EClientOption::lightAmbientLevel, 37, 37, 37.0f * 0.01f},
        {"ambientLightLevel", EClientOption::lightAmbientLevel, 80, 79, 0.79999995f},
        {"ambientLightLevel", EClientOption::lightAmbientLevel, 99, 98, 99.0f * 0.01f},
        {"ambientLightLevel", EClientOption::lightAmbientLevel, 0, 0, 0.0f},
        {"levelSeparatorLevel", EClientOption::lightLevelSeparatorLevel, 37, 37, 37.0f * 0.01f},
        {"levelSeparatorLevel", EClientOption::lightLevelSeparatorLevel, 100, 100, 1.0f},
        {"lightAttenuationCloudsIndoor", EClientOption::lightAttenuationCloudsIndoor, 33, 32, 1.0f - 33.0f * 0.005f},
        {"lightAttenuationCloudsIndoor", EClientOption::lightAttenuationCloudsIndoor, 1, 0, 0.995f},
        {"lightAttenuationCloudsIndoor", EClientOption::lightAttenuationCloudsIndoor, 200, 200, 0.0f},
    };
    {
        norva::config::TEffectsQMLOptionsPage Fresh;
        EXPECT_EQ(Fresh.ambientLightLevel(), 25u);
        EXPECT_EQ(Fresh.levelSeparatorLevel(), 80u);
        EXPECT_EQ(Fresh.lightAttenuationCloudsIndoor(), 50u);
    }
    for (const TCase& Case : Cases)
    {
        const std::string Where = std::string(Case.Property) + " " + std::to_string(Case.Written);
        norva::config::TEffectsQMLOptionsPage Page;
        QSignalSpy Changed(&Page, SIGNAL(changed()));
        ASSERT_TRUE(Page.setProperty(Case.Property, Case.Written)) << Where;
        EXPECT_EQ(Page.property(Case.Property).toUInt(), Case.ReadBack) << Where;
        EXPECT_EQ(Changed.count(), 1) << Where;

        // Writing what is read back keeps the member, and so the stored fraction.
        ASSERT_TRUE(Page.setProperty(Case.Property, Case.ReadBack)) << Where;
        EXPECT_EQ(Changed.count(), 1) << Where;
        TClientOptions Options;
        Page.applyToClientOptions(Options);
        EXPECT_EQ(Options.getFloatOption(Case.Option), Case.Stored) << Where;
    }
}

TEST_F(OptionPagesSimple, SoftwareRendererHoldsLightEffectsOff)
{
    TClientOptions Options;
    ASSERT_TRUE(Options.getBoolOption(EClientOption::lightEffectsEnabled));
    norva::config::TEffectsQMLOptionsPage Page;
    QSignalSpy Changed(&Page, SIGNAL(changed()));
    {
        const TRendererScope Software(EQtRenderer::Software, norva::config::SupportedRendererOpenGLBit);
        Page.loadFromClientOptions(Options);
        EXPECT_TRUE(Page.property("rendererLimitationsActive").toBool());
        EXPECT_FALSE(Page.property("lightEffects").toBool());
        EXPECT_TRUE(Page.setProperty("lightEffects", false));
        EXPECT_TRUE(Page.setProperty("lightEffects", true));
        EXPECT_EQ(Changed.count(), 1);

        TClientOptions Target;
        Target.setBoolOption(EClientOption::lightEffectsEnabled, false);
        Page.applyToClientOptions(Target);
        EXPECT_TRUE(Target.getBoolOption(EClientOption::lightEffectsEnabled)) << "the member is applied unchanged";
    }
    const TRendererScope OpenGL(EQtRenderer::OpenGL, norva::config::SupportedRendererOpenGLBit);
    EXPECT_FALSE(Page.rendererLimitationsActive());
    EXPECT_TRUE(Page.lightEffects());
    Page.setLightEffects(false);
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_FALSE(Page.lightEffects());
}

// Gives two ids the same text, as a translation might.
class TSameTextTranslator : public QTranslator
{
public:
    TSameTextTranslator(std::vector<QByteArray> Ids, QString Text)
        : m_Ids(std::move(Ids))
        , m_Text(std::move(Text))
    {
        QCoreApplication::installTranslator(this);
    }
    ~TSameTextTranslator() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* SourceText, const char*, int) const override
    {
        return std::find(m_Ids.begin(), m_Ids.end(), QByteArray(SourceText)) != m_Ids.end() ? m_Text : QString();
    }

private:
    std::vector<QByteArray> m_Ids;
    QString m_Text;
};

TEST_F(OptionPagesSimple, ColorizeLootStyleRowsMapByText)
{
    struct TCase
    {
        int StoredStyle;
        uint ReadIndex;
        uint WrittenIndex;
        int AppliedStyle;
    };
    const TCase Cases[] = {
        {0, 0, 2, 2}, {2, 2, 1, 1}, {1, 1, 5, 0}, {7, 0, 1, 1}, {-1, 0, 3, 0},
    };
    for (const TCase& Case : Cases)
    {
        TClientOptions Stored;
        Stored.setColorizeLootStyle(Case.StoredStyle);
        norva::config::TInterfaceQMLOptionsPage Page;
        Page.loadFromClientOptions(Stored);
        EXPECT_EQ(Page.property("colorizeLootStyleIndex").toUInt(), Case.ReadIndex) << Case.StoredStyle;
        ASSERT_TRUE(Page.setProperty("colorizeLootStyleIndex", Case.WrittenIndex));
        Page.applyToClientOptions(Stored);
        EXPECT_EQ(Stored.getColorizeLootStyle(), Case.AppliedStyle) << Case.StoredStyle << " " << Case.WrittenIndex;
    }
    const norva::config::TInterfaceQMLOptionsPage Page;
    EXPECT_EQ(Page.colorizeLootStyleListModel(),
              (QStringList{qtTrId("colorizelootstyle_none"), qtTrId("colorizelootstyle_normal"),
                           qtTrId("colorizelootstyle_compact")}));
    EXPECT_EQ(Page.colorizeLootStyleListModel().removeDuplicates(), 0) << "the English texts must differ";

    // When normal and compact read alike, the texts decide: row 2 means the first style with
    // its text, and stored compact reads as row 1.
    const TSameTextTranslator Alike({"colorizelootstyle_normal", "colorizelootstyle_compact"}, QStringLiteral("Alike"));
    TClientOptions Stored;
    Stored.setColorizeLootStyle(2);
    norva::config::TInterfaceQMLOptionsPage Translated;
    Translated.loadFromClientOptions(Stored);
    EXPECT_EQ(Translated.colorizeLootStyleIndex(), 1u);
    QSignalSpy Changed(&Translated, SIGNAL(changed()));
    Translated.setColorizeLootStyleIndex(2);
    EXPECT_EQ(Changed.count(), 1);
    Translated.applyToClientOptions(Stored);
    EXPECT_EQ(Stored.getColorizeLootStyle(), 1);
}

} // namespace
} // namespace norva::test::optionpages
