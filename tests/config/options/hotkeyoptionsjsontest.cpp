#include "config/hotkeyoptionsjson.h"
#include "optionstestsupport.h"

#include <gtest/gtest.h>

using namespace norva::config;
using norva::test::parseJsonObject;

namespace
{

TNorvaHotkeyActionSetting readSetting(const char* Json)
{
    return hotkeyActionSettingFromJson(parseJsonObject(Json));
}

QString readError(const QJsonObject& HotkeyOptions)
{
    try
    {
        hotkeyOptionsFromJson(HotkeyOptions);
    }
    catch (const std::runtime_error& Error)
    {
        return QString::fromLocal8Bit(Error.what());
    }
    return QString();
}

QJsonObject presetWithChatText(const QString& Text)
{
    const QJsonObject Setting{{"chatText", Text}};
    return QJsonObject{
        {"hotkeySets",
         QJsonObject{{"P", QJsonObject{{"chatOn", QJsonArray{QJsonObject{{"keysequence", "Ctrl+F4"},
                                                                         {"actionsetting", Setting}}}}}}}}};
}

} // namespace

TEST(HotkeySettingJson, ReadForms)
{
    EXPECT_EQ(readSetting(R"({"chatText": "", "action": "Logout"})"), TNorvaHotkeyActionSetting())
        << "the presence of chatText decides the form";

    const TNorvaHotkeyActionSetting Chat = readSetting(R"({"chatText": "hi", "sendAutomatically": true})");
    EXPECT_EQ(Chat.chatText, QStringLiteral("hi"));
    EXPECT_TRUE(Chat.sendAutomatically);

    const TNorvaHotkeyActionSetting Use = readSetting(R"({"useObject": 70000, "useType": "UseOnYourself"})");
    EXPECT_EQ(Use.useObject, 4464);
    EXPECT_EQ(Use.useType, EHotkeyUseObjectType::UseOnYourself);

    const TNorvaHotkeyActionSetting Unknown =
        readSetting(R"({"useObject": 268, "useType": "Throw", "useEquipSmartMode": true})");
    EXPECT_EQ(Unknown.useType, EHotkeyUseObjectType::Use);
    EXPECT_FALSE(Unknown.useEquipSmartMode);

    const TNorvaHotkeyActionSetting Equip =
        readSetting(R"({"useObject": 3031, "useType": "Equip", "useEquipSmartMode": true, "upgradeTier": 258})");
    EXPECT_TRUE(Equip.useEquipSmartMode);
    EXPECT_TRUE(Equip.hasUpgradeTier());
    EXPECT_EQ(Equip.upgradeTier, 2);

    const TNorvaHotkeyActionSetting Liquid = readSetting(R"({"useObject": 2874, "liquidType": 7, "upgradeTier": 1})");
    EXPECT_TRUE(Liquid.hasLiquidType());
    EXPECT_FALSE(Liquid.upgradeTierSet);

    EXPECT_EQ(readSetting(R"({"useObject": -5})").useObject, 0);
    EXPECT_EQ(readSetting(R"({"other": 1})"), TNorvaHotkeyActionSetting());
}

TEST(HotkeySettingJson, WritePrecedence)
{
    TNorvaHotkeyActionSetting Both;
    Both.action = QStringLiteral("Logout");
    Both.useObject = 268;
    EXPECT_EQ(hotkeyActionSettingToJson(Both), parseJsonObject(R"({"action": "Logout"})"));

    TNorvaHotkeyActionSetting Equip;
    Equip.setUseObjectWithLiquidType(2874, 4);
    Equip.upgradeTierSet = true;
    Equip.useType = EHotkeyUseObjectType::Equip;
    EXPECT_EQ(
        hotkeyActionSettingToJson(Equip),
        parseJsonObject(R"({"useObject": 2874, "useType": "Equip", "liquidType": 4, "useEquipSmartMode": false})"));
    EXPECT_EQ(hotkeyActionSettingToJson(TNorvaHotkeyActionSetting()), QJsonObject());

    for (const TNorvaHotkeyActionSetting& Setting : {Both, Equip})
    {
        TNorvaHotkeyActionSetting Read = hotkeyActionSettingFromJson(hotkeyActionSettingToJson(Setting));
        EXPECT_EQ(hotkeyActionSettingToJson(Read), hotkeyActionSettingToJson(Setting));
    }
}

TEST(HotkeySettingJson, ChatTextLimit)
{
    EXPECT_TRUE(readError(presetWithChatText(QString(255, QLatin1Char('a')))).isEmpty());
    EXPECT_EQ(readError(presetWithChatText(QString(256, QLatin1Char('a')))),
              QStringLiteral("Ctrl+F4: Hotkey chat text is too long."));

    const QJsonObject Mapping{{"actionBar", 257},
                              {"actionButton", 3},
                              {"actionsetting", QJsonObject{{"chatText", QString(300, QLatin1Char('b'))}}}};
    const QJsonObject WithMapping{
        {"hotkeySets",
         QJsonObject{{"P", QJsonObject{{"actionBarOptions", QJsonObject{{"mappings", QJsonArray{Mapping}}}}}}}}};
    EXPECT_EQ(readError(WithMapping), QStringLiteral("actionbar 1 button 3: Hotkey chat text is too long."));
}

TEST(HotkeyOptionsJson, ReadPresets)
{
    const THotkeyOptions Options = hotkeyOptionsFromJson(parseJsonObject(R"({
        "currentHotkeySetName": "Missing",
        "showStaticHotkeysFirst": false,
        "hotkeySets": {
            "Zeta": {},
            "Alpha": {
                "chatOff": [
                    {"keysequence": "F1", "actionsetting": {"action": "Logout"}},
                    {"keysequence": "F2", "actionsetting": {"action": "Copy"}},
                    {"keysequence": 5, "actionsetting": {"action": "Skipped"}},
                    "not a binding",
                    {"keysequence": "F1", "actionsetting": {"action": "ShowPrey"}}
                ],
                "chatOn": {"keysequence": "F1"},
                "actionBarOptions": {"mappings": [
                    {"actionBar": 257, "actionButton": 2, "actionsetting": {"action": "A"}},
                    {"actionBar": 1, "actionButton": 2, "actionsetting": {"action": "B"}},
                    {"actionBar": "1", "actionButton": 3, "actionsetting": {"action": "C"}}
                ]}
            }
        }
    })"));
    EXPECT_FALSE(Options.autoSwitchHotkeyPreset);
    EXPECT_FALSE(Options.showStaticHotkeysFirst);
    EXPECT_EQ(Options.currentHotkeySetName, QStringLiteral("Alpha")) << "an unknown name selects the first preset";
    EXPECT_EQ(Options.presetNames(), (QStringList{"Alpha", "Zeta"}));

    const THotkeyPreset& Alpha = Options.presets.at(QStringLiteral("Alpha"));
    ASSERT_EQ(Alpha.modes.at(0).size(), 2u);
    EXPECT_EQ(Alpha.modes.at(0).front().keySequence, QKeySequence(QStringLiteral("F2")));
    EXPECT_EQ(Alpha.modes.at(0).back().actionSetting.action, QStringLiteral("ShowPrey"));
    EXPECT_TRUE(Alpha.modes.at(1).empty());
    ASSERT_EQ(Alpha.actionBarMappings.size(), 1u);
    EXPECT_EQ(Alpha.actionBarMappings.at(1).at(2).action, QStringLiteral("B")) << "bar 257 is bar 1; later wins";
    EXPECT_EQ(Alpha.actionBarMappings.at(1).size(), 1u);

    const THotkeyPreset& Zeta = Options.presets.at(QStringLiteral("Zeta"));
    EXPECT_EQ(Zeta, THotkeyPreset());
    EXPECT_EQ(hotkeyPresetToJson(Zeta),
              parseJsonObject(R"({"chatOff": [], "chatOn": [], "actionBarOptions": {"mappings": []}})"));

    const THotkeyOptions Empty = hotkeyOptionsFromJson(parseJsonObject(R"({"currentHotkeySetName": "X"})"));
    EXPECT_TRUE(Empty.currentHotkeySetName.isEmpty());
    EXPECT_TRUE(Empty.presets.empty());
}

TEST(HotkeyOptionsJson, WriteAndReadBack)
{
    THotkeyOptions Options;
    Options.autoSwitchHotkeyPreset = true;
    TNorvaHotkeyActionSetting Previous;
    Previous.action = QStringLiteral("PreviousChannel");
    TNorvaHotkeyActionSetting Greeting;
    Greeting.chatText = QStringLiteral("hi");
    Greeting.sendAutomatically = true;
    Options.assignActionSetting(QStringLiteral("B"), 0, QKeySequence(QStringLiteral("Shift+Tab")), Previous);
    Options.assignActionSetting(QStringLiteral("B"), 1, QKeySequence(QStringLiteral("Num+Enter")), Greeting);
    Options.assignActionSetting(QStringLiteral("B"), 1, QKeySequence(QStringLiteral("F7")),
                                TNorvaHotkeyActionSetting());
    Options.preset(QStringLiteral("B")).actionBarMappings[3][40].setUseObject(268);
    Options.preset(QStringLiteral("B")).actionBarMappings[3][41] = TNorvaHotkeyActionSetting();
    Options.removeMode(QStringLiteral("A"), 1);
    Options.setActivePreset(QStringLiteral("B"));

    const QJsonObject Written = hotkeyOptionsToJson(Options);
    EXPECT_EQ(Written, parseJsonObject(R"({
        "autoSwitchHotkeyPreset": true, "showStaticHotkeysFirst": true, "currentHotkeySetName": "B",
        "hotkeySets": {
            "A": {"chatOff": [], "chatOn": [], "actionBarOptions": {"mappings": []}},
            "B": {"chatOff": [{"keysequence": "Shift+Tab", "actionsetting": {"action": "PreviousChannel"}}],
                  "chatOn": [{"keysequence": "Num+Enter", "actionsetting": {"chatText": "hi", "sendAutomatically": true}}],
                  "actionBarOptions": {"mappings": [
                      {"actionBar": 3, "actionButton": 40, "actionsetting": {"useObject": 268, "useType": "Use"}}]}}
        }
    })"));

    const THotkeyOptions Read = hotkeyOptionsFromJson(Written);
    EXPECT_EQ(hotkeyOptionsToJson(Read), Written);
    EXPECT_EQ(Read.presets.at(QStringLiteral("A")).modes.size(), 2u) << "the reader gives every preset both modes";
}
