#pragma once

#include "renderer/commands/scenegraphdrawcommandbase.h"
#include "sprites/types/spriteidentifier.h"

#include <QRect>

#include <memory>

namespace norva::renderer
{

// One sprite: the identifier the texture provider turns into a texture, and where to draw it.
// Only the target's top-left corner places the sprite; the texture reports its own rectangle.
class TSpriteScenegraphDrawCommand : public TScenegraphDrawCommandBase
{
public:
    // Stores a clone of the identifier.
    TSpriteScenegraphDrawCommand(const sprites::ISpriteIdentifier& Identifier, const QRect& TargetRectangle);
    // Takes the identifier over; it must not be null.
    TSpriteScenegraphDrawCommand(std::unique_ptr<sprites::ISpriteIdentifier> pIdentifier, const QRect& TargetRectangle);

    int getType() const override { return SpriteCommand; }
    // Same id, same flag and values, and a clone of the identifier.
    std::unique_ptr<IScenegraphDrawCommand> clone() const override;

    const sprites::ISpriteIdentifier& getSpriteIdentifier() const { return *m_pIdentifier; }
    const QRect& getTargetRectangle() const { return m_TargetRectangle; }
    // 0 none; 1, 2 or 3 a highlight colour.
    std::int32_t getHighlightKind() const { return m_HighlightKind; }
    void setHighlightKind(std::int32_t HighlightKind) { m_HighlightKind = HighlightKind; }
    // Linear filtering instead of nearest-neighbour.
    bool isSmooth() const { return m_Smooth; }
    void setSmooth(bool Smooth) { m_Smooth = Smooth; }

protected:
    TSpriteScenegraphDrawCommand(const TSpriteScenegraphDrawCommand& Other);

private:
    std::unique_ptr<sprites::ISpriteIdentifier> m_pIdentifier;
    QRect m_TargetRectangle;
    std::int32_t m_HighlightKind = 0;
    bool m_Smooth = false;
};

} // namespace norva::renderer
