#pragma once

#include "sprites/types/spriteidentifier.h"

#include <QString>

namespace norva::sprites
{

// A whole sprite sheet, drawn as one texture of its own. The integer is carried along but takes
// no part in equality, so one sheet keeps one texture.
class TAssetSpritesheetIdentifier : public ISpriteIdentifier
{
public:
    TAssetSpritesheetIdentifier(const QString& SpritesheetFileName, std::int32_t Value);

    int getIdentifierKind() const override { return AssetSpritesheet; }
    std::unique_ptr<ISpriteIdentifier> clone() const override;
    bool equals(const ISpriteIdentifier& Other) const override;
    std::uint32_t hash() const override;

    const QString& getSpritesheetFileName() const { return m_SpritesheetFileName; }
    std::int32_t getValue() const { return m_Value; }

private:
    QString m_SpritesheetFileName;
    std::int32_t m_Value;
};

} // namespace norva::sprites
