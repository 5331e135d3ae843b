#pragma once

#include "appearances/appearanceinstancespritedrawinfo.h"
#include "renderer/commands/appearanceinstancespritedrawcommandinfocompact.h"
#include "worldmap/render/opaquecovergrid.h"
#include "worldmap/render/worldmaplightsource.h"
#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapcuboid.h"

#include <QSize>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace norva::appearances
{
class TAppearanceInstance;
class TAppearanceInstanceTracker;
class TAppearanceType;
} // namespace norva::appearances

namespace norva::config
{
class TClientOptions;
}

namespace norva::creatures
{
class TCreatureStorage;
}

namespace norva::effects
{
class TEffectStorage;
}

namespace norva::renderer
{
class TRenderVolumeProvider;
}

namespace norva::worldmap
{

class TAmbientLightStorage;
class TCacheForWorldmapStorageLookupMembers;
class TLightMap;
class TWorldMapField;
class TWorldMapStorage;

// Turns the render volume of the world map into the frame's sorted sprite entries and its light
// map: every appearance instance of every field, every effect and missile and the highlight base
// plate, each sprite ranked by its draw-order key, the sprites that opaque objects on higher
// floors cover completely left out. Rebuilt once per frame on the GUI thread; the world-map item
// and the light-map item read the results later in the same frame.
class TWorldMapRenderProvider
{
public:
    using TRenderEntry = renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact;
    using TRenderEntries = std::vector<TRenderEntry>;
    // A field of the render volume, held by the storage while the frame is built.
    using TVolumeField = std::pair<TWorldMapCoordinate, TWorldMapField*>;
    using TVolumeFields = std::vector<TVolumeField>;
    // The field and stack position of a lying object, by the neighbouring fields it stands in for.
    using TLyingObjectMap = std::map<TWorldMapCoordinate, std::pair<TWorldMapCoordinate, std::uint8_t>>;
    using TDrawnTypes = std::set<const appearances::TAppearanceType*>;
    // Whether a context menu is open; while it is, the hovered instance stays as it is.
    using TContextMenuShownQuery = std::function<bool()>;

    enum EHighlightKind : std::int32_t
    {
        NoHighlight = 0,
        HoveredHighlight = 1,
        AttackTargetHighlight = 2,
        FollowTargetHighlight = 3,
    };

    TWorldMapRenderProvider(std::shared_ptr<renderer::TRenderVolumeProvider> pRenderVolumeProvider,
                            std::shared_ptr<TWorldMapStorage> pWorldMapStorage,
                            std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                            std::shared_ptr<TAmbientLightStorage> pAmbientLightStorage,
                            std::shared_ptr<effects::TEffectStorage> pEffectStorage,
                            std::shared_ptr<config::TClientOptions> pClientOptions,
                            std::shared_ptr<appearances::TAppearanceInstanceTracker> pTracker);
    virtual ~TWorldMapRenderProvider();

    // The same vector object every frame, refilled by update.
    virtual const std::shared_ptr<TRenderEntries>& getRenderEntries() const;
    // Null while light is off or the renderer is the software one.
    virtual std::shared_ptr<TLightMap> getLightMap() const;
    // Rebuilds the entries and the light map; an invalid render volume keeps the previous ones.
    virtual void update();
    virtual std::shared_ptr<TLightMap> createLightMap(const std::vector<TWorldMapLightSource>& LightSources);
    virtual void collectEffects(const TWorldMapCuboid& Volume, TRenderEntries& Entries,
                                std::vector<TWorldMapLightSource>& LightSources, TDrawnTypes& DrawnTypes);
    // Every lying object of the fields: its field and stack position, in field and stack order.
    virtual std::vector<std::pair<TWorldMapCoordinate, std::uint8_t>>
    findLyingObjects(const TVolumeFields& Fields) const;
    // The fields north, west and north-west of each lying object, mapped to it; a later lying
    // object replaces an earlier one.
    virtual TLyingObjectMap mapLyingObjectNeighbours(const TVolumeFields& Fields) const;
    // 255 without a light map.
    virtual std::uint8_t getLightLevelAtField(const TWorldMapCoordinate& Field) const;
    virtual std::uint8_t getLightLevelAtSubfield(const TWorldMapSubfieldCoordinate& Position) const;
    virtual void hideCoveredEntries(TRenderEntries& Entries, TOpaqueCoverGrid& CoverGrid) const;
    // Ignored while a context menu is shown.
    virtual void setHoveredAppearanceInstance(const appearances::TAppearanceInstance* pInstance);
    virtual void setHighlightBaseplateField(const TWorldMapCoordinate& Field);
    virtual void clearHighlightBaseplate();
    virtual void addHighlightBaseplate(TRenderEntries& Entries) const;

    virtual const appearances::TAppearanceInstance* getHoveredAppearanceInstance() const { return m_pHoveredInstance; }
    virtual const TWorldMapCoordinate& getHighlightBaseplateField() const { return m_HighlightBaseplateField; }
    // The software renderer draws no light: no light map is built.
    virtual void setSoftwareRenderer(bool SoftwareRenderer) { m_SoftwareRenderer = SoftwareRenderer; }
    virtual void setContextMenuShownQuery(TContextMenuShownQuery Query) { m_ContextMenuShown = std::move(Query); }

private:
    // Fills the fields by floor, from the highest, and where each floor's begin.
    void sortFieldsByFloor(const TVolumeFields& Fields);
    // Collects the fields floor by floor from the highest, each floor's fields in their order: the
    // floors above are in the cover grid before an entry is made, so a covered entry is known at
    // once and not kept, while its light, its cover and its type still count.
    void collectFields(TRenderEntries& Entries, std::vector<TWorldMapLightSource>& LightSources,
                       TOpaqueCoverGrid& CoverGrid, TDrawnTypes& DrawnTypes);
    void collectField(const TVolumeField& Field, TRenderEntries& Entries,
                      std::vector<TWorldMapLightSource>& LightSources, TOpaqueCoverGrid& CoverGrid,
                      const TLyingObjectMap& LyingObjects, TDrawnTypes& DrawnTypes);
    void collectAppearanceInstance(const TVolumeField& Field, std::uint8_t StackPosition,
                                   const appearances::TAppearanceInstance& Instance, TRenderEntries& Entries,
                                   std::vector<TWorldMapLightSource>& LightSources, TOpaqueCoverGrid& CoverGrid,
                                   const TLyingObjectMap& LyingObjects, TDrawnTypes& DrawnTypes);
    // Whether a sprite at a screen place is hidden by what opaque objects of higher floors cover.
    static bool isCovered(std::int32_t ScreenX, std::int32_t ScreenY,
                          const appearances::IAppearanceInstanceSpriteInfo* pSpriteInfo, std::int32_t Floor,
                          TOpaqueCoverGrid& CoverGrid);
    static bool isCovered(std::int32_t ScreenX, std::int32_t ScreenY, const QSize& Size, std::int32_t Floor,
                          TOpaqueCoverGrid& CoverGrid);
    // The lying objects of a run of fields and the neighbours they stand in for.
    struct TFieldRange
    {
        const TVolumeField* pBegin;
        const TVolumeField* pEnd;
        const TVolumeField* begin() const { return pBegin; }
        const TVolumeField* end() const { return pEnd; }
    };
    static std::vector<std::pair<TWorldMapCoordinate, std::uint8_t>> findLyingObjects(const TVolumeField* pBegin,
                                                                                      const TVolumeField* pEnd);
    static TLyingObjectMap mapLyingObjectNeighbours(const TVolumeField* pBegin, const TVolumeField* pEnd);
    // Inserts the type unless it was inserted lately: most fields repeat the types of the fields
    // before them.
    void insertDrawnType(TDrawnTypes& DrawnTypes, const appearances::TAppearanceType* pType);

    std::shared_ptr<renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<TRenderEntries> m_pRenderEntries;
    std::shared_ptr<TLightMap> m_pLightMap;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<appearances::TAppearanceInstanceTracker> m_pTracker;
    std::shared_ptr<TCacheForWorldmapStorageLookupMembers> m_pHasGround;
    std::shared_ptr<TCacheForWorldmapStorageLookupMembers> m_pHasTranslucentObject;
    std::shared_ptr<TCacheForWorldmapStorageLookupMembers> m_pIsUncovered;
    // One row of the lookups' answers at a time, kept between frames for their capacity.
    std::vector<char> m_RowHasGround;
    std::vector<char> m_RowHasTranslucentObject;
    std::vector<appearances::TAppearanceInstanceSpriteDrawInfo> m_ScratchDrawInfos;
    const appearances::TAppearanceInstance* m_pHoveredInstance = nullptr;
    TWorldMapCoordinate m_HighlightBaseplateField{0, 0, 0};
    bool m_SoftwareRenderer = false;
    TContextMenuShownQuery m_ContextMenuShown;
    bool m_ShowTargetHighlight = true;
    std::array<const appearances::TAppearanceType*, 64> m_RecentDrawnTypes{};
    // Reused every frame: the volume's fields, the same by floor, the light sources, the cover
    // grid, the unsorted entries, and the keys with their positions among them.
    TVolumeFields m_VolumeFields;
    TVolumeFields m_FieldsByFloor;
    std::vector<std::size_t> m_FloorStarts;
    // What the fields by floor were made for.
    TWorldMapCuboid m_FieldsVolume;
    std::uint64_t m_FieldsRevision = 0;
    bool m_FieldsByFloorValid = false;
    std::vector<TWorldMapLightSource> m_LightSources;
    TOpaqueCoverGrid m_CoverGrid{1, 1};
    TRenderEntries m_UnsortedEntries;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> m_SortValues;
    // Reused by every light map: the sources by floor; for each field of the map the highest floor
    // whose reset replaces its light (the maximum where none does); each floor's answers of the
    // ground and translucent-object lookups for the fields still lit there; the fields the first
    // floor below ground resets again under a translucent object; the fields whose light still
    // counts on the floor at hand.
    std::vector<const TWorldMapLightSource*> m_SourcesByFloor;
    std::vector<std::int32_t> m_LastResetFloor;
    std::vector<char> m_FloorHasGround;
    std::vector<char> m_FloorHasTranslucentObject;
    std::vector<char> m_ResetBelowPane;
    std::vector<char> m_LightKept;
};

} // namespace norva::worldmap
