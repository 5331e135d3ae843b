// The real program in the local world with two characters: each plays under its own id, so the
// settings the client keeps for a character (in characterdata/<id>) stay that character's.
#include "support/programinlocalworld.h"
#include "support/programsignin.h"
#include "support/programwaits.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace
{

using norva::test::waitFor;

constexpr int CharactersTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;

using CharactersInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(CharactersInTheProgram, TwoCharactersKeepTheirSettingsApart)
{
    const QString SecondEMail = QStringLiteral("second@local");
    World.addAccount(
        QJsonObject{{"email", SecondEMail},
                    {"password", norva::test::TLocalWorldAccount::examplePassword()},
                    {"characters", QJsonArray{QJsonObject{{"name", "Local Paladin"}, {"worldid", 1}, {"level", 20}}}}});
    const QDir CharacterData(Installation.path(QStringLiteral("characterdata")));

    // The example account's character, then the other: each session saves its character's
    // settings as the program quits.
    QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    ASSERT_TRUE(World.worldOutput().contains(QStringLiteral("login of \"Local Knight\"")))
        << World.worldOutput().toStdString();
    // The world counts the entry before the program has read it; the program takes up the
    // character's settings with its player creature.
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Player creature Local Knight"), CharactersTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(Client.quit());
    ASSERT_EQ(Client.process().exitCode(), 0);
    const QStringList AfterTheKnight = CharacterData.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(AfterTheKnight, QStringList{QStringLiteral("268435457")}) << Client.logOfThisRun().toStdString();

    Problem = norva::test::startProgramAtStartScreen(Client, Window);
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    Problem = norva::test::signInAndEnterWorld(Client, Window, World, CharactersTimeoutMilliseconds, 1, SecondEMail);
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString() << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(World.worldOutput().contains(QStringLiteral("login of \"Local Paladin\"")))
        << World.worldOutput().toStdString();
    ASSERT_TRUE(Client.waitForLog(QStringLiteral("Player creature Local Paladin"), CharactersTimeoutMilliseconds))
        << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(Client.quit());
    ASSERT_EQ(Client.process().exitCode(), 0);
    const QStringList AfterBoth = CharacterData.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_EQ(AfterBoth.size(), 2) << AfterBoth.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(AfterBoth.contains(QStringLiteral("268435457"))) << Client.logOfThisRun().toStdString();
}

} // namespace
