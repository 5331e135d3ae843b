#include "sprites/appearancetypespritesheetmapping.h"

#include <stdexcept>

namespace norva::sprites
{

TAppearanceTypeSpritesheetMapping::TAppearanceTypeSpritesheetMapping()
{
    for (int Kind = 0; Kind <= 3; ++Kind)
    {
        m_Spritesheets[Kind];
    }
}

TAppearanceTypeSpritesheetMapping::~TAppearanceTypeSpritesheetMapping() = default;

void TAppearanceTypeSpritesheetMapping::addAppearanceType(TSpritesheetsMetadataManager*, int Kind, std::uint16_t Id,
                                                          TSpritesheetFileNames Spritesheets)
{
    m_Spritesheets[Kind][Id] = std::move(Spritesheets);
}

const TAppearanceTypeSpritesheetMapping::TSpritesheetFileNames&
TAppearanceTypeSpritesheetMapping::getSpritesheetsOfAppearanceType(int Kind, std::uint16_t Id) const
{
    static const TSpritesheetFileNames Empty;
    const auto KindEntry = m_Spritesheets.find(Kind);
    if (KindEntry == m_Spritesheets.end())
    {
        throw std::out_of_range("invalid map<K, T> key");
    }
    const auto TypeEntry = KindEntry->second.find(Id);
    return TypeEntry == KindEntry->second.end() ? Empty : TypeEntry->second;
}

} // namespace norva::sprites
