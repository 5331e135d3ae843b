#include "config/clientoption.h"
#include "config/defaulthotkeysets.h"
#include "config/renderer.h"
#include "config/sharedconstants.h"

#include <gtest/gtest.h>

#include <set>

using namespace norva::config;

TEST(Renderer, SupportFollowsTheFlags)
{
    struct TCase
    {
        quint32 Flags;
        bool OpenGL;
        bool Emulator;
        bool Angle;
    };
    const TCase Cases[] = {{0x0, false, false, false}, {0x4, false, false, true}, {0x2, false, false, true},
                           {0x20, false, true, false}, {0x1, true, false, false}, {0xFFFFFFFF, true, true, true}};
    for (const TCase& Case : Cases)
    {
        EXPECT_TRUE(isRendererSupported(EQtRenderer::Automatic, Case.Flags));
        EXPECT_TRUE(isRendererSupported(EQtRenderer::Software, Case.Flags));
        EXPECT_EQ(isRendererSupported(EQtRenderer::OpenGL, Case.Flags), Case.OpenGL) << Case.Flags;
        EXPECT_EQ(isRendererSupported(EQtRenderer::OpenGLEmulator, Case.Flags), Case.Emulator) << Case.Flags;
        EXPECT_EQ(isRendererSupported(EQtRenderer::AngleV1, Case.Flags), Case.Angle) << Case.Flags;
        EXPECT_EQ(isRendererSupported(EQtRenderer::AngleV2, Case.Flags), Case.Angle) << Case.Flags;
    }

    setSupportedRendererFlags(SupportedRendererOpenGLBit);
    EXPECT_TRUE(isQtRendererSupported(EQtRenderer::OpenGL));
    EXPECT_FALSE(isQtRendererSupported(EQtRenderer::AngleV1));
    setSupportedRendererFlags(0);
    EXPECT_FALSE(isQtRendererSupported(EQtRenderer::OpenGL));

    try
    {
        isRendererSupported(EQtRenderer(6), 0xFF);
        ADD_FAILURE() << "no exception";
    }
    catch (const std::invalid_argument& Error)
    {
        EXPECT_STREQ(Error.what(), "illegal value for EQtRenderer");
    }
}

TEST(Renderer, Texts)
{
    EXPECT_EQ(qtRendererText(EQtRenderer::Software), qtTrId("renderer_software"));
    EXPECT_EQ(qtRendererText(EQtRenderer::AngleV2), qtTrId("renderer_anglev2"));
    EXPECT_EQ(qtRendererText(EQtRenderer(6)), qtTrId("dummy_unknown"));
    EXPECT_EQ(antialiasingModeText(2), qtTrId("antialiasingmode_retro"));
    EXPECT_EQ(antialiasingModeText(3), qtTrId("dummy_unknown"));
    EXPECT_NE(qtRendererText(EQtRenderer::OpenGL), qtRendererText(EQtRenderer::OpenGLEmulator));
}

TEST(ClientOptionIds, NamesAreUniqueAndFindTheirIds)
{
    std::set<QString> Names;
    for (int Id = 0; Id < ClientOptionCount; ++Id)
    {
        const QString& Name = getClientOptionName(EClientOption(Id));
        Names.insert(Name);
        EClientOption Found = EClientOption::actionBarBottomLocked;
        ASSERT_TRUE(findClientOptionByName(Name, Found)) << Id;
        EXPECT_EQ(int(Found), Id);
    }
    EXPECT_EQ(Names.size(), 123u);
    EXPECT_EQ(getClientOptionName(EClientOption(59)), QStringLiteral("gameWindowShowTragetFrame"));
    EXPECT_EQ(getClientOptionName(EClientOption(78)), QStringLiteral("creatueShowNpcIcon"));
    EXPECT_EQ(getClientOptionName(EClientOption(112)), QStringLiteral("screnshotsOnlyGameWindow"));
    EXPECT_THROW(getClientOptionName(EClientOption(123)), std::out_of_range);
    EClientOption Unused = EClientOption::actionBarBottomLocked;
    EXPECT_FALSE(findClientOptionByName(QStringLiteral("gameWindowShowTargetFrame"), Unused));
}

TEST(SharedConstants, OnlyTheFourVocationPresetsHaveTheirOwnHotkeySetKey)
{
    const std::pair<const char*, const char*> Cases[] = {
        {"Knight", "Knight"},    {"Paladin", "Paladin"},           {"Sorcerer", "Sorcerer"},
        {"Druid", "Druid"},      {"knight", "GlobalShortcuts"},    {"Druid ", "GlobalShortcuts"},
        {"", "GlobalShortcuts"}, {"My Knight", "GlobalShortcuts"},
    };
    for (const auto& [Preset, Key] : Cases)
    {
        EXPECT_EQ(hotkeySetKeyForPreset(QString::fromLatin1(Preset)), QLatin1String(Key)) << Preset;
    }
}

TEST(SharedConstants, Values)
{
    EXPECT_EQ(AllVocations, (std::set<quint8>{1, 2, 3, 4}));
    EXPECT_TRUE(NoVocations.empty());
    EXPECT_EQ(ContainerObjectContextMenuActionTypes.size(), 27u);
    EXPECT_EQ(std::count(ContainerObjectContextMenuActionTypes.begin(), ContainerObjectContextMenuActionTypes.end(), 1),
              4);
    EXPECT_EQ(StashObjectContextMenuActionTypes.size(), 8u);
    EXPECT_EQ(std::count(StashObjectContextMenuActionTypes.begin(), StashObjectContextMenuActionTypes.end(), 1), 3);
    // The action lists of mouse bindings, by the numbers of the game-action types.
    EXPECT_EQ(UseMouseActionTypes, (std::vector<std::int32_t>{3, 5, 4, 26, 27}));
    EXPECT_EQ(UseOrTextMouseActionTypes, (std::vector<std::int32_t>{3, 5, 4, 26, 27, 156}));
    EXPECT_EQ(AttackMouseActionTypes, (std::vector<std::int32_t>{33, 34}));
    EXPECT_EQ(AttackOrTextMouseActionTypes, (std::vector<std::int32_t>{33, 34, 156}));
    EXPECT_EQ(AttackOrUseOrTextMouseActionTypes, (std::vector<std::int32_t>{33, 34, 3, 5, 4, 26, 27, 156}));
    EXPECT_EQ(LookOrTextMouseActionTypes, (std::vector<std::int32_t>{9, 10, 156}));
    EXPECT_EQ(ProgressBarRedColor.name(), QStringLiteral("#c00000"));
    EXPECT_EQ(StaminaRegularColor.name(), QStringLiteral("#c06000"));
    EXPECT_EQ(TextCopyControllerPropertyName, QStringLiteral("norvaTextCopyController"));
    EXPECT_EQ(DueTimestampKey, QStringLiteral("duetimestamp"));

    // The daily reset is 10:00 in the server's zone: 09:00 UTC in winter, 08:00 UTC in summer.
    ASSERT_TRUE(ServerTimeZone.isValid());
    EXPECT_EQ(QDateTime(QDate(2024, 1, 15), DailyResetTime, ServerTimeZone).toUTC().time(), QTime(9, 0));
    EXPECT_EQ(QDateTime(QDate(2024, 7, 15), DailyResetTime, ServerTimeZone).toUTC().time(), QTime(8, 0));
}
