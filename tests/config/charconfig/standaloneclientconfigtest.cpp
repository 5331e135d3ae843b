#include "charconfigtestsupport.h"

#include "config/defaulthotkeyoptions.h"
#include "config/standaloneclientconfigconverter.h"

#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <functional>

namespace norva::test
{
namespace
{
using norva::config::EClientOption;
using norva::config::EHotkeyUseObjectType;
using norva::config::TClientOptions;
using norva::config::THotkeyObjectTypeInfo;
using norva::config::TPreprocessedLine;
using norva::config::TStandAloneClientConfigConverter;

// Object types of the test appearances: 100 is used on a target, 200 a liquid container, 300 a
// liquid pool, 400 has an upgrade classification; every other id is a plain object.
THotkeyObjectTypeInfo lookUpObjectType(quint16 Id)
{
    THotkeyObjectTypeInfo Info;
    Info.multiUse = Id == 100;
    Info.liquidContainer = Id == 200;
    Info.liquidPool = Id == 300;
    Info.hasUpgradeClassification = Id == 400;
    return Info;
}

std::unique_ptr<TStandAloneClientConfigConverter> convert(QString Text)
{
    auto pConverter = std::make_unique<TStandAloneClientConfigConverter>(&lookUpObjectType);
    QTextStream Stream(&Text, QIODevice::ReadOnly);
    pConverter->convert(Stream);
    return pConverter;
}

const norva::config::TNorvaHotkeyActionSetting* findBinding(const norva::config::THotkeyOptions& Options,
                                                            const QString& Preset, quint8 ChatMode,
                                                            const QKeySequence& KeySequence)
{
    const auto PresetIt = Options.presets.find(Preset);
    if (PresetIt == Options.presets.end() || PresetIt->second.modes.count(ChatMode) == 0)
    {
        return nullptr;
    }
    const auto& ByKey = PresetIt->second.modes.at(ChatMode).get<norva::config::TByKeySequence>();
    const auto Found = ByKey.find(KeySequence);
    return Found == ByKey.end() ? nullptr : &Found->actionSetting;
}

TEST(StandAloneConfigLineTest, SplitsTrimmedLinesAtTheSeparatorOnly)
{
    struct TCase
    {
        const char* line;
        bool usable;
        const char* key;
        const char* value;
    };
    const std::vector<TCase> Cases = {
        {"  Levels = yes \t", true, "Levels", "yes"},
        {"Levels=yes", false, "", ""},
        {"Levels = yes = no", false, "", ""},
        {"# Levels = yes", false, "", ""},
        {"#Levels = yes", false, "", ""},
        {"", false, "", ""},
        {"   ", false, "", ""},
        {"Levels = ", false, "", ""},
        {"Levels =  yes", true, "Levels", " yes"},
        {"Ignore = {\"a b\",\"c\"}", true, "Ignore", "{\"a b\",\"c\"}"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.line);
        TPreprocessedLine Line;
        ASSERT_EQ(TStandAloneClientConfigConverter::preprocessLine(QString::fromUtf8(Case.line), Line), Case.usable);
        if (Case.usable)
        {
            EXPECT_EQ(Line.key, QString::fromUtf8(Case.key));
            EXPECT_EQ(Line.value, QString::fromUtf8(Case.value));
        }
    }
}

TEST(StandAloneConfigKeysTest, FlagsSetTheirOptions)
{
    const std::vector<std::pair<const char*, EClientOption>> Flags = {
        {"QuickLootAllCorpsesOnCoordinate", EClientOption::quickLootAllCorpsesOnCoordinateEnabled},
        {"CooldownBar", EClientOption::cooldownBarEnabled},
        {"AskBeforeBuy", EClientOption::storeAskBeforeBuyingProducts},
        {"StayLoggedDefault", EClientOption::sessionRemainLoggedIn},
        {"InfoMessages", EClientOption::consoleShowInfoMessages},
        {"EventMessages", EClientOption::consoleShowEventMessages},
        {"StatusMessages", EClientOption::consoleShowStatusMessagesOwn},
        {"StatusMsgOfOthers", EClientOption::consoleShowStatusMessagesOfOthers},
        {"TimeStamps", EClientOption::consoleShowTimestamps},
        {"Levels", EClientOption::consoleShowLevels},
        {"TextualEffects", EClientOption::gameWindowShowTextualEffects},
        {"PrivateMessages", EClientOption::gameWindowShowPrivateMessages},
        {"CreatureIcons", EClientOption::creatueShowNpcIcon},
        {"LightEffects", EClientOption::lightEffectsEnabled},
        {"NoStretching", EClientOption::gameWindowScaleOnlyByEvenMultiples},
    };
    for (const auto& [Key, Option] : Flags)
    {
        SCOPED_TRACE(Key);
        EXPECT_TRUE(
            convert(QStringLiteral("%1 = YeS").arg(QLatin1String(Key)))->getConvertedOptions().getBoolOption(Option));
        EXPECT_FALSE(convert(QStringLiteral("%1 = no").arg(QString::fromLatin1(Key).toLower()))
                         ->getConvertedOptions()
                         .getBoolOption(Option));
        EXPECT_FALSE(
            convert(QStringLiteral("%1 = true").arg(QLatin1String(Key)))->getConvertedOptions().getBoolOption(Option));
    }
}

// One case of the key effects: the file's text and what the converted options must hold.
struct TKeyCase
{
    const char* name;
    const char* text;
    std::function<void(const TStandAloneClientConfigConverter&)> check;
};

void expectCreatureInfo(const TClientOptions& Options, bool Names, bool Bars)
{
    EXPECT_EQ(Options.getBoolOption(EClientOption::playerShowName), Names);
    EXPECT_EQ(Options.getBoolOption(EClientOption::creatureShowName), Names);
    EXPECT_EQ(Options.getBoolOption(EClientOption::playerShowHealth), Bars);
    EXPECT_EQ(Options.getBoolOption(EClientOption::playerShowMana), Bars);
    EXPECT_EQ(Options.getBoolOption(EClientOption::creatureShowHealth), Bars);
}

void expectFrameRate(const TClientOptions& Options, bool Enabled, int Limit)
{
    EXPECT_EQ(Options.getBoolOption(EClientOption::frameRateLimitEnabled), Enabled);
    EXPECT_EQ(Options.getIntOption(EClientOption::frameRateLimit), Limit);
}

TEST(StandAloneConfigKeysTest, KeyEffects)
{
    using C = TStandAloneClientConfigConverter;
    const std::vector<TKeyCase> Cases = {
        {"classic control in lower case", "classiccontrol = YES",
         [](const C& Converted)
         { EXPECT_EQ(Converted.getConvertedOptions().getControlScheme(), norva::config::EControlScheme::Classic); }},
        {"no classic control is the legacy scheme", "ClassicControl = no",
         [](const C& Converted)
         { EXPECT_EQ(Converted.getConvertedOptions().getControlScheme(), norva::config::EControlScheme::Legacy); }},
        {"auto chase off", "AutoChaseOff = yes",
         [](const C& Converted)
         { EXPECT_FALSE(Converted.getConvertedOptions().getBoolOption(EClientOption::autoChaseEnabled)); }},
        {"creature info 1", "CreatureInfo = 1",
         [](const C& Converted) { expectCreatureInfo(Converted.getConvertedOptions(), false, true); }},
        {"creature info 2", "CreatureInfo = 2",
         [](const C& Converted) { expectCreatureInfo(Converted.getConvertedOptions(), true, true); }},
        {"creature info not a number", "CreatureInfo = many",
         [](const C& Converted) { expectCreatureInfo(Converted.getConvertedOptions(), false, false); }},
        {"creature marks", "CreatureMarks = yes",
         [](const C& Converted)
         {
             EXPECT_TRUE(Converted.getConvertedOptions().getBoolOption(EClientOption::playerShowMarks));
             EXPECT_TRUE(Converted.getConvertedOptions().getBoolOption(EClientOption::creatureShowMarks));
         }},
        {"pvp frames", "CreaturePvPFrames = no",
         [](const C& Converted)
         {
             EXPECT_FALSE(Converted.getConvertedOptions().getBoolOption(EClientOption::combatShowFrames));
             EXPECT_FALSE(Converted.getConvertedOptions().getBoolOption(EClientOption::combatShowPvpFrames));
         }},
        {"frame rate 255 is no limit", "ConfineFramerate = 255",
         [](const C& Converted) { expectFrameRate(Converted.getConvertedOptions(), false, 200); }},
        {"frame rate 5 is raised to 10", "ConfineFramerate = 5",
         [](const C& Converted) { expectFrameRate(Converted.getConvertedOptions(), true, 10); }},
        {"frame rate 300 keeps its low byte", "ConfineFramerate = 300",
         [](const C& Converted) { expectFrameRate(Converted.getConvertedOptions(), true, 44); }},
        {"frame rate not a number", "ConfineFramerate = fast",
         [](const C& Converted) { expectFrameRate(Converted.getConvertedOptions(), true, 60); }},
        {"brightness in 128ths", "BasicBrightness = 64",
         [](const C& Converted)
         { EXPECT_FLOAT_EQ(Converted.getConvertedOptions().getFloatOption(EClientOption::lightAmbientLevel), 0.5F); }},
        {"brightness not a number", "BasicBrightness = dim",
         [](const C& Converted)
         { EXPECT_FLOAT_EQ(Converted.getConvertedOptions().getFloatOption(EClientOption::lightAmbientLevel), 0.0F); }},
        {"antialiasing", "Antialiasing = yes",
         [](const C& Converted)
         { EXPECT_EQ(Converted.getConvertedOptions().getIntOption(EClientOption::antialiasingMode), 1); }},
        {"no antialiasing", "Antialiasing = no",
         [](const C& Converted)
         { EXPECT_EQ(Converted.getConvertedOptions().getIntOption(EClientOption::antialiasingMode), 0); }},
        {"channels 0 to 9 only, duplicates kept", "OpenChannel = 12\nOpenChannel = 3\nOpenChannel = 3\nOpenChannel = x",
         [](const C& Converted) {
             EXPECT_EQ(Converted.getConvertedChatOptions().openChannels, (std::vector<quint16>{3, 3}));
         }},
        {"ignored names in file order", "Ignore = {\"Zed\",\"Amy\"}\nIgnore = Bob\nIgnore = {}\nWhite = {\"Kim\"}",
         [](const C& Converted)
         {
             EXPECT_EQ(Converted.getConvertedWhiteBlacklistOptions().blacklistedNames,
                       (std::vector<QString>{"Zed", "Amy"}));
             EXPECT_EQ(Converted.getConvertedWhiteBlacklistOptions().whitelistedNames, (std::vector<QString>{"Kim"}));
         }},
        {"auto switch", "AutoSwitchPreset = no",
         [](const C& Converted) { EXPECT_FALSE(Converted.getConvertedHotkeyOptions().autoSwitchHotkeyPreset); }},
        {"unknown keys and the defaults", "SoundVolume = 80",
         [](const C& Converted)
         {
             TClientOptions Defaults;
             Defaults.setBoolOption(EClientOption::dragAndDropDefaultActionIsMoveAll, false);
             EXPECT_TRUE(Converted.getConvertedOptions().hasEqualOptionValues(Defaults));
             EXPECT_TRUE(Converted.getConvertedChatOptions().chatModeOn);
             EXPECT_TRUE(Converted.getConvertedHotkeyOptions().presets.empty());
             EXPECT_TRUE(Converted.getConvertedHotkeyOptions().currentHotkeySetName.isEmpty());
         }},
    };
    for (const TKeyCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        Case.check(*convert(QString::fromUtf8(Case.text)));
    }
}

TEST(StandAloneConfigHotkeysTest, AHotkeyLineBindsBothChatModesOfTheDefaultPresetOverTheGlobalShortcuts)
{
    const auto pConverted = convert(QStringLiteral("Hotkey = (0,\"say \\\"hi\\\"\\n\",0,0,0)"));
    const auto& Hotkeys = pConverted->getConvertedHotkeyOptions();
    ASSERT_EQ(Hotkeys.presets.count(QStringLiteral("Default")), 1U);

    const QKeySequence F1(QStringLiteral("F1"));
    for (const quint8 ChatMode : {quint8(0), quint8(1)})
    {
        SCOPED_TRACE(int(ChatMode));
        const auto* pSetting = findBinding(Hotkeys, QStringLiteral("Default"), ChatMode, F1);
        ASSERT_NE(pSetting, nullptr);
        EXPECT_EQ(pSetting->chatText, QStringLiteral("say \"hi\""));
        EXPECT_TRUE(pSetting->sendAutomatically);
    }
    // Every other built-in global shortcut is in the preset too.
    const norva::config::THotkeyModes Global = norva::input::getDefaultHotkeySets(QStringLiteral("GlobalShortcuts"));
    std::size_t Compared = 0;
    for (const auto& [ChatMode, Bindings] : Global)
    {
        for (const auto& Binding : Bindings)
        {
            if (Binding.keySequence == F1)
            {
                continue;
            }
            const auto* pSetting = findBinding(Hotkeys, QStringLiteral("Default"), ChatMode, Binding.keySequence);
            ASSERT_NE(pSetting, nullptr) << Binding.keySequence.toString().toStdString();
            EXPECT_EQ(*pSetting, Binding.actionSetting);
            ++Compared;
        }
    }
    EXPECT_GT(Compared, 0U);
}

TEST(StandAloneConfigHotkeysTest, TupleCases)
{
    struct TCase
    {
        const char* name;
        const char* text;
        const char* preset;
        const char* key;
        std::function<void(const norva::config::TNorvaHotkeyActionSetting&)> check;
    };
    const std::vector<TCase> Cases = {
        {"text wins over an object", "Hotkey = (13,\"velu dor\",3160,0,1)", "Default", "Shift+F2",
         [](const auto& Setting)
         {
             EXPECT_EQ(Setting.chatText, QStringLiteral("velu dor"));
             EXPECT_FALSE(Setting.sendAutomatically);
             EXPECT_EQ(Setting.useObject, 0);
         }},
        {"use on target", "HotkeyPreset = (\"Mage\",24,\"\",3160,0,1)", "Mage", "Ctrl+F1",
         [](const auto& Setting)
         {
             EXPECT_EQ(Setting.useObject, 3160);
             EXPECT_EQ(Setting.useType, EHotkeyUseObjectType::UseOnTarget);
         }},
        {"use on yourself", "Hotkey = (35,\"\",3160,0,2)", "Default", "Ctrl+F12",
         [](const auto& Setting) { EXPECT_EQ(Setting.useType, EHotkeyUseObjectType::UseOnYourself); }},
        {"equip", "Hotkey = (1,\"\",3160,0,3)", "Default", "F2",
         [](const auto& Setting) { EXPECT_EQ(Setting.useType, EHotkeyUseObjectType::Equip); }},
        {"a multi-use object takes the crosshair", "Hotkey = (2,\"\",100,0,0)", "Default", "F3",
         [](const auto& Setting) { EXPECT_EQ(Setting.useType, EHotkeyUseObjectType::SelectUseTarget); }},
        {"a plain object is used", "Hotkey = (2,\"\",101,0,7)", "Default", "F3",
         [](const auto& Setting) { EXPECT_EQ(Setting.useType, EHotkeyUseObjectType::Use); }},
        {"a liquid container keeps its liquid", "Hotkey = (3,\"\",200,259,0)", "Default", "F4",
         [](const auto& Setting)
         {
             EXPECT_TRUE(Setting.hasLiquidType());
             EXPECT_EQ(Setting.liquidType, 3);
         }},
        {"a liquid pool keeps its liquid", "Hotkey = (3,\"\",300,7,0)", "Default", "F4",
         [](const auto& Setting) { EXPECT_EQ(Setting.liquidType, 7); }},
        {"an upgradeable object keeps its tier", "Hotkey = (3,\"\",400,2,0)", "Default", "F4",
         [](const auto& Setting)
         {
             EXPECT_TRUE(Setting.hasUpgradeTier());
             EXPECT_EQ(Setting.upgradeTier, 2);
         }},
        {"object ids keep 16 bits", "Hotkey = (3,\"\",70000,0,0)", "Default", "F4",
         [](const auto& Setting) { EXPECT_EQ(Setting.useObject, 4464); }},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        const auto pConverted = convert(QString::fromUtf8(Case.text));
        const auto* pSetting = findBinding(pConverted->getConvertedHotkeyOptions(), QString::fromUtf8(Case.preset), 1,
                                           QKeySequence(QString::fromUtf8(Case.key)));
        ASSERT_NE(pSetting, nullptr);
        Case.check(*pSetting);
    }
}

TEST(StandAloneConfigHotkeysTest, UnusableTuplesAreIgnored)
{
    for (const char* Text :
         {"Hotkey = (0,\"\",0,0,0)", "Hotkey = (40,\"hi\",0,0,0)", "Hotkey = (0,\"a, b\",0,0,0)",
          "Hotkey = 0,\"hi\",0,0,0", "HotkeyPreset = (0,\"hi\",0,0,0)", "Hotkey = (\"Mage\",0,\"hi\",0,0,0)"})
    {
        SCOPED_TRACE(Text);
        EXPECT_TRUE(convert(QString::fromUtf8(Text))->getConvertedHotkeyOptions().presets.empty());
    }
}

TEST(StandAloneConfigHotkeysTest, TheActivePresetLineCreatesThePresetEmptyOnlyWhenItComesFirst)
{
    const auto pFirst = convert(QStringLiteral("HotkeyActivePreset = \"Default\"\nHotkey = (0,\"hi\",0,0,0)"));
    const auto& First = pFirst->getConvertedHotkeyOptions();
    EXPECT_EQ(First.currentHotkeySetName, QStringLiteral("Default"));
    EXPECT_EQ(First.presets.at(QStringLiteral("Default")).modes.at(0).size(), 1U);

    const auto pAfter = convert(QStringLiteral("Hotkey = (0,\"hi\",0,0,0)\nHotkeyActivePreset = \"Default\""));
    const auto& After = pAfter->getConvertedHotkeyOptions();
    EXPECT_EQ(After.currentHotkeySetName, QStringLiteral("Default"));
    EXPECT_GT(After.presets.at(QStringLiteral("Default")).modes.at(0).size(), 1U);
}

TEST(StandAloneConfigImportTest, AFileOfCommentsResetsTheLiveOptionsAndAMissingFileChangesNothing)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const QString Path = Folder.filePath(QStringLiteral("old.cfg"));
    {
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("# written by the old client\r\n#Levels = yes\r\n");
    }
    TClientOptions Live;
    Live.setBoolOption(EClientOption::consoleShowLevels, !Live.getBoolOption(EClientOption::consoleShowLevels));
    Live.setIntOption(EClientOption::frameRateLimit, 33);
    Live.setChatOptions(norva::config::TChatOptions{{1, 2}, false, true});
    Live.setWhiteBlacklistOptions(norva::config::TWhiteBlacklistOptions{{"A"}, {"B"}});
    norva::config::THotkeyOptions Hotkeys;
    Hotkeys.setActivePreset(QStringLiteral("Mine"));
    Live.setHotkeyOptions(Hotkeys);

    EXPECT_FALSE(norva::config::importStandAloneClientConfig(Folder.filePath(QStringLiteral("missing.cfg")),
                                                             &lookUpObjectType, Live));
    EXPECT_EQ(Live.getIntOption(EClientOption::frameRateLimit), 33);
    EXPECT_EQ(Live.getHotkeyOptions().currentHotkeySetName, QStringLiteral("Mine"));

    ASSERT_TRUE(norva::config::importStandAloneClientConfig(Path, &lookUpObjectType, Live));
    TClientOptions Defaults;
    Defaults.setBoolOption(EClientOption::dragAndDropDefaultActionIsMoveAll, false);
    EXPECT_TRUE(Live.hasEqualOptionValues(Defaults));
    EXPECT_FALSE(Live.getBoolOption(EClientOption::dragAndDropDefaultActionIsMoveAll));
    EXPECT_TRUE(Live.getChatOptions().openChannels.empty());
    EXPECT_TRUE(Live.getWhiteBlacklistOptions().blacklistedNames.empty());
    EXPECT_TRUE(Live.getWhiteBlacklistOptions().whitelistedNames.empty());
    EXPECT_TRUE(Live.getHotkeyOptions().presets.empty());
    EXPECT_TRUE(Live.getHotkeyOptions().currentHotkeySetName.isEmpty());
}

TEST(StandAloneConfigImportTest, ImportedValuesReachTheLiveOptions)
{
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const QString Path = Folder.filePath(QStringLiteral("old.cfg"));
    {
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("ConfineFramerate = 30\nOpenChannel = 4\nWhite = {\"Kim\"}\nHotkey = (5,\"hi\",0,0,0)\n");
    }
    TClientOptions Live;
    ASSERT_TRUE(norva::config::importStandAloneClientConfig(Path, &lookUpObjectType, Live));
    EXPECT_EQ(Live.getIntOption(EClientOption::frameRateLimit), 30);
    EXPECT_EQ(Live.getChatOptions().openChannels, std::vector<quint16>{4});
    EXPECT_EQ(Live.getWhiteBlacklistOptions().whitelistedNames, std::vector<QString>{"Kim"});
    EXPECT_NE(findBinding(Live.getHotkeyOptions(), QStringLiteral("Default"), 0, QKeySequence(QStringLiteral("F6"))),
              nullptr);
}

} // namespace
} // namespace norva::test
