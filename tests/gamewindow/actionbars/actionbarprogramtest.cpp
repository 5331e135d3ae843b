// The real program signed in to the local world with an object and a spell on the first bottom
// action bar: a click on the object's button makes the client use the object on the player's own
// creature, and a click on the spell's button makes it say the spell's words; the local world's
// server receives both.
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/hotkeyoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/programinlocalworld.h"
#include "support/programsignin.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRegularExpression>

#include <gtest/gtest.h>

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

} // namespace
