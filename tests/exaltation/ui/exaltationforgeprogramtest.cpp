// The exaltation forge in the real program against the local world: using the world's pedestal
// opens the forge on its fusion tab with the war axes the character carries, a click chooses an
// axe (its second axe is chosen with it), the fusion button sends the fusion, which the server
// reads with its fields, and the result dialog shows the outcome. On the transfer tab the tier of
// an axe goes onto the war hammer the character holds. What happened is read from the world's
// output and from pictures of the window.
#include "config/controlscheme.h"
#include "support/assetgen/assetgenerator.h"
#include "support/programinlocalworld.h"
#include "support/programoptions/programoptions.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace
{

using norva::test::waitFor;

constexpr int ScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;
// The local world's forge pedestal, and the steps east the player walks before using it: the
// pedestal must still be there on the map the walk brings.
constexpr int PedestalX = 102; // TLocalWorldForge::ForgeX
constexpr int PedestalY = 106;
constexpr int StepsEast = 3;
// The war axe's and the war hammer's sprites (the first sheet starts at sprite 1; the axe is its
// 38th, the hammer its 67th).
const QColor AxeColour = norva::test::assetgen::spriteFill(38);
const QColor HammerColour = norva::test::assetgen::spriteFill(67);
// The forge dialog is centred in the window; its fusion grid lies left of the centre and the
// fusion button below and right of the grid's first slot by this much.
constexpr int ForgeDialogHalfWidth = 266;
constexpr int ForgeDialogHalfHeight = 215;
const QPoint FusionButtonFromFirstSlot(323, 135);
// The transfer tab's caption from the dialog's centre, and the transfer button from the first
// source slot.
const QPoint TransferTabFromCentre(-152, -166);
const QPoint TransferButtonFromSource(382, 119);
// The result dialog, also centred: 400 wide plus its frame, its objects in its top row.
constexpr int ResultDialogHalfWidth = 215;
constexpr int ResultDialogHalfHeight = 90;
// A line of text such as "The fusion succeeded." has hundreds of text pixels.
constexpr int MinimumTextPixels = 100;

bool isSpritePixel(const QColor& Pixel, const QColor& Sprite)
{
    return std::abs(Pixel.red() - Sprite.red()) <= 8 && std::abs(Pixel.green() - Sprite.green()) <= 8 &&
           std::abs(Pixel.blue() - Sprite.blue()) <= 8;
}

// The box round the pixels of Area in the sprite's colour (the axe's unless named).
QRect spriteBox(const QImage& Image, const QRect& Area, const QColor& Sprite = AxeColour)
{
    QRect Box;
    const QRect Inside = Area.intersected(Image.rect());
    for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y)
    {
        for (int X = Inside.left(); X <= Inside.right(); ++X)
        {
            if (isSpritePixel(Image.pixelColor(X, Y), Sprite))
            {
                Box |= QRect(X, Y, 1, 1);
            }
        }
    }
    return Box;
}

int axePixels(const QImage& Image, const QRect& Area)
{
    int Count = 0;
    const QRect Inside = Area.intersected(Image.rect());
    for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y)
    {
        for (int X = Inside.left(); X <= Inside.right(); ++X)
        {
            Count += isSpritePixel(Image.pixelColor(X, Y), AxeColour);
        }
    }
    return Count;
}

// The light grey of the dialogs' texts, on their dark grey panels.
int textPixels(const QImage& Image, const QRect& Area)
{
    int Count = 0;
    const QRect Inside = Area.intersected(Image.rect());
    for (int Y = Inside.top(); Y <= Inside.bottom(); ++Y)
    {
        for (int X = Inside.left(); X <= Inside.right(); ++X)
        {
            const QColor Pixel = Image.pixelColor(X, Y);
            Count += Pixel.red() >= 170 && std::abs(Pixel.red() - Pixel.green()) <= 16 &&
                     std::abs(Pixel.green() - Pixel.blue()) <= 16;
        }
    }
    return Count;
}

QRect centred(const QImage& Image, int HalfWidth, int HalfHeight)
{
    const QPoint Centre = Image.rect().center();
    return QRect(Centre.x() - HalfWidth, Centre.y() - HalfHeight, 2 * HalfWidth, 2 * HalfHeight);
}

// The local world's own items with the forge's pedestal standing on the map where the forge
// expects it, so that the map the player walks into shows it.
QString writeWorldWithPedestal(const QDir& Folder)
{
    namespace ids = norva::test::assetgen::ids;
    const auto item = [](int X, int Y, std::uint32_t Id, int Count) {
        return QJsonObject{{"x", X}, {"y", Y}, {"id", int(Id)}, {"count", Count}};
    };
    const QJsonArray Items{item(98, 98, ids::GoldCoin, 7),      item(101, 100, ids::Sword, 1),
                           item(106, 104, ids::Backpack, 1),    item(109, 98, ids::Vial, 0),
                           item(97, 106, ids::BurningTorch, 1), item(PedestalX, PedestalY, ids::Pedestal, 1)};
    const QString Path = Folder.filePath(QStringLiteral("forge-world.json"));
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly) ||
        File.write(QJsonDocument(QJsonObject{{"map", QJsonObject{{"items", Items}}}}).toJson()) < 0)
    {
        return QString();
    }
    return Path;
}

class ExaltationForgeInTheProgram : public norva::test::TProgramInLocalWorldTest
{
protected:
    // Signs in a new account's only character (Character: its name, level, vocation, gold and
    // weapons), walks up to the pedestal and uses it; the picture of the forge dialog the server
    // opens, or a null picture after a failed step.
    QImage openForgeAs(QJsonObject Character)
    {
        // The classic mouse scheme: a right click uses an object.
        norva::test::chooseControlScheme(Installation, norva::config::EControlScheme::Classic);
        const QString WorldFile = writeWorldWithPedestal(Installation.baseDirectory());
        EXPECT_FALSE(WorldFile.isEmpty());
        World.setExtraWorldArguments({QStringLiteral("--world"), WorldFile});
        const QString SmithEMail = QStringLiteral("smith@local");
        Character.insert(QStringLiteral("worldid"), 1);
        World.addAccount(QJsonObject{{"email", SmithEMail},
                                     {"password", norva::test::TLocalWorldAccount::examplePassword()},
                                     {"characters", QJsonArray{Character}}});
        try
        {
            World.start();
        }
        catch (const std::runtime_error& Error)
        {
            ADD_FAILURE() << Error.what();
            return QImage();
        }
        const QString StartProblem = norva::test::startProgramAtStartScreen(Client, Window);
        if (!StartProblem.isEmpty())
        {
            ADD_FAILURE() << StartProblem.toStdString();
            return QImage();
        }
        const QString Problem =
            norva::test::signInAndEnterWorld(Client, Window, World, ScreenTimeoutMilliseconds, 0, SmithEMail);
        if (!Problem.isEmpty())
        {
            ADD_FAILURE() << Problem.toStdString();
            return QImage();
        }

        QImage Map;
        const QRect MapArea = norva::test::waitForWorldMap(Window, Map);
        if (MapArea.isEmpty() || !Window.focus())
        {
            ADD_FAILURE() << "no world map " << Client.logOfThisRun().toStdString();
            return QImage();
        }
        for (int Step = 1; Step <= StepsEast; ++Step)
        {
            if (!Window.pressKeys({QStringLiteral("Right")}) ||
                !waitFor([&] { return World.worldOutput().count(QStringLiteral("client step east")) >= Step; },
                         ScreenTimeoutMilliseconds))
            {
                ADD_FAILURE() << "no step east " << World.worldOutput().toStdString();
                return QImage();
            }
        }
        const QImage Drawn = norva::test::waitForStillPicture(Window, Map.rect(), ScreenTimeoutMilliseconds);
        if (Drawn.isNull())
        {
            ADD_FAILURE() << "the window did not hold still";
            return QImage();
        }

        // A right click uses the pedestal: the server opens the forge with the carried objects.
        if (!Window.click(norva::test::mapFieldCentre(MapArea, PedestalX - StepsEast, PedestalY), 3) ||
            !waitFor([&] { return World.worldOutput().contains(QStringLiteral("forge: sent dialog refresh")); },
                     ScreenTimeoutMilliseconds))
        {
            ADD_FAILURE() << "the forge did not open " << World.worldOutput().toStdString()
                          << Client.logOfThisRun().toStdString();
            return QImage();
        }
        const QImage Opened = norva::test::waitForSettledChange(
            Window, Drawn, centred(Drawn, ForgeDialogHalfWidth, ForgeDialogHalfHeight), 0.3, ScreenTimeoutMilliseconds);
        EXPECT_FALSE(Opened.isNull()) << "no forge dialog showed " << Client.logOfThisRun().toStdString();
        return Opened;
    }
};

TEST_F(ExaltationForgeInTheProgram, ThePedestalOpensTheForgeWhoseFusionReachesTheServerAndShowsItsResult)
{
    // A smith with the gold of one fusion of tier 0 (25,000) in the bank and 250 carried.
    const QImage Opened = openForgeAs(QJsonObject{{"name", "Forge Smith"},
                                                  {"level", 12},
                                                  {"vocation", "Knight"},
                                                  {"bankgold", 30000},
                                                  {"inventorygold", 250}});
    ASSERT_FALSE(Opened.isNull());
    norva::test::saveScreenshotWhenAsked(Opened, QStringLiteral("exaltation-forge-opened.png"));

    // The fusion grid offers the axe: the only axe-coloured object inside the dialog.
    const QRect Offered = spriteBox(Opened, centred(Opened, ForgeDialogHalfWidth, ForgeDialogHalfHeight));
    ASSERT_FALSE(Offered.isEmpty()) << "no axe offered for fusion";
    ASSERT_TRUE(Window.click(Offered.center()));
    const QImage Chosen = norva::test::waitForSettledChange(
        Window, Opened, centred(Opened, ForgeDialogHalfWidth, ForgeDialogHalfHeight), 0.001, ScreenTimeoutMilliseconds);
    ASSERT_FALSE(Chosen.isNull()) << "choosing the axe changed nothing";
    norva::test::saveScreenshotWhenAsked(Chosen, QStringLiteral("exaltation-forge-chosen.png"));

    // The fusion button sends the fusion of the axe with the second axe, both options off.
    ASSERT_TRUE(Window.click(Offered.center() + FusionButtonFromFirstSlot));
    ASSERT_TRUE(waitFor(
        [&]
        {
            return World.worldOutput().contains(QStringLiteral("forge: received fusion of %1 tier 0 with %1, success "
                                                               "chance 0, tier loss protection 0")
                                                    .arg(norva::test::assetgen::ids::Axe));
        },
        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("forge: sent result: action 0")); },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    // The fusion took its gold, the carried coins first.
    EXPECT_TRUE(World.worldOutput().contains(QStringLiteral("forge: sent resource balance: bank gold 5250")))
        << World.worldOutput().toStdString();

    // The result dialog shows in the forge's place: once its animation has run, the input and the
    // result axe stand in its top row and the result text below them.
    const QRect ResultArea = centred(Chosen, ResultDialogHalfWidth, ResultDialogHalfHeight);
    // More than one axe's pixels: the input and the result axe (their tiers' marks cover a few).
    const int OneAxe = axePixels(Opened, Offered);
    const QRect ResultTextArea(ResultArea.left(), ResultArea.center().y(), ResultArea.width(),
                               ResultDialogHalfHeight / 2);
    QImage Result;
    const bool Shown = waitFor(
        [&]
        {
            Result = Window.screenshot();
            return !Result.isNull() && norva::test::shareChanged(Chosen, Result, ResultArea) > 0.3 &&
                   2 * axePixels(Result, ResultArea) >= 3 * OneAxe &&
                   textPixels(Result, ResultTextArea) >= MinimumTextPixels;
        },
        ScreenTimeoutMilliseconds);
    if (Shown)
    {
        Result = norva::test::waitForStillPicture(Window, ResultArea, ScreenTimeoutMilliseconds);
    }
    norva::test::saveScreenshotWhenAsked(Result, QStringLiteral("exaltation-result.png"));
    ASSERT_TRUE(Shown) << "axe pixels in the result dialog: " << axePixels(Result, ResultArea)
                       << ", text pixels under them: " << textPixels(Result, ResultTextArea) << " "
                       << Client.logOfThisRun().toStdString();
}

// A character with a war axe of tier 2 and a plain war hammer moves the axe's tier onto the
// hammer: the transfer tab offers the axe, then the hammer (never the axe's own kind), and the
// transfer button sends the transfer, whose result shows the hammer.
TEST_F(ExaltationForgeInTheProgram, TheTransferTabMovesTheTierOfTheAxeOntoTheHammer)
{
    // The gold of a fusion of tier 1 (255,000) for the transfer of tier 2.
    const QImage Opened = openForgeAs(QJsonObject{{"name", "Forge Smith"},
                                                  {"level", 12},
                                                  {"vocation", "Knight"},
                                                  {"weapontier", 2},
                                                  {"warhammer", true},
                                                  {"bankgold", 300000}});
    ASSERT_FALSE(Opened.isNull());
    const QRect Dialog = centred(Opened, ForgeDialogHalfWidth, ForgeDialogHalfHeight);
    ASSERT_TRUE(Window.click(Dialog.center() + TransferTabFromCentre));
    const QImage TransferTab =
        norva::test::waitForSettledChange(Window, Opened, Dialog, 0.01, ScreenTimeoutMilliseconds);
    ASSERT_FALSE(TransferTab.isNull()) << "the transfer tab did not show";
    norva::test::saveScreenshotWhenAsked(TransferTab, QStringLiteral("exaltation-transfer-tab.png"));
    // The axe of tier 2 is the only source; no hammer shows before a source is chosen.
    const QRect Source = spriteBox(TransferTab, Dialog);
    ASSERT_FALSE(Source.isEmpty()) << "no axe offered as source";
    EXPECT_TRUE(spriteBox(TransferTab, Dialog, HammerColour).isEmpty());
    ASSERT_TRUE(Window.click(Source.center()));
    const QImage SourceChosen =
        norva::test::waitForSettledChange(Window, TransferTab, Dialog, 0.001, ScreenTimeoutMilliseconds);
    ASSERT_FALSE(SourceChosen.isNull()) << "choosing the axe changed nothing";
    norva::test::saveScreenshotWhenAsked(SourceChosen, QStringLiteral("exaltation-transfer-source.png"));
    const QRect Target = spriteBox(SourceChosen, Dialog, HammerColour);
    ASSERT_FALSE(Target.isEmpty()) << "no hammer offered as target";
    ASSERT_TRUE(Window.click(Target.center()));
    const QImage TargetChosen =
        norva::test::waitForSettledChange(Window, SourceChosen, Dialog, 0.001, ScreenTimeoutMilliseconds);
    ASSERT_FALSE(TargetChosen.isNull()) << "choosing the hammer changed nothing";
    norva::test::saveScreenshotWhenAsked(TargetChosen, QStringLiteral("exaltation-transfer-target.png"));

    ASSERT_TRUE(Window.click(Source.center() + TransferButtonFromSource));
    ASSERT_TRUE(waitFor(
        [&]
        {
            return World.worldOutput().contains(QStringLiteral("forge: received transfer of %1 tier 2 onto %2")
                                                    .arg(norva::test::assetgen::ids::Axe)
                                                    .arg(norva::test::assetgen::ids::WarHammer));
        },
        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    ASSERT_TRUE(waitFor([&]
                        {
                            return World.worldOutput().contains(
                                QStringLiteral("forge: sent result: action 1, success, tier 2 to 1"));
                        },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    // The result dialog shows the hammer that took the tier.
    const QRect ResultArea = centred(TargetChosen, ResultDialogHalfWidth, ResultDialogHalfHeight);
    QImage Result;
    const bool Shown = waitFor(
        [&]
        {
            Result = Window.screenshot();
            return !Result.isNull() && !spriteBox(Result, ResultArea, HammerColour).isEmpty() &&
                   !spriteBox(Result, ResultArea).isEmpty();
        },
        ScreenTimeoutMilliseconds);
    norva::test::saveScreenshotWhenAsked(Result, QStringLiteral("exaltation-transfer-result.png"));
    ASSERT_TRUE(Shown) << Client.logOfThisRun().toStdString();
}

} // namespace
