#include "appearances/appearancetypebuilder.h"

#include "sprites/spritesheetsmetadatamanager.h"

#include <algorithm>
#include <utility>

namespace norva::appearances
{

TAppearanceTypeBuilder::TAppearanceTypeBuilder(std::shared_ptr<sprites::TSpritesheetsMetadataManager> pMetadata,
                                               std::size_t Sprites, std::size_t FrameGroups)
    : m_pMetadata(std::move(pMetadata))
    , m_SpritesRoom(std::max<std::size_t>(Sprites, 1))
    , m_FrameGroupsRoom(std::max<std::size_t>(FrameGroups, 1))
{
}

void TAppearanceTypeBuilder::placeInSheet(std::uint32_t SpriteID)
{
    if (m_HasSheet && m_Sheet.FirstSpriteID <= SpriteID && SpriteID <= m_Sheet.LastSpriteID)
    {
        return;
    }
    m_Sheet = m_pMetadata->getSpritesheetMetadataForSprite(SpriteID);
    m_HasSheet = true;
    m_SpriteWidth = 32;
    m_SpriteHeight = 32;
    // The catalog registers known layouts only; anything else is placed as 32 x 32 rather than
    // divided by a width of 0.
    TAppearanceTypeSpritesInfo::spriteSizeOfLayout(m_Sheet.SpriteType, m_SpriteWidth, m_SpriteHeight);
    m_SpritesPerRow = std::uint32_t(TAppearanceTypeSpritesInfo::SpritesheetWidth / m_SpriteWidth);
}

TSpriteReferences TAppearanceTypeBuilder::addSprites(const std::uint32_t* pIds, std::size_t Count, bool Opaque)
{
    if (Count == 0)
    {
        return TSpriteReferences();
    }
    if (!m_pSprites || m_pSprites->size() + Count > m_pSprites->capacity())
    {
        // The records must never move once referenced: a full block is left as it is.
        m_pSprites = std::make_shared<std::vector<sprites::TSpriteFromSpritesheetInfo>>();
        m_pSprites->reserve(std::max(Count, m_SpritesRoom));
    }
    const std::size_t First = m_pSprites->size();
    for (std::size_t Index = 0; Index < Count; ++Index)
    {
        const std::uint32_t SpriteID = pIds[Index];
        placeInSheet(SpriteID);
        const std::uint32_t Offset = SpriteID - m_Sheet.FirstSpriteID;
        m_pSprites->emplace_back(SpriteID, m_Sheet.FileName,
                                 QRect(int(Offset % m_SpritesPerRow) * m_SpriteWidth,
                                       int(Offset / m_SpritesPerRow) * m_SpriteHeight, m_SpriteWidth, m_SpriteHeight),
                                 Opaque);
    }
    return TSpriteReferences(m_pSprites, m_pSprites->data() + First, Count);
}

TAppearanceTypeFrameGroups TAppearanceTypeBuilder::addFrameGroups(std::vector<TFrameGroup>& Groups)
{
    if (!m_pFrameGroups || m_pFrameGroups->size() + Groups.size() > m_pFrameGroups->capacity())
    {
        m_pFrameGroups = std::make_shared<std::vector<TFrameGroup>>();
        m_pFrameGroups->reserve(std::max(Groups.size(), m_FrameGroupsRoom));
    }
    const std::size_t First = m_pFrameGroups->size();
    std::move(Groups.begin(), Groups.end(), std::back_inserter(*m_pFrameGroups));
    const std::size_t Count = Groups.size();
    Groups.clear();
    return TAppearanceTypeFrameGroups(m_pFrameGroups, m_pFrameGroups->data() + First, Count);
}

const QString& TAppearanceTypeBuilder::text(const std::string& Utf8, ETextField Field)
{
    auto& [LastUtf8, pLastText] = m_LastTexts[Field];
    if (pLastText && LastUtf8 == std::string_view(Utf8))
    {
        return *pLastText;
    }
    auto Entry = m_Texts.find(std::string_view(Utf8));
    if (Entry == m_Texts.end())
    {
        const std::string& Bytes = m_TextBytes.emplace_back(Utf8);
        Entry = m_Texts.emplace(std::string_view(Bytes), QString::fromStdString(Utf8)).first;
    }
    LastUtf8 = Entry->first;
    pLastText = &Entry->second;
    return Entry->second;
}

} // namespace norva::appearances
