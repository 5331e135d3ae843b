// The real program signed in to the local world with an object and a spell on the first bottom
// action bar: a click on the object's button makes the client use the object on the player's own
// creature, and a click on the spell's button makes it say the spell's words; the local world's
// server receives both. A key recorded for the spell's button through its context menu and the
// hotkey dialog then says the words too.
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/hotkeyoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/programinlocalworld.h"
#include "support/programscreen.h"
#include "support/programsignin.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace
{

using norva::test::waitFor;

constexpr int ScreenTimeoutMilliseconds = 60000;
// The vial of the generated appearances.
constexpr quint16 VialTypeId = 106;
// The character the local world signs in.
constexpr quint32 PlayerCreatureId = 0x10000001;
// A button of ActionBar.qml: its border.
const QColor ButtonBorder(QStringLiteral("#606060"));
constexpr int ButtonSize = 34;
constexpr int ButtonSpacing = 2;

bool isNear(const QColor& Pixel, const QColor& Color)
{
    return std::abs(Pixel.red() - Color.red()) <= 4 && std::abs(Pixel.green() - Color.green()) <= 4 &&
           std::abs(Pixel.blue() - Color.blue()) <= 4;
}

bool isButtonFrame(const QImage& Image, int X, int Y)
{
    return X + ButtonSize <= Image.width() && Y + ButtonSize <= Image.height() &&
           isNear(Image.pixelColor(X, Y), ButtonBorder) &&
           isNear(Image.pixelColor(X + ButtonSize - 1, Y), ButtonBorder) &&
           isNear(Image.pixelColor(X, Y + ButtonSize - 1), ButtonBorder) &&
           isNear(Image.pixelColor(X + ButtonSize - 1, Y + ButtonSize - 1), ButtonBorder) &&
           !isNear(Image.pixelColor(X + ButtonSize, Y + ButtonSize / 2), ButtonBorder);
}

bool differs(const QColor& Left, const QColor& Right)
{
    return std::abs(Left.red() - Right.red()) + std::abs(Left.green() - Right.green()) +
               std::abs(Left.blue() - Right.blue()) >
           12;
}

// The centre of the first button of a horizontal bar. Two neighbouring empty buttons show their
// borders at full strength (the button's object, icon and texts may cover its face); from them
// the search steps left, one button and its 2 pixel spacing at a time, while the corners still
// stand out from the spacing: buttons that cannot be used now are drawn translucent.
std::optional<QPoint> firstButtonCentre(const QImage& Image)
{
    const int Step = ButtonSize + ButtonSpacing;
    for (int X = 0; X + 2 * Step < Image.width(); ++X)
    {
        for (int Y = 0; Y + ButtonSize < Image.height(); ++Y)
        {
            if (!isButtonFrame(Image, X, Y) || !isButtonFrame(Image, X + Step, Y))
            {
                continue;
            }
            const QColor Spacing = Image.pixelColor(X + ButtonSize, Y + ButtonSize / 2);
            while (X - Step >= 0 && differs(Image.pixelColor(X - Step, Y), Spacing) &&
                   differs(Image.pixelColor(X - Step, Y + ButtonSize - 1), Spacing) &&
                   differs(Image.pixelColor(X - ButtonSpacing - 1, Y + ButtonSize - 1), Spacing))
            {
                X -= Step;
            }
            return QPoint(X + ButtonSize / 2, Y + ButtonSize / 2);
        }
    }
    return std::nullopt;
}

// The share of pixels of the rectangle that differ between two pictures of the same window.
double changedShare(const QImage& Before, const QImage& After, const QRect& Area)
{
    const QRect Inside = Area.intersected(Before.rect()).intersected(After.rect());
    if (Inside.isEmpty())
    {
        return 0.0;
    }
    int Changed = 0;
    for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y)
    {
        for (int X = Inside.left(); X <= Inside.right(); ++X)
        {
            Changed += differs(Before.pixelColor(X, Y), After.pixelColor(X, Y)) ? 1 : 0;
        }
    }
    return double(Changed) / double(Inside.width() * Inside.height());
}

// Waits until more than Share of the rectangle differs from Before; After holds the last picture.
bool waitForChange(const norva::test::TWindowDriver& Window, const QImage& Before, const QRect& Area, double Share,
                   QImage& After)
{
    return waitFor(
        [&]
        {
            After = Window.screenshot();
            return !After.isNull() && changedShare(Before, After, Area) > Share;
        },
        ScreenTimeoutMilliseconds);
}

// The context menu of a button with content (ContextMenuTemplate.qml): four entries, a separator and
// the clear entry, 18 pixels a row and 6 the separator, inside a 5 pixel margin. It opens at the
// pointer, or above it where it does not fit below.
constexpr int MenuRowHeight = 18;
constexpr int MenuMargin = 5;
constexpr int MenuHeight = 5 * MenuRowHeight + 6 + 2 * MenuMargin;
// RecordKeyboardShortcutDialog.qml: a fixed content size centred in the game window, its OK
// button in the middle of the bottom row, 58 pixels below the window's centre.
constexpr int DialogWidth = 352;
constexpr int DialogHeight = 169;
constexpr int OkBelowCentre = 58;

using ActionBarInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(ActionBarInTheProgram, ClicksOnButtonsUseTheObjectAndSayTheSpellWords)
{
    // The first bottom bar holds the vial, used on oneself, on button 1 and a spell on button 2.
    {
        norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
        Options.setBoolOption(norva::config::EClientOption::actionBarsShowBottom, true);
        Options.setBoolOption(norva::config::EClientOption::actionBarShowBottom1, true);
        norva::config::THotkeyOptions Hotkeys = Options.getHotkeyOptions();
        norva::config::TNorvaHotkeyActionSetting Vial;
        // An empty vial, stored as one picked from a container is.
        Vial.setUseObjectWithLiquidType(VialTypeId, 0);
        Vial.useType = norva::config::EHotkeyUseObjectType::UseOnYourself;
        for (auto& [Name, Preset] : Hotkeys.presets)
        {
            Preset.actionBarMappings[1][1] = Vial;
            Preset.setButtonChatText(1, 2, QStringLiteral("velu dor"), true);
        }
        Options.setHotkeyOptions(Hotkeys);
        Options.save();
    }

    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();

    // The bar is drawn below the map once the game window shows the world.
    QImage Picture;
    std::optional<QPoint> Button;
    const bool Shown = waitFor(
        [&]
        {
            Picture = Window.screenshot();
            Button = Picture.isNull() ? std::nullopt : firstButtonCentre(Picture);
            return Button.has_value();
        },
        ScreenTimeoutMilliseconds);
    if (!qEnvironmentVariableIsEmpty("NORVA_TEST_SCREENSHOT_DIR"))
    {
        Picture.save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/actionbar-in-game.png");
    }
    ASSERT_TRUE(Shown) << Client.logOfThisRun().toStdString();
    // The bar asked the server for the name of the vial it shows (with those of other buttons).
    const QRegularExpression AskedForVial(QStringLiteral("client container object info( \\d+)* %1\\b").arg(VialTypeId));
    EXPECT_TRUE(waitFor([&] { return World.worldOutput().contains(AskedForVial); }, ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    const QString Expected =
        QStringLiteral("client uses object %1 on creature %2").arg(VialTypeId).arg(PlayerCreatureId);
    ASSERT_FALSE(World.worldOutput().contains(Expected));

    ASSERT_TRUE(Window.click(*Button, 1));
    EXPECT_TRUE(waitFor([&] { return World.worldOutput().contains(Expected); }, ScreenTimeoutMilliseconds))
        << "clicked at " << Button->x() << "," << Button->y() << "\n"
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    EXPECT_EQ(World.worldOutput().count(QStringLiteral("client uses object")), 1) << World.worldOutput().toStdString();

    // The spell's button beside it says its words in the chat.
    const QString Words = QStringLiteral("client says \"velu dor\"");
    ASSERT_FALSE(World.worldOutput().contains(Words));
    ASSERT_TRUE(Window.click(*Button + QPoint(ButtonSize + ButtonSpacing, 0), 1));
    EXPECT_TRUE(waitFor([&] { return World.worldOutput().contains(Words); }, ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    EXPECT_EQ(World.worldOutput().count(QStringLiteral("client uses object")), 1) << "the spell uses no object";

    if (!qEnvironmentVariableIsEmpty("NORVA_TEST_SCREENSHOT_DIR"))
    {
        Window.screenshot().save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/actionbar-after-use.png");
    }
    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

// A new player's presets put two potions on the first buttons: the bar draws each potion's picture
// on its button though the character carries none, where an empty button shows its bare face.
TEST_F(ActionBarInTheProgram, TheDefaultPresetsPotionsShowTheirPicturesOnTheFirstButtons)
{
    {
        norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
        Options.setBoolOption(norva::config::EClientOption::actionBarsShowBottom, true);
        Options.setBoolOption(norva::config::EClientOption::actionBarShowBottom1, true);
        Options.save();
    }
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();

    // The middle of a button, where its picture goes (its key stands at the top, its amount at the
    // bottom): the share of its pixels in colour. A button's bare face is grey, translucent or not;
    // the generated potions are coloured.
    const auto pictureShare = [](const QImage& Image, const QPoint& Centre)
    {
        int Coloured = 0;
        for (int Dy = -6; Dy <= 6; ++Dy)
        {
            for (int Dx = -6; Dx <= 6; ++Dx)
            {
                const QColor Pixel = Image.pixelColor(Centre + QPoint(Dx, Dy));
                const int Spread = std::max({Pixel.red(), Pixel.green(), Pixel.blue()}) -
                                   std::min({Pixel.red(), Pixel.green(), Pixel.blue()});
                Coloured += Spread > 30 ? 1 : 0;
            }
        }
        return double(Coloured) / (13.0 * 13.0);
    };
    QImage Picture;
    std::optional<QPoint> FirstButton;
    const bool Drawn = waitFor(
        [&]
        {
            Picture = Window.screenshot();
            FirstButton = Picture.isNull() ? std::nullopt : firstButtonCentre(Picture);
            return FirstButton && pictureShare(Picture, *FirstButton) > 0.5 &&
                   pictureShare(Picture, *FirstButton + QPoint(ButtonSize + ButtonSpacing, 0)) > 0.5;
        },
        ScreenTimeoutMilliseconds);
    norva::test::saveScreenshotWhenAsked(Picture, QStringLiteral("actionbar-default-potions.png"));
    EXPECT_TRUE(Drawn) << (FirstButton ? QStringLiteral("the first buttons from %1,%2 show no potion")
                                             .arg(FirstButton->x())
                                             .arg(FirstButton->y())
                                             .toStdString()
                                       : std::string("no action bar"))
                       << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

TEST_F(ActionBarInTheProgram, AKeyRecordedForTheSpellButtonSaysTheSpellWords)
{
    // The first bottom bar holds a spell on button 2, without any key.
    {
        norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
        Options.setBoolOption(norva::config::EClientOption::actionBarsShowBottom, true);
        Options.setBoolOption(norva::config::EClientOption::actionBarShowBottom1, true);
        norva::config::THotkeyOptions Hotkeys = Options.getHotkeyOptions();
        for (auto& [Name, Preset] : Hotkeys.presets)
        {
            Preset.setButtonChatText(1, 2, QStringLiteral("velu vim"), true);
        }
        Options.setHotkeyOptions(Hotkeys);
        Options.save();
    }

    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    QImage Picture;
    std::optional<QPoint> FirstButton;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Picture = Window.screenshot();
            FirstButton = Picture.isNull() ? std::nullopt : firstButtonCentre(Picture);
            return FirstButton.has_value();
        },
        ScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    const QPoint SpellButton = *FirstButton + QPoint(ButtonSize + ButtonSpacing, 0);

    // A right click opens the button's context menu beside the pointer.
    const QRect Below(SpellButton.x() + 1, SpellButton.y() + 1, 40, MenuHeight - 2);
    const QRect Above(SpellButton.x() + 1, SpellButton.y() - MenuHeight + 1, 40, MenuHeight - 2);
    ASSERT_TRUE(Window.click(SpellButton, 3));
    QImage WithMenu;
    ASSERT_TRUE(waitFor(
        [&]
        {
            WithMenu = Window.screenshot();
            return !WithMenu.isNull() &&
                   std::max(changedShare(Picture, WithMenu, Below), changedShare(Picture, WithMenu, Above)) > 0.5;
        },
        ScreenTimeoutMilliseconds))
        << "no context menu";
    norva::test::saveScreenshotWhenAsked(WithMenu, QStringLiteral("actionbar-hotkey-menu.png"));
    const int MenuTop = changedShare(Picture, WithMenu, Below) > changedShare(Picture, WithMenu, Above)
                            ? SpellButton.y()
                            : SpellButton.y() - MenuHeight;

    // Its fourth entry, the hotkey, opens the recording dialog in the middle of the window.
    ASSERT_TRUE(
        Window.click(QPoint(SpellButton.x() + 20, MenuTop + MenuMargin + 3 * MenuRowHeight + MenuRowHeight / 2), 1));
    const QPoint Centre(WithMenu.width() / 2, WithMenu.height() / 2);
    const QRect DialogArea(Centre.x() - DialogWidth / 2, Centre.y() - DialogHeight / 2, DialogWidth, DialogHeight);
    // The map's light changes over time, so the dialog is told by the ground it covers, on the
    // latest picture: the first one may show the map before it was drawn.
    const double GroundBefore = norva::test::shareOfGround(WithMenu, DialogArea);
    ASSERT_GT(GroundBefore, 0.5) << "the middle of the window does not show the map";
    QImage WithDialog;
    ASSERT_TRUE(waitFor(
        [&]
        {
            WithDialog = Window.screenshot();
            return !WithDialog.isNull() && norva::test::shareOfGround(WithDialog, DialogArea) < GroundBefore - 0.3;
        },
        ScreenTimeoutMilliseconds))
        << "no hotkey dialog\n"
        << Client.logOfThisRun().toStdString();
    norva::test::saveScreenshotWhenAsked(WithDialog, QStringLiteral("actionbar-hotkey-dialog.png"));

    // F5 is recorded and shown; OK binds it to the button.
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("F5")}));
    QImage WithKey;
    ASSERT_TRUE(waitForChange(Window, WithDialog, DialogArea, 0.002, WithKey)) << "the recorded key is not shown";
    norva::test::saveScreenshotWhenAsked(WithKey, QStringLiteral("actionbar-hotkey-recorded.png"));
    ASSERT_TRUE(Window.click(Centre + QPoint(0, OkBelowCentre), 1));
    QImage Closed;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Closed = Window.screenshot();
            return !Closed.isNull() && norva::test::shareOfGround(Closed, DialogArea) > GroundBefore - 0.15;
        },
        ScreenTimeoutMilliseconds))
        << "the dialog did not close";

    // The key now says the spell's words.
    const QString Words = QStringLiteral("client says \"velu vim\"");
    ASSERT_FALSE(World.worldOutput().contains(Words));
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("F5")}));
    EXPECT_TRUE(waitFor([&] { return World.worldOutput().contains(Words); }, ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    norva::test::saveScreenshotWhenAsked(Window.screenshot(), QStringLiteral("actionbar-hotkey-used.png"));

    // The binding is in the player's options file after the program quits.
    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
    norva::config::TClientOptions Saved(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
        Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
    Saved.loadFromJsonFile();
    const norva::config::THotkeyOptions Hotkeys = Saved.getHotkeyOptions();
    norva::config::TNorvaHotkeyActionSetting Trigger;
    Trigger.action = QStringLiteral("TriggerActionButton_1.2");
    bool Bound = false;
    for (const quint8 ChatMode : {norva::config::ChatModeOff, norva::config::ChatModeOn})
    {
        const auto Keys = Hotkeys.keySequencesForActionSetting(Hotkeys.currentHotkeySetName, ChatMode, Trigger);
        Bound = Bound || std::find(Keys.begin(), Keys.end(), QKeySequence(Qt::Key_F5)) != Keys.end();
    }
    EXPECT_TRUE(Bound) << "F5 is not bound to the button in the saved options";
}

} // namespace
