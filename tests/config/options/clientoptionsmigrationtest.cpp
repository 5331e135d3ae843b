#include "config/clientoptionsmigration.h"
#include "config/defaulthotkeyoptions.h"
#include "config/hotkeyoptionsjson.h"
#include "optionstestsupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using norva::config::migrateClientOptions;
using norva::test::parseJsonObject;

namespace
{

struct TMigrationCase
{
    std::string Name;
    QJsonObject (*Step)(QJsonObject);
    const char* Input;
    const char* Expected;
};

void PrintTo(const TMigrationCase& Case, std::ostream* Stream)
{
    *Stream << Case.Name;
}

class ClientOptionsMigrationStep : public testing::TestWithParam<TMigrationCase>
{
};

TEST_P(ClientOptionsMigrationStep, TurnsTheInputIntoTheExpectedDocument)
{
    const TMigrationCase& Case = GetParam();
    EXPECT_EQ(Case.Step(parseJsonObject(Case.Input)), parseJsonObject(Case.Expected))
        << QJsonDocument(Case.Step(parseJsonObject(Case.Input))).toJson().toStdString();
}

using namespace norva::config;

const std::vector<TMigrationCase> StepCases = {
    {"classicControlTrue", migrateClientOptionsToVersion1, R"({"generalOptions": {"classicControl": true, "x": 1}})",
     R"({"generalOptions": {"controlScheme": 0, "x": 1}, "hotkeyOptions": {"hotkeySets": {}}})"},
    {"classicControlString", migrateClientOptionsToVersion1, R"({"generalOptions": {"classicControl": "yes"}})",
     R"({"generalOptions": {"controlScheme": 1}, "hotkeyOptions": {"hotkeySets": {}}})"},
    {"classicControlNull", migrateClientOptionsToVersion1, R"({"generalOptions": {"classicControl": null}})",
     R"({"generalOptions": {"controlScheme": 1}, "hotkeyOptions": {"hotkeySets": {}}})"},
    {"keepsOtherHotkeyKeys", migrateClientOptionsToVersion1,
     R"({"hotkeyOptions": {"currentHotkeySetName": "A", "hotkeySets": []}})",
     R"({"hotkeyOptions": {"currentHotkeySetName": "A", "hotkeySets": {}}})"},
    {"highlightObjectUnderMouse", migrateClientOptionsToVersion2,
     R"({"generalOptions": {"highlightObjectUnderMouse": 1}})",
     R"({"generalOptions": {"highlightMouseTarget": false}})"},
    {"version2AddsGeneralOptions", migrateClientOptionsToVersion2, R"({"a": 1})", R"({"a": 1, "generalOptions": {}})"},
    {"creatureFlagsMove", migrateClientOptionsToVersion3,
     R"({"generalOptions": {"showCreatureHealthBars": true, "showCreatureMarks": false, "showNpcIcons": true,
                            "showCreatureNames": "yes", "other": 2}})",
     R"({"generalOptions": {"showCreatureNames": "yes", "other": 2},
         "statusOptions": {"playerShowHealth": true, "creatureShowHealth": true, "playerShowMarks": false,
                           "creatureShowMarks": false, "npcShowIcon": true}})"},
    {"version3WithoutGeneralOptions", migrateClientOptionsToVersion3, R"({"statusOptions": 5})",
     R"({"statusOptions": 5})"},
    {"messageFlagsMove", migrateClientOptionsToVersion4,
     R"({"generalOptions": {"showTextualEffects": false},
         "consoleOptions": {"showTimestamps": false, "showLinkCopyWarning": true, "unknown": true, "showLevels": 3}})",
     R"({"generalOptions": {},
         "messagesOptions": {"showTextualEffects": false, "showTimestampsInConsole": false,
                             "showLinkCopyWarning": true}})"},
    {"version4WithoutGeneralOptions", migrateClientOptionsToVersion4, R"({"consoleOptions": {"showLevels": true}})",
     R"({"consoleOptions": {"showLevels": true}})"},
    {"widgetOrderPerSidebar", migrateClientOptionsToVersion5,
     R"({"sidebarWidgetsMangerOptions": {"openWidgetsOrder": [{"type": "vip"}]}})",
     R"({"sidebarWidgetsMangerOptions": {"openWidgetsOrderPerSidebar": [[{"type": "vip"}]]}})"},
    {"widgetOrderNotAnArray", migrateClientOptionsToVersion5,
     R"({"sidebarWidgetsMangerOptions": {"openWidgetsOrder": {}}})",
     R"({"sidebarWidgetsMangerOptions": {"openWidgetsOrder": {}}})"},
    {"widgetSectionNotAnObject", migrateClientOptionsToVersion5, R"({"sidebarWidgetsMangerOptions": 3})",
     R"({"sidebarWidgetsMangerOptions": {}})"},
    {"noSections", migrateClientOptionsToVersion6, R"({"survey": {"id": 1}})",
     R"({"survey": {"id": 1}, "options": {}})"},
    {"existingOptionsReplaced", migrateClientOptionsToVersion6,
     R"({"options": {"quickLogin": true}, "actionBarsOptions": {"showHotkey": false, "lockActionBars": true}})",
     R"({"options": {"actionButtonShowHotkey": false}})"},
    {"integersOnly", migrateClientOptionsToVersion6, R"({"generalOptions": {"keyboardDelay": 150.5}})",
     R"({"options": {}})"},
    {"integerCarried", migrateClientOptionsToVersion6,
     R"({"generalOptions": {"keyboardDelay": 150, "controlScheme": 1, "rotateWithAlt": true}})",
     R"({"options": {"keyboardDelayMs": 150, "controlSchemeIndex": 1, "rotateWithAlt": true}})"},
    {"lootSchemes", migrateClientOptionsToVersion6, R"({"generalOptions": {"lootScheme": "Left"}})",
     R"({"options": {"lootSchemeIndex": 0}})"},
    {"lootSchemeShiftRight", migrateClientOptionsToVersion6, R"({"generalOptions": {"lootScheme": "shiftright"}})",
     R"({"options": {"lootSchemeIndex": 1}})"},
    {"hudStyle", migrateClientOptionsToVersion6,
     R"({"statusOptions": {"playerHudStyle": "bars", "npcShowIcon": false}})",
     R"({"options": {"playerHudBarStyle": false, "creatueShowNpcIcon": false}})"},
    {"hudStyleNotAString", migrateClientOptionsToVersion6, R"({"statusOptions": {"playerHudStyle": 1}})",
     R"({"options": {}})"},
    {"ambientLight", migrateClientOptionsToVersion6, R"({"graphicsOptions": {"ambientLight": 40}})",
     R"({"options": {"lightAmbientLevel": 0.4}})"},
    {"ambientLightFraction", migrateClientOptionsToVersion6, R"({"graphicsOptions": {"ambientLight": 40.5}})",
     R"({"options": {}})"},
    {"levelSeparator", migrateClientOptionsToVersion6, R"({"graphicsOptions": {"levelSeparator": 60}})",
     R"({"options": {"lightLevelSeparatorLevel": 0.6}})"},
    {"noFrameRateLimit", migrateClientOptionsToVersion6,
     R"({"graphicsOptions": {"noFrameRateLimit": true, "frameRateLimit": 144, "renderer": 3, "vSync": false}})",
     R"({"options": {"frameRateLimitEnabled": false, "frameRateLimit": 144, "rendererIndex": 3,
                     "vSyncEnabled": false}})"},
    {"attenuationIndoorWins", migrateClientOptionsToVersion6,
     R"({"graphicsOptions": {"lightAttenuationClouds": 0.5, "lightAttenuationIndoor": 0.9}})",
     R"({"options": {"lightAttenuationCloudsIndoor": 0.9}})"},
    {"borderlessWithoutGameWindow", migrateClientOptionsToVersion6,
     R"({"graphicsOptions": {"borderlessWindow": true}})", R"({"options": {}})"},
    {"borderlessWithGameWindow", migrateClientOptionsToVersion6,
     R"({"graphicsOptions": {"borderlessWindow": true, "rendererChangeConfirmationRequired": true},
         "gameWindowOptions": {"mapWindowHeight": 400}, "clientWindowOptions": {"old": 1}})",
     R"({"options": {"mapWindowHeight": 400}, "clientWindowOptions": {"clientWindowIsBorderless": true},
         "rendererChangeConfirmationRequired": true})"},
    {"messagesLongAndShortNames", migrateClientOptionsToVersion6,
     R"({"messagesOptions": {"gameWindowShowMessagesInGameWindow": false, "showPrivateMessagesInGameWindow": false,
                             "showLinkCopyWarning": false, "showTimestampsInConsole": true}})",
     R"({"options": {"gameWindowShowMessages": false, "gameWindowShowPrivateMessages": false,
                     "linkCopyWarningEnabled": false, "consoleShowTimestamps": true}})"},
    {"actionBarRenames", migrateClientOptionsToVersion7,
     R"({"options": {"actionBarShowRight": false, "actionBarShowLeft": true, "actionBarShowAction1": false,
                     "actionBarShowAction3": "x", "quickLogin": true}})",
     R"({"options": {"actionBarsShowBottom": false, "actionBarsShowRight": false, "actionBarsShowLeft": true,
                     "actionBarShowBottom1": false, "actionBarShowAction3": "x", "quickLogin": true}})"},
    {"version7WithoutOptions", migrateClientOptionsToVersion7, R"({"a": 1})", R"({"a": 1})"},
};

INSTANTIATE_TEST_SUITE_P(Steps, ClientOptionsMigrationStep, testing::ValuesIn(StepCases),
                         [](const testing::TestParamInfo<TMigrationCase>& Info) { return Info.param.Name; });

QJsonObject defaultGlobalBindings()
{
    norva::config::THotkeyPreset Preset;
    Preset.modes = norva::input::getDefaultHotkeySets(QStringLiteral("GlobalShortcuts"));
    return norva::config::hotkeyModeBindingsToJson(Preset);
}

} // namespace

TEST(ClientOptionsMigration, EmptyDocumentRunsEveryStep)
{
    EXPECT_EQ(migrateClientOptions(QJsonObject()),
              parseJsonObject(R"({"hotkeyOptions": {"hotkeySets": {}}, "options": {}, "clientOptionsVersion": 7})"));
}

TEST(ClientOptionsMigration, VersionsOutsideTheStepsAreLeftAlone)
{
    for (const char* Document : {R"({"clientOptionsVersion": 7, "generalOptions": {"keyboardDelay": 1}})",
                                 R"({"clientOptionsVersion": 9, "generalOptions": {}})",
                                 R"({"clientOptionsVersion": -2, "generalOptions": {}})"})
    {
        EXPECT_EQ(migrateClientOptions(parseJsonObject(Document)), parseJsonObject(Document)) << Document;
    }
}

TEST(ClientOptionsMigration, UnreadableVersionCountsAsMissing)
{
    for (const char* Version : {R"("3")", "2.5", "null"})
    {
        const QJsonObject Migrated = migrateClientOptions(parseJsonObject(
            QByteArray(R"({"clientOptionsVersion": )") + Version + R"(, "hotkeyOptions": {"hotkeySets": {"A": {}}}})"));
        EXPECT_EQ(Migrated.value("clientOptionsVersion"), QJsonValue(7)) << Version;
        EXPECT_EQ(Migrated.value("hotkeyOptions").toObject().value("hotkeySets").toObject().value("A").toObject(),
                  defaultGlobalBindings())
            << Version;
    }
}

TEST(ClientOptionsMigration, EachStepSetsItsVersion)
{
    // A document of version N runs steps N+1 to 7 only: a version-6 document keeps its
    // generalOptions untouched, because only step 7 runs.
    const QJsonObject Version6 =
        parseJsonObject(R"({"clientOptionsVersion": 6, "generalOptions": {"classicControl": true},
                            "options": {"actionBarShowAction2": true}})");
    EXPECT_EQ(migrateClientOptions(Version6),
              parseJsonObject(R"({"clientOptionsVersion": 7, "generalOptions": {"classicControl": true},
                                  "options": {"actionBarShowBottom2": true}})"));

    const QJsonObject Version4 = parseJsonObject(
        R"({"clientOptionsVersion": 4, "sidebarWidgetsMangerOptions": {"openWidgetsOrder": []},
            "actionBarsOptions": {"showActionBar1": false}, "hotkeyOptions": {"hotkeySets": {"A": {"F1": {}}}}})");
    EXPECT_EQ(migrateClientOptions(Version4), parseJsonObject(R"({"clientOptionsVersion": 7,
                                  "sidebarWidgetsMangerOptions": {"openWidgetsOrderPerSidebar": [[]]},
                                  "options": {"actionBarShowBottom1": false},
                                  "hotkeyOptions": {"hotkeySets": {"A": {"F1": {}}}}})"))
        << "hotkeys of version 1 and later are not converted again";
}

TEST(ClientOptionsMigration, OldHotkeyPresetsGetTheGlobalShortcutsFirst)
{
    const QJsonObject Migrated = migrateClientOptions(parseJsonObject(
        R"({"clientOptionsVersion": 0,
            "hotkeyOptions": {"currentHotkeySetName": "Knight",
                              "hotkeySets": {"Knight": {"F1": {"action": "Logout"}, "A": 5}, "Broken": 7}}})"));
    const QJsonObject Hotkeys = Migrated.value("hotkeyOptions").toObject();
    EXPECT_EQ(Hotkeys.value("currentHotkeySetName"), QJsonValue("Knight"));
    const QJsonObject Sets = Hotkeys.value("hotkeySets").toObject();
    const QJsonObject Defaults = defaultGlobalBindings();
    EXPECT_EQ(Sets.value("Broken").toObject(), Defaults);

    const QJsonArray OldBindings = parseJsonObject(R"({"a": [{"keysequence": "A", "actionsetting": {}},
                                                        {"keysequence": "F1", "actionsetting": {"action": "Logout"}}]})")
                                       .value("a")
                                       .toArray();
    for (const char* Mode : {"chatOff", "chatOn"})
    {
        QJsonArray Expected = Defaults.value(Mode).toArray();
        for (const QJsonValue& Binding : OldBindings)
        {
            Expected.append(Binding);
        }
        EXPECT_EQ(Sets.value("Knight").toObject().value(Mode).toArray(), Expected) << Mode;
    }
    EXPECT_EQ(Defaults.value("chatOff").toArray().size(), 61);
    EXPECT_EQ(Defaults.value("chatOn").toArray().size(), 52);
}

TEST(ClientOptionsMigration, MigrationIsStable)
{
    // The default bindings come in key-sequence order, so two runs give the same document.
    const QJsonObject Old = parseJsonObject(R"({"hotkeyOptions": {"hotkeySets": {"A": {"F2": {"action": "X"}}}}})");
    EXPECT_EQ(QJsonDocument(migrateClientOptions(Old)).toJson(), QJsonDocument(migrateClientOptions(Old)).toJson());
}
