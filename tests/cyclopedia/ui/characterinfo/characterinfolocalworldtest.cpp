// The real game client with a live session on the local world's server: the cyclopedia's character
// information tab, which the client made with its game window, asks the server for each page of the
// player's own character and builds the page from the server's answer.
#include "client/gameclient/gameclienttestsupport.h"

#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/ui/characterinfo/characterinfodialogcontroller.h"
#include "cyclopedia/ui/cyclopediadialogcontroller.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "game/player/skillswidgetentrydata.h"
#include "client/session/gameservergamesession.h"
#include "support/clientprocess.h"
#include "support/localworldsignin/localworldsignin.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

using norva::cyclopedia::TCharacterInfoDialogController;

class CharacterInfoInTheLocalWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_THROW(localWorld.startServer());
        localWorld.prepareInstallation(parts.installation);
        client = parts.makeClient();
        // The game window's objects hear of a session only when they exist at its hand-over.
        ASSERT_TRUE(norva::test::TLocalWorldSignIn::startWithGameWindow(*client));
        session = localWorld.signIn(*client);
        ASSERT_NE(session, nullptr);
        ASSERT_TRUE(localWorld.waitForWorldEntries(1, 15000));
        // The server counts the entry when it reads the login; the client sends its requests
        // encrypted only once it has read the server's answer, and drops them before. The combat
        // statistics the world sends with the entry show that answer was read.
        const auto pStorage = session->findPart<norva::cyclopedia::TCharacterInfoStorage>();
        ASSERT_NE(pStorage, nullptr);
        ASSERT_TRUE(waitFor(
            [&] { return pStorage->hasDataForCategory(norva::cyclopedia::ECharacterInfoDataType::CombatStats); }));
    }

    void TearDown() override
    {
        if (client)
        {
            client->setCurrentGameSession(nullptr);
        }
        session.reset();
        client.reset();
    }

    static bool waitFor(const std::function<bool()>& Condition)
    {
        return norva::test::waitWithEvents(Condition, 15000);
    }

    norva::test::TLocalWorldSignIn localWorld;
    norva::test::TGameClientParts parts;
    std::unique_ptr<norva::client::TGameClient> client;
    std::shared_ptr<norva::client::TGameserverGameSession> session;
};

TEST_F(CharacterInfoInTheLocalWorld, EachPageIsBuiltFromTheServersAnswer)
{
    const auto pDialog = client->findService<norva::cyclopedia::TCyclopediaDialogController>();
    ASSERT_NE(pDialog, nullptr);
    auto* pTab = qobject_cast<TCharacterInfoDialogController*>(pDialog->getCharacterInfoDialogController());
    ASSERT_NE(pTab, nullptr);

    pTab->showDialogTab(norva::cyclopedia::ECharacterInfoDataType::GeneralStats);
    ASSERT_TRUE(waitFor([&] { return pTab->getCharacterBaseInfo() && pTab->getAccountInfos(); }));
    EXPECT_FALSE(pTab->getCharacterBaseInfo()->property("name").toString().isEmpty());
    EXPECT_EQ(pTab->getCharacterBaseInfo()->property("title").toString(), QStringLiteral("Wanderer"));
    EXPECT_TRUE(pTab->getCharacterBaseInfo()->property("isOwnCharacter").toBool());
    EXPECT_FALSE(pTab->isDataLoading());
    const auto First = pTab->getCharacterStatsFirstBlock();
    ASSERT_EQ(First.size(), 12);
    EXPECT_EQ(static_cast<norva::game::TSkillsWidgetEntryData*>(First[0])->getValueString(), QStringLiteral("8"))
        << "the level the server sent";
    EXPECT_TRUE(static_cast<norva::game::TSkillsWidgetEntryData*>(First[3])->getShowButton());
    EXPECT_EQ(pTab->getCharacterStatsSecondBlock().size(), 8);

    pTab->setDialogCategory(TCharacterInfoDialogController::CombatStats);
    ASSERT_TRUE(waitFor([&] { return pTab->getCombatStats() != nullptr; }));
    EXPECT_EQ(pTab->getCombatStats()->property("attackTypeName").toString(), qtTrId("damagetype_fire"));
    ASSERT_EQ(pTab->getCharacterConcoctionsBlock().size(), 1);
    // The world's concoction is an object of the asset set, named by its appearance.
    EXPECT_EQ(pTab->getCharacterConcoctionsBlock()[0]->property("name").toString(), QStringLiteral("vial"));
    EXPECT_EQ(pTab->getCharacterStatsSecondBlock().size(), 13);

    // Two pages of deaths: the second is asked for and shown.
    pTab->setDialogCategory(TCharacterInfoDialogController::Deaths);
    ASSERT_TRUE(waitFor([&] { return pTab->getCharacterDeaths().size() == 1; }));
    EXPECT_EQ(pTab->getNumberOfPages(), 2);
    pTab->nextPaginatedPage();
    ASSERT_TRUE(waitFor([&] { return pTab->getCurrentPage() == 2; }));
    ASSERT_EQ(pTab->getCharacterDeaths().size(), 1);
    EXPECT_EQ(pTab->getCharacterDeaths()[0]->property("description").toString(),
              QStringLiteral("Died at Level 7 by a <b>bandit</b>."));

    pTab->setDialogCategory(TCharacterInfoDialogController::StorePurchases);
    ASSERT_TRUE(waitFor([&] { return pTab->getStorePurchases() != nullptr; }));
    EXPECT_EQ(pTab->getStorePurchases()->property("remainingStoreXpBoost").toString(), QStringLiteral("00:59"));

    pTab->setDialogCategory(TCharacterInfoDialogController::InspectCharacter);
    ASSERT_TRUE(waitFor([&] { return pTab->getInspectPlayerList().size() == 11; }));

    pTab->setDialogCategory(TCharacterInfoDialogController::Titles);
    ASSERT_TRUE(waitFor([&] { return pTab->getTitlesInfo() != nullptr; }));
    EXPECT_EQ(pTab->getTitlesInfo()->property("currentTitle").toString(), QStringLiteral("Wanderer"));

    pTab->hideDialogTab();
    EXPECT_EQ(pTab->getCharacterBaseInfo(), nullptr);
}

// The player chooses a title: the world makes it the character's and shows it on the titles page
// at once; a permanent title the character has not won stays refused; a reset leaves no title.
TEST_F(CharacterInfoInTheLocalWorld, AChosenTitleBecomesTheCharactersAndAnUnwonPermanentOneIsRefused)
{
    const auto pDialog = client->findService<norva::cyclopedia::TCyclopediaDialogController>();
    ASSERT_NE(pDialog, nullptr);
    auto* pTab = qobject_cast<TCharacterInfoDialogController*>(pDialog->getCharacterInfoDialogController());
    ASSERT_NE(pTab, nullptr);
    const auto pFriends = session->findPart<norva::friends::TFriendsProtocolMessageHandler>();
    ASSERT_NE(pFriends, nullptr);
    pTab->showDialogTab(norva::cyclopedia::ECharacterInfoDataType::GeneralStats);
    pTab->setDialogCategory(TCharacterInfoDialogController::Titles);
    ASSERT_TRUE(waitFor([&] { return pTab->getTitlesInfo() != nullptr; }));
    const auto currentTitle = [&] { return pTab->getTitlesInfo()->property("currentTitle").toString(); };
    EXPECT_EQ(currentTitle(), QStringLiteral("Wanderer"));

    pFriends->sendSetCharacterTitle(2);
    ASSERT_TRUE(waitFor([&] { return currentTitle() == QStringLiteral("Trader"); })) << currentTitle().toStdString();

    // The refusal sends the titles again, with the title kept.
    const QObject* pBefore = pTab->getTitlesInfo();
    pFriends->sendSetCharacterTitle(3);
    ASSERT_TRUE(waitFor([&] { return pTab->getTitlesInfo() != pBefore; }));
    EXPECT_EQ(currentTitle(), QStringLiteral("Trader"));

    pTab->resetCharacterTitle();
    ASSERT_TRUE(waitFor([&] { return !pTab->getTitlesInfo()->property("hasCurrentTitle").toBool(); }));

    // The character's own page names the title it shows.
    pFriends->sendSetCharacterTitle(2);
    ASSERT_TRUE(waitFor([&] { return currentTitle() == QStringLiteral("Trader"); }));
    pTab->hideDialogTab();
    pTab->showDialogTab(norva::cyclopedia::ECharacterInfoDataType::GeneralStats);
    ASSERT_TRUE(waitFor([&] {
        return pTab->getCharacterBaseInfo() &&
               pTab->getCharacterBaseInfo()->property("title").toString() == QStringLiteral("Trader");
    }));
}

} // namespace
