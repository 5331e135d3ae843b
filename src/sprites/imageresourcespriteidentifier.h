#pragma once

#include "sprites/resourcespriteidentifier.h"

#include <QRect>
#include <QString>

namespace norva::sprites
{

// A rectangle (inclusive corners) of a resource picture such as ":/cursors/highlight-baseplate.png".
class TImageResourceSpriteIdentifier : public IResourceSpriteIdentifier
{
public:
    TImageResourceSpriteIdentifier(const QString& ResourceName, const QRect& SourceRectangle);

    std::unique_ptr<ISpriteIdentifier> clone() const override;
    // Throws std::bad_cast when Other is of another class.
    bool equals(const ISpriteIdentifier& Other) const override;
    std::uint32_t hash() const override;
    int getResourceKind() const override { return Image; }

    const QString& getResourceName() const { return m_ResourceName; }
    const QRect& getSourceRectangle() const { return m_SourceRectangle; }

private:
    QString m_ResourceName;
    QRect m_SourceRectangle;
};

} // namespace norva::sprites
