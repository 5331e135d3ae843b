// The chat mode decides where the real program's keyboard goes once the character stands in the
// world, on every way in: with the chat on, what the player types goes into the chat line and
// Return sends it; with the chat off, the keys play (W A S D walk) and Return opens the chat line
// for one message; in the chat line Up and Down leaf through the lines sent before. The keys go
// through the X server into the program's window; the local world's game server reports what
// reached it.
#include "config/chatoptions.h"
#include "config/clientoptions.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/programinlocalworld.h"
#include "support/programsignin.h"
#include "support/programwaits.h"
#include "support/tempinstallation.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace
{

using norva::test::waitFor;

constexpr int ScreenTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;

void writeChatModeOn(const norva::test::TTempInstallation& Installation, bool ChatModeOn)
{
    norva::config::TClientOptions Options(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
        Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>()));
    norva::config::TChatOptions Chat = Options.getChatOptions();
    Chat.chatModeOn = ChatModeOn;
    Options.setChatOptions(Chat);
    Options.save();
}

class ChatModeInTheProgram : public norva::test::TProgramInLocalWorldTest
{
protected:
    // The steps the world was asked for, one entry per step ("east", "north", ...).
    QStringList steps()
    {
        QStringList Steps;
        for (const QString& Line : World.worldOutput().split(QLatin1Char('\n')))
        {
            const int At = Line.indexOf(QLatin1String("client step "));
            if (At >= 0)
            {
                Steps.append(Line.mid(At + 12).trimmed());
            }
        }
        return Steps;
    }

    bool waitForSaid(const QString& Text)
    {
        return waitFor([&] { return World.worldOutput().contains(QStringLiteral("client says \"%1\"").arg(Text)); },
                       ScreenTimeoutMilliseconds);
    }

    // Ctrl+G opens the character list over the game; Return on it enters the world again.
    QString changeCharacterWithTheKeyboard()
    {
        const QString ListLine = QStringLiteral("Showing the character list");
        const int ListsBefore = Client.logOfThisRun().count(ListLine);
        const int EntriesBefore = World.worldOutput().count(QStringLiteral("character entered the world"));
        if (!Window.pressKeys({QStringLiteral("ctrl+g")}))
        {
            return QStringLiteral("Ctrl+G could not be pressed");
        }
        if (!waitFor([&] { return Client.logOfThisRun().count(ListLine) > ListsBefore; }, ScreenTimeoutMilliseconds))
        {
            return QStringLiteral("Ctrl+G showed no character list\n") + Client.logOfThisRun();
        }
        if (!Window.pressKeys({QStringLiteral("Return")}))
        {
            return QStringLiteral("Return could not be pressed on the character list");
        }
        if (!waitFor(
                [&]
                { return World.worldOutput().count(QStringLiteral("character entered the world")) > EntriesBefore; },
                ScreenTimeoutMilliseconds))
        {
            return QStringLiteral("the character did not enter the world again\n") + World.worldOutput();
        }
        QImage Map;
        return norva::test::waitForWorldMap(Window, Map).isEmpty() ? QStringLiteral("no world map after Ctrl+G")
                                                                   : QString();
    }
};

TEST_F(ChatModeInTheProgram, WithTheChatOnTypingGoesIntoTheChatLineOnEveryWayIn)
{
    // A new player's options: the chat is on.
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();

    // Entered with Return on the character list: no click on the chat line is needed.
    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.type(QStringLiteral("was da")));
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    EXPECT_TRUE(waitForSaid(QStringLiteral("was da")))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();

    // After Ctrl+G and the character list, the keyboard again types into the chat line.
    const QString ChangeProblem = changeCharacterWithTheKeyboard();
    ASSERT_TRUE(ChangeProblem.isEmpty()) << ChangeProblem.toStdString();
    ASSERT_TRUE(Window.type(QStringLiteral("sad wa")));
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    EXPECT_TRUE(waitForSaid(QStringLiteral("sad wa")))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    // The letters typed went into the lines, not to the feet.
    EXPECT_TRUE(steps().isEmpty()) << steps().join(QLatin1Char(' ')).toStdString();

    // Page Up and Page Down leaf through the sent lines without losing the line being typed: Page
    // Down with no sent line shown keeps it, and Page Down past the newest sent line brings it
    // back. The arrows walk in both modes and leave the line alone.
    ASSERT_TRUE(Window.type(QStringLiteral("hal")));
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Page_Down")}));
    ASSERT_TRUE(Window.type(QStringLiteral("lo")));
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    EXPECT_TRUE(waitForSaid(QStringLiteral("hallo")))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(Window.type(QStringLiteral("ab")));
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Up"), QStringLiteral("Down"), QStringLiteral("Page_Up"),
                                  QStringLiteral("Page_Up"), QStringLiteral("Page_Down"), QStringLiteral("Page_Down")}));
    ASSERT_TRUE(Window.type(QStringLiteral("c")));
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    EXPECT_TRUE(waitForSaid(QStringLiteral("abc")))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    // Page Up recalls the newest sent line, which Return sends again.
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Page_Up"), QStringLiteral("Return")}));
    EXPECT_TRUE(waitFor([&] { return World.worldOutput().count(QStringLiteral("client says \"abc\"")) == 2; },
                        ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
}

TEST_F(ChatModeInTheProgram, WithTheChatOffTheKeysWalkAndReturnOpensTheChatLineForOneMessage)
{
    writeChatModeOn(Installation, false);
    const QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();

    ASSERT_TRUE(Window.focus());
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("d")}));
    ASSERT_TRUE(waitFor([&] { return steps().size() == 1; }, ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    EXPECT_EQ(steps(), QStringList{QStringLiteral("east")});

    // Return opens the chat line for one message: its letters walk nowhere, the next Return sends it.
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    ASSERT_TRUE(Window.type(QStringLiteral("we came")));
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("Return")}));
    EXPECT_TRUE(waitForSaid(QStringLiteral("we came")))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    EXPECT_EQ(steps(), QStringList{QStringLiteral("east")});

    // Then the keys play again, also after Ctrl+G and the character list.
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("a")}));
    ASSERT_TRUE(waitFor([&] { return steps().size() == 2; }, ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString();
    const QString ChangeProblem = changeCharacterWithTheKeyboard();
    ASSERT_TRUE(ChangeProblem.isEmpty()) << ChangeProblem.toStdString();
    ASSERT_TRUE(Window.pressKeys({QStringLiteral("s")}));
    ASSERT_TRUE(waitFor([&] { return steps().size() == 3; }, ScreenTimeoutMilliseconds))
        << World.worldOutput().toStdString() << Client.logOfThisRun().toStdString();
    EXPECT_EQ(steps(), (QStringList{QStringLiteral("east"), QStringLiteral("west"), QStringLiteral("south")}));
    EXPECT_FALSE(World.worldOutput().contains(QStringLiteral("client says \"s")));
}

} // namespace
