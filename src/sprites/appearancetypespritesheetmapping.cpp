#include "sprites/appearancetypespritesheetmapping.h"

// Only the inline accessors of the appearance types are used, so this library needs their
// headers but not their library.
#include "appearances/appearancetype.h"
#include "sprites/spritesheetmetadata.h"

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

void TAppearanceTypeSpritesheetMapping::addAppearanceType(TSpritesheetsMetadataManager*,
                                                          const appearances::TAppearanceType& Type)
{
    // The set of sheets is the same in whatever order the sprites are visited.
    TSpritesheetFileNames FileNames;
    for (const auto& [Group, Info] : Type.getSpritesInfos())
    {
        (void)Group;
        for (const auto& pReference : Info.getSpriteReferences())
        {
            const QString& Sheet = pReference->getSpritesheetFileName();
            // A blank sprite (an inconsistent or missing frame group) needs no sheet.
            if (!Sheet.isEmpty() && Sheet != QLatin1String(TSpritesheetMetadata::InvalidFileName))
            {
                FileNames.insert(Sheet);
            }
        }
    }
    m_Spritesheets[Type.getKind()][Type.getId()] = std::move(FileNames);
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
