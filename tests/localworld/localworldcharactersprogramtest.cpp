// The real program in the local world with the two characters of the example account: each plays
// under its own id, so the settings the client keeps for a character (in characterdata/<id>) stay
// that character's.
#include "support/programinlocalworld.h"
#include "support/programsignin.h"
#include "support/programwaits.h"

#include <QDir>

#include <gtest/gtest.h>

namespace
{

using norva::test::waitFor;

constexpr int CharactersTimeoutMilliseconds = norva::test::ProgramScreenTimeoutMilliseconds;

using CharactersInTheProgram = norva::test::TProgramInLocalWorldTest;

TEST_F(CharactersInTheProgram, TwoCharactersOfOneAccountKeepTheirSettingsApart)
{
    const QDir CharacterData(Installation.path(QStringLiteral("characterdata")));

    // The account's first character, then its last: each session saves its character's settings
    // as the program quits.
    QString Problem = enterWorld();
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    ASSERT_TRUE(World.worldOutput().contains(QStringLiteral("login of \"Local Knight\"")))
        << World.worldOutput().toStdString();
    ASSERT_TRUE(Client.quit());
    ASSERT_EQ(Client.process().exitCode(), 0);
    const QStringList AfterTheKnight = CharacterData.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(AfterTheKnight, QStringList{QStringLiteral("268435457")}) << Client.logOfThisRun().toStdString();

    Problem = norva::test::startProgramAtStartScreen(Client, Window);
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString();
    Problem = norva::test::signInAndEnterWorld(Window, World, CharactersTimeoutMilliseconds, 1,
                                               norva::test::TLocalWorldAccount::exampleEMail(), true);
    ASSERT_TRUE(Problem.isEmpty()) << Problem.toStdString() << Client.logOfThisRun().toStdString();
    ASSERT_TRUE(World.worldOutput().contains(QStringLiteral("login of \"Local Sorcerer\"")))
        << World.worldOutput().toStdString();
    ASSERT_TRUE(Client.quit());
    ASSERT_EQ(Client.process().exitCode(), 0);
    EXPECT_EQ(CharacterData.entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("268435457"), QStringLiteral("268435458")}))
        << Client.logOfThisRun().toStdString();
}

} // namespace
