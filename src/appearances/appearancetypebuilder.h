#pragma once

#include "appearances/appearancemarketproperties.h"
#include "appearances/appearancetext.h"
#include "appearances/appearancetypeframegroups.h"
#include "appearances/appearancetypespritesinfo.h"
#include "appearances/npctradedata.h"
#include "sprites/spritesheetmetadata.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace norva::sprites
{
class TSpritesheetsMetadataManager;
}

namespace norva::appearances
{

// What the conversions of one parse of the appearances share: the parse's storage (the blocks of
// every sprite record with one string per sheet that the records name, of every frame group, NPC
// list and market record, and of the types' names and descriptions), the last sheets asked of the
// metadata manager and one string of each NPC text. The storage has one count for every type of
// the parse: a type holds it and points into it, and it goes when the last type or part handed
// out of it does. The texts are kept by their own copies of the bytes: the message a type comes
// from may be reused for the next one.
class TAppearanceTypeBuilder
{
public:
    using TFrameGroup = TAppearanceTypeFrameGroups::value_type;
    // Completing a type's frame groups adds up to three (the blank initial one, the outfit's
    // moving and idle ones): a type asks for that much room beyond its own groups, and a parse's
    // first block has it beyond its types' groups, so that a small file fits in one block.
    static constexpr std::size_t GroupsCompletingAdds = 3;

    // What one parse's conversions leave for the next, kept by whoever parses again: each distinct
    // NPC text once with its string (the types copy the strings, so none points into the table),
    // and the room of the lists a type is gathered in. The table keeps the texts of the last parse
    // and those before it only while they are not many more.
    class TKept
    {
    private:
        friend class TAppearanceTypeBuilder;
        struct TText
        {
            std::string Utf8;
            QString String;
            // The last parse that asked for the text.
            std::uint64_t Parse = 0;
        };
        std::deque<TText> Texts;
        std::unordered_map<std::string_view, TText*> TextsByBytes;
        // The parses begun, and the distinct texts the last one asked for.
        std::uint64_t Parses = 0;
        std::size_t TextsUsed = 0;
        TNpcTradeList NpcTradeList;
        std::vector<const QString*> TypeSheets;
    };

    // Sprites and FrameGroups size the first blocks; more than that starts another block. Kept, when
    // given, holds the texts and the lists' room from one parse to the next; it must outlive the
    // builder.
    TAppearanceTypeBuilder(std::shared_ptr<sprites::TSpritesheetsMetadataManager> pMetadata, std::size_t Sprites,
                           std::size_t FrameGroups, TKept* pKept = nullptr);
    ~TAppearanceTypeBuilder();
    TAppearanceTypeBuilder(const TAppearanceTypeBuilder&) = delete;
    TAppearanceTypeBuilder& operator=(const TAppearanceTypeBuilder&) = delete;

    // The storage that everything the builder hands out lies in.
    const std::shared_ptr<const void>& storage() const { return m_pParts; }

    // The sprites of the ids placed in their sheets; the list keeps no count of the storage.
    TSpriteReferences addSprites(const std::uint32_t* pIds, std::size_t Count, bool Opaque);
    // The block of frame groups with room for Groups more at its end, which start at First: one
    // type's groups are gathered there, where they stay. Groups never move once a type holds them.
    TAppearanceTypeFrameGroups::TList& frameGroupBlock(std::size_t Groups, std::size_t& First);
    // The groups of the block from First on (by ascending group, each once), as one type's.
    TAppearanceTypeFrameGroups frameGroupsFrom(std::size_t First) const;
    // The field a text comes from: each remembers its last text, which the next entry often
    // repeats (one NPC selling many types, many NPCs in one place).
    enum ETextField
    {
        TEXT_FIELD_NPC_NAME,
        TEXT_FIELD_NPC_LOCATION,
        TEXT_FIELD_QUEST_FLAG,
        TEXT_FIELD_COUNT
    };

    // One string per distinct text of the message.
    const QString& text(const std::string& Utf8, ETextField Field);
    // A name or description, made a string when first asked for.
    TAppearanceText appearanceText(const std::string& Utf8);
    // A list to gather a type's NPC entries in, kept between types for its room.
    TNpcTradeList& npcTradeList() { return m_Kept.NpcTradeList; }
    // Where the NPC lists and their entries' locations go: the parse's storage, instead of one
    // allocation per list and per entry.
    std::pmr::memory_resource* npcTradeStorage();
    // Moves the entries into a list of the parse's storage and empties the list.
    const TNpcTradeList* addNpcTradeData(TNpcTradeList& Entries);
    // A blank record in the parse's storage.
    TAppearanceMarketProperties* addMarketProperties();

    // The sheets of the sprites added since the type began, each once: the type's sheets without
    // another walk over its sprites. A sprite that no sheet holds needs none.
    void beginType()
    {
        m_Kept.TypeSheets.clear();
        m_pLastTypeSheet = nullptr;
    }
    const std::vector<const QString*>& typeSheets() const { return m_Kept.TypeSheets; }
    // Forgets the sheets first met after the first Count (sprites the type does not keep).
    void dropTypeSheets(std::size_t Count)
    {
        m_Kept.TypeSheets.resize(std::min(Count, m_Kept.TypeSheets.size()));
        m_pLastTypeSheet = nullptr;
    }

private:
    // A sheet that sprites were placed in: its range, its string in the blocks and the size of its
    // sprites by its layout.
    struct TPlacedSheet
    {
        std::uint32_t FirstSpriteID = 1;
        std::uint32_t LastSpriteID = 0;
        const QString* pName = nullptr;
        // Whether a type of its sprites needs the sheet (not the answer for an unheld sprite).
        bool Needed = false;
        int SpriteWidth = 32;
        int SpriteHeight = 32;
        std::uint32_t SpritesPerRow = 1;
        // The shift that divides by SpritesPerRow after the multiplication for a multiple of three,
        // or 0: a division.
        std::uint8_t RowShift = 0;
    };
    // The sheet of the sprite, first among the last few sheets (a type's sprites and the types
    // after it come from a few sheets), else as the metadata manager answers.
    const TPlacedSheet& placeInSheet(std::uint32_t SpriteID);

    // Every block of the parse, all in the memory of the storage: a few large buffers, taken and
    // released at once. A full block is left as it is and a list of blocks moves only the blocks'
    // handles: nothing a type points to ever moves.
    struct TStorage
    {
        explicit TStorage(std::size_t Bytes)
            : Memory(Bytes)
        {
        }
        // Declared first: it goes after every block it holds.
        std::pmr::monotonic_buffer_resource Memory;
        // One string per sheet of the parse (never moved).
        std::pmr::deque<QString> SheetNames{&Memory};
        std::pmr::vector<TAppearanceTypeFrameGroups::TList> FrameGroups{&Memory};
        // Names and descriptions; their bytes lie in pieces of the memory.
        std::pmr::vector<std::pmr::vector<TAppearanceText::TEntry>> Texts{&Memory};
        std::pmr::vector<std::pmr::vector<TNpcTradeList>> NpcTradeLists{&Memory};
        std::pmr::vector<std::pmr::vector<TAppearanceMarketProperties>> MarketProperties{&Memory};
    };
    // A block of the list, the last one unless it has no room for Count more.
    template <typename TBlock>
    static TBlock& blockWithRoom(std::pmr::vector<TBlock>& Blocks, std::size_t Count, std::size_t Room);

    std::shared_ptr<sprites::TSpritesheetsMetadataManager> m_pMetadata;
    // The last sheets the metadata manager answered, the last used first.
    std::array<TPlacedSheet, 4> m_PlacedSheets;
    // The answer for a sprite that no sheet holds.
    TPlacedSheet m_Unheld;
    std::size_t m_SpritesRoom;
    // The room left in the sprite records' last block: the records name their sheets by pointer
    // and own nothing, so they are made in place and go with the memory, not one by one.
    sprites::TSpriteFromSpritesheetInfo* m_pSpriteRoom = nullptr;
    std::size_t m_SpriteRoomLeft = 0;
    std::size_t m_FrameGroupsRoom;
    // The storage, and the count of it that the types share.
    TStorage* m_pStorage;
    std::shared_ptr<const void> m_pParts;
    // The sheet's string in the storage.
    const QString* sheetName(const QString& FileName);
    // The same by name, once there are more than a few sheets.
    QHash<QString, const QString*> m_SheetNames;
    // The room left in the texts' last piece of bytes.
    char* m_pTextRoom = nullptr;
    std::size_t m_TextRoomLeft = 0;
    // The kept texts and lists: the owner's, or the builder's own.
    std::unique_ptr<TKept> m_pOwnKept;
    TKept& m_Kept;
    // Each field's last text and its string in the kept texts.
    std::pair<std::string_view, const QString*> m_LastTexts[TEXT_FIELD_COUNT] = {};
    const QString* m_pLastTypeSheet = nullptr;
};

} // namespace norva::appearances
