// The real game client with a live session on the local world's server: the session's highscores
// requests reach the server, which reads them with its own wire code, the pages it answers with
// (the world's characters as its character model tells them) land in the session's highscores
// storage, and the highscores dialog shows them.
#include "../client/gameclient/localworldsessiontest.h"
#include "dialogtestwindow.h"

#include "client/session/gameservergamesession.h"
#include "game/player/playerdata.h"
#include "highscores/highscoresprotocolmessagehandler.h"
#include "highscores/highscoresstorage.h"
#include "highscores/ui/highscoresdialogcontroller.h"
#include "input/actions/gameactionopenhighscoresdialog.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "shared/clockservice.h"
#include "support/gameserver/localworld/localworldhighscores.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/localworldsignin/localworldsignin.h"

#include <QLocale>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>

namespace
{

using norva::test::TDialogTestWindow;
using norva::test::TLocalWorldCharacter;
using norva::test::TLocalWorldCharacterDefinition;
using norva::test::TLocalWorldHighscores;

// The played character's level and the others': 15 of the 24 others stand above it.
constexpr uint16_t PlayedLevel = 55;
constexpr int OtherCharacters = 24;
constexpr int OthersAbove = 15;
// The vocation filter of the sorcerers.
constexpr int SorcerersFilter = 3;

// The local world with the characters of an accounts file: the played one, an elite knight, and
// 24 others of every vocation, three levels apart from level 100 down, the even ones promoted.
class HighscoresInTheLocalWorld : public norva::test::TLocalWorldSessionTest
{
protected:
    void prepareWorld() override
    {
        TLocalWorldCharacterDefinition Played;
        Played.name = norva::test::TLocalWorldAccount::testCharacterName();
        Played.id = localWorld.world.playerCreatureId;
        Played.level = PlayedLevel;
        Played.vocation = TLocalWorldCharacterDefinition::vocationOfName(QStringLiteral("Elite Knight"));
        localWorld.world.characters.push_back(Played);
        for (int Index = 0; Index < OtherCharacters; ++Index)
        {
            TLocalWorldCharacterDefinition Other;
            Other.name = QStringLiteral("Listed Character %1").arg(QChar('A' + Index));
            Other.id = localWorld.world.playerCreatureId + 1 + uint32_t(Index);
            Other.level = uint16_t(100 - 3 * Index);
            Other.vocation = uint8_t(Index % 4 + 1 + (Index % 2 == 0 ? 10 : 0));
            localWorld.world.characters.push_back(Other);
        }
    }

    // The Index-th other character as the world's model makes it when it enters.
    std::shared_ptr<TLocalWorldCharacter> other(int Index) const
    {
        return TLocalWorldCharacter::make(localWorld.world.map, localWorld.world.characters[std::size_t(Index + 1)]);
    }

    // The highscores requests the server received, as it describes them.
    QStringList requests() const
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
    }
};

TEST_F(HighscoresInTheLocalWorld, ThePagesListTheWorldsCharactersAsTheirModelTellsThem)
{
    const auto pStorage = session->findPart<norva::highscores::THighscoresStorage>();
    const auto pHandler = session->findPart<norva::highscores::THighscoresProtocolMessageHandler>();
    ASSERT_NE(pStorage, nullptr);
    ASSERT_NE(pHandler, nullptr);
    QSignalSpy Updated(pStorage.get(), &norva::highscores::THighscoresStorage::highScoresUpdated);
    QSignalSpy Errors(pStorage.get(), &norva::highscores::THighscoresStorage::highScoresError);

    // As the dialog asks when it opens: the player's own world.
    pHandler->requestHighscores(norva::highscores::HighscoresRequestRegular, 1, 0, QStringLiteral("OWN"),
                                norva::highscores::VocationFilterAny, {});
    ASSERT_TRUE(waitFor([&] { return Updated.count() == 1; }));
    EXPECT_EQ(requests(),
              QStringList{QStringLiteral(
                  "regular request world \"OWN\" vocation -1 category 0 world types [] page 1 entries per page 20")});
    EXPECT_EQ(pStorage->Worlds, std::vector<QString>{localWorld.world.worldName});
    EXPECT_EQ(pStorage->SelectedWorld, localWorld.world.worldName);
    EXPECT_EQ(pStorage->ValueType, norva::highscores::HighscoresPoints);
    EXPECT_EQ(pStorage->Categories.size(), 2u);
    // 25 characters: a full first page with the player 16th.
    EXPECT_EQ(pStorage->CurrentPage, 1);
    EXPECT_EQ(pStorage->TotalPages, 2);
    ASSERT_EQ(pStorage->Entries.size(), 20u);
    EXPECT_EQ(pStorage->SelectedIndex, OthersAbove);
    for (int Row = 0; Row < 20; ++Row)
    {
        const norva::highscores::THighscoreEntry& Entry = pStorage->Entries[std::size_t(Row)];
        SCOPED_TRACE(Row);
        EXPECT_EQ(Entry.Rank, uint32_t(Row + 1));
        EXPECT_EQ(Entry.World, localWorld.world.worldName);
        EXPECT_EQ(Entry.OwnCharacter, Row == OthersAbove);
        if (Row == OthersAbove)
        {
            // The player's row is the character the session plays: its level, vocation and
            // experience as the player data holds them.
            const auto pPlayer = session->getPlayerData();
            EXPECT_EQ(Entry.CharacterName, norva::test::TLocalWorldAccount::testCharacterName());
            EXPECT_EQ(Entry.VocationText, qtTrId("knight_promoted"));
            EXPECT_EQ(Entry.Level, PlayedLevel);
            EXPECT_EQ(Entry.Level, pPlayer->getLevel());
            EXPECT_EQ(Entry.Value, pPlayer->getExperience());
            continue;
        }
        const int Other = Row < OthersAbove ? Row : Row - 1;
        const auto pCharacter = other(Other);
        EXPECT_EQ(Entry.CharacterName, pCharacter->creature.name);
        EXPECT_EQ(Entry.Level, pCharacter->level);
        EXPECT_EQ(Entry.Value, int64_t(pCharacter->experience));
    }
    EXPECT_EQ(pStorage->Entries[0].VocationText, qtTrId("knight_promoted"));
    EXPECT_EQ(pStorage->Entries[1].VocationText, qtTrId("paladin"));
    EXPECT_EQ(pStorage->Entries[2].VocationText, qtTrId("sorcerer_promoted"));

    // The sorcerers in magic level, the second page asked: a page past the list's end is its last.
    pHandler->requestHighscores(norva::highscores::HighscoresRequestRegular, 2,
                                TLocalWorldHighscores::MagicLevelCategory, QStringLiteral("OWN"), SorcerersFilter, {});
    ASSERT_TRUE(waitFor([&] { return Updated.count() == 2; }));
    EXPECT_EQ(pStorage->CurrentPage, 1);
    EXPECT_EQ(pStorage->TotalPages, 1);
    EXPECT_EQ(pStorage->ValueType, norva::highscores::HighscoresSkillLevel);
    ASSERT_EQ(pStorage->Entries.size(), size_t(OtherCharacters / 4));
    EXPECT_EQ(pStorage->SelectedIndex, -1);
    for (const norva::highscores::THighscoreEntry& Entry : pStorage->Entries)
    {
        EXPECT_EQ(Entry.VocationText, qtTrId("sorcerer_promoted"));
        EXPECT_EQ(Entry.Value, other(2)->skills[0]) << Entry.CharacterName.toStdString();
    }

    // The player's place among the sorcerers is an error that keeps the page.
    pHandler->requestHighscores(norva::highscores::HighscoresRequestOwnCharacter, 1, 0, QStringLiteral("OWN"),
                                SorcerersFilter, {});
    ASSERT_TRUE(waitFor([&] { return Errors.count() == 1; }));
    EXPECT_EQ(pStorage->ErrorCode, norva::highscores::HighscoresOwnCharacterNotInSelectedHighscore);
    EXPECT_EQ(pStorage->Entries.size(), size_t(OtherCharacters / 4));

    // A hardcore world type leaves the local world (a regular one) out: an empty page.
    pHandler->requestHighscores(norva::highscores::HighscoresRequestRegular, 1, 0, QString(),
                                norva::highscores::VocationFilterAny, {2});
    ASSERT_TRUE(waitFor([&] { return Updated.count() == 3; }));
    EXPECT_EQ(requests().value(3), QStringLiteral("regular request world \"\" vocation -1 category 0 world types [2] "
                                                  "page 1 entries per page 20"));
    EXPECT_TRUE(pStorage->Entries.empty());
}

// The same world with two characters the accounts file puts on another world, above every other.
class HighscoresOfTwoWorlds : public HighscoresInTheLocalWorld
{
protected:
    static inline const QString OtherWorld = QStringLiteral("Valour");

    void prepareWorld() override
    {
        HighscoresInTheLocalWorld::prepareWorld();
        for (const QString& Name : {QStringLiteral("Visiting Paladin"), QStringLiteral("Visiting Druid")})
        {
            TLocalWorldCharacterDefinition Visitor;
            Visitor.name = Name;
            Visitor.id = localWorld.world.playerCreatureId + 100 + uint32_t(localWorld.world.characters.size());
            Visitor.level = 200;
            Visitor.world = OtherWorld;
            localWorld.world.characters.push_back(Visitor);
        }
    }
};

// Each entry carries its character's own world, and a list for one world holds its characters only.
TEST_F(HighscoresOfTwoWorlds, EachEntryCarriesItsCharactersWorld)
{
    const auto pStorage = session->findPart<norva::highscores::THighscoresStorage>();
    const auto pHandler = session->findPart<norva::highscores::THighscoresProtocolMessageHandler>();
    ASSERT_NE(pStorage, nullptr);
    ASSERT_NE(pHandler, nullptr);
    QSignalSpy Updated(pStorage.get(), &norva::highscores::THighscoresStorage::highScoresUpdated);
    const QString LocalWorld = localWorld.world.worldName;
    // The names on the page by their entries' worlds.
    const auto namesByWorld = [&pStorage]
    {
        std::map<QString, QStringList> Names;
        for (const norva::highscores::THighscoreEntry& Entry : pStorage->Entries)
        {
            Names[Entry.World] << Entry.CharacterName;
        }
        return Names;
    };
    const QStringList Visitors{QStringLiteral("Visiting Druid"), QStringLiteral("Visiting Paladin")};

    // The player's own world: its characters only, the visitors left out.
    pHandler->requestHighscores(norva::highscores::HighscoresRequestRegular, 1, 0, QStringLiteral("OWN"),
                                norva::highscores::VocationFilterAny, {});
    ASSERT_TRUE(waitFor([&] { return Updated.count() == 1; }));
    EXPECT_EQ(pStorage->Worlds, (std::vector<QString>{LocalWorld, OtherWorld}));
    EXPECT_EQ(pStorage->SelectedWorld, LocalWorld);
    EXPECT_EQ(pStorage->TotalPages, 2);
    auto Names = namesByWorld();
    EXPECT_EQ(Names.size(), 1u);
    EXPECT_EQ(Names[LocalWorld].size(), 20);

    // Every world: the visitors lead the list, under their own world.
    pHandler->requestHighscores(norva::highscores::HighscoresRequestRegular, 1, 0, QString(),
                                norva::highscores::VocationFilterAny, {});
    ASSERT_TRUE(waitFor([&] { return Updated.count() == 2; }));
    Names = namesByWorld();
    EXPECT_EQ(Names[OtherWorld], Visitors);
    EXPECT_EQ(pStorage->Entries.front().World, OtherWorld);
    EXPECT_EQ(Names[LocalWorld].size(), 18);

    // The other world: its two characters alone.
    pHandler->requestHighscores(norva::highscores::HighscoresRequestRegular, 1, 0, OtherWorld,
                                norva::highscores::VocationFilterAny, {});
    ASSERT_TRUE(waitFor([&] { return Updated.count() == 3; }));
    EXPECT_EQ(pStorage->SelectedWorld, OtherWorld);
    Names = namesByWorld();
    EXPECT_EQ(Names.size(), 1u);
    EXPECT_EQ(Names[OtherWorld], Visitors);
    EXPECT_EQ(pStorage->SelectedIndex, -1);
}

TEST_F(HighscoresInTheLocalWorld, TheDialogOpenedByItsActionShowsTheWorldsFirstPage)
{
    norva::qmlcomponents::registerQmlLibraryQmlTypes();
    norva::test::TDialogTestWindow Window;
    QQuickItem Placeholder;
    Placeholder.setParentItem(Window.contentItem());
    Placeholder.setSize(QSizeF(1000, 700));
    norva::highscores::THighscoresDialogController Dialog(std::make_shared<::shared::TClockService>(), Window.engine(),
                                                          &Placeholder);
    Dialog.connectToGameSession(session);

    Dialog.handleGameAction(std::make_shared<norva::input::TGameActionOpenHighscoresDialog>());
    ASSERT_NE(Dialog.getDialogItem(), nullptr);
    ASSERT_TRUE(waitFor([&] { return !Dialog.getShowLoadingComponent(); }));
    TDialogTestWindow::settle();
    EXPECT_EQ(requests(),
              QStringList{QStringLiteral("regular request world \"OWN\" vocation -1 category 0 world types [] "
                                         "page 1 entries per page 20")});

    // The player's world is chosen, the page's rows stand in the dialog with the player 16th.
    EXPECT_EQ(Dialog.getIndexOfSelectedWorld(), 1);
    // The boxes show the answer's choices as the dialog first opens: the world, every vocation and
    // the first category.
    const auto shown = [&Dialog](const char* Box)
    {
        QQuickItem* pBox = norva::test::findItem(Dialog.getDialogItem(), QString::fromLatin1(Box));
        return (pBox ? pBox->property("currentText").toString() : QStringLiteral("no box %1").arg(Box)).toStdString();
    };
    EXPECT_EQ(shown("worldBox"), localWorld.world.worldName.toStdString());
    EXPECT_EQ(shown("vocationBox"), "All Vocations");
    EXPECT_EQ(shown("categoryBox"), "Experience Points");
    EXPECT_EQ(Dialog.getSelectedPage(), 1);
    EXPECT_EQ(Dialog.getTotalPages(), 2);
    EXPECT_EQ(Dialog.getAvailableCategories(),
              (QStringList{QStringLiteral("Experience Points"), QStringLiteral("Magic Level")}));
    QQuickItem* pFirst = norva::test::findItem(Dialog.getDialogItem(), QStringLiteral("entry_0"));
    QQuickItem* pOwn = norva::test::findItem(Dialog.getDialogItem(), QStringLiteral("entry_%1").arg(OthersAbove));
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pOwn, nullptr);
    const auto pBest = other(0);
    EXPECT_EQ(pFirst->property("character").toString(), pBest->creature.name);
    EXPECT_EQ(pFirst->property("score").toString(), QLocale(QLocale::English).toString(qulonglong(pBest->experience)));
    EXPECT_EQ(pOwn->property("character").toString(), norva::test::TLocalWorldAccount::testCharacterName());
    // The player's row shows the level the player data holds.
    QStringList OwnTexts;
    for (const QQuickItem* pCell : pOwn->childItems())
    {
        OwnTexts << pCell->property("text").toString();
    }
    EXPECT_TRUE(OwnTexts.contains(QString::number(session->getPlayerData()->getLevel())))
        << OwnTexts.join(QLatin1Char('|')).toStdString();
    const auto pStorage = session->findPart<norva::highscores::THighscoresStorage>();
    ASSERT_NE(pStorage, nullptr);
    ASSERT_EQ(pStorage->Entries.size(), 20u);
    EXPECT_TRUE(pStorage->Entries[std::size_t(OthersAbove)].OwnCharacter);
    EXPECT_NE(norva::test::findItem(Dialog.getDialogItem(), QStringLiteral("entry_19")), nullptr);
    EXPECT_EQ(norva::test::findItem(Dialog.getDialogItem(), QStringLiteral("entry_20")), nullptr);

    // The sorcerers in magic level: the next answer keeps the chosen filters in the boxes.
    Dialog.setIndexOfSelectedVocation(SorcerersFilter + 1);
    Dialog.setIndexOfSelectedCategory(TLocalWorldHighscores::MagicLevelCategory);
    Dialog.applyFilters();
    ASSERT_TRUE(waitFor([&] { return !Dialog.getShowLoadingComponent(); }));
    TDialogTestWindow::settle();
    EXPECT_EQ(
        requests().value(1).toStdString(),
        QStringLiteral("regular request world \"%1\" vocation 3 category 1 world types [] page 1 entries per page 20")
            .arg(localWorld.world.worldName)
            .toStdString());
    EXPECT_EQ(shown("worldBox"), localWorld.world.worldName.toStdString());
    EXPECT_EQ(shown("vocationBox"), "Sorcerers");
    EXPECT_EQ(shown("categoryBox"), "Magic Level");

    Dialog.connectToGameSession(nullptr);
    EXPECT_EQ(Dialog.getDialogItem(), nullptr);
    TDialogTestWindow::settle();
    EXPECT_EQ(Window.qmlWarnings(), QStringList());
}

} // namespace
