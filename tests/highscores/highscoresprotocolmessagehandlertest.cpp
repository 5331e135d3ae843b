// The highscores handler between the server's answers and the storage, the client requests it
// builds, and the list model the dialog shows the rows through.
#include "highscores/highscoresprotocolmessagehandler.h"
#include "highscores/highscoresdata.h"
#include "highscores/highscoresentriesmodel.h"
#include "highscores/highscoresstorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

namespace pb = norva::protobuf::protocol;
using namespace norva::highscores;

struct TRowSpec
{
    std::uint32_t Rank;
    const char* Name;
    int Vocation;
    bool Promoted;
    std::uint32_t Level;
    std::uint64_t Value;
};

// An answer on page 2 of 7 for "Alpha" of the worlds "Alpha" and "Beta", filtered by the world
// types 2 and 0, with the given rows.
pb::GameserverMessageHighscores answer(const std::vector<TRowSpec>& Rows)
{
    pb::GameserverMessageHighscores Message;
    Message.set_error(pb::HIGHSCORES_NO_ERROR);
    Message.add_worlds("Alpha");
    Message.add_worlds("Beta");
    Message.set_selected_world("Alpha");
    Message.add_selected_world_types(pb::HARDCORE_PVP);
    Message.add_selected_world_types(pb::OPEN_PVP);
    for (const auto& [Vocation, Name] :
         {std::pair{pb::VOCATION_FILTER_ANY, "All"}, {pb::VOCATION_FILTER_DRUID, "Druids"}})
    {
        auto* pFilter = Message.add_vocation_filters();
        pFilter->set_vocation_filter(Vocation);
        pFilter->set_name(Name);
    }
    Message.set_selected_vocation(pb::VOCATION_FILTER_DRUID);
    auto* pCategory = Message.add_categories();
    pCategory->set_category_id(6);
    pCategory->set_name("Experience");
    Message.set_selected_category(6);
    Message.set_page(2);
    Message.set_total_pages(7);
    for (const TRowSpec& Row : Rows)
    {
        auto* pEntry = Message.add_entries();
        pEntry->set_rank(Row.Rank);
        pEntry->set_character_name(Row.Name);
        pEntry->set_loyalty_title("Warden");
        pEntry->set_vocation(static_cast<pb::VOCATION>(Row.Vocation));
        pEntry->set_is_promoted(Row.Promoted);
        pEntry->set_world_name("Alpha");
        pEntry->set_level(Row.Level);
        pEntry->set_is_own_character(Row.Rank == 21);
        pEntry->set_value(Row.Value);
    }
    Message.set_selected_index(1);
    Message.set_show_loyalty_title(true);
    Message.set_value_type(pb::HIGHSCORES_POINTS);
    Message.set_last_update_time(1700000000u);
    return Message;
}

class HighscoresHandler : public ::testing::Test
{
protected:
    std::shared_ptr<THighscoresStorage> m_pStorage = std::make_shared<THighscoresStorage>();
    THighscoresProtocolMessageHandler m_Handler{m_pStorage};
    QSignalSpy m_Updated{m_pStorage.get(), &THighscoresStorage::highScoresUpdated};
    QSignalSpy m_Errors{m_pStorage.get(), &THighscoresStorage::highScoresError};
    std::vector<pb::GameclientMessageHighscores> m_Sent;

    void SetUp() override
    {
        QObject::connect(&m_Handler, &THighscoresProtocolMessageHandler::sendHighscoresMessage,
                         [this](const pb::GameclientMessageHighscores& Message) { m_Sent.push_back(Message); });
    }
};

TEST_F(HighscoresHandler, AnAnswerFillsEveryMemberOfTheStorage)
{
    m_Handler.handleHighscoresMessage(answer(
        {{21, "Own Druid", pb::VOCATION_DRUID, true, 70000, 1234567}, {22, "Nobody", pb::VOCATION_NONE, false, 8, 5}}));

    ASSERT_EQ(m_Updated.count(), 1);
    EXPECT_EQ(m_Errors.count(), 0);
    const THighscoresStorage& Storage = *m_pStorage;
    EXPECT_EQ(Storage.Worlds, (std::vector<QString>{"Alpha", "Beta"}));
    EXPECT_EQ(Storage.SelectedWorld, "Alpha");
    // The answer's order, not the enumeration's.
    EXPECT_EQ(Storage.WorldTypes, (std::vector<int>{2, 0}));
    EXPECT_EQ(Storage.VocationFilters, (std::vector<THighscoresStorage::TVocationFilter>{{-1, "All"}, {4, "Druids"}}));
    EXPECT_EQ(Storage.SelectedVocation, 4);
    EXPECT_EQ(Storage.Categories, (std::vector<THighscoresStorage::TCategory>{{6, "Experience"}}));
    EXPECT_EQ(Storage.SelectedCategory, 6);
    EXPECT_EQ(Storage.CurrentPage, 2);
    EXPECT_EQ(Storage.TotalPages, 7);
    EXPECT_EQ(Storage.SelectedIndex, 1);
    EXPECT_TRUE(Storage.ShowLoyaltyTitle);
    EXPECT_EQ(Storage.ValueType, HighscoresPoints);
    EXPECT_EQ(Storage.LastUpdateTime, 1700000000u);

    ASSERT_EQ(Storage.Entries.size(), 2u);
    const THighscoreEntry& Own = Storage.Entries[0];
    EXPECT_EQ(Own.Rank, 21u);
    EXPECT_EQ(Own.CharacterName, "Own Druid");
    EXPECT_EQ(Own.LoyaltyTitle, "Warden");
    // Without a loaded translation the text is the id.
    EXPECT_EQ(Own.VocationText, "druid_promoted");
    EXPECT_EQ(Own.World, "Alpha");
    // 70000 keeps its low 16 bits.
    EXPECT_EQ(Own.Level, 4464);
    EXPECT_TRUE(Own.OwnCharacter);
    EXPECT_EQ(Own.Value, 1234567);
    EXPECT_EQ(Storage.Entries[1].VocationText, "none");
    EXPECT_FALSE(Storage.Entries[1].OwnCharacter);
}

TEST_F(HighscoresHandler, AnErrorAnswerKeepsThePreviousPage)
{
    m_Handler.handleHighscoresMessage(answer({{1, "First", pb::VOCATION_KNIGHT, false, 100, 9}}));

    for (const auto Error :
         {pb::HIGHSCORES_OWN_CHARACTER_NOT_IN_SELECTED_HIGHSCORE, pb::HIGHSCORES_CONNECTION_OR_DATABASE_ERROR})
    {
        pb::GameserverMessageHighscores Failed;
        Failed.set_error(Error);
        m_Handler.handleHighscoresMessage(Failed);
        EXPECT_EQ(m_pStorage->ErrorCode, int(Error));
        EXPECT_EQ(m_pStorage->CurrentPage, 2);
        EXPECT_EQ(m_pStorage->Worlds.size(), 2u);
        ASSERT_EQ(m_pStorage->Entries.size(), 1u);
        EXPECT_EQ(m_pStorage->Entries[0].CharacterName, "First");
    }
    EXPECT_EQ(m_Errors.count(), 2);
    EXPECT_EQ(m_Updated.count(), 1);

    // The next good answer clears the error, and an empty page still counts as an update.
    m_Handler.handleHighscoresMessage(answer({}));
    EXPECT_EQ(m_pStorage->ErrorCode, HighscoresNoError);
    EXPECT_TRUE(m_pStorage->Entries.empty());
    EXPECT_EQ(m_Updated.count(), 2);
}

TEST_F(HighscoresHandler, AValueOutsideItsTableThrowsAndLeavesThePreviousAnswerWhole)
{
    m_Handler.handleHighscoresMessage(answer({{1, "First", pb::VOCATION_KNIGHT, false, 100, 9}}));

    // Through the reflection-free setters the values reach the handler as they are.
    pb::GameserverMessageHighscores BadVocation = answer({{5, "Later", 9, false, 1, 1}});
    pb::GameserverMessageHighscores BadWorldType = answer({});
    BadWorldType.add_selected_world_types(static_cast<pb::WORLD_TYPE>(5));
    pb::GameserverMessageHighscores BadValueType = answer({});
    BadValueType.set_value_type(static_cast<pb::HighscoresValueType>(3));
    pb::GameserverMessageHighscores BadError;
    BadError.set_error(static_cast<pb::HighscoresError>(3));

    EXPECT_THROW(m_Handler.handleHighscoresMessage(BadVocation), std::runtime_error);
    EXPECT_THROW(m_Handler.handleHighscoresMessage(BadWorldType), std::invalid_argument);
    EXPECT_THROW(m_Handler.handleHighscoresMessage(BadValueType), std::runtime_error);
    EXPECT_THROW(m_Handler.handleHighscoresMessage(BadError), std::runtime_error);

    EXPECT_EQ(m_Updated.count(), 1);
    ASSERT_EQ(m_pStorage->Entries.size(), 1u);
    EXPECT_EQ(m_pStorage->Entries[0].CharacterName, "First");
    EXPECT_EQ(m_pStorage->WorldTypes, (std::vector<int>{2, 0}));
}

TEST_F(HighscoresHandler, RequestsCarryEveryFieldAndTwentyEntriesPerPage)
{
    m_Handler.requestHighscores(HighscoresRequestRegular, 3, 6, "Beta", 2, {4, 1});
    m_Handler.requestHighscores(HighscoresRequestOwnCharacter, 0, 0, "OWN", VocationFilterAny, {});
    m_Handler.requestHighscores(HighscoresRequestRegular, 1, 0, "", VocationFilterAny, {});

    ASSERT_EQ(m_Sent.size(), 3u);
    const auto& Regular = m_Sent[0];
    EXPECT_EQ(Regular.request_type(), pb::HIGHSCORES_REQUEST_REGULAR);
    EXPECT_EQ(Regular.page(), 3u);
    EXPECT_EQ(Regular.category(), 6);
    EXPECT_EQ(Regular.world_name(), "Beta");
    EXPECT_EQ(Regular.vocation_filter(), pb::VOCATION_FILTER_PALADIN);
    ASSERT_EQ(Regular.world_types_size(), 2);
    EXPECT_EQ(Regular.world_types(0), pb::RETRO_HARDCORE_PVP);
    EXPECT_EQ(Regular.world_types(1), pb::OPTIONAL_PVP);

    const auto& Own = m_Sent[1];
    EXPECT_EQ(Own.request_type(), pb::HIGHSCORES_REQUEST_OWNCHARACTER);
    EXPECT_EQ(Own.world_name(), "OWN");
    EXPECT_TRUE(Own.has_vocation_filter());
    EXPECT_EQ(Own.vocation_filter(), pb::VOCATION_FILTER_ANY);
    EXPECT_EQ(Own.world_types_size(), 0);
    // A page below 1 never wraps to a huge page number.
    EXPECT_EQ(Own.page(), 1u);

    // All worlds: an empty name that is still written.
    EXPECT_TRUE(m_Sent[2].has_world_name());
    EXPECT_EQ(m_Sent[2].world_name(), "");
    for (const auto& Message : m_Sent)
    {
        EXPECT_TRUE(Message.has_entries_per_page());
        EXPECT_EQ(Message.entries_per_page(), 20u);
        // Every world group, set rather than left to the field's default.
        EXPECT_TRUE(Message.has_world_group_filter());
        EXPECT_EQ(Message.world_group_filter(), pb::WORLD_GROUP_FILTER_ANY);
    }
}

TEST_F(HighscoresHandler, ARequestWithAnInvalidFilterSendsNothing)
{
    EXPECT_THROW(m_Handler.requestHighscores(HighscoresRequestRegular, 1, 0, "", VocationFilterAny, {0, 5}),
                 std::invalid_argument);
    EXPECT_THROW(m_Handler.requestHighscores(HighscoresRequestRegular, 1, 0, "", 5, {}), std::runtime_error);
    EXPECT_TRUE(m_Sent.empty());
}

TEST(HighscoresEntriesModel, RolesShowTheRowsWithGroupedScores)
{
    THighscoreEntry Positive{7, "Seventh", "Title", "knight", "Beta", 300, true, 1234567};
    THighscoreEntry Negative{8, "Eighth", "", "none", "Beta", 2, false, -9876543};
    THighscoresData Data({Positive, Negative});
    auto* pModel = qobject_cast<QAbstractItemModel*>(Data.getHighscoreEntryModel());
    ASSERT_NE(pModel, nullptr);
    ASSERT_EQ(pModel->rowCount(), 2);

    const QHash<int, QByteArray> Names = pModel->roleNames();
    const auto value = [&](int Row, const char* Role) { return pModel->data(pModel->index(Row, 0), Names.key(Role)); };
    EXPECT_EQ(value(0, "rank").toUInt(), 7u);
    EXPECT_EQ(value(0, "character").toString(), "Seventh");
    EXPECT_EQ(value(0, "vocation").toString(), "knight");
    EXPECT_EQ(value(0, "score").toString(), "1,234,567");
    EXPECT_EQ(value(0, "world").toString(), "Beta");
    EXPECT_EQ(value(0, "level").toInt(), 300);
    EXPECT_EQ(value(0, "loyaltyTitle").toString(), "Title");
    EXPECT_TRUE(value(0, "isOwnCharacter").toBool());
    EXPECT_EQ(value(1, "score").toString(), "-9,876,543");
    EXPECT_FALSE(value(1, "isOwnCharacter").toBool());

    EXPECT_EQ(Names.key("rank"), 257);
    EXPECT_EQ(Names.key("isOwnCharacter"), 264);
    EXPECT_FALSE(pModel->data(pModel->index(0, 0), 265).isValid());
    EXPECT_FALSE(pModel->data(pModel->index(2, 0), Names.key("rank")).isValid());
}

} // namespace
