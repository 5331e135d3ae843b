#pragma once

#include "sprites/spritesheetmetadata.h"

#include <QMetaType>
#include <QString>

#include <memory>
#include <set>
#include <vector>

namespace norva::sprites
{

// The sprite-id ranges of every sprite sheet, as the content catalog lists them. Filled on the
// GUI thread while the catalog is read and only read afterwards. The last answer is remembered
// without a lock, so look-ups must come from one thread.
class TSpritesheetsMetadataManager
{
public:
    TSpritesheetsMetadataManager();
    virtual ~TSpritesheetsMetadataManager();
    TSpritesheetsMetadataManager(const TSpritesheetsMetadataManager&) = delete;
    TSpritesheetsMetadataManager& operator=(const TSpritesheetsMetadataManager&) = delete;

    // Throws std::invalid_argument "Spritesheet already stored" for a file name seen before.
    // Ranges may overlap or run backwards; they are kept ascending by first sprite id.
    virtual void addSpritesheet(const QString& FileName, std::uint32_t FirstSpriteID, std::uint32_t LastSpriteID,
                                std::int32_t SpriteType);
    virtual std::vector<QString> getSpritesheetFileNames() const;
    virtual QString getSpritesheetFileForSprite(std::uint32_t SpriteID) const;
    // The sheet holding the sprite: the first sheet whose last id is not below it, or the
    // invalid record when there is none or the sprite lies in a gap before that sheet.
    virtual TSpritesheetMetadata getSpritesheetMetadataForSprite(std::uint32_t SpriteID) const;
    // Always false: the sheet list read with the assets stays valid for the whole run.
    virtual bool isReloadRequired() const;

private:
    std::set<QString> m_FileNames;
    std::vector<TSpritesheetMetadata> m_Spritesheets;
    mutable TSpritesheetMetadata m_LastAnswer;
};

using TSpritesMetadataManagerPointer = std::shared_ptr<TSpritesheetsMetadataManager>;

} // namespace norva::sprites

Q_DECLARE_METATYPE(norva::sprites::TSpritesMetadataManagerPointer)
