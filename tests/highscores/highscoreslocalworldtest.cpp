// The real game client with a live session on the local world's server: the session's highscores
// requests reach the server, which reads them with its own wire code, and the pages it answers
// with land in the session's highscores storage.
#include "../client/gameclient/localworldsessiontest.h"

#include "game/session/gameservergamesession.h"
#include "highscores/highscoresprotocolmessagehandler.h"
#include "highscores/highscoresstorage.h"
#include "support/gameserver/localworld/localworldhighscores.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/localworldsignin/localworldsignin.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using norva::test::TLocalWorldHighscores;

using HighscoresInTheLocalWorld = norva::test::TLocalWorldSessionTest;

TEST_F(HighscoresInTheLocalWorld, TheServerReadsTheRequestsAndItsPagesReachTheStorage)
{
    const auto pStorage = session->findPart<norva::highscores::THighscoresStorage>();
    const auto pHandler = session->findPart<norva::highscores::THighscoresProtocolMessageHandler>();
    ASSERT_NE(pStorage, nullptr);
    ASSERT_NE(pHandler, nullptr);
    QSignalSpy Updated(pStorage.get(), &norva::highscores::THighscoresStorage::highScoresUpdated);
    QSignalSpy Errors(pStorage.get(), &norva::highscores::THighscoresStorage::highScoresError);
    const auto requests = [this]
    {
        QStringList Lines;
        for (const QByteArray& Message : localWorld.serverSession().clientMessages)
        {
            if (!Message.isEmpty() && static_cast<uint8_t>(Message.at(0)) == 177)
            {
                Lines << TLocalWorldHighscores::describe(TLocalWorldHighscores::readRequest(Message));
            }
        }
        return Lines;
    };

    // As the dialog asks when it opens: the player's own world.
    pHandler->requestHighscores(norva::highscores::HighscoresRequestRegular, 1, 0, QStringLiteral("OWN"),
                                norva::highscores::VocationFilterAny, {});
    ASSERT_TRUE(waitFor([&] { return Updated.count() == 1; }));
    EXPECT_EQ(requests(),
              QStringList{QStringLiteral(
                  "regular request world \"OWN\" vocation -1 category 0 world types [] page 1 entries per page 20")});
    ASSERT_EQ(pStorage->Worlds.size(), 2u);
    EXPECT_EQ(pStorage->SelectedWorld, pStorage->Worlds[0]);
    EXPECT_EQ(pStorage->Worlds[1], TLocalWorldHighscores::OtherWorld);
    // 30 of the others share the player's world: 31 rows, the player 16th.
    EXPECT_EQ(pStorage->CurrentPage, 1);
    EXPECT_EQ(pStorage->TotalPages, 2);
    ASSERT_EQ(pStorage->Entries.size(), 20u);
    EXPECT_EQ(pStorage->SelectedIndex, 15);
    EXPECT_TRUE(pStorage->Entries[15].OwnCharacter);
    EXPECT_EQ(pStorage->Entries[15].Rank, 16u);
    EXPECT_EQ(pStorage->Entries[0].CharacterName, QStringLiteral("Ranked Hero 1"));
    EXPECT_EQ(pStorage->Entries[0].Value, 49004321);
    EXPECT_EQ(pStorage->ValueType, norva::highscores::HighscoresPoints);
    EXPECT_EQ(pStorage->Categories.size(), 2u);

    // The second page of all worlds in magic level, for hardcore worlds only: the other world's 14.
    pHandler->requestHighscores(norva::highscores::HighscoresRequestRegular, 2,
                                TLocalWorldHighscores::MagicLevelCategory, QString(),
                                norva::highscores::VocationFilterAny, {int(TLocalWorldHighscores::OtherWorldType)});
    ASSERT_TRUE(waitFor([&] { return Updated.count() == 2; }));
    EXPECT_EQ(requests().value(1), QStringLiteral("regular request world \"\" vocation -1 category 1 world types [2] "
                                                  "page 2 entries per page 20"));
    // A page past the list's end is its last page.
    EXPECT_EQ(pStorage->CurrentPage, 1);
    EXPECT_EQ(pStorage->TotalPages, 1);
    EXPECT_EQ(pStorage->Entries.size(), 14u);
    EXPECT_EQ(pStorage->WorldTypes, (std::vector<int>{2}));
    EXPECT_EQ(pStorage->ValueType, norva::highscores::HighscoresSkillLevel);
    EXPECT_EQ(pStorage->Entries[0].Value, 129);

    // The player's place in a list without the player's world is an error that keeps the page.
    pHandler->requestHighscores(norva::highscores::HighscoresRequestOwnCharacter, 1, 0,
                                TLocalWorldHighscores::OtherWorld, norva::highscores::VocationFilterAny, {});
    ASSERT_TRUE(waitFor([&] { return Errors.count() == 1; }));
    EXPECT_EQ(requests().value(2), QStringLiteral("own character request world \"Brimholt\" vocation -1 category 0 "
                                                  "world types [] entries per page 20"));
    EXPECT_EQ(pStorage->ErrorCode, norva::highscores::HighscoresOwnCharacterNotInSelectedHighscore);
    EXPECT_EQ(pStorage->Entries.size(), 14u);
}

} // namespace
