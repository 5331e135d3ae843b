#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace norva::sprites
{

class TSpritesheetsMetadataManager;

// Which sprite sheets each appearance type needs, by kind and type id. Filled once per parse
// of the appearances, read afterwards without locks.
class TAppearanceTypeSpritesheetMapping
{
public:
    using TSpritesheetFileNames = std::set<QString>;

    // Enters the four appearance kinds, each without types.
    TAppearanceTypeSpritesheetMapping();
    virtual ~TAppearanceTypeSpritesheetMapping();
    TAppearanceTypeSpritesheetMapping(const TAppearanceTypeSpritesheetMapping&) = delete;
    TAppearanceTypeSpritesheetMapping& operator=(const TAppearanceTypeSpritesheetMapping&) = delete;

    // Stores the sheets that the sprites of every frame group of the appearance type of that kind
    // and id name, replacing an earlier entry of the same kind and id. The appearances gather the
    // names from their sprite references, which already name their sheets, so the metadata
    // manager is not needed.
    // Types that name the same sheets may share one set (most types of a parse name the same few).
    virtual void addAppearanceType(TSpritesheetsMetadataManager* pMetadata, int Kind, std::uint16_t Id,
                                   std::shared_ptr<const TSpritesheetFileNames> pSpritesheets);
    // The same for many types of one kind, one after the other in the order of the list, whose sets
    // are moved out of it.
    using TTypeSpritesheets = std::vector<std::pair<std::uint16_t, std::shared_ptr<const TSpritesheetFileNames>>>;
    virtual void addAppearanceTypes(TSpritesheetsMetadataManager* pMetadata, int Kind, TTypeSpritesheets& Types);
    // A kind never entered throws std::out_of_range "invalid map<K, T> key"; a type never added
    // has no sheets.
    virtual const TSpritesheetFileNames& getSpritesheetsOfAppearanceType(int Kind, std::uint16_t Id) const;

private:
    // One kind's types by ascending id. The appearances add them in file order, which is mostly
    // ascending, so the place after the last one added is where the next one is looked for first.
    struct TKindEntries
    {
        std::vector<std::pair<std::uint16_t, std::shared_ptr<const TSpritesheetFileNames>>> Entries;
        std::size_t Next = 0;
    };
    static void add(TKindEntries& Kinds, std::uint16_t Id, std::shared_ptr<const TSpritesheetFileNames> pSpritesheets);

    std::map<int, TKindEntries> m_Spritesheets;
};

} // namespace norva::sprites
