#pragma once

#include "appearances/appearancetypeframegroups.h"
#include "appearances/appearancetypespritesinfo.h"
#include "sprites/spritesheetmetadata.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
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

// What the conversions of one parse of the appearances share: the block of every sprite record,
// the block of every frame group, the last sheet asked of the metadata manager and one string of
// each NPC text. The texts are kept by their own copies of the bytes: the message a type comes
// from may be reused for the next one.
class TAppearanceTypeBuilder
{
public:
    using TFrameGroup = TAppearanceTypeFrameGroups::value_type;

    // Sprites and FrameGroups size the first blocks; more than that starts another block.
    TAppearanceTypeBuilder(std::shared_ptr<sprites::TSpritesheetsMetadataManager> pMetadata, std::size_t Sprites,
                           std::size_t FrameGroups);

    // The sprites of the ids placed in their sheets.
    TSpriteReferences addSprites(const std::uint32_t* pIds, std::size_t Count, bool Opaque);
    // Moves the groups (by ascending group, each once) into the block and empties the list.
    TAppearanceTypeFrameGroups addFrameGroups(std::vector<TFrameGroup>& Groups);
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
    // A list to gather a type's frame groups in, kept between types for its room.
    std::vector<TFrameGroup>& frameGroupList() { return m_FrameGroupList; }

private:
    // Where the sheet of the sprite has it, with the sprite's size by the sheet's layout.
    void placeInSheet(std::uint32_t SpriteID);

    std::shared_ptr<sprites::TSpritesheetsMetadataManager> m_pMetadata;
    // The metadata manager's last answer: it answers sprites within that sheet's range with it.
    sprites::TSpritesheetMetadata m_Sheet;
    bool m_HasSheet = false;
    int m_SpriteWidth = 0;
    int m_SpriteHeight = 0;
    std::uint32_t m_SpritesPerRow = 1;
    std::size_t m_SpritesRoom;
    std::size_t m_FrameGroupsRoom;
    std::shared_ptr<std::vector<sprites::TSpriteFromSpritesheetInfo>> m_pSprites;
    std::shared_ptr<std::vector<TFrameGroup>> m_pFrameGroups;
    // Keyed by views of m_TextBytes, whose strings never move.
    std::deque<std::string> m_TextBytes;
    std::unordered_map<std::string_view, QString> m_Texts;
    // Each field's last text and its string in m_Texts (whose nodes never move).
    std::pair<std::string_view, const QString*> m_LastTexts[TEXT_FIELD_COUNT] = {};
    std::vector<TFrameGroup> m_FrameGroupList;
};

} // namespace norva::appearances
