// The graphics and controls pages: the renderer list and its tooltip by support flags, rows mapped
// to renderer, antialiasing and scheme values by their texts, vertical sync under the software
// renderer, the inverted options and what apply writes.
#include "optionpagestestsupport.h"

#include "support/englishtexts.h"

#include "support/messagecapture.h"

#include "config/clientoptions.h"
#include "config/optionpages/controlsqmloptionspage.h"
#include "config/optionpages/graphicsqmloptionspage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace norva::test::optionpages
{
namespace
{

using norva::config::EClientOption;
using norva::config::EQtRenderer;
using norva::config::TClientOptions;
using norva::config::TControlsQMLOptionsPage;
using norva::config::TGraphicsQMLOptionsPage;

class OptionPagesGraphicsControls : public testing::Test
{
protected:
    norva::test::TEnglishTexts m_English;
};

QString rendererName(EQtRenderer Renderer)
{
    return norva::config::qtRendererText(Renderer);
}

TEST_F(OptionPagesGraphicsControls, RendererListOffersWhatTheFlagsAllow)
{
    const QString Auto = rendererName(EQtRenderer::Automatic);
    const QString OpenGL = rendererName(EQtRenderer::OpenGL);
    const QString AngleV2 = rendererName(EQtRenderer::AngleV2);
    const QString AngleV1 = rendererName(EQtRenderer::AngleV1);
    const QString Software = rendererName(EQtRenderer::Software);
    struct TCase
    {
        quint32 Flags;
        QStringList Rows;
    };
    const TCase Cases[] = {
        {0x01, {Auto, OpenGL, Software}},
        {0x06, {Auto, AngleV2, AngleV1, Software}},
        {0x02, {Auto, AngleV2, AngleV1, Software}},
        {0x00, {Auto, Software}},
        // What the probe reports on this platform with a working driver: OpenGL and the emulator,
        // which is never offered.
        {0x21, {Auto, OpenGL, Software}},
    };
    for (const TCase& Case : Cases)
    {
        const TRendererScope Renderer(EQtRenderer::OpenGL, Case.Flags);
        const TGraphicsQMLOptionsPage Page;
        EXPECT_EQ(Page.property("rendererListModel").toStringList(), Case.Rows) << Case.Flags;
    }
    EXPECT_EQ(QStringList({Auto, OpenGL, AngleV2, AngleV1, Software}).removeDuplicates(), 0)
        << "the English renderer names must differ";
}

// Rows name renderers by text: with the list filtered, row 1 can be software, and a stored
// renderer without a row reads as row 0.
TEST_F(OptionPagesGraphicsControls, RendererAndAntialiasingRowsMapByText)
{
    struct TCase
    {
        quint32 Flags;
        int StoredRenderer;
        uint ReadRow;
        uint WrittenRow;
        int AppliedRenderer;
    };
    const TCase Cases[] = {
        {0x00, 0, 0, 1, 3}, {0x01, 0, 0, 1, 1}, {0x01, 3, 2, 2, 3}, {0x06, 4, 2, 1, 5},
        {0x00, 1, 0, 0, 0}, {0x01, 2, 0, 9, 0}, {0x06, 5, 1, 3, 3},
    };
    for (const TCase& Case : Cases)
    {
        const TRendererScope Renderer(EQtRenderer::OpenGL, Case.Flags);
        TClientOptions Options;
        Options.setRendererIndex(Case.StoredRenderer);
        Options.setAntialiasingMode(2);
        TGraphicsQMLOptionsPage Page;
        Page.loadFromClientOptions(Options);
        EXPECT_EQ(Page.property("rendererIndex").toUInt(), Case.ReadRow) << Case.Flags << " " << Case.StoredRenderer;
        ASSERT_TRUE(Page.setProperty("rendererIndex", Case.WrittenRow));
        EXPECT_EQ(Page.selectedRendererId(), Case.AppliedRenderer);
        Page.applyToClientOptions(Options);
        EXPECT_EQ(Options.getRendererIndex(), Case.AppliedRenderer) << Case.Flags << " " << Case.WrittenRow;
        EXPECT_EQ(Options.getAntialiasingMode(), 2) << "the renderer row resets only the renderer";
    }

    const TRendererScope Renderer(EQtRenderer::OpenGL, 0x01);
    TClientOptions Options;
    Options.setRendererIndex(1);
    Options.setAntialiasingMode(0);
    TGraphicsQMLOptionsPage Page;
    Page.loadFromClientOptions(Options);
    QSignalSpy Changed(&Page, SIGNAL(changed()));
    TOptionChangeRecorder Applied(Options);
    ASSERT_TRUE(Page.setProperty("antialiasingModeIndex", 2u));
    ASSERT_TRUE(Page.setProperty("antialiasingModeIndex", 2u));
    EXPECT_EQ(Changed.count(), 1);
    Page.applyToClientOptions(Options);
    // Written twice on apply with the same value: one change.
    EXPECT_EQ(Applied.changedOptions(), std::vector<EClientOption>{EClientOption::antialiasingMode});
    ASSERT_TRUE(Page.setProperty("antialiasingModeIndex", 7u));
    EXPECT_EQ(Page.property("antialiasingModeIndex").toUInt(), 0u);
    EXPECT_EQ(Changed.count(), 2);
    Page.applyToClientOptions(Options);
    EXPECT_EQ(Options.getAntialiasingMode(), 0);
    EXPECT_EQ(Options.getRendererIndex(), 1) << "the antialiasing row resets only the antialiasing mode";
}

TEST_F(OptionPagesGraphicsControls, RendererTooltipNamesTheActiveAndTheUnavailableRenderers)
{
    const QString Help = qtTrId("optionsmenu_engine_tooltip_help");
    const QString Disabled = qtTrId("optionsmenu_engine_tooltip_disabled");
    const QString OpenGL = rendererName(EQtRenderer::OpenGL);
    const QString AngleV2 = rendererName(EQtRenderer::AngleV2);
    const QString AngleV1 = rendererName(EQtRenderer::AngleV1);
    struct TCase
    {
        quint32 Flags;
        EQtRenderer Active;
        int Selected;
        QString Tooltip;
    };
    const TCase Cases[] = {
        {0x01, EQtRenderer::OpenGL, 1, Help + "\n\n" + Disabled + "\n\n" + AngleV2 + "\n" + AngleV1},
        {0x05, EQtRenderer::OpenGL, 1, Help},
        {0x00, EQtRenderer::Software, 3, Help + "\n\n" + Disabled + "\n\n" + OpenGL + "\n" + AngleV2 + "\n" + AngleV1},
        {0x05, EQtRenderer::OpenGL, 0, qtTrId("optionsmenu_engine_tooltip_auto").arg(OpenGL) + "\n\n" + Help},
        {0x01, EQtRenderer::Software, 1,
         qtTrId("optionsmenu_engine_tooltip_auto").arg(rendererName(EQtRenderer::Software)) + "\n\n" + Help + "\n\n" +
             Disabled + "\n\n" + AngleV2 + "\n" + AngleV1},
    };
    for (const TCase& Case : Cases)
    {
        const TRendererScope Renderer(Case.Active, Case.Flags);
        TClientOptions Options;
        Options.setRendererIndex(Case.Selected);
        TGraphicsQMLOptionsPage Page;
        Page.loadFromClientOptions(Options);
        EXPECT_EQ(Page.property("tooltipTextDisabledRenderers").toString(), Case.Tooltip)
            << Case.Flags << " " << Case.Selected;
    }
    EXPECT_TRUE(qtTrId("optionsmenu_engine_tooltip_auto").contains(QStringLiteral("%1")));
}

TEST_F(OptionPagesGraphicsControls, SoftwareRendererHoldsVerticalSyncOff)
{
    TClientOptions Options;
    ASSERT_TRUE(Options.getBoolOption(EClientOption::vSyncEnabled));
    TGraphicsQMLOptionsPage Page;
    QSignalSpy Changed(&Page, SIGNAL(changed()));
    {
        const TRendererScope Software(EQtRenderer::Software, 0x01);
        Page.loadFromClientOptions(Options);
        EXPECT_TRUE(Page.property("rendererLimitationsActive").toBool());
        EXPECT_FALSE(Page.property("vSync").toBool());
        Page.setProperty("vSync", false);
        Page.setProperty("vSync", true);
        EXPECT_EQ(Changed.count(), 1);
        EXPECT_TRUE(Page.vSyncSelected());
        TOptionChangeRecorder Applied(Options);
        Page.applyToClientOptions(Options);
        EXPECT_TRUE(Applied.changedOptions().empty()) << "the member is applied unchanged";
    }
    const TRendererScope OpenGL(EQtRenderer::OpenGL, 0x01);
    EXPECT_FALSE(Page.rendererLimitationsActive());
    EXPECT_TRUE(Page.vSync());
    Page.setVSync(false);
    EXPECT_EQ(Changed.count(), 2);
}

TEST_F(OptionPagesGraphicsControls, GraphicsWritesItsOptionsOnlyOnApply)
{
    const TRendererScope Renderer(EQtRenderer::OpenGL, 0x01);
    TClientOptions Options;
    norva::config::TClientWindowOptions Window = Options.getClientWindowOptions();
    Window.screenName = QStringLiteral("screen-2");
    Options.setClientWindowOptions(Window);
    Options.setBoolOption(EClientOption::frameRateLimitEnabled, true);
    TGraphicsQMLOptionsPage Page;
    QSignalSpy Changed(&Page, SIGNAL(changed()));
    Page.loadFromClientOptions(Options);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_FALSE(Page.property("noFpsLimitEnabled").toBool());
    EXPECT_TRUE(Page.property("canChangeFpsLimitCheckbox").toBool());

    QSignalSpy WindowChanged(&Options, &TClientOptions::clientWindowOptionsChanged);
    TOptionChangeRecorder Applied(Options);
    Page.applyToClientOptions(Options);
    EXPECT_TRUE(Applied.changedOptions().empty());
    EXPECT_EQ(WindowChanged.count(), 0);

    ASSERT_TRUE(Page.setProperty("borderlessWindow", true));
    ASSERT_TRUE(Page.setProperty("noFpsLimitEnabled", true));
    ASSERT_TRUE(Page.setProperty("scaleOnlyByEvenMultiples", true));
    ASSERT_TRUE(Page.setProperty("fpsLimit", 500u));
    EXPECT_EQ(Page.property("fpsLimit").toUInt(), 500u) << "the page sets no bounds";
    EXPECT_EQ(Changed.count(), 5);
    EXPECT_TRUE(Applied.changedOptions().empty());
    Page.applyToClientOptions(Options);
    EXPECT_EQ(WindowChanged.count(), 1);
    EXPECT_TRUE(Options.getClientWindowOptions().isBorderless);
    EXPECT_EQ(Options.getClientWindowOptions().screenName, QStringLiteral("screen-2"));
    EXPECT_FALSE(Options.getBoolOption(EClientOption::frameRateLimitEnabled));
    EXPECT_TRUE(Options.getBoolOption(EClientOption::gameWindowScaleOnlyByEvenMultiples));
    EXPECT_EQ(Applied.changedOptions(),
              (std::vector<EClientOption>{EClientOption::gameWindowScaleOnlyByEvenMultiples,
                                          EClientOption::frameRateLimitEnabled, EClientOption::frameRateLimit}));
}

TEST_F(OptionPagesGraphicsControls, ControlsMapSchemeRowsAndTheInvertedDragOption)
{
    TClientOptions Options;
    Options.setControlScheme(norva::config::EControlScheme::Classic);
    TControlsQMLOptionsPage Page;
    QSignalSpy Changed(&Page, SIGNAL(changed()));
    Page.loadFromClientOptions(Options);
    EXPECT_EQ(Page.controlSchemeIndex(), 0u);
    EXPECT_FALSE(Page.ctrlToDragStacks());
    EXPECT_EQ(Page.property("controlSchemeListModel").toStringList(), norva::config::controlSchemeListModel());
    EXPECT_EQ(Page.property("defaultKeyboardDelayMillis").toUInt(), 250u);

    ASSERT_TRUE(Page.setProperty("controlSchemeIndex", 2u));
    EXPECT_EQ(Page.property("controlSchemeIndex").toUInt(), 2u);
    ASSERT_TRUE(Page.setProperty("lootSchemeIndex", 1u));
    ASSERT_TRUE(Page.setProperty("ctrlToDragStacks", true));
    ASSERT_TRUE(Page.setProperty("rotateWithShift", true));
    ASSERT_TRUE(Page.setProperty("keyboardDelayMillis", 400u));
    EXPECT_EQ(Changed.count(), 6);
    const int ChangesSoFar = Changed.count();
    {
        const TMessageCapture Capture;
        ASSERT_TRUE(Page.setProperty("controlSchemeIndex", 3u));
        ASSERT_TRUE(Page.setProperty("lootSchemeIndex", 7u));
        EXPECT_EQ(Capture.messages(QtWarningMsg).size(), 2);
    }
    EXPECT_EQ(Changed.count(), ChangesSoFar);
    EXPECT_EQ(Page.controlSchemeIndex(), 2u);

    Page.applyToClientOptions(Options);
    EXPECT_EQ(Options.getControlScheme(), norva::config::EControlScheme::LeftSmartClick);
    EXPECT_EQ(Options.getLootScheme(), norva::config::ELootScheme::LootWithShiftRightClick);
    EXPECT_FALSE(Options.getBoolOption(EClientOption::dragAndDropDefaultActionIsMoveAll));
    EXPECT_TRUE(Options.getBoolOption(EClientOption::rotateWithShift));
    EXPECT_EQ(Options.getIntOption(EClientOption::keyboardDelayMs), 400);

    // A stored legacy scheme reads as its row; an untouched page applies silently.
    Options.setControlScheme(norva::config::EControlScheme::Legacy);
    TControlsQMLOptionsPage Reloaded;
    Reloaded.loadFromClientOptions(Options);
    EXPECT_EQ(Reloaded.controlSchemeIndex(), 1u);
    EXPECT_TRUE(Reloaded.ctrlToDragStacks());
    TOptionChangeRecorder Applied(Options);
    Reloaded.applyToClientOptions(Options);
    EXPECT_TRUE(Applied.changedOptions().empty());
}

TEST_F(OptionPagesGraphicsControls, PropertiesNotifyWithChanged)
{
    const TGraphicsQMLOptionsPage Graphics;
    const TControlsQMLOptionsPage Controls;
    for (const QObject* pPage : {static_cast<const QObject*>(&Graphics), static_cast<const QObject*>(&Controls)})
    {
        const TPagePropertyCheck Check = checkPageProperties(*pPage);
        EXPECT_TRUE(Check.AllNotifyChanged) << pPage->metaObject()->className();
        EXPECT_TRUE(Check.AllFinal) << pPage->metaObject()->className();
    }
    EXPECT_EQ(checkPageProperties(Graphics).Names,
              (std::vector<QString>{"borderlessWindow", "antialiasingModeIndex", "antialiasingModeListModel",
                                    "scaleOnlyByEvenMultiples", "fpsLimit", "vSync", "noFpsLimitEnabled",
                                    "rendererIndex", "rendererListModel", "tooltipTextDisabledRenderers",
                                    "rendererLimitationsActive", "canChangeFpsLimitCheckbox"}));
    EXPECT_EQ(checkPageProperties(Controls).Names,
              (std::vector<QString>{"controlSchemeListModel", "lootSchemeListModel", "defaultKeyboardDelayMillis",
                                    "useDefaultKeyboardDelay", "keyboardDelayMillis", "rotateWithAlt", "rotateWithCtrl",
                                    "rotateWithShift", "controlSchemeIndex", "lootSchemeIndex", "ctrlToDragStacks"}));
}

} // namespace
} // namespace norva::test::optionpages
