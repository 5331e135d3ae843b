#include "cyclopedia/ui/characterinfo/characterbaseqmlinfo.h"

#include "shared/colorpalette.h"

#include <utility>

namespace norva::cyclopedia
{

TCharacterBaseQmlInfo::TCharacterBaseQmlInfo(norva::cyclopedia::TCharacterBaseInformation Information, QObject* pParent)
    : QObject(pParent)
    , m_Information(std::move(Information))
{
}

TCharacterBaseQmlInfo::~TCharacterBaseQmlInfo() = default;

QColor TCharacterBaseQmlInfo::getHeadColor() const
{
    return ::shared::outfitColorFromIndex(m_Information.headColor);
}

QColor TCharacterBaseQmlInfo::getTorsoColor() const
{
    return ::shared::outfitColorFromIndex(m_Information.torsoColor);
}

QColor TCharacterBaseQmlInfo::getLegsColor() const
{
    return ::shared::outfitColorFromIndex(m_Information.legsColor);
}

QColor TCharacterBaseQmlInfo::getDetailColor() const
{
    return ::shared::outfitColorFromIndex(m_Information.detailColor);
}

} // namespace norva::cyclopedia

#include "moc_characterbaseqmlinfo.cpp"
