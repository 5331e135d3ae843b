// One row of the hotkeys page: what QML reads of a setting, the writes QML makes and when they
// announce a change.
#include "gamewindow/optionsmenu/hotkeyspage/norvahotkeyactionsettingqmlwrapper.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using norva::config::EHotkeyUseObjectType;
using norva::config::TNorvaHotkeyActionSetting;
using norva::gamewindow::TNorvaHotkeyActionSettingQmlWrapper;

TEST(HotkeyActionSettingWrapper, AFreshRowIsAnEmptyRedEntryWithoutObject)
{
    TNorvaHotkeyActionSettingQmlWrapper Row{QKeySequence()};
    EXPECT_TRUE(Row.isEmpty());
    EXPECT_TRUE(Row.getFirstHotkeyText().isEmpty());
    EXPECT_TRUE(Row.getSecondHotkeyText().isEmpty());
    EXPECT_EQ(Row.getObjectID(), 0u);
    EXPECT_EQ(Row.getObjectCount(), 1u);
    EXPECT_EQ(Row.getDescriptionColor(), QColor(255, 0, 0));
    EXPECT_FALSE(Row.getCanHaveSmartMode());
    EXPECT_TRUE(Row.isVisible());
}

TEST(HotkeyActionSettingWrapper, DescriptionColourFollowsTheKindOfAction)
{
    struct TCase
    {
        const char* name;
        TNorvaHotkeyActionSetting setting;
        QColor colour;
    };
    const auto text = [](bool Send)
    {
        TNorvaHotkeyActionSetting Setting;
        Setting.chatText = QStringLiteral("hi");
        Setting.sendAutomatically = Send;
        return Setting;
    };
    const auto object = [](int UseType)
    {
        TNorvaHotkeyActionSetting Setting;
        Setting.setUseObject(106);
        Setting.useType = static_cast<EHotkeyUseObjectType>(UseType);
        return Setting;
    };
    TNorvaHotkeyActionSetting Action;
    Action.action = QStringLiteral("TakeScreenshot");
    TNorvaHotkeyActionSetting ActionAndObject = object(0);
    ActionAndObject.action = QStringLiteral("TakeScreenshot");
    const TCase Cases[] = {
        {"text sent at once", text(true), QColor(255, 255, 255)},
        {"text only put into the line", text(false), QColor(175, 175, 175)},
        {"built-in action", Action, QColor(192, 192, 192)},
        {"an object wins over an action name", ActionAndObject, QColor(176, 176, 255)},
        {"use on yourself", object(1), QColor(176, 255, 176)},
        {"use on target", object(2), QColor(255, 176, 176)},
        {"use with crosshair", object(3), QColor(200, 125, 125)},
        {"equip", object(4), QColor(191, 191, 0)},
        {"unknown use type", object(9), QColor(255, 0, 0)},
    };
    for (const TCase& Case : Cases)
    {
        TNorvaHotkeyActionSettingQmlWrapper Row{QKeySequence()};
        Row.setActionSetting(Case.setting);
        EXPECT_EQ(Row.getDescriptionColor(), Case.colour) << Case.name;
        EXPECT_EQ(Row.getDescriptionColor().alpha(), 255) << Case.name;
    }
}

TEST(HotkeyActionSettingWrapper, WritesAnnounceOnlyRealChanges)
{
    TNorvaHotkeyActionSettingQmlWrapper Row{QKeySequence(QStringLiteral("Shift+Backtab"))};
    EXPECT_EQ(Row.getFirstHotkeyText(), "Shift+Tab");
    TNorvaHotkeyActionSetting Potion;
    Potion.setUseObjectWithUpgradeTier(106, 2);
    Potion.useType = EHotkeyUseObjectType::UseOnYourself;
    QSignalSpy Changed(&Row, &TNorvaHotkeyActionSettingQmlWrapper::changed);
    Row.setActionSetting(Potion);
    Row.setActionSetting(Potion);
    EXPECT_EQ(Changed.count(), 1) << "an equal setting is no change";
    EXPECT_TRUE(Row.isUseObject());
    EXPECT_TRUE(Row.isUseWithObject());

    // A text replaces the object; the tier stays.
    Row.setChatText(QStringLiteral("hello"));
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_FALSE(Row.isUseObject());
    EXPECT_TRUE(Row.isChatText());
    EXPECT_TRUE(Row.getActionSetting().upgradeTierSet);
    Row.setChatText(QStringLiteral("hello"));
    EXPECT_EQ(Changed.count(), 2);

    // Use types outside 0 to 4 are stored as 0.
    Row.setUseObjectType(7);
    EXPECT_EQ(Row.getUseObjectType(), 0);
    EXPECT_EQ(Row.getActionSetting().useType, EHotkeyUseObjectType::Use);
    EXPECT_EQ(Changed.count(), 3);
    Row.setUseObjectType(4);
    EXPECT_EQ(Row.getUseObjectType(), 4);
    Row.setSmartModeEnabled(true);
    Row.setSendAutomatically(true);
    EXPECT_EQ(Changed.count(), 6);
    Row.setSmartModeEnabled(true);
    Row.setSendAutomatically(true);
    Row.setFirstKeySequence(QKeySequence(QStringLiteral("Shift+Backtab")));
    EXPECT_EQ(Changed.count(), 6) << "unchanged values are no change";
    Row.setSecondKeySequence(QKeySequence(QStringLiteral("F2")));
    EXPECT_EQ(Changed.count(), 7);
    EXPECT_EQ(Row.getSecondHotkeyText(), "F2");
    // The display instance always announces itself.
    Row.setAppearanceInstance(nullptr);
    EXPECT_EQ(Changed.count(), 8);
}

} // namespace
