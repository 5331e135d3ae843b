#pragma once

#include <QRect>
#include <QSGTexture>

#include <cstdint>
#include <memory>

namespace norva::renderer
{

// One texture as handed out to the scene-graph nodes, with where its content lies in the sprite.
class TSpriteTexture
{
public:
    TSpriteTexture(std::shared_ptr<QSGTexture> pTexture, int OriginX, int OriginY, double Scale);

    const std::shared_ptr<QSGTexture>& getTexture() const { return m_pTexture; }
    bool isStale() const { return m_Stale; }
    void setStale() { m_Stale = true; }
    int getOriginX() const { return m_OriginX; }
    int getOriginY() const { return m_OriginY; }
    double getScale() const { return m_Scale; }
    const QRect& getSpriteRectangle() const { return m_SpriteRectangle; }
    const QRect& getScaledRectangle() const { return m_ScaledRectangle; }
    // Width times height. Counted in 32 bits: a 256 x 256 texture counts 65,536, not 0.
    std::uint32_t getPixelCount() const;

private:
    std::shared_ptr<QSGTexture> m_pTexture;
    bool m_Stale = false;
    int m_OriginX;
    int m_OriginY;
    double m_Scale;
    QRect m_SpriteRectangle;
    QRect m_ScaledRectangle;
};

using TSpriteTexturePointer = std::shared_ptr<TSpriteTexture>;

} // namespace norva::renderer
