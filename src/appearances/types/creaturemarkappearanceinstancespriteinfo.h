#pragma once

#include "appearances/types/appearanceinstancespriteinfo.h"

#include <QColor>

#include <vector>

namespace norva::appearances
{

// Concentric square outlines around a creature, outermost colour first.
class TCreatureMarkAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    explicit TCreatureMarkAppearanceInstanceSpriteInfo(std::vector<QColor> Colors);

    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override;
    bool equals(const sprites::ISpriteIdentifier& Other) const override;
    std::uint32_t hash() const override;
    int getSpriteInfoKind() const override { return CreatureMark; }
    QRect getBoundingBox() const override { return QRect(0, 0, 32, 32); }
    QSize getSize() const override { return QSize(32, 32); }
    virtual std::vector<QColor> getColors() const { return m_Colors; }

private:
    std::vector<QColor> m_Colors;
};

} // namespace norva::appearances
