#include "sprites/spritesheetsmetadatamanager.h"

#include <algorithm>
#include <stdexcept>

namespace norva::sprites
{

TSpritesheetsMetadataManager::TSpritesheetsMetadataManager()
    : m_LastAnswer(TSpritesheetMetadata::invalid())
{
}

TSpritesheetsMetadataManager::~TSpritesheetsMetadataManager() = default;

void TSpritesheetsMetadataManager::addSpritesheet(const QString& FileName, std::uint32_t FirstSpriteID,
                                                  std::uint32_t LastSpriteID, std::int32_t SpriteType)
{
    if (m_FileNames.count(FileName) != 0)
    {
        throw std::invalid_argument("Spritesheet already stored");
    }
    m_FileNames.insert(FileName);
    const auto Position = std::upper_bound(m_Spritesheets.begin(), m_Spritesheets.end(), FirstSpriteID,
                                           [](std::uint32_t First, const TSpritesheetMetadata& Sheet)
                                           { return First < Sheet.FirstSpriteID; });
    m_Spritesheets.insert(Position, TSpritesheetMetadata{FileName, FirstSpriteID, LastSpriteID, SpriteType});
}

std::vector<QString> TSpritesheetsMetadataManager::getSpritesheetFileNames() const
{
    std::vector<QString> FileNames;
    FileNames.reserve(m_Spritesheets.size());
    for (const TSpritesheetMetadata& Sheet : m_Spritesheets)
    {
        FileNames.push_back(Sheet.FileName);
    }
    return FileNames;
}

QString TSpritesheetsMetadataManager::getSpritesheetFileForSprite(std::uint32_t SpriteID) const
{
    return getSpritesheetMetadataForSprite(SpriteID).FileName;
}

TSpritesheetMetadata TSpritesheetsMetadataManager::getSpritesheetMetadataForSprite(std::uint32_t SpriteID) const
{
    if (m_LastAnswer.FirstSpriteID <= SpriteID && SpriteID <= m_LastAnswer.LastSpriteID)
    {
        return m_LastAnswer;
    }
    const auto Found = std::lower_bound(m_Spritesheets.begin(), m_Spritesheets.end(), SpriteID,
                                        [](const TSpritesheetMetadata& Sheet, std::uint32_t Sprite)
                                        { return Sheet.LastSpriteID < Sprite; });
    // A sprite id in a gap between two sheets belongs to neither: answering the next sheet would
    // cut some other sprite out of it.
    const bool Held = Found != m_Spritesheets.end() && Found->FirstSpriteID <= SpriteID;
    m_LastAnswer = Held ? *Found : TSpritesheetMetadata::invalid();
    return m_LastAnswer;
}

bool TSpritesheetsMetadataManager::isReloadRequired() const
{
    return false;
}

} // namespace norva::sprites
