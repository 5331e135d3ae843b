#pragma once

#include "sprites/types/spriteidentifier.h"

#include <QString>

namespace norva::sprites
{

// A whole sprite sheet, drawn as one texture of its own at its scale factor (image pixels per map
// pixel; a map field is 32 map pixels). The factor takes no part in equality, so one sheet keeps
// one texture.
class TAssetSpritesheetIdentifier : public ISpriteIdentifier
{
public:
    TAssetSpritesheetIdentifier(const QString& SpritesheetFileName, float ScaleFactor);

    int getIdentifierKind() const override { return AssetSpritesheet; }
    std::unique_ptr<ISpriteIdentifier> clone() const override;
    bool equals(const ISpriteIdentifier& Other) const override;
    std::uint32_t hash() const override;

    const QString& getSpritesheetFileName() const { return m_SpritesheetFileName; }
    float getScaleFactor() const { return m_ScaleFactor; }

private:
    QString m_SpritesheetFileName;
    float m_ScaleFactor;
};

} // namespace norva::sprites
