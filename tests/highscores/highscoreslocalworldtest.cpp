// The real game client with a live session on the local world's server: the session's highscores
// requests reach the server, which reads them with its own wire code, the pages it answers with
// land in the session's highscores storage, and the highscores dialog shows them.
#include "../client/gameclient/localworldsessiontest.h"
#include "../gamewindow/dialogtestwindow.h"

#include "game/session/gameservergamesession.h"
#include "gamewindow/highscores/highscoresdialogcontroller.h"
#include "highscores/highscoresprotocolmessagehandler.h"
#include "highscores/highscoresstorage.h"
#include "input/actions/gameactionopenhighscoresdialog.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "shared/clockservice.h"
#include "support/gameserver/localworld/localworldhighscores.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/localworldsignin/localworldsignin.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using norva::test::TDialogTestWindow;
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

TEST_F(HighscoresInTheLocalWorld, TheDialogOpenedByItsActionShowsTheWorldsFirstPage)
{
    norva::qmlcomponents::registerQmlLibraryQmlTypes();
    norva::test::TDialogTestWindow Window;
    QQuickItem Placeholder;
    Placeholder.setParentItem(Window.contentItem());
    Placeholder.setSize(QSizeF(1000, 700));
    norva::gamewindow::THighscoresDialogController Dialog(std::make_shared<::shared::TClockService>(), Window.engine(),
                                                          &Placeholder);
    Dialog.connectToGameSession(session);

    Dialog.handleGameAction(std::make_shared<norva::input::TGameActionOpenHighscoresDialog>());
    ASSERT_NE(Dialog.getDialogItem(), nullptr);
    ASSERT_TRUE(waitFor([&] { return !Dialog.getShowLoadingComponent(); }));
    TDialogTestWindow::settle();
    QStringList Requests;
    for (const QByteArray& Message : localWorld.serverSession().clientMessages)
    {
        if (!Message.isEmpty() && static_cast<uint8_t>(Message.at(0)) == 177)
        {
            Requests << TLocalWorldHighscores::describe(TLocalWorldHighscores::readRequest(Message));
        }
    }
    EXPECT_EQ(Requests,
              QStringList{QStringLiteral("regular request world \"OWN\" vocation -1 category 0 world types [] "
                                         "page 1 entries per page 20")});

    // The player's world is chosen, the page's rows stand in the dialog with the player 16th.
    EXPECT_EQ(Dialog.getIndexOfSelectedWorld(), 1);
    EXPECT_EQ(Dialog.getSelectedPage(), 1);
    EXPECT_EQ(Dialog.getTotalPages(), 2);
    EXPECT_EQ(Dialog.getAvailableCategories(),
              (QStringList{QStringLiteral("Experience Points"), QStringLiteral("Magic Level")}));
    QQuickItem* pFirst = norva::test::findItem(Dialog.getDialogItem(), QStringLiteral("entry_0"));
    QQuickItem* pOwn = norva::test::findItem(Dialog.getDialogItem(), QStringLiteral("entry_15"));
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pOwn, nullptr);
    EXPECT_EQ(pFirst->property("character").toString(), QStringLiteral("Ranked Hero 1"));
    EXPECT_EQ(pFirst->property("score").toString(), QStringLiteral("49,004,321"));
    const auto pStorage = session->findPart<norva::highscores::THighscoresStorage>();
    ASSERT_NE(pStorage, nullptr);
    ASSERT_EQ(pStorage->Entries.size(), 20u);
    EXPECT_EQ(pOwn->property("character").toString(), pStorage->Entries[15].CharacterName);
    EXPECT_TRUE(pStorage->Entries[15].OwnCharacter);
    EXPECT_NE(norva::test::findItem(Dialog.getDialogItem(), QStringLiteral("entry_19")), nullptr);
    EXPECT_EQ(norva::test::findItem(Dialog.getDialogItem(), QStringLiteral("entry_20")), nullptr);

    Dialog.connectToGameSession(nullptr);
    EXPECT_EQ(Dialog.getDialogItem(), nullptr);
    TDialogTestWindow::settle();
    EXPECT_EQ(Window.qmlWarnings(), QStringList());
}

} // namespace
