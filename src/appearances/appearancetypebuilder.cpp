#include "appearances/appearancetypebuilder.h"

#include "sprites/spritesheetsmetadatamanager.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>

namespace norva::appearances
{

// The lists move their entries without copying them: a copy's locations would leave the parse's
// storage for the heap, one allocation each.
static_assert(std::is_nothrow_move_constructible_v<TNpcTradeData>);

namespace
{

// The NPC lists and market records of one block: most types have neither.
constexpr std::size_t ListsPerBlock = 512;
// The room of a parse's first piece of text bytes per type, and the largest piece.
constexpr std::size_t TextBytesPerType = 16;
constexpr std::size_t TextBytesPiece = 16384;
// Beyond the blocks, the first buffer holds the lists of blocks, the sheets' names and a small
// file's NPC entries with their locations, so that a small file's parse takes one buffer.
constexpr std::size_t ListsAndNamesBytes = 4096;

// Rows of a multiple of three sprites (the sheets' rows of 12 narrow or 6 wide sprites): n / 3 is
// (n * 0xAAAAAAAB) >> 33 for every 32-bit n, so n / (3 << k) is the same shifted k more, a
// multiplication where a division by a variable would take tens of cycles a sprite.
constexpr std::uint64_t ThirdsFactor = 0xAAAAAAABu;
constexpr int ThirdsShift = 33;

std::uint8_t rowShiftOf(std::uint32_t SpritesPerRow)
{
    for (int Extra = 0; Extra < 8; ++Extra)
    {
        if (SpritesPerRow == 3u << Extra)
        {
            return std::uint8_t(ThirdsShift + Extra);
        }
    }
    return 0;
}

} // namespace

TAppearanceTypeBuilder::TAppearanceTypeBuilder(std::shared_ptr<sprites::TSpritesheetsMetadataManager> pMetadata,
                                               std::size_t Sprites, std::size_t FrameGroups, TKept* pKept)
    : m_pMetadata(std::move(pMetadata))
    , m_SpritesRoom(std::max<std::size_t>(Sprites, 1))
    , m_FrameGroupsRoom(std::max<std::size_t>(FrameGroups, 1))
    , m_pOwnKept(pKept ? nullptr : std::make_unique<TKept>())
    , m_Kept(pKept ? *pKept : *m_pOwnKept)
{
    ++m_Kept.Parses;
    m_Kept.TextsUsed = 0;
    // The first blocks of every kind in the storage's first buffer.
    const std::size_t Lists = std::min(ListsPerBlock, m_FrameGroupsRoom);
    const std::size_t Bytes = ListsAndNamesBytes + m_SpritesRoom * sizeof(sprites::TSpriteFromSpritesheetInfo) +
                              m_FrameGroupsRoom * (sizeof(TFrameGroup) + sizeof(TAppearanceText::TEntry)) +
                              std::min(TextBytesPiece, m_FrameGroupsRoom * TextBytesPerType) +
                              Lists * (sizeof(TNpcTradeList) + sizeof(TAppearanceMarketProperties));
    auto pStorage = std::make_shared<TStorage>(Bytes);
    m_pStorage = pStorage.get();
    m_pParts = std::move(pStorage);
}

TAppearanceTypeBuilder::~TAppearanceTypeBuilder()
{
    // A type whose conversion failed may have left entries whose locations lie in the storage.
    m_Kept.NpcTradeList.clear();
    // Texts no later parse asked for are dropped once they outnumber those the last one used.
    constexpr std::size_t TextsKeptBeyondUse = 64;
    if (m_Kept.Texts.size() > 2 * m_Kept.TextsUsed + TextsKeptBeyondUse)
    {
        m_Kept.Texts.clear();
        m_Kept.TextsByBytes.clear();
    }
}

template <typename TBlock>
TBlock& TAppearanceTypeBuilder::blockWithRoom(std::pmr::vector<TBlock>& Blocks, std::size_t Count, std::size_t Room)
{
    if (Blocks.empty() || Blocks.back().size() + Count > Blocks.back().capacity())
    {
        // The records must never move once referenced: a full block is left as it is.
        Blocks.emplace_back().reserve(std::max(Count, Room));
    }
    return Blocks.back();
}

std::pmr::memory_resource* TAppearanceTypeBuilder::npcTradeStorage()
{
    return &m_pStorage->Memory;
}

const TAppearanceTypeBuilder::TPlacedSheet& TAppearanceTypeBuilder::placeInSheet(std::uint32_t SpriteID)
{
    const auto Holds = [SpriteID](const auto& Sheet)
    { return Sheet.FirstSpriteID <= SpriteID && SpriteID <= Sheet.LastSpriteID; };
    if (Holds(m_PlacedSheets[0]))
    {
        return m_PlacedSheets[0];
    }
    auto Found = std::find_if(m_PlacedSheets.begin() + 1, m_PlacedSheets.end(), Holds);
    if (Found == m_PlacedSheets.end())
    {
        const sprites::TSpritesheetMetadata Metadata = m_pMetadata->getSpritesheetMetadataForSprite(SpriteID);
        const QString* pName = sheetName(Metadata.FileName);
        TPlacedSheet& Sheet = Holds(Metadata) ? m_PlacedSheets.back() : m_Unheld;
        Sheet.FirstSpriteID = Metadata.FirstSpriteID;
        Sheet.LastSpriteID = Metadata.LastSpriteID;
        Sheet.pName = pName;
        Sheet.Needed = &Sheet != &m_Unheld && !pName->isEmpty() &&
                       *pName != QLatin1String(sprites::TSpritesheetMetadata::InvalidFileName);
        Sheet.SpriteWidth = 32;
        Sheet.SpriteHeight = 32;
        // The catalog registers known layouts only; anything else is placed as 32 x 32 rather than
        // divided by a width of 0.
        TAppearanceTypeSpritesInfo::spriteSizeOfLayout(Metadata.SpriteType, Sheet.SpriteWidth, Sheet.SpriteHeight);
        Sheet.SpritesPerRow = std::uint32_t(TAppearanceTypeSpritesInfo::SpritesheetWidth / Sheet.SpriteWidth);
        Sheet.RowShift = rowShiftOf(Sheet.SpritesPerRow);
        if (&Sheet == &m_Unheld)
        {
            // No sheet holds the sprite: the answer is no range to look in again.
            return m_Unheld;
        }
        // The least recently used sheet made room.
        Found = m_PlacedSheets.end() - 1;
    }
    std::rotate(m_PlacedSheets.begin(), Found, Found + 1);
    return m_PlacedSheets[0];
}

const QString* TAppearanceTypeBuilder::sheetName(const QString& FileName)
{
    // Up to this many sheets are looked for one by one.
    constexpr std::size_t SheetsLookedThrough = 16;
    std::pmr::deque<QString>& Names = m_pStorage->SheetNames;
    if (Names.size() <= SheetsLookedThrough)
    {
        const auto Known = std::find(Names.begin(), Names.end(), FileName);
        if (Known != Names.end())
        {
            return &*Known;
        }
        const QString* pName = &Names.emplace_back(FileName);
        if (Names.size() > SheetsLookedThrough)
        {
            for (const QString& Name : Names)
            {
                m_SheetNames.insert(Name, &Name);
            }
        }
        return pName;
    }
    const QString*& pName = m_SheetNames[FileName];
    if (!pName)
    {
        pName = &Names.emplace_back(FileName);
    }
    return pName;
}

TSpriteReferences TAppearanceTypeBuilder::addSprites(const std::uint32_t* pIds, std::size_t Count, bool Opaque)
{
    if (Count == 0)
    {
        return TSpriteReferences();
    }
    if (Count > m_SpriteRoomLeft)
    {
        // The rest of a block too small for the list stays unused: the records never move.
        const std::size_t Room = std::max(Count, m_SpritesRoom);
        m_pSpriteRoom = static_cast<sprites::TSpriteFromSpritesheetInfo*>(m_pStorage->Memory.allocate(
            Room * sizeof(sprites::TSpriteFromSpritesheetInfo), alignof(sprites::TSpriteFromSpritesheetInfo)));
        m_SpriteRoomLeft = Room;
    }
    sprites::TSpriteFromSpritesheetInfo* const pFirst = m_pSpriteRoom;
    sprites::TSpriteFromSpritesheetInfo* pRecord = pFirst;
    std::size_t Index = 0;
    while (Index < Count)
    {
        std::uint32_t SpriteID = pIds[Index];
        // Most sprites lie in the sheet of the sprite before them.
        const TPlacedSheet& Sheet =
            m_PlacedSheets[0].FirstSpriteID <= SpriteID && SpriteID <= m_PlacedSheets[0].LastSpriteID
                ? m_PlacedSheets[0]
                : placeInSheet(SpriteID);
        // Runs of one sheet are the rule: the pointer compare settles most sprites.
        if (Sheet.pName != m_pLastTypeSheet)
        {
            m_pLastTypeSheet = Sheet.pName;
            std::vector<const QString*>& TypeSheets = m_Kept.TypeSheets;
            if (Sheet.Needed && std::find(TypeSheets.begin(), TypeSheets.end(), Sheet.pName) == TypeSheets.end())
            {
                TypeSheets.push_back(Sheet.pName);
            }
        }
        const std::uint32_t Offset = SpriteID - Sheet.FirstSpriteID;
        std::uint32_t Row =
            Sheet.RowShift != 0 ? std::uint32_t(Offset * ThirdsFactor >> Sheet.RowShift) : Offset / Sheet.SpritesPerRow;
        std::uint32_t Column = Offset - Row * Sheet.SpritesPerRow;
        // The ids that follow one by one in the same sheet (a group's sprites mostly do) take the
        // next place of the row, or the first of the next row, without another look at the sheet.
        const std::uint32_t RunLast = &Sheet == &m_Unheld ? SpriteID : Sheet.LastSpriteID;
        for (;;)
        {
            new (pRecord++) sprites::TSpriteFromSpritesheetInfo(
                SpriteID, Sheet.pName,
                QRect(int(Column) * Sheet.SpriteWidth, int(Row) * Sheet.SpriteHeight, Sheet.SpriteWidth,
                      Sheet.SpriteHeight),
                Opaque);
            ++Index;
            if (Index == Count || SpriteID == RunLast || pIds[Index] != SpriteID + 1)
            {
                break;
            }
            ++SpriteID;
            if (++Column == Sheet.SpritesPerRow)
            {
                Column = 0;
                ++Row;
            }
        }
    }
    m_pSpriteRoom += Count;
    m_SpriteRoomLeft -= Count;
    return TSpriteReferences(nullptr, pFirst, Count);
}

TAppearanceTypeFrameGroups::TList& TAppearanceTypeBuilder::frameGroupBlock(std::size_t Groups, std::size_t& First)
{
    TAppearanceTypeFrameGroups::TList& Block = blockWithRoom(m_pStorage->FrameGroups, Groups, m_FrameGroupsRoom);
    First = Block.size();
    return Block;
}

TAppearanceTypeFrameGroups TAppearanceTypeBuilder::frameGroupsFrom(std::size_t First) const
{
    const TAppearanceTypeFrameGroups::TList& Block = m_pStorage->FrameGroups.back();
    return TAppearanceTypeFrameGroups(Block.data() + First, Block.size() - First);
}

const TNpcTradeList* TAppearanceTypeBuilder::addNpcTradeData(TNpcTradeList& Entries)
{
    // The list takes the storage's memory from its block.
    TNpcTradeList& List =
        blockWithRoom(m_pStorage->NpcTradeLists, 1, std::min(ListsPerBlock, m_FrameGroupsRoom)).emplace_back();
    List.reserve(Entries.size());
    std::move(Entries.begin(), Entries.end(), std::back_inserter(List));
    Entries.clear();
    return &List;
}

TAppearanceMarketProperties* TAppearanceTypeBuilder::addMarketProperties()
{
    return &blockWithRoom(m_pStorage->MarketProperties, 1, std::min(ListsPerBlock, m_FrameGroupsRoom)).emplace_back();
}

TAppearanceText TAppearanceTypeBuilder::appearanceText(const std::string& Utf8)
{
    // Most types have a name; one block of entries serves them.
    auto& Blocks = m_pStorage->Texts;
    if (Blocks.empty() || Blocks.back().size() == Blocks.back().capacity())
    {
        Blocks.emplace_back().reserve(m_FrameGroupsRoom);
    }
    if (Utf8.size() > m_TextRoomLeft)
    {
        // The first piece is as large as the first buffer left room for.
        const std::size_t Piece = std::max(
            m_pTextRoom ? TextBytesPiece : std::min(TextBytesPiece, m_FrameGroupsRoom * TextBytesPerType), Utf8.size());
        m_pTextRoom = static_cast<char*>(m_pStorage->Memory.allocate(Piece, 1));
        m_TextRoomLeft = Piece;
    }
    // An empty text is an empty string, not a null one, as its bytes were there.
    const char* pBytes = Utf8.empty() ? "" : m_pTextRoom;
    std::copy(Utf8.begin(), Utf8.end(), m_pTextRoom);
    m_pTextRoom += Utf8.size();
    m_TextRoomLeft -= Utf8.size();
    return TAppearanceText(&Blocks.back().emplace_back(pBytes, int(Utf8.size())));
}

const QString& TAppearanceTypeBuilder::text(const std::string& Utf8, ETextField Field)
{
    // Up to this many distinct texts are looked for one by one, which costs less than a table
    // for the few texts a small file has.
    constexpr std::size_t TextsLookedThrough = 16;
    auto& [LastUtf8, pLastText] = m_LastTexts[Field];
    if (pLastText && LastUtf8 == std::string_view(Utf8))
    {
        return *pLastText;
    }
    const std::string_view Wanted(Utf8);
    std::deque<TKept::TText>& Texts = m_Kept.Texts;
    TKept::TText* pText = nullptr;
    if (Texts.size() <= TextsLookedThrough)
    {
        const auto Known =
            std::find_if(Texts.begin(), Texts.end(),
                         [Wanted](const TKept::TText& Text) { return std::string_view(Text.Utf8) == Wanted; });
        pText = Known == Texts.end() ? nullptr : &*Known;
    }
    else
    {
        const auto Known = m_Kept.TextsByBytes.find(Wanted);
        pText = Known == m_Kept.TextsByBytes.end() ? nullptr : Known->second;
    }
    if (!pText)
    {
        pText = &Texts.emplace_back(TKept::TText{Utf8, QString::fromStdString(Utf8)});
        if (Texts.size() > TextsLookedThrough)
        {
            if (m_Kept.TextsByBytes.empty())
            {
                for (TKept::TText& Text : Texts)
                {
                    m_Kept.TextsByBytes.emplace(std::string_view(Text.Utf8), &Text);
                }
            }
            else
            {
                m_Kept.TextsByBytes.emplace(std::string_view(pText->Utf8), pText);
            }
        }
    }
    if (pText->Parse != m_Kept.Parses)
    {
        pText->Parse = m_Kept.Parses;
        ++m_Kept.TextsUsed;
    }
    LastUtf8 = pText->Utf8;
    pLastText = &pText->String;
    return pText->String;
}

} // namespace norva::appearances
