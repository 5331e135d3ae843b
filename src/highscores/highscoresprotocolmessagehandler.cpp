#include "highscores/highscoresprotocolmessagehandler.h"

#include "highscores/highscoresstorage.h"
#include "protocol/enumconverters.h"
#include "protocol/enumpairtable.h"

#include <stdexcept>
#include <utility>

namespace norva::highscores
{

namespace
{

namespace pb = norva::protobuf::protocol;

// Entries per requested page; the server pages its lists by it.
constexpr std::uint32_t HighscoresEntriesPerPage = 20;

const norva::protocol::TEnumPairTable& highscoresErrorTable()
{
    static const norva::protocol::TEnumPairTable table({{0, HighscoresNoError},
                                                        {1, HighscoresConnectionOrDatabaseError},
                                                        {2, HighscoresOwnCharacterNotInSelectedHighscore}});
    return table;
}

const norva::protocol::TEnumPairTable& highscoresValueTypeTable()
{
    static const norva::protocol::TEnumPairTable table(
        {{0, HighscoresSkillLevel}, {1, HighscoresPoints}, {2, HighscoresScore}});
    return table;
}

const norva::protocol::TEnumPairTable& highscoresVocationTable()
{
    static const norva::protocol::TEnumPairTable table({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
    return table;
}

THighscoreEntry highscoreEntryFromMessage(const pb::HighscoreEntry& Entry)
{
    THighscoreEntry Row;
    Row.Rank = Entry.rank();
    Row.CharacterName = QString::fromStdString(Entry.character_name());
    Row.LoyaltyTitle = QString::fromStdString(Entry.loyalty_title());
    Row.VocationText =
        norva::protocol::getVocationName(Entry.is_promoted(), highscoresVocationTable().toClient(Entry.vocation()));
    Row.World = QString::fromStdString(Entry.world_name());
    // The level column holds 16 bits; a larger level keeps its low bits.
    Row.Level = static_cast<std::uint16_t>(Entry.level() & 0xFFFFu);
    Row.OwnCharacter = Entry.is_own_character();
    Row.Value = static_cast<std::int64_t>(Entry.value());
    return Row;
}

} // namespace

THighscoresProtocolMessageHandler::THighscoresProtocolMessageHandler(std::shared_ptr<THighscoresStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

THighscoresProtocolMessageHandler::~THighscoresProtocolMessageHandler() = default;

void THighscoresProtocolMessageHandler::requestHighscores(int RequestType, int Page, int CategoryId,
                                                          const QString& WorldName, int VocationFilter,
                                                          const std::vector<int>& WorldTypes)
{
    pb::GameclientMessageHighscores Message;
    Message.set_request_type(RequestType == HighscoresRequestOwnCharacter ? pb::HIGHSCORES_REQUEST_OWNCHARACTER
                                                                          : pb::HIGHSCORES_REQUEST_REGULAR);
    // A page below 1 would wrap to a page number past every list.
    Message.set_page(static_cast<std::uint32_t>(Page > 0 ? Page : 1));
    Message.set_category(CategoryId);
    Message.set_entries_per_page(HighscoresEntriesPerPage);
    Message.set_world_name(WorldName.toStdString());
    for (const int WorldType : WorldTypes)
    {
        if (WorldType < pb::OPEN_PVP || WorldType > pb::RETRO_HARDCORE_PVP)
        {
            throw std::invalid_argument("invalid game world type enum value");
        }
        Message.add_world_types(static_cast<pb::WORLD_TYPE>(WorldType));
    }
    // The dialog offers no choice among the server's world groups: every group is asked for.
    Message.set_world_group_filter(pb::WORLD_GROUP_FILTER_ANY);
    Message.set_vocation_filter(
        static_cast<pb::VOCATION_FILTER>(norva::protocol::convertVocationFilter(VocationFilter)));
    emit sendHighscoresMessage(Message);
}

void THighscoresProtocolMessageHandler::handleHighscoresMessage(const pb::GameserverMessageHighscores& Message)
{
    THighscoresStorage& Storage = *m_pStorage;
    Storage.ErrorCode = highscoresErrorTable().toClient(Message.error());
    if (Storage.ErrorCode != HighscoresNoError)
    {
        emit Storage.highScoresError();
        return;
    }

    // Everything is converted before the storage changes, so that a value outside its table
    // leaves the previous answer whole.
    std::vector<QString> Worlds = norva::protocol::convertStringList(Message.worlds());
    std::vector<THighscoresStorage::TVocationFilter> VocationFilters;
    VocationFilters.reserve(std::size_t(Message.vocation_filters_size()));
    for (const pb::HighscoreVocationFilterInfo& Filter : Message.vocation_filters())
    {
        VocationFilters.emplace_back(norva::protocol::convertVocationFilter(Filter.vocation_filter()),
                                     QString::fromStdString(Filter.name()));
    }
    const int SelectedVocation = norva::protocol::convertVocationFilter(Message.selected_vocation());
    std::vector<THighscoresStorage::TCategory> Categories;
    Categories.reserve(std::size_t(Message.categories_size()));
    for (const pb::HighscoreCategoryInfo& Category : Message.categories())
    {
        Categories.emplace_back(Category.category_id(), QString::fromStdString(Category.name()));
    }
    std::vector<THighscoreEntry> Entries;
    Entries.reserve(std::size_t(Message.entries_size()));
    for (const pb::HighscoreEntry& Entry : Message.entries())
    {
        Entries.push_back(highscoreEntryFromMessage(Entry));
    }
    std::vector<int> WorldTypes;
    WorldTypes.reserve(std::size_t(Message.selected_world_types_size()));
    for (const int WorldType : Message.selected_world_types())
    {
        WorldTypes.push_back(norva::protocol::convertWorldType(WorldType));
    }
    const int ValueType = highscoresValueTypeTable().toClient(Message.value_type());

    Storage.Worlds = std::move(Worlds);
    Storage.SelectedWorld = QString::fromStdString(Message.selected_world());
    Storage.VocationFilters = std::move(VocationFilters);
    Storage.SelectedVocation = SelectedVocation;
    Storage.Categories = std::move(Categories);
    Storage.SelectedCategory = static_cast<int>(Message.selected_category());
    Storage.Entries = std::move(Entries);
    Storage.WorldTypes = std::move(WorldTypes);
    Storage.CurrentPage = static_cast<int>(Message.page());
    Storage.TotalPages = static_cast<int>(Message.total_pages());
    Storage.SelectedIndex = Message.selected_index();
    Storage.ShowLoyaltyTitle = Message.show_loyalty_title();
    Storage.ValueType = ValueType;
    Storage.LastUpdateTime = Message.last_update_time();
    emit Storage.highScoresUpdated();
}

} // namespace norva::highscores

#include "moc_highscoresprotocolmessagehandler.cpp"
