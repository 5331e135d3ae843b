#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>

namespace norva::sprites
{

// A resolved image. The flags tell the texture provider how to make its texture: in the shared
// atlas or on its own, cropped to its visible pixels, and whether to keep it in the cache.
class TSprite
{
public:
    virtual ~TSprite() = default;
    virtual QImage getImage() const = 0;
    virtual QSize getSize() const { return QSize(m_Width, m_Height); }
    virtual double getScale() const { return m_Scale; }

    bool canUseAtlas() const { return m_CanUseAtlas; }
    void setCanUseAtlas(bool CanUseAtlas) { m_CanUseAtlas = CanUseAtlas; }
    bool trim() const { return m_Trim; }
    void setTrim(bool Trim) { m_Trim = Trim; }
    bool doNotCache() const { return m_DoNotCache; }
    void setDoNotCache(bool DoNotCache) { m_DoNotCache = DoNotCache; }

protected:
    TSprite(std::int32_t Width, std::int32_t Height, double Scale)
        : m_Width(Width)
        , m_Height(Height)
        , m_Scale(Scale)
    {
    }

private:
    bool m_CanUseAtlas = true;
    bool m_Trim = false;
    bool m_DoNotCache = false;
    std::int32_t m_Width;
    std::int32_t m_Height;
    double m_Scale;
};

} // namespace norva::sprites
