#include "sprites/appearancetypespritesheetmapping.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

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
                                                          std::shared_ptr<const TSpritesheetFileNames> pSpritesheets)
{
    add(m_Spritesheets[Kind], Id, std::move(pSpritesheets));
}

void TAppearanceTypeSpritesheetMapping::addAppearanceTypes(TSpritesheetsMetadataManager*, int Kind,
                                                           TTypeSpritesheets& Types)
{
    TKindEntries& Kinds = m_Spritesheets[Kind];
    for (auto& [Id, pSpritesheets] : Types)
    {
        add(Kinds, Id, std::move(pSpritesheets));
    }
}

void TAppearanceTypeSpritesheetMapping::add(TKindEntries& Kinds, std::uint16_t Id,
                                            std::shared_ptr<const TSpritesheetFileNames> pSpritesheets)
{
    auto& Entries = Kinds.Entries;
    std::size_t Position = Kinds.Next;
    if (Position >= Entries.size() || Entries[Position].first != Id)
    {
        if (Entries.empty() || Entries.back().first < Id)
        {
            Position = Entries.size();
        }
        else
        {
            Position = std::size_t(std::lower_bound(Entries.begin(), Entries.end(), Id,
                                                    [](const auto& Entry, std::uint16_t Wanted)
                                                    { return Entry.first < Wanted; }) -
                                   Entries.begin());
        }
    }
    if (Position < Entries.size() && Entries[Position].first == Id)
    {
        Entries[Position].second = std::move(pSpritesheets);
    }
    else
    {
        Entries.emplace(Entries.begin() + std::ptrdiff_t(Position), Id, std::move(pSpritesheets));
    }
    Kinds.Next = Position + 1;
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
    const auto& Entries = KindEntry->second.Entries;
    const auto Found = std::lower_bound(Entries.begin(), Entries.end(), Id,
                                        [](const auto& Entry, std::uint16_t Wanted) { return Entry.first < Wanted; });
    return Found == Entries.end() || Found->first != Id || !Found->second ? Empty : *Found->second;
}

} // namespace norva::sprites
