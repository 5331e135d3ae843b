#pragma once

#include <QString>

#include <cstdint>

namespace norva::sprites
{

// Where a range of sprite ids lies: one sprite sheet of the catalog with its layout.
struct TSpritesheetMetadata
{
    static constexpr char InvalidFileName[] = "invalid_spritesheet_id";

    QString FileName;
    std::uint32_t FirstSpriteID = 0;
    std::uint32_t LastSpriteID = 0; // inclusive
    std::int32_t SpriteType = 0;    // layout: 0 is 32 x 32, 1 is 32 x 64, 2 is 64 x 32, 3 is 64 x 64

    // The answer for a sprite id that no sheet holds.
    static TSpritesheetMetadata invalid() { return {QString::fromLatin1(InvalidFileName), UINT32_MAX, UINT32_MAX, 0}; }

    bool operator==(const TSpritesheetMetadata& Other) const
    {
        return FileName == Other.FileName && FirstSpriteID == Other.FirstSpriteID &&
               LastSpriteID == Other.LastSpriteID && SpriteType == Other.SpriteType;
    }
};

} // namespace norva::sprites
