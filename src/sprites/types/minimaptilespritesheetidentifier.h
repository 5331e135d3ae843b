#pragma once

#include "sprites/types/hashcombine.h"
#include "sprites/types/spriteidentifier.h"
#include "worldmap/worldmapcoordinate.h"

#include <cstdint>
#include <memory>

namespace norva::sprites
{

// One image of a minimap tile: its colour image (kind 0) or its unexplored mask (kind 1), at a
// scale. The minimap makes these identifiers; the sprite resolver resolves them through an
// IMinimapTileImageSource.
class TMinimapTileSpritesheetIdentifier : public ISpriteIdentifier
{
public:
    enum EImageKind
    {
        ColorImage = 0,
        UnexploredMask = 1,
    };

    TMinimapTileSpritesheetIdentifier(const norva::worldmap::TWorldMapCoordinate& TileOrigin, std::int32_t ImageKind,
                                      float Scale)
        : m_TileOrigin(TileOrigin)
        , m_ImageKind(ImageKind)
        , m_Scale(Scale)
    {
    }

    int getIdentifierKind() const override { return MinimapTile; }

    std::unique_ptr<ISpriteIdentifier> clone() const override
    {
        return std::make_unique<TMinimapTileSpritesheetIdentifier>(*this);
    }

    bool equals(const ISpriteIdentifier& Other) const override
    {
        const auto& OtherTile = static_cast<const TMinimapTileSpritesheetIdentifier&>(Other);
        return m_TileOrigin == OtherTile.m_TileOrigin && m_ImageKind == OtherTile.m_ImageKind &&
               m_Scale == OtherTile.m_Scale;
    }

    std::uint32_t hash() const override
    {
        const std::uint32_t Position = std::uint32_t(m_TileOrigin.getX()) ^
                                       (std::uint32_t(m_TileOrigin.getY()) * 1033u) ^
                                       (std::uint32_t(m_TileOrigin.getZ()) * 1000037u);
        return hashCombine(hashCombine(hashCombine(0, Position), floatHashValue(m_Scale)), std::uint32_t(m_ImageKind));
    }

    const norva::worldmap::TWorldMapCoordinate& getTileOrigin() const { return m_TileOrigin; }
    std::int32_t getImageKind() const { return m_ImageKind; }
    float getScale() const { return m_Scale; }

private:
    norva::worldmap::TWorldMapCoordinate m_TileOrigin;
    std::int32_t m_ImageKind;
    float m_Scale;
};

} // namespace norva::sprites
