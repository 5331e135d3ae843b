// The real program in the local world: a key bound to the outfit request asks the world for the
// outfit dialog, the dialog opens over the game screen, Right picks the next outfit of the list and
// Return confirms it: the new outfit reaches the game server, and the world dresses the character,
// whom the map then draws in it.
#include "config/clientoptions.h"
#include "config/hotkeyactionsetting.h"
#include "config/hotkeyoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/programinlocalworld.h"
#include "support/programoptions/programoptions.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"

#include <QColor>
#include <QImage>
#include <QKeySequence>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using norva::test::waitFor;

constexpr int OutfitScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
const QString OutfitDialogKey = QStringLiteral("alt+o");

// The mean hue of the colourful pixels of Area (every other row and column); -1 without any.
int meanHue(const QImage& Image, const QRect& Area)
{
    long long Sum = 0;
    int Count = 0;
    const QRect Inside = Area.intersected(Image.rect());
    for (int Y = Inside.top(); Y <= Inside.bottom(); Y += 2)
    {
        for (int X = Inside.left(); X <= Inside.right(); X += 2)
        {
            const QColor Pixel = Image.pixelColor(X, Y);
            if (norva::test::isColourful(Pixel) && Pixel.hsvHue() >= 0)
            {
                Sum += Pixel.hsvHue();
                ++Count;
            }
        }
    }
    return Count == 0 ? -1 : static_cast<int>(Sum / Count);
}

using OutfitDialogInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(OutfitDialogInTheProgram, TheNextOutfitConfirmedReachesTheServer)
{
    {
        norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
        norva::config::THotkeyOptions Hotkeys = Options.getHotkeyOptions();
        ASSERT_FALSE(Hotkeys.presetNames().isEmpty());
        norva::test::bindKeyInEveryPreset(Hotkeys, OutfitDialogKey, QStringLiteral("RequestOutfitsFromServer"));
        Options.setHotkeyOptions(Hotkeys);
        Options.save();
    }

    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Player creature Local Knight"), OutfitScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();

    ASSERT_TRUE(Window.focus());
    // The world reports the character in it before the program has drawn the game screen.
    QImage Drawn;
    ASSERT_FALSE(norva::test::waitForWorldMap(Window, Drawn, OutfitScreenTimeoutMilliseconds).isEmpty())
        << "no world map shown " << Client.logOfThisRun().toStdString();
    const QImage Closed =
        norva::test::waitForStillPicture(Window, Window.screenshot().rect(), OutfitScreenTimeoutMilliseconds);
    ASSERT_FALSE(Closed.isNull()) << "the window did not hold still";
    const QRect MapArea = norva::test::worldMapArea(Closed);
    ASSERT_FALSE(MapArea.isEmpty());
    // The character's field, and a field of bare ground two fields west of it.
    const int Field = static_cast<int>(norva::test::mapFieldSize(MapArea));
    const QPoint PlayerCentre = norva::test::mapFieldCentre(MapArea, 100, 102);
    const QRect PlayerField(PlayerCentre - QPoint(Field / 2, Field / 2), QSize(Field, Field));
    const QRect GroundField = PlayerField.translated(-2 * Field, 0);

    ASSERT_TRUE(Window.pressKeys({OutfitDialogKey}));
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("outfit dialog request 0")); },
                        OutfitScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    QImage Opened;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Opened = Window.screenshot();
            return !Opened.isNull() && norva::test::shareChanged(Closed, Opened, norva::test::middle(Closed)) > 0.2;
        },
        OutfitScreenTimeoutMilliseconds))
        << "no dialog opened " << Client.logOfThisRun().toStdString();
    Opened = norva::test::waitForStillPicture(Window, Opened.rect(), OutfitScreenTimeoutMilliseconds);
    ASSERT_FALSE(Opened.isNull()) << "the window did not hold still";
    norva::test::saveScreenshotWhenAsked(Opened, QStringLiteral("outfit-dialog.png"));
    EXPECT_FALSE(World.worldOutput().contains(QStringLiteral("outfits: set outfit")))
        << "nothing is sent before the player confirms";

    // The character wears the world's outfit 128; Right picks the list's other outfit.
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Right")}));
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    ASSERT_TRUE(waitFor([&]
                        { return World.worldOutput().contains(QStringLiteral("outfits: set outfit player: outfit ")); },
                        OutfitScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    EXPECT_FALSE(World.worldOutput().contains(QStringLiteral("outfits: set outfit player: outfit 128 ")))
        << World.worldOutput().toStdString();
    EXPECT_FALSE(World.worldOutput().contains(QStringLiteral("outfits: sent outfit 128 ")))
        << World.worldOutput().toStdString();
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("outfits: sent outfit ")); },
                        OutfitScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();

    // The dialog is gone (the field of ground beside the character shows its ground again) and the
    // map draws the character in the new outfit, a sprite of another hue. Hues and the share of ground
    // stay what they are while the light of the day changes.
    QImage Dressed;
    ASSERT_TRUE(waitFor(
        [&]
        {
            Dressed = Window.screenshot();
            return !Dressed.isNull() &&
                   norva::test::shareOfGround(Dressed, GroundField) >
                       norva::test::shareOfGround(Closed, GroundField) - 0.1 &&
                   std::abs(meanHue(Dressed, PlayerField) - meanHue(Closed, PlayerField)) > 20;
        },
        OutfitScreenTimeoutMilliseconds))
        << "ground " << norva::test::shareOfGround(Closed, GroundField) << " then "
        << norva::test::shareOfGround(Dressed, GroundField) << ", the character's hue " << meanHue(Closed, PlayerField)
        << " then " << meanHue(Dressed, PlayerField);
    norva::test::saveScreenshotWhenAsked(Dressed, QStringLiteral("outfit-dressed.png"));

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
}

} // namespace
