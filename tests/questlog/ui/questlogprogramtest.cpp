// The real program in the local world: a key bound to the quest log opens it, Return on a quest
// line shows its quest flags, a click on the tracking tick of one asks the world to track it, and
// once the program quits the character's "questtracking" file
// holds the world's answer. What happened is read from pictures of the window, from what the game
// server printed and from the file.
#include "config/clientoptions.h"
#include "config/hotkeyactionsetting.h"
#include "config/hotkeyoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/gameserver/localworld/localworldquestlog.h"
#include "support/programinlocalworld.h"
#include "support/programoptions/programoptions.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QPoint>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace
{

using norva::test::ProgramScreenTimeoutMilliseconds;
using norva::test::TLocalWorldQuestLog;
using norva::test::waitFor;

const QString QuestLogKey = QStringLiteral("alt+j");
// The tick box of the interface: a 12 pixel square with a one pixel grey frame round a dark inside,
// which shows a light square while ticked.
constexpr int TickBoxSize = 12;
const QColor TickBoxFrame{QStringLiteral("#727272")};
const QColor TickBoxInside{QStringLiteral("#242424")};

// The centres of the unticked tick boxes in Area of the picture.
std::vector<QPoint> findUntickedBoxes(const QImage& Picture, const QRect& Area)
{
    std::vector<QPoint> Boxes;
    const QRect Inside = Area.intersected(Picture.rect());
    const auto is = [&Picture](int X, int Y, const QColor& Colour)
    { return norva::test::isNear(Picture.pixelColor(X, Y), Colour); };
    for (int Top = Inside.top(); Top + TickBoxSize <= Inside.bottom(); ++Top)
    {
        for (int Left = Inside.left(); Left + TickBoxSize <= Inside.right(); ++Left)
        {
            bool Matches = true;
            for (int Step = 0; Step < TickBoxSize && Matches; ++Step)
            {
                const int Last = TickBoxSize - 1;
                Matches = is(Left + Step, Top, TickBoxFrame) && is(Left + Step, Top + Last, TickBoxFrame) &&
                          is(Left, Top + Step, TickBoxFrame) && is(Left + Last, Top + Step, TickBoxFrame);
            }
            for (int Y = Top + 1; Y < Top + TickBoxSize - 1 && Matches; ++Y)
            {
                for (int X = Left + 1; X < Left + TickBoxSize - 1 && Matches; ++X)
                {
                    Matches = is(X, Y, TickBoxInside);
                }
            }
            if (Matches)
            {
                Boxes.emplace_back(Left + TickBoxSize / 2, Top + TickBoxSize / 2);
            }
        }
    }
    return Boxes;
}

// The tracked ids of the character's stored "questtracking" block; empty without the file.
std::vector<int> storedTrackedIds(const norva::test::TTempInstallation& Installation)
{
    std::vector<int> Ids;
    const QDir Characters(Installation.path(QStringLiteral("characterdata")));
    for (const QString& Character : Characters.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        const QByteArray Json =
            Installation.readFile(QStringLiteral("characterdata/%1/questtracking.json").arg(Character));
        for (const QJsonValue& Id :
             QJsonDocument::fromJson(Json).object().value(QStringLiteral("trackedQuests")).toArray())
        {
            Ids.push_back(Id.toInt());
        }
    }
    return Ids;
}

using QuestLogInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(QuestLogInTheProgram, AFlagTrackedInTheDialogReachesTheWorldAndTheCharactersFile)
{
    {
        norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
        norva::config::THotkeyOptions Hotkeys = Options.getHotkeyOptions();
        ASSERT_FALSE(Hotkeys.presetNames().isEmpty());
        norva::test::bindKeyInEveryPreset(Hotkeys, QuestLogKey, QStringLiteral("ShowQuestlog"));
        Options.setHotkeyOptions(Hotkeys);
        Options.save();
    }

    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Player creature Local Knight"), ProgramScreenTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    // The world tracks flag 11 on entry; once the character's configuration has loaded, the program
    // sends its stored set, empty for a new character, and the world empties its list.
    ASSERT_TRUE(waitFor([&] { return World.worldOutput().contains(QStringLiteral("questlog: received track []")); },
                        ProgramScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    ASSERT_TRUE(waitFor(
        [&] { return World.worldOutput().contains(QStringLiteral("questlog: sent tracked list allowance 1: \n")); },
        ProgramScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();

    ASSERT_TRUE(Window.focus());
    const QImage Closed =
        norva::test::waitForStillPicture(Window, Window.screenshot().rect(), ProgramScreenTimeoutMilliseconds);
    ASSERT_FALSE(Closed.isNull()) << "the window did not hold still";

    ASSERT_TRUE(Window.pressKeys({QuestLogKey}));
    ASSERT_TRUE(
        waitFor([&] { return World.worldOutput().contains(QStringLiteral("questlog: received quest log request")); },
                ProgramScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    const QImage Opened = norva::test::waitForSettledChange(Window, Closed, norva::test::middle(Closed), 0.2,
                                                            ProgramScreenTimeoutMilliseconds);
    ASSERT_FALSE(Opened.isNull()) << "no quest log opened " << Client.logOfThisRun().toStdString();
    norva::test::saveScreenshotWhenAsked(Opened, QStringLiteral("questlog-lines.png"));

    // Down selects a quest line (the list takes the keyboard with its first row current), Return
    // opens it, and Down selects one of its quest flags; none is tracked after the reset above.
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Down")}));
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    const QRegularExpression LineRequest(QStringLiteral("questlog: received quest line request (\\d+)"));
    ASSERT_TRUE(
        waitFor([&] { return LineRequest.match(World.worldOutput()).hasMatch(); }, ProgramScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    const int LineId = LineRequest.match(World.worldOutput()).captured(1).toInt();
    const std::map<int, std::vector<int>> FlagsOfLine{
        {TLocalWorldQuestLog::LanternLine,
         {TLocalWorldQuestLog::FindLanternFlag, TLocalWorldQuestLog::ReturnLanternFlag}},
        {TLocalWorldQuestLog::HarbourLine, {TLocalWorldQuestLog::CratesFlag}}};
    ASSERT_EQ(FlagsOfLine.count(LineId), 1u) << LineId;
    const QImage Line =
        norva::test::waitForSettledChange(Window, Opened, Opened.rect(), 0.001, ProgramScreenTimeoutMilliseconds);
    ASSERT_FALSE(Line.isNull());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Down")}));
    const QImage Selected =
        norva::test::waitForSettledChange(Window, Line, Line.rect(), 0.0005, ProgramScreenTimeoutMilliseconds);
    ASSERT_FALSE(Selected.isNull());
    norva::test::saveScreenshotWhenAsked(Selected, QStringLiteral("questlog-quest-line.png"));

    const std::vector<QPoint> Boxes = findUntickedBoxes(Selected, Selected.rect());
    ASSERT_EQ(Boxes.size(), 1u) << "the tracking tick is the dialog's only tick box";
    EXPECT_EQ(World.worldOutput().count(QStringLiteral("questlog: received track")), 1)
        << "nothing is sent before the player ticks";
    ASSERT_TRUE(Window.click(Boxes.front()));
    const QRegularExpression TrackRequest(QStringLiteral("questlog: received track \\[(\\d+)\\]"));
    ASSERT_TRUE(
        waitFor([&] { return TrackRequest.match(World.worldOutput()).hasMatch(); }, ProgramScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    const int Tracked = TrackRequest.match(World.worldOutput()).captured(1).toInt();
    const std::vector<int>& Flags = FlagsOfLine.at(LineId);
    EXPECT_NE(std::find(Flags.begin(), Flags.end(), Tracked), Flags.end()) << "a flag of the opened quest line";
    ASSERT_TRUE(waitFor(
        [&] {
            return World.worldOutput().contains(
                QStringLiteral("questlog: sent tracked list allowance 1: %1\n").arg(Tracked));
        },
        ProgramScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    const QImage Ticked =
        norva::test::waitForSettledChange(Window, Selected, Selected.rect(), 0.00005, ProgramScreenTimeoutMilliseconds);
    norva::test::saveScreenshotWhenAsked(Ticked.isNull() ? Window.screenshot() : Ticked,
                                         QStringLiteral("questlog-tracked.png"));

    ASSERT_TRUE(Client.quit());
    EXPECT_EQ(Client.process().exitCode(), 0);
    EXPECT_EQ(storedTrackedIds(Installation), (std::vector<int>{Tracked}));
}

} // namespace
