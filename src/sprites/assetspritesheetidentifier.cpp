#include "sprites/assetspritesheetidentifier.h"

#include "sprites/types/hashcombine.h"

#include <QHash>

namespace norva::sprites
{

TAssetSpritesheetIdentifier::TAssetSpritesheetIdentifier(const QString& SpritesheetFileName, float ScaleFactor)
    : m_SpritesheetFileName(SpritesheetFileName)
    , m_ScaleFactor(ScaleFactor)
{
}

std::unique_ptr<ISpriteIdentifier> TAssetSpritesheetIdentifier::clone() const
{
    return std::make_unique<TAssetSpritesheetIdentifier>(*this);
}

bool TAssetSpritesheetIdentifier::equals(const ISpriteIdentifier& Other) const
{
    return m_SpritesheetFileName == static_cast<const TAssetSpritesheetIdentifier&>(Other).m_SpritesheetFileName;
}

std::uint32_t TAssetSpritesheetIdentifier::hash() const
{
    return hashCombine(0, qHash(m_SpritesheetFileName, 0));
}

} // namespace norva::sprites
