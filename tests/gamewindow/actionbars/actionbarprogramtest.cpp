// The real program signed in to the local world with an object and a spell on the first bottom
// action bar: a click on the object's button makes the client use the object on the player's own
// creature, which the local world's server receives.
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/hotkeyoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/clientprocess.h"
#include "support/display.h"
#include "support/localworldprocesses.h"
#include "support/programsignin.h"
#include "support/tempinstallation.h"
#include "support/windowdriver.h"

#include <QColor>
#include <QImage>
#include <QPoint>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace
{

using norva::test::TClientProcess;
using norva::test::TLocalWorldProcesses;
using norva::test::TTempInstallation;
using norva::test::TWindowDriver;
using norva::test::waitFor;

constexpr int ScreenTimeoutMilliseconds = 60000;
// The vial of the generated appearances.
constexpr quint16 VialTypeId = 106;
// The character the local world signs in.
constexpr quint32 PlayerCreatureId = 0x10000001;
// A button of ActionBar.qml: its face and its border.
const QColor ButtonFace(QStringLiteral("#202020"));
const QColor ButtonBorder(QStringLiteral("#606060"));
constexpr int ButtonSize = 34;

bool isNear(const QColor& Pixel, const QColor& Color)
{
    return std::abs(Pixel.red() - Color.red()) <= 4 && std::abs(Pixel.green() - Color.green()) <= 4 &&
           std::abs(Pixel.blue() - Color.blue()) <= 4;
}

// The centre of the leftmost drawn button: the corners of its border with the face inside it
// (the hotkey's text stands in its top left corner, the count in its bottom right).
std::optional<QPoint> firstButtonCentre(const QImage& Image)
{
    for (int X = 0; X + ButtonSize < Image.width(); ++X)
    {
        for (int Y = 0; Y + ButtonSize < Image.height(); ++Y)
        {
            if (isNear(Image.pixelColor(X, Y), ButtonBorder) &&
                isNear(Image.pixelColor(X + ButtonSize - 1, Y), ButtonBorder) &&
                isNear(Image.pixelColor(X, Y + ButtonSize - 1), ButtonBorder) &&
                isNear(Image.pixelColor(X + ButtonSize - 1, Y + ButtonSize - 1), ButtonBorder) &&
                isNear(Image.pixelColor(X + ButtonSize - 5, Y + 5), ButtonFace) &&
                isNear(Image.pixelColor(X + ButtonSize / 2, Y + ButtonSize / 2), ButtonFace))
            {
                return QPoint(X + ButtonSize / 2, Y + ButtonSize / 2);
            }
        }
    }
    return std::nullopt;
}

TEST(ActionBarInTheProgram, AClickOnAnObjectButtonUsesTheObjectOnThePlayer)
{
    norva::test::requireDisplay();
    TTempInstallation Installation;
    TClientProcess Client(Installation);
    ASSERT_TRUE(Client.install());
    // The first bottom bar holds the vial, used on oneself, on button 1 and a spell on button 2.
    {
        norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
        Options.setBoolOption(norva::config::EClientOption::actionBarsShowBottom, true);
        Options.setBoolOption(norva::config::EClientOption::actionBarShowBottom1, true);
        norva::config::THotkeyOptions Hotkeys = Options.getHotkeyOptions();
        norva::config::TNorvaHotkeyActionSetting Vial;
        Vial.setUseObject(VialTypeId);
        Vial.useType = norva::config::EHotkeyUseObjectType::UseOnYourself;
        for (auto& [Name, Preset] : Hotkeys.presets)
        {
            Preset.actionBarMappings[1][1] = Vial;
            Preset.setButtonChatText(1, 2, QStringLiteral("velu dor"), true);
        }
        Options.setHotkeyOptions(Hotkeys);
        Options.save();
    }
    TLocalWorldProcesses World(Installation);
    ASSERT_NO_THROW(World.start());

    TWindowDriver Window;
    const QString Problem = norva::test::startProgramAndEnterWorld(Client, Window, World);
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
    const QString Expected =
        QStringLiteral("client uses object %1 on creature %2").arg(VialTypeId).arg(PlayerCreatureId);
    ASSERT_FALSE(World.worldOutput().contains(Expected));

    ASSERT_TRUE(Window.click(*Button, 1));
    EXPECT_TRUE(waitFor([&] { return World.worldOutput().contains(Expected); }, ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    EXPECT_EQ(World.worldOutput().count(QStringLiteral("client uses object")), 1) << World.worldOutput().toStdString();

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
