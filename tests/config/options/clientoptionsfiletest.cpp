#include "config/clientoptions.h"
#include "config/defaulthotkeyoptions.h"
#include "config/hotkeyoptionsjson.h"
#include "optionstestsupport.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <zlib.h>

#include <limits>
#include <stdexcept>

using norva::config::EClientOption;
using norva::config::TClientOptions;
using norva::test::parseJsonObject;
using norva::test::TOptionsInstallation;

namespace
{

QJsonObject optionsDocument(const QJsonObject& Options)
{
    return QJsonObject{{QStringLiteral("clientOptionsVersion"), 7}, {QStringLiteral("options"), Options}};
}

const QStringList VocationPresets = {QStringLiteral("Druid"), QStringLiteral("Knight"), QStringLiteral("Paladin"),
                                     QStringLiteral("Sorcerer")};

} // namespace

TEST(ClientOptionsFile, FirstStartWritesTheDefaults)
{
    TOptionsInstallation Installation;
    auto Options = Installation.loadOptions();
    EXPECT_FALSE(Options->hasLoadingFailed());
    EXPECT_TRUE(Options->loadingErrorText().isEmpty());
    EXPECT_FALSE(Installation.optionsFileExists()) << "loading writes nothing";
    Options->saveToJsonFile();

    const QJsonObject Document = Installation.readOptionsDocument();
    const QStringList ExpectedKeys = {"chatOptions",
                                      "clientOptionsVersion",
                                      "clientWindowOptions",
                                      "controlButtonsOptions",
                                      "hotkeyOptions",
                                      "options",
                                      "pinnedCharacters",
                                      "rendererChangeConfirmationRequired",
                                      "survey",
                                      "whiteBlacklistOptions"};
    EXPECT_EQ(Document.keys(), ExpectedKeys);
    EXPECT_EQ(Document.value("clientOptionsVersion"), QJsonValue(7));
    EXPECT_EQ(Document.value("rendererChangeConfirmationRequired"), QJsonValue(false));
    EXPECT_EQ(Document.value("pinnedCharacters"), QJsonValue(QJsonArray()));
    EXPECT_EQ(Document.value("survey"), QJsonValue(QJsonObject{{"id", 0}, {"status", 2}}));
    EXPECT_EQ(
        Document.value("chatOptions"),
        QJsonValue(QJsonObject{{"openChannels", QJsonArray()}, {"chatModeOn", true}, {"lootChannelOpen", false}}));
    EXPECT_EQ(Document.value("clientWindowOptions"), QJsonValue(QJsonObject{{"clientWindowScreenName", ""},
                                                                            {"clientWindowPositionX", 0},
                                                                            {"clientWindowPositionY", 0},
                                                                            {"clientWindowWidth", 0},
                                                                            {"clientWindowHeight", 0},
                                                                            {"clientWindowIsMaximized", false},
                                                                            {"clientWindowIsBorderless", false}}));
    const QJsonObject Buttons = Document.value("controlButtonsOptions").toObject();
    EXPECT_EQ(Buttons.value("enabledButtons").toArray().size(), 21);
    EXPECT_EQ(Buttons.value("enabledButtons").toArray().first(), QJsonValue("skillsWidget"));
    EXPECT_EQ(Buttons.value("disabledButtons"), QJsonValue(QJsonArray()));

    const QJsonObject Values = Document.value("options").toObject();
    EXPECT_EQ(Values.size(), 123);
    EXPECT_EQ(Values.value("controlSchemeIndex"), QJsonValue(2));
    EXPECT_EQ(Values.value("gameWindowShowTragetFrame"), QJsonValue(true));
    EXPECT_EQ(Values.value("creatueShowNpcIcon"), QJsonValue(true));
    EXPECT_EQ(Values.value("screnshotsOnlyGameWindow"), QJsonValue(true));
    EXPECT_EQ(Values.value("loginEmailAddress"), QJsonValue(""));
    EXPECT_DOUBLE_EQ(Values.value("lightAmbientLevel").toDouble(), 0.25);
    // The empty "options" object of the first start reads the date-time as 1970, not as null.
    EXPECT_EQ(Values.value("tournamentButtonLastHighlightDateTime"), QJsonValue(0));

    // The hotkeys: the four vocation presets, Knight active, each as the built-in defaults.
    const QJsonObject Hotkeys = Document.value("hotkeyOptions").toObject();
    EXPECT_EQ(Hotkeys.value("currentHotkeySetName"), QJsonValue("Knight"));
    EXPECT_EQ(Hotkeys.value("autoSwitchHotkeyPreset"), QJsonValue(false));
    EXPECT_EQ(Hotkeys.value("showStaticHotkeysFirst"), QJsonValue(true));
    const QJsonObject Sets = Hotkeys.value("hotkeySets").toObject();
    EXPECT_EQ(Sets.keys(), VocationPresets);
    for (const QString& Vocation : VocationPresets)
    {
        EXPECT_EQ(Sets.value(Vocation).toObject(),
                  norva::config::hotkeyPresetToJson(norva::input::getDefaultHotkeyOptions(Vocation)))
            << Vocation.toStdString();
    }
    EXPECT_EQ(Sets.value("Knight").toObject().value("chatOff").toArray().size(), 61);
    EXPECT_EQ(Sets.value("Knight").toObject().value("chatOn").toArray().size(), 52);

    // The written file reads back to an equal store.
    auto Reloaded = Installation.loadOptions();
    EXPECT_TRUE(Reloaded->hasEqualOptionValues(*Options));
    EXPECT_EQ(Reloaded->getHotkeyOptions(), Options->getHotkeyOptions());
    EXPECT_EQ(Reloaded->toJson(), Options->toJson());
}

TEST(ClientOptionsFile, ReadClampsAndTypeRules)
{
    TOptionsInstallation Installation;
    Installation.writeOptionsFile(optionsDocument(QJsonObject{
        {"keyboardDelayMs", -5},
        {"frameRateLimit", 5},
        {"mapWindowHeight", 100},
        {"characterSelectionSortColumn", "3"},
        {"colorizeLootStyle", 2.5},
        {"lightAmbientLevel", 1.5},
        {"lightLevelSeparatorLevel", -0.5},
        {"vSyncEnabled", 0},
        {"quickLogin", false},
        {"emergencyDialogVersion", 1e12},
        {"unknownOption", true},
    }));
    auto Options = Installation.loadOptions();
    EXPECT_EQ(Options->getIntOption(EClientOption::keyboardDelayMs), 0);
    EXPECT_EQ(Options->getIntOption(EClientOption::frameRateLimit), 10);
    EXPECT_EQ(Options->getIntOption(EClientOption::mapWindowHeight), 176);
    EXPECT_EQ(Options->getIntOption(EClientOption::characterSelectionSortColumn), 1) << "a string keeps the value";
    EXPECT_EQ(Options->getIntOption(EClientOption::colorizeLootStyle), 0) << "a fraction reads as 0";
    EXPECT_EQ(Options->getIntOption(EClientOption::emergencyDialogVersion), 0);
    EXPECT_FLOAT_EQ(Options->getFloatOption(EClientOption::lightAmbientLevel), 1.0f);
    EXPECT_FLOAT_EQ(Options->getFloatOption(EClientOption::lightLevelSeparatorLevel), 0.0f);
    EXPECT_TRUE(Options->getBoolOption(EClientOption::vSyncEnabled)) << "a number is no bool";
    EXPECT_FALSE(Options->getBoolOption(EClientOption::quickLogin));
    EXPECT_FALSE(Options->hasLoadingFailed());

    Installation.writeOptionsFile(optionsDocument(QJsonObject{
        {"frameRateLimit", 1000}, {"mapWindowHeight", 5000}, {"controlSchemeIndex", 7}, {"lootSchemeIndex", 3}}));
    Options = Installation.loadOptions();
    EXPECT_EQ(Options->getIntOption(EClientOption::frameRateLimit), 200);
    EXPECT_EQ(Options->getIntOption(EClientOption::mapWindowHeight), 5000);
    EXPECT_EQ(Options->getControlScheme(), norva::config::EControlScheme::LeftSmartClick);
    EXPECT_EQ(Options->getLootScheme(), norva::config::ELootScheme::LootWithRightClick);
}

TEST(ClientOptionsFile, StringAndDateTimeRules)
{
    TClientOptions Options;
    Options.setStringOption(EClientOption::loginEmailAddress, QStringLiteral("a@b.c"));
    Options.fromJson(QJsonDocument(QJsonObject{{"options", QJsonObject{}}}));
    EXPECT_TRUE(Options.getStringOption(EClientOption::loginEmailAddress).isEmpty())
        << "a missing string empties the option";
    EXPECT_EQ(Options.getDateTimeOption(EClientOption::tournamentButtonLastHighlightDateTime),
              QDateTime::fromSecsSinceEpoch(0, Qt::UTC));

    TClientOptions Written;
    EXPECT_EQ(Written.toJson().object().value("options").toObject().value("tournamentButtonLastHighlightDateTime"),
              QJsonValue(-1));
    const QDateTime Moment = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    Written.setDateTimeOption(EClientOption::tournamentButtonLastHighlightDateTime, Moment);
    TClientOptions Read;
    Read.fromJson(Written.toJson());
    EXPECT_EQ(Read.getDateTimeOption(EClientOption::tournamentButtonLastHighlightDateTime), Moment);
    Read.fromJson(QJsonDocument(QJsonObject{{"options", QJsonObject{{"tournamentButtonLastHighlightDateTime", -1}}}}));
    EXPECT_EQ(Read.getDateTimeOption(EClientOption::tournamentButtonLastHighlightDateTime),
              QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
}

TEST(ClientOptionsFile, TopLevelSections)
{
    TClientOptions Options;
    norva::config::TClientWindowOptions Window;
    Window.isMaximized = true;
    Options.setClientWindowOptions(Window);
    Options.setRendererChangeConfirmationRequired(true);

    Options.fromJson(QJsonDocument(QJsonObject{
        {"clientWindowOptions", QJsonObject{{"clientWindowPositionX", 100}}},
        {"pinnedCharacters", QJsonArray{"0aFF", "zz", 3, "0aff"}},
        {"rendererChangeConfirmationRequired", "yes"},
        {"chatOptions", QJsonArray()},
    }));
    const norva::config::TClientWindowOptions& Read = Options.getClientWindowOptions();
    EXPECT_EQ(Read.geometry.left(), 100);
    EXPECT_EQ(Read.geometry.top(), 0);
    EXPECT_EQ(Read.geometry.right(), 99);
    EXPECT_EQ(Read.geometry.bottom(), -1);
    EXPECT_TRUE(Read.isMaximized) << "a missing flag keeps its value";
    EXPECT_TRUE(Read.screenName.isEmpty());
    EXPECT_EQ(Options.getPinnedCharacters(),
              (norva::config::TPinnedCharacters{QByteArray::fromHex("0aff"), QByteArray()}));
    EXPECT_TRUE(Options.isRendererChangeConfirmationRequired());
    EXPECT_TRUE(Options.getChatOptions().chatModeOn);

    Options.fromJson(
        QJsonDocument(QJsonObject{{"clientWindowOptions", QJsonObject{{"clientWindowScreenName", "DP-1"},
                                                                      {"clientWindowPositionX", -50},
                                                                      {"clientWindowPositionY", 20},
                                                                      {"clientWindowWidth", -20},
                                                                      {"clientWindowHeight", 600},
                                                                      {"clientWindowIsBorderless", true}}}}));
    EXPECT_EQ(Options.getClientWindowOptions().geometry, QRect(-50, 20, 0, 600));
    EXPECT_TRUE(Options.getClientWindowOptions().isBorderless);
    EXPECT_EQ(Options.getClientWindowOptions().screenName, QStringLiteral("DP-1"));

    const QJsonObject Written = Options.toJson().object();
    EXPECT_EQ(Written.value("pinnedCharacters"), QJsonValue(QJsonArray{"", "0aff"}));
    EXPECT_EQ(Written.value("clientWindowOptions").toObject().value("clientWindowWidth"), QJsonValue(0));
    EXPECT_EQ(Written.value("clientWindowOptions").toObject().value("clientWindowHeight"), QJsonValue(600));
}

TEST(ClientOptionsFile, CorruptFileIsKeptAsideAndReported)
{
    TOptionsInstallation Installation;
    const QByteArray Corrupt = "{\"options\": {\"keyboardDelayMs\": 100,";
    Installation.writeOptionsFile(Corrupt);
    auto Options = Installation.loadOptions();

    EXPECT_TRUE(Options->hasLoadingFailed());
    const QString Path = Installation.helper()->getConfigurationFilePath(QStringLiteral("clientoptions.json"));
    EXPECT_EQ(Options->loadingErrorText(), QStringLiteral("Unable to load '%1', file might be corrupted").arg(Path));
    EXPECT_EQ(Options->getIntOption(EClientOption::keyboardDelayMs), 250);
    EXPECT_EQ(Options->getHotkeyOptions().presetNames(), VocationPresets) << "the repair still runs";
    EXPECT_EQ(Installation.readFile(QStringLiteral("conf/clientoptions.json.bad")), Corrupt);

    // The save right after the load replaces the file; the player's file stays aside.
    Options->saveToJsonFile();
    EXPECT_EQ(Installation.readOptionsDocument().value("clientOptionsVersion"), QJsonValue(7));
    EXPECT_EQ(Installation.readFile(QStringLiteral("conf/clientoptions.json.bad")), Corrupt);
}

TEST(ClientOptionsFile, OverLongHotkeyTextFailsTheLoadAfterTheEarlierSections)
{
    const QString LongText(256, QLatin1Char('x'));
    const QJsonObject Binding{{"keysequence", "F5"}, {"actionsetting", QJsonObject{{"chatText", LongText}}}};
    const QJsonObject Document{
        {"clientOptionsVersion", 7},
        {"controlButtonsOptions", QJsonObject{{"disabledButtons", QJsonArray{"skillsWidget"}}}},
        {"hotkeyOptions",
         QJsonObject{{"hotkeySets", QJsonObject{{"Mine", QJsonObject{{"chatOff", QJsonArray{Binding}}}}}}}},
        {"chatOptions", QJsonObject{{"chatModeOn", false}}},
        {"options", QJsonObject{{"keyboardDelayMs", 100}}},
    };
    TOptionsInstallation Installation;
    Installation.writeOptionsFile(Document);
    auto Options = Installation.loadOptions();

    EXPECT_TRUE(Options->hasLoadingFailed());
    EXPECT_EQ(Options->loadingErrorText(), QStringLiteral("F5: Hotkey chat text is too long."));
    EXPECT_EQ(Options->getControlButtonsOptions().disabledButtons, std::vector<int>{0}) << "read before the hotkeys";
    EXPECT_TRUE(Options->getChatOptions().chatModeOn) << "after the hotkeys: not read";
    EXPECT_EQ(Options->getIntOption(EClientOption::keyboardDelayMs), 250);
    EXPECT_EQ(Options->getHotkeyOptions().presetNames(), VocationPresets);
    EXPECT_EQ(Installation.readFile(QStringLiteral("conf/clientoptions.json.bad")), QJsonDocument(Document).toJson());
}

TEST(ClientOptionsFile, OverLongChatTextIsNeverWritten)
{
    TOptionsInstallation Installation;
    auto Options = Installation.loadOptions();
    norva::config::THotkeyOptions Hotkeys = Options->getHotkeyOptions();
    norva::config::TNorvaHotkeyActionSetting Long;
    Long.chatText = QString(256, QLatin1Char('y'));
    norva::config::TNorvaHotkeyActionSetting Fitting;
    Fitting.chatText = QString(255, QLatin1Char('z'));
    Hotkeys.assignActionSetting(QStringLiteral("Knight"), 0, QKeySequence(QStringLiteral("Shift+F1")), Long);
    Hotkeys.assignActionSetting(QStringLiteral("Knight"), 0, QKeySequence(QStringLiteral("Shift+F2")), Fitting);
    Hotkeys.preset(QStringLiteral("Knight")).setButtonChatText(2, 3, Long.chatText);
    Options->setHotkeyOptions(Hotkeys);
    Options->saveToJsonFile();

    auto Reloaded = Installation.loadOptions();
    EXPECT_FALSE(Reloaded->hasLoadingFailed()) << Reloaded->loadingErrorText().toStdString();
    const norva::config::THotkeyPreset Knight = Reloaded->getHotkeyOptions().presetCopy(QStringLiteral("Knight"));
    const auto& ByKey = Knight.modes.at(0).get<norva::config::TByKeySequence>();
    EXPECT_EQ(ByKey.count(QKeySequence(QStringLiteral("Shift+F1"))), 0u);
    ASSERT_EQ(ByKey.count(QKeySequence(QStringLiteral("Shift+F2"))), 1u);
    EXPECT_EQ(ByKey.find(QKeySequence(QStringLiteral("Shift+F2")))->actionSetting.chatText, Fitting.chatText);
    EXPECT_EQ(Knight.actionBarMappings.count(2), 0u);
}

TEST(ClientOptionsFile, LoadSetsDefaultsFirstAndAnnouncesEverything)
{
    TOptionsInstallation Installation;
    Installation.writeOptionsFile(optionsDocument(QJsonObject{{"rotateWithAlt", true}}));
    auto Options = Installation.loadOptions();
    Options->setIntOption(EClientOption::keyboardDelayMs, 50);
    QSignalSpy Changed(Options.get(), &TClientOptions::optionChanged);
    QSignalSpy Rotate(Options.get(), &TClientOptions::rotateKeyOptionsChanged);
    Options->loadFromJsonFile();
    EXPECT_EQ(Options->getIntOption(EClientOption::keyboardDelayMs), 250);
    EXPECT_TRUE(Options->getBoolOption(EClientOption::rotateWithAlt));
    EXPECT_EQ(Changed.count(), 123);
    norva::test::runEventLoopTurn();
    EXPECT_EQ(Rotate.count(), 1);
}

TEST(ClientOptionsFile, SaveFailureIsReportedWithItsText)
{
    class TFailingHelper : public norva::shared::TNorvaFileSystemHelper
    {
    public:
        using TNorvaFileSystemHelper::TNorvaFileSystemHelper;
        void writeClientOptionsFile(const QJsonDocument&) const override { throw std::runtime_error("disk full"); }
    };
    norva::test::TTempInstallation Installation;
    TClientOptions Options(std::make_shared<TFailingHelper>(Installation.baseDirectory(),
                                                            std::make_shared<::shared::TFileSystemHelper>()));
    QSignalSpy Failed(&Options, &TClientOptions::failedToSaveClientOptions);
    Options.save();
    ASSERT_EQ(Failed.count(), 1);
    EXPECT_EQ(Failed.at(0).at(0).toString(), QStringLiteral("Norva could not save your configuration:\ndisk full"));

    Options.setOptionsMode(TClientOptions::TutorialOptionsMode);
    Options.saveToJsonFile();
    EXPECT_EQ(Failed.count(), 1) << "nothing is written while the tutorial options are active";
}

TEST(ClientOptionsFile, TutorialOptionsReplaceThePlayersWithoutBeingSaved)
{
    TOptionsInstallation Installation;
    Installation.writeOptionsFile(
        optionsDocument(QJsonObject{{"screenshotsAutoScreenshotsEnabled", true}, {"keyboardDelayMs", 120}}));
    auto Options = Installation.loadOptions();
    Options->saveToJsonFile();
    const QByteArray Saved = Installation.readOptionsFile();

    Options->loadTutorialOptions();
    Options->setOptionsMode(TClientOptions::TutorialOptionsMode);
    EXPECT_FALSE(Options->hasLoadingFailed());
    EXPECT_TRUE(Options->isTutorialOptionsActive());
    EXPECT_FALSE(Options->getBoolOption(EClientOption::screenshotsAutoScreenshotsEnabled));
    EXPECT_EQ(Options->getIntOption(EClientOption::keyboardDelayMs), 250);
    EXPECT_EQ(Options->getHotkeyOptions().currentHotkeySetName, QStringLiteral("Tutorial"));
    EXPECT_FALSE(Options->getChatOptions().chatModeOn);
    Options->setBoolOption(EClientOption::vSyncEnabled, false);
    Options->saveToJsonFile();
    EXPECT_EQ(Installation.readOptionsFile(), Saved);

    Options->loadFromJsonFile();
    Options->setOptionsMode(TClientOptions::PlayerOptionsMode);
    EXPECT_EQ(Options->getIntOption(EClientOption::keyboardDelayMs), 120);
    EXPECT_TRUE(Options->getBoolOption(EClientOption::vSyncEnabled));
}

TEST(ClientOptionsFile, CompressedFormInflatesToTheCompactDocument)
{
    TClientOptions Options;
    Options.setStringOption(EClientOption::loginEmailAddress, QStringLiteral("player@example.org"));
    const QByteArray Encoded = Options.toCompressedBase64();
    const QByteArray Compressed = QByteArray::fromBase64(Encoded);
    ASSERT_FALSE(Compressed.isEmpty());
    EXPECT_EQ(Compressed.toBase64(), Encoded) << "standard alphabet with padding";
    EXPECT_EQ(quint8(Compressed.at(0)), 0x78) << "a zlib stream with a 32 KiB window";

    const QByteArray Compact = Options.toJson().toJson(QJsonDocument::Compact);
    QByteArray Inflated(Compact.size() + 64, '\0');
    uLongf Length = uLongf(Inflated.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(Inflated.data()), &Length,
                         reinterpret_cast<const Bytef*>(Compressed.constData()), uLong(Compressed.size())),
              Z_OK);
    Inflated.resize(int(Length));
    EXPECT_EQ(Inflated, Compact);
}

TEST(ClientOptionsFile, OlderDocumentIsMigratedOnLoad)
{
    TOptionsInstallation Installation;
    Installation.writeOptionsFile(QJsonObject{
        {"clientOptionsVersion", 5},
        {"generalOptions", QJsonObject{{"keyboardDelay", 150}, {"lootScheme", "left"}}},
        {"graphicsOptions", QJsonObject{{"ambientLight", 40}, {"noFrameRateLimit", true}}},
        {"gameWindowOptions", QJsonObject{{"mapWindowHeight", 400}, {"clientWindowPositionX", 10}}},
    });
    auto Options = Installation.loadOptions();
    EXPECT_EQ(Options->getIntOption(EClientOption::keyboardDelayMs), 150);
    EXPECT_EQ(Options->getLootScheme(), norva::config::ELootScheme::LootWithLeftClick);
    EXPECT_FLOAT_EQ(Options->getFloatOption(EClientOption::lightAmbientLevel), 0.4f);
    EXPECT_FALSE(Options->getBoolOption(EClientOption::frameRateLimitEnabled));
    EXPECT_EQ(Options->getIntOption(EClientOption::mapWindowHeight), 400);
    EXPECT_EQ(Options->getClientWindowOptions().geometry.left(), 10);
    Options->saveToJsonFile();
    const QJsonObject Saved = Installation.readOptionsDocument();
    EXPECT_EQ(Saved.value("clientOptionsVersion"), QJsonValue(7));
    EXPECT_FALSE(Saved.contains("generalOptions"));
    EXPECT_FALSE(Saved.contains("gameWindowOptions"));
}
