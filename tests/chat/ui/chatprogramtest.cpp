// Two clients chat through the local world: the real program, signed in through its start screen,
// and an in-process game client signed in as another character. A line typed into the program's
// chat field and sent with Return reaches the game server, which passes it on to the other
// client: the line stands in that client's local chat channel under the program's character.
#include "../../client/gameclient/gameclienttestsupport.h"

#include "assets/assetmanager.h"
#include "chat/chatchannel.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatentry.h"
#include "creatures/creature.h"
#include "client/session/gameservergamesession.h"
#include "support/assetgen/assetgenerator.h"
#include "support/clientprocess.h"
#include "support/display.h"
#include "support/localworldprocesses.h"
#include "support/localworldsignin/localworldsignin.h"
#include "support/programscreen.h"
#include "support/programsignin.h"
#include "support/programwaits.h"
#include "support/tempinstallation.h"
#include "support/windowdriver.h"

#include <QImage>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using norva::test::chatFieldCentre;
using norva::test::TClientProcess;
using norva::test::TLocalWorldProcesses;
using norva::test::TLocalWorldSignIn;
using norva::test::TTempInstallation;
using norva::test::TWindowDriver;
using norva::test::waitFor;

// Generous: the machine may be busy building while the program starts, renders in software and
// signs in.
constexpr int ScreenTimeoutMilliseconds = 60000;

// Pixels in the yellow of spoken lines in the rows just above the chat field.
int spokenPixelsAbove(const QImage& Image, const QPoint& Field)
{
    int Count = 0;
    for (int Y = std::max(Field.y() - 60, 0); Y < Field.y() - 12 && Y < Image.height(); ++Y)
    {
        for (int X = 0; X < std::min(Field.x() * 2, Image.width()); ++X)
        {
            const QColor Pixel = Image.pixelColor(X, Y);
            Count += Pixel.red() > 180 && Pixel.green() > 180 && Pixel.blue() < 100;
        }
    }
    return Count;
}

QStringList linesOf(const norva::chat::TChatChannel& Channel)
{
    QStringList Lines;
    for (auto Id = Channel.getFirstEntryId(); Id < Channel.getAfterLastEntryId(); ++Id)
    {
        const norva::chat::TChatEntry Entry = Channel.getEntry(Id);
        Lines << Entry.speakerName + ": " + Entry.text;
    }
    return Lines;
}

TEST(ChatBetweenTwoClients, ALineTypedIntoTheProgramsChatFieldReachesTheOtherClient)
{
    norva::test::requireDisplay();
    TTempInstallation Installation;
    TClientProcess Program(Installation);
    ASSERT_TRUE(Program.install());
    TLocalWorldProcesses World(Installation);
    ASSERT_NO_THROW(World.start());

    // The other client: in this process, on an installation of its own that knows the world's key.
    norva::test::TGameClientParts Parts;
    TLocalWorldSignIn::trustKey(Parts.installation, World.publicKeyModulus());
    norva::test::assetgen::installGeneratedAssets(Parts.installation.baseDirectory());
    auto pOther = Parts.makeClient();
    pOther->start();
    ASSERT_TRUE(TLocalWorldSignIn::waitForAssets(*pOther));

    // The program signs in through its start screen.
    TWindowDriver Window;
    const QString Problem = norva::test::startProgramAndEnterWorld(Program, Window, World);
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();

    // The other client enters the same world as a second character.
    norva::test::TLocalWorldDescription Description;
    Description.worldName = World.worldName();
    const auto pSession = TLocalWorldSignIn::signIn(*pOther, Description, World.worldPort());
    ASSERT_NE(pSession, nullptr);
    QTimer Frames;
    TLocalWorldSignIn::driveFrames(Frames, pSession);
    ASSERT_TRUE(TLocalWorldSignIn::waitForPlayerCreature(*pSession, ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    const auto pLocalChat = pSession->getChatChannelStorage()->getLocalChatChannel();

    // The program's chat field takes a click, the line and Return.
    QPoint Field(-1, -1);
    ASSERT_TRUE(waitFor(
        [&]
        {
            Field = chatFieldCentre(Window.screenshot());
            return Field.x() >= 0;
        },
        ScreenTimeoutMilliseconds));
    const QString Line = QStringLiteral("hello from the program");
    ASSERT_TRUE(norva::test::typeIntoChatField(Window, Field, Line, ScreenTimeoutMilliseconds))
        << "the chat field did not take the line";
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));

    const bool Arrived = norva::test::waitWithEvents(
        [&]
        {
            const QStringList Lines = linesOf(*pLocalChat);
            return std::any_of(Lines.cbegin(), Lines.cend(),
                               [&](const QString& Text) { return Text.endsWith(": " + Line); });
        },
        ScreenTimeoutMilliseconds);
    // The program shows its own line in its local chat, just above the field, in the yellow of
    // spoken lines.
    QImage Picture;
    const bool Shown = waitFor(
        [&]
        {
            Picture = Window.screenshot();
            return spokenPixelsAbove(Picture, Field) >= 30;
        },
        ScreenTimeoutMilliseconds);
    if (!qEnvironmentVariableIsEmpty("NORVA_TEST_SCREENSHOT_DIR"))
    {
        Picture.save(qEnvironmentVariable("NORVA_TEST_SCREENSHOT_DIR") + "/chat-typed-in-program.png");
    }
    EXPECT_TRUE(Shown) << spokenPixelsAbove(Picture, Field);
    EXPECT_TRUE(Arrived) << linesOf(*pLocalChat).join('\n').toStdString() << "\n"
                         << World.worldOutput().toStdString() << Program.logOfThisRun().toStdString();
    // The line came from the program's character, not from the other client itself.
    const QString OwnName = pSession->getPlayerCreature().lock()->getDisplayName();
    for (const QString& Text : linesOf(*pLocalChat))
    {
        if (Text.endsWith(": " + Line))
        {
            EXPECT_FALSE(Text.startsWith(OwnName + ": ")) << Text.toStdString();
        }
    }

    Frames.stop();
    ASSERT_TRUE(Program.quit());
    EXPECT_EQ(Program.process().exitCode(), 0);
}

} // namespace
