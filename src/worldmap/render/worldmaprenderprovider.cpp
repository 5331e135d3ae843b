#include "worldmap/render/worldmaprenderprovider.h"

#include "appearances/appearanceinstancetracker.h"
#include "appearances/appearancekind.h"
#include "appearances/appearancetype.h"
#include "appearances/effectinstance.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/outfitappearanceinstance.h"
#include "appearances/types/worldmaphighlightbaseplatespriteinfo.h"
#include "appearances/worldmapappearanceinstance.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creatureothericon.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "effects/effectstorage.h"
#include "renderer/commands/appearanceinstancedrawitem.h"
#include "renderer/volume/rendervolumeprovider.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/model/cacheforworldmapstoragelookupmembers.h"
#include "worldmap/model/lightmap.h"
#include "worldmap/model/worldmapfield.h"
#include "worldmap/model/worldmapstorage.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

namespace norva::worldmap
{

namespace
{

constexpr std::int32_t FieldSize = TWorldMapSubfieldCoordinate::PixelsPerField;
constexpr int TopObjectClass = 3;
constexpr int CreatureClass = 4;
constexpr int NoTypeClass = 9;
constexpr std::uint8_t CreatureIconWithLight = 5;
constexpr std::uint8_t MinimumPlayerLight = 2;

bool isMarkerEligible(const appearances::IAppearanceInstanceSpriteInfo& Info)
{
    const int Kind = Info.getSpriteInfoKind();
    return Kind != appearances::IAppearanceInstanceSpriteInfo::CreatureMark &&
           Kind != appearances::IAppearanceInstanceSpriteInfo::WorldmapHighlightBaseplate;
}

void appendLight(std::vector<TWorldMapLightSource>& LightSources, const TWorldMapSubfieldCoordinate& Position,
                 std::uint8_t Brightness, const QColor& Colour)
{
    LightSources.push_back(TWorldMapLightSource{Position, Brightness, Colour});
}

// Calls Visit(column, row) for every whole 32 x 32 square of the rectangle.
template <typename TVisit>
bool anyWholeSquare(std::int32_t Left, std::int32_t Top, const QSize& Size, TVisit Visit)
{
    const std::int32_t Columns = Size.width() / FieldSize;
    const std::int32_t Rows = Size.height() / FieldSize;
    const std::int32_t FirstColumn = Left / FieldSize;
    const std::int32_t FirstRow = Top / FieldSize;
    for (std::int32_t Row = 0; Row < Rows; ++Row)
    {
        for (std::int32_t Column = 0; Column < Columns; ++Column)
        {
            if (Visit(FirstColumn + Column, FirstRow + Row))
            {
                return true;
            }
        }
    }
    return false;
}

// Orders light sources and floors by floor.
struct TSourceFloorOrder
{
    bool operator()(const TWorldMapLightSource* pSource, std::int32_t Floor) const
    {
        return pSource->position.getZ() < Floor;
    }
    bool operator()(std::int32_t Floor, const TWorldMapLightSource* pSource) const
    {
        return Floor < pSource->position.getZ();
    }
    bool operator()(const TWorldMapLightSource* pLeft, const TWorldMapLightSource* pRight) const
    {
        return pLeft->position.getZ() < pRight->position.getZ();
    }
};

std::shared_ptr<TCacheForWorldmapStorageLookupMembers>
makeLookup(const std::shared_ptr<TWorldMapStorage>& pStorage, std::vector<TWorldMapExtent> Offsets,
           bool (TWorldMapStorage::*Question)(const TWorldMapCoordinate&) const)
{
    TWorldMapStorage* const pPlain = pStorage.get();
    return std::make_shared<TCacheForWorldmapStorageLookupMembers>(
        std::move(Offsets), pStorage,
        [pPlain, Question](const TWorldMapCoordinate& Coordinate) { return (pPlain->*Question)(Coordinate); });
}

} // namespace

TWorldMapRenderProvider::TWorldMapRenderProvider(std::shared_ptr<renderer::TRenderVolumeProvider> pRenderVolumeProvider,
                                                 std::shared_ptr<TWorldMapStorage> pWorldMapStorage,
                                                 std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                                                 std::shared_ptr<TAmbientLightStorage> pAmbientLightStorage,
                                                 std::shared_ptr<effects::TEffectStorage> pEffectStorage,
                                                 std::shared_ptr<config::TClientOptions> pClientOptions,
                                                 std::shared_ptr<appearances::TAppearanceInstanceTracker> pTracker)
    : m_pRenderVolumeProvider(std::move(pRenderVolumeProvider))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pAmbientLightStorage(std::move(pAmbientLightStorage))
    , m_pEffectStorage(std::move(pEffectStorage))
    , m_pRenderEntries(std::make_shared<TRenderEntries>())
    , m_pClientOptions(std::move(pClientOptions))
    , m_pTracker(std::move(pTracker))
{
}

TWorldMapRenderProvider::~TWorldMapRenderProvider() = default;

const std::shared_ptr<TWorldMapRenderProvider::TRenderEntries>& TWorldMapRenderProvider::getRenderEntries() const
{
    return m_pRenderEntries;
}

std::shared_ptr<TLightMap> TWorldMapRenderProvider::getLightMap() const
{
    return m_pLightMap;
}

void TWorldMapRenderProvider::update()
{
    const TWorldMapCuboid Volume = m_pRenderVolumeProvider->getVolume();
    if (!Volume.isValid())
    {
        return;
    }
    // The volume's fields by floor hold while the volume and the storage's set of fields do.
    const std::uint64_t FieldsRevision = m_pWorldMapStorage->getFieldsRevision();
    if (!m_FieldsByFloorValid || !(Volume == m_FieldsVolume) || FieldsRevision != m_FieldsRevision)
    {
        m_pWorldMapStorage->collectFieldsInCuboid(Volume, m_VolumeFields);
        sortFieldsByFloor(m_VolumeFields);
        m_FieldsVolume = Volume;
        m_FieldsRevision = FieldsRevision;
        m_FieldsByFloorValid = true;
    }

    TRenderEntries& Entries = m_UnsortedEntries;
    Entries.clear();
    Entries.reserve(m_pRenderEntries->size());
    std::vector<TWorldMapLightSource>& LightSources = m_LightSources;
    LightSources.clear();
    TDrawnTypes DrawnTypes;
    m_RecentDrawnTypes.fill(nullptr);
    TOpaqueCoverGrid& CoverGrid = m_CoverGrid;
    CoverGrid.reset(Volume.getExtent().getX() + 2, Volume.getExtent().getY() + 2);
    m_ShowTargetHighlight = m_pClientOptions->getBoolOption(config::EClientOption::gameWindowShowTargetHighlight);

    collectFields(Entries, LightSources, CoverGrid, DrawnTypes);
    // The fields' entries were checked as they were made; the effects and the base plate now.
    const std::size_t FieldEntries = Entries.size();
    collectEffects(Volume, Entries, LightSources, DrawnTypes);
    addHighlightBaseplate(Entries);
    for (std::size_t Index = FieldEntries; Index < Entries.size(); ++Index)
    {
        TRenderEntry& Entry = Entries[Index];
        Entry.hidden = isCovered(Entry.screenX, Entry.screenY, Entry.spriteInfo.get(), Entry.floor, CoverGrid);
    }
    if (m_pTracker)
    {
        m_pTracker->requestSpritesheets(DrawnTypes);
    }

    // The entry's position is kept beside its key rather than packed below it, so that any
    // number of entries sorts correctly; equal keys keep their collection order.
    m_SortValues.clear();
    m_SortValues.reserve(Entries.size());
    for (std::uint32_t Index = 0; Index < Entries.size(); ++Index)
    {
        if (!Entries[Index].hidden)
        {
            m_SortValues.emplace_back(Entries[Index].sortKey, Index);
        }
    }
    std::sort(m_SortValues.begin(), m_SortValues.end());
    TRenderEntries& Sorted = *m_pRenderEntries;
    Sorted.clear();
    Sorted.reserve(m_SortValues.size());
    for (const auto& Value : m_SortValues)
    {
        Sorted.push_back(std::move(Entries[Value.second]));
    }

    if (m_pClientOptions->getBoolOption(config::EClientOption::lightEffectsEnabled) && !m_SoftwareRenderer)
    {
        m_pLightMap = createLightMap(LightSources);
    }
    else
    {
        m_pLightMap.reset();
    }
}

void TWorldMapRenderProvider::sortFieldsByFloor(const TVolumeFields& Fields)
{
    // A counting sort over the floors keeps each floor's fields in the storage's order.
    m_FieldsByFloor.clear();
    m_FloorStarts.assign(1, 0);
    if (Fields.empty())
    {
        return;
    }
    const auto [Highest, Lowest] = std::minmax_element(Fields.begin(), Fields.end(),
                                                       [](const TVolumeField& Left, const TVolumeField& Right)
                                                       { return Left.first.getZ() < Right.first.getZ(); });
    const std::int32_t FirstFloor = Highest->first.getZ();
    const auto Floors = static_cast<std::size_t>(Lowest->first.getZ() - FirstFloor + 1);
    m_FloorStarts.assign(Floors + 1, 0);
    for (const TVolumeField& Field : Fields)
    {
        ++m_FloorStarts[static_cast<std::size_t>(Field.first.getZ() - FirstFloor) + 1];
    }
    for (std::size_t Floor = 1; Floor <= Floors; ++Floor)
    {
        m_FloorStarts[Floor] += m_FloorStarts[Floor - 1];
    }
    m_FieldsByFloor.resize(Fields.size());
    std::vector<std::size_t> Next(m_FloorStarts.begin(), m_FloorStarts.end() - 1);
    for (const TVolumeField& Field : Fields)
    {
        m_FieldsByFloor[Next[static_cast<std::size_t>(Field.first.getZ() - FirstFloor)]++] = Field;
    }
}

void TWorldMapRenderProvider::collectFields(TRenderEntries& Entries, std::vector<TWorldMapLightSource>& LightSources,
                                            TOpaqueCoverGrid& CoverGrid, TDrawnTypes& DrawnTypes)
{
    for (std::size_t Floor = 0; Floor + 1 < m_FloorStarts.size(); ++Floor)
    {
        const auto Begin = m_FieldsByFloor.begin() + static_cast<std::ptrdiff_t>(m_FloorStarts[Floor]);
        const auto End = m_FieldsByFloor.begin() + static_cast<std::ptrdiff_t>(m_FloorStarts[Floor + 1]);
        // A lying object stands in only for fields of its own floor.
        const TLyingObjectMap LyingObjects = mapLyingObjectNeighbours(&*Begin, &*Begin + (End - Begin));
        for (auto Field = Begin; Field != End; ++Field)
        {
            collectField(*Field, Entries, LightSources, CoverGrid, LyingObjects, DrawnTypes);
        }
    }
}

void TWorldMapRenderProvider::collectField(const TVolumeField& Field, TRenderEntries& Entries,
                                           std::vector<TWorldMapLightSource>& LightSources, TOpaqueCoverGrid& CoverGrid,
                                           const TLyingObjectMap& LyingObjects, TDrawnTypes& DrawnTypes)
{
    if (!Field.second)
    {
        return;
    }
    const auto& Instances = Field.second->getAppearanceInstances();
    for (std::size_t Index = 0; Index < Instances.size(); ++Index)
    {
        if (Instances[Index])
        {
            collectAppearanceInstance(Field, static_cast<std::uint8_t>(Index), *Instances[Index], Entries, LightSources,
                                      CoverGrid, LyingObjects, DrawnTypes);
        }
    }
}

bool TWorldMapRenderProvider::isCovered(std::int32_t ScreenX, std::int32_t ScreenY,
                                        const appearances::IAppearanceInstanceSpriteInfo* pSpriteInfo,
                                        std::int32_t Floor, TOpaqueCoverGrid& CoverGrid)
{
    return pSpriteInfo && isCovered(ScreenX, ScreenY, pSpriteInfo->getSize(), Floor, CoverGrid);
}

bool TWorldMapRenderProvider::isCovered(std::int32_t ScreenX, std::int32_t ScreenY, const QSize& Size,
                                        std::int32_t Floor, TOpaqueCoverGrid& CoverGrid)
{
    if (ScreenX % FieldSize != 0 || ScreenY % FieldSize != 0)
    {
        return false;
    }
    return !anyWholeSquare(ScreenX, ScreenY, Size,
                           [&CoverGrid, Floor](std::int32_t Column, std::int32_t Row)
                           { return CoverGrid.cell(Column, Row) >= Floor; });
}

void TWorldMapRenderProvider::insertDrawnType(TDrawnTypes& DrawnTypes, const appearances::TAppearanceType* pType)
{
    const appearances::TAppearanceType*& Recent =
        m_RecentDrawnTypes[(reinterpret_cast<std::uintptr_t>(pType) >> 4) % m_RecentDrawnTypes.size()];
    if (Recent != pType)
    {
        DrawnTypes.insert(pType);
        Recent = pType;
    }
}

void TWorldMapRenderProvider::collectAppearanceInstance(const TVolumeField& Field, std::uint8_t StackPosition,
                                                        const appearances::TAppearanceInstance& Instance,
                                                        TRenderEntries& Entries,
                                                        std::vector<TWorldMapLightSource>& LightSources,
                                                        TOpaqueCoverGrid& CoverGrid,
                                                        const TLyingObjectMap& LyingObjects, TDrawnTypes& DrawnTypes)
{
    const appearances::TWorldMapAppearanceInstance* const pWorldMapInstance = Instance.asWorldMapInstance();
    if (!pWorldMapInstance)
    {
        return;
    }
    const bool ShowTargetHighlight = m_ShowTargetHighlight;
    const auto* const pPlaceholder =
        Instance.isOutfit() ? dynamic_cast<const appearances::TCreaturePlaceholderAppearanceInstance*>(&Instance)
                            : nullptr;
    const std::shared_ptr<creatures::TCreature> pCreature = pPlaceholder ? pPlaceholder->getCreature() : nullptr;

    m_ScratchDrawInfos.clear();
    pWorldMapInstance->appendSpriteDrawInfos(Field.first, m_ScratchDrawInfos);

    for (appearances::TAppearanceInstanceSpriteDrawInfo& DrawInfo : m_ScratchDrawInfos)
    {
        if (!DrawInfo.spriteInfo)
        {
            continue;
        }
        const appearances::TAppearanceType* const pType = DrawInfo.appearanceType;
        const auto DrawPosition = DrawInfo.getDrawPosition();
        const QSize Size = DrawInfo.spriteInfo->getSize();
        const QPoint Screen = renderer::TAppearanceInstanceDrawItem::screenPositionOf(DrawPosition, Size);
        // A lying object it stands behind lies on the same floor.
        const std::int32_t Floor = DrawPosition.first.getZ();
        // Only floors above hide an entry, and they are all in the grid by now: the entry of a
        // covered sprite is not made at all.
        if (!isCovered(Screen.x(), Screen.y(), Size, Floor, CoverGrid))
        {
            const bool Hovered = m_pHoveredInstance == &Instance && isMarkerEligible(*DrawInfo.spriteInfo);
            const auto Lying = LyingObjects.empty() ? LyingObjects.end() : LyingObjects.find(DrawInfo.coordinate);
            const int Class =
                pType ? appearanceDrawOrderClass(*pType, static_cast<std::uint8_t>(DrawInfo.isOutfit)) : NoTypeClass;
            renderer::TAppearanceInstanceDrawItem Item(std::move(DrawInfo.spriteInfo), DrawPosition, StackPosition,
                                                       static_cast<unsigned int>(Class), DrawInfo.layer);
            if (Lying != LyingObjects.end() && (Class == TopObjectClass || Class == CreatureClass))
            {
                // Drawn right behind the lying object among the things of its field, so that the
                // object does not cover what stands north or west of it.
                Item.setSecondaryPosition(Item.getStackPosition());
                Item.setStackPosition(Lying->second.second);
                Item.setCoordinate(Lying->second.first);
            }
            std::int32_t Highlight = NoHighlight;
            if (Hovered)
            {
                Highlight = HoveredHighlight;
            }
            else if (ShowTargetHighlight && pPlaceholder && pCreature)
            {
                const std::uint32_t Id = pCreature->getId();
                if (Id == m_pCreatureStorage->getAttackTargetId())
                {
                    Highlight = AttackTargetHighlight;
                }
                else if (Id == m_pCreatureStorage->getFollowTargetId())
                {
                    Highlight = FollowTargetHighlight;
                }
            }
            Entries.emplace_back(Item.getSpriteInfo(), Item.sortKey(), Item.getScreenX(), Item.getScreenY(), Floor,
                                 false, Highlight);
        }

        const TWorldMapCoordinate& DrawField = DrawPosition.first;
        const TWorldMapSubfieldExtent& Shift = DrawPosition.second;
        const TWorldMapSubfieldCoordinate LightPosition(DrawField.getX() * FieldSize + Shift.getX() - Shift.getZ(),
                                                        DrawField.getY() * FieldSize + Shift.getY() - Shift.getZ(),
                                                        DrawField.getZ());
        if (pType && pType->getLightBrightness() != 0)
        {
            std::int32_t HookDirection = 0;
            if (const auto* const pHangable =
                    dynamic_cast<const appearances::THangableObjectAppearanceInstance*>(&Instance))
            {
                HookDirection = pHangable->getHookDirection();
            }
            // A hangable light lying loose gives no light until it hangs.
            if (!(pType->isHang() && HookDirection == 0 && !pType->isUnmove()))
            {
                appendLight(LightSources, LightPosition, pType->getLightBrightness(), pType->getLightColor());
            }
        }

        if (pType && pType->areAllFrameGroupsOpaque() && DrawInfo.displacement.getX() == 0 &&
            DrawInfo.displacement.getY() == 0 && DrawInfo.displacement.getZ() == 0)
        {
            const std::int32_t FieldFloor = Field.first.getZ();
            anyWholeSquare(Screen.x(), Screen.y(), Size,
                           [&CoverGrid, FieldFloor](std::int32_t Column, std::int32_t Row)
                           {
                               std::int32_t& Cell = CoverGrid.cell(Column, Row);
                               Cell = std::min(Cell, FieldFloor);
                               return false;
                           });
        }

        if (!pPlaceholder || !pCreature)
        {
            if (pType)
            {
                insertDrawnType(DrawnTypes, pType);
            }
            continue;
        }
        creatures::TCreatureLight Light = pCreature->getLight();
        if (Light.intensity < MinimumPlayerLight)
        {
            bool GlowingIcon = false;
            for (const creatures::TCreatureOtherIcon& Icon : pCreature->getOtherIcons())
            {
                if (Icon.iconSet == creatures::TCreatureOtherIcon::CreatureIcon && Icon.icon == CreatureIconWithLight)
                {
                    GlowingIcon = true;
                    break;
                }
            }
            if (pCreature->isLocalPlayer() || GlowingIcon)
            {
                Light.intensity = MinimumPlayerLight;
                Light.color = Qt::white;
            }
        }
        if (Light.intensity != 0)
        {
            appendLight(LightSources, LightPosition, Light.intensity, Light.color);
        }
        bool HasOutfitOrMount = false;
        const auto addOutfitType = [&](const std::shared_ptr<appearances::TOutfitAppearanceInstance>& pOutfit)
        {
            if (!pOutfit)
            {
                return;
            }
            HasOutfitOrMount = true;
            const appearances::TAppearanceType& OutfitType = pOutfit->getAppearanceType();
            insertDrawnType(DrawnTypes, &OutfitType);
            if (OutfitType.getLightBrightness() != 0)
            {
                appendLight(LightSources, LightPosition, OutfitType.getLightBrightness(), OutfitType.getLightColor());
            }
        };
        addOutfitType(pCreature->getOutfitInstance());
        if (pCreature->isMounted())
        {
            addOutfitType(pCreature->getMountInstance());
        }
        if (!HasOutfitOrMount && pType)
        {
            insertDrawnType(DrawnTypes, pType);
        }
    }
}

void TWorldMapRenderProvider::collectEffects(const TWorldMapCuboid& Volume, TRenderEntries& Entries,
                                             std::vector<TWorldMapLightSource>& LightSources, TDrawnTypes& DrawnTypes)
{
    const auto Effects = m_pEffectStorage->getEffectsInVolume(Volume);
    for (std::size_t Index = 0; Index < Effects.size(); ++Index)
    {
        const auto& pEffect = Effects[Index];
        if (!pEffect)
        {
            continue;
        }
        const TWorldMapSubfieldCoordinate Position = pEffect->getPixelPosition();
        const TWorldMapCoordinate Field(Position.getX() / FieldSize, Position.getY() / FieldSize, Position.getZ());
        const auto OffsetX = static_cast<std::uint8_t>(Position.getX() % FieldSize);
        const auto OffsetY = static_cast<std::uint8_t>(Position.getY() % FieldSize);
        const appearances::TAppearanceType& Type = pEffect->getAppearanceType();
        // Effects, missiles and objects shown as effects: the object rules without creatures.
        const int Class = appearanceDrawOrderClass(Type, 0);
        const auto& pSprite = pEffect->getCurrentSpriteInfo();
        if (!pSprite)
        {
            continue;
        }
        const renderer::TAppearanceInstanceDrawItem Item(pSprite, {Field, TWorldMapSubfieldExtent(OffsetX, OffsetY, 0)},
                                                         static_cast<int>(Index), static_cast<unsigned int>(Class), 0);
        Entries.emplace_back(Item);
        insertDrawnType(DrawnTypes, &Type);
        if (Type.getLightBrightness() != 0)
        {
            appendLight(LightSources, Position, Type.getLightBrightness(), Type.getLightColor());
        }
    }
}

std::vector<std::pair<TWorldMapCoordinate, std::uint8_t>>
TWorldMapRenderProvider::findLyingObjects(const TVolumeFields& Fields) const
{
    return findLyingObjects(Fields.data(), Fields.data() + Fields.size());
}

std::vector<std::pair<TWorldMapCoordinate, std::uint8_t>>
TWorldMapRenderProvider::findLyingObjects(const TVolumeField* pBegin, const TVolumeField* pEnd)
{
    std::vector<std::pair<TWorldMapCoordinate, std::uint8_t>> Result;
    for (const TVolumeField& Field : TFieldRange{pBegin, pEnd})
    {
        if (!Field.second || !Field.second->hasLyingObject())
        {
            continue;
        }
        const auto& Instances = Field.second->getAppearanceInstances();
        for (std::size_t Index = 0; Index < Instances.size(); ++Index)
        {
            if (Instances[Index] && Instances[Index]->getAppearanceType().isLyingObject())
            {
                Result.emplace_back(Field.first, static_cast<std::uint8_t>(Index));
            }
        }
    }
    return Result;
}

TWorldMapRenderProvider::TLyingObjectMap
TWorldMapRenderProvider::mapLyingObjectNeighbours(const TVolumeFields& Fields) const
{
    return mapLyingObjectNeighbours(Fields.data(), Fields.data() + Fields.size());
}

TWorldMapRenderProvider::TLyingObjectMap TWorldMapRenderProvider::mapLyingObjectNeighbours(const TVolumeField* pBegin,
                                                                                           const TVolumeField* pEnd)
{
    TLyingObjectMap Map;
    for (const auto& Lying : findLyingObjects(pBegin, pEnd))
    {
        const TWorldMapCoordinate& At = Lying.first;
        for (const TWorldMapCoordinate& Neighbour : {TWorldMapCoordinate(At.getX(), At.getY() - 1, At.getZ()),
                                                     TWorldMapCoordinate(At.getX() - 1, At.getY(), At.getZ()),
                                                     TWorldMapCoordinate(At.getX() - 1, At.getY() - 1, At.getZ())})
        {
            Map[Neighbour] = Lying;
        }
    }
    return Map;
}

std::uint8_t TWorldMapRenderProvider::getLightLevelAtField(const TWorldMapCoordinate& Field) const
{
    if (!m_pLightMap)
    {
        return 255;
    }
    return static_cast<std::uint8_t>(m_pLightMap->getLightness(Field));
}

std::uint8_t TWorldMapRenderProvider::getLightLevelAtSubfield(const TWorldMapSubfieldCoordinate& Position) const
{
    if (!m_pLightMap)
    {
        return 255;
    }
    return static_cast<std::uint8_t>(m_pLightMap->getInterpolatedLightness(Position));
}

void TWorldMapRenderProvider::hideCoveredEntries(TRenderEntries& Entries, TOpaqueCoverGrid& CoverGrid) const
{
    for (TRenderEntry& Entry : Entries)
    {
        Entry.hidden = isCovered(Entry.screenX, Entry.screenY, Entry.spriteInfo.get(), Entry.floor, CoverGrid);
    }
}

void TWorldMapRenderProvider::setHoveredAppearanceInstance(const appearances::TAppearanceInstance* pInstance)
{
    if (m_ContextMenuShown && m_ContextMenuShown())
    {
        return;
    }
    m_pHoveredInstance = pInstance;
}

void TWorldMapRenderProvider::setHighlightBaseplateField(const TWorldMapCoordinate& Field)
{
    m_HighlightBaseplateField = Field;
}

void TWorldMapRenderProvider::clearHighlightBaseplate()
{
    m_HighlightBaseplateField = TWorldMapCoordinate(0, 0, 0);
}

void TWorldMapRenderProvider::addHighlightBaseplate(TRenderEntries& Entries) const
{
    if (m_HighlightBaseplateField == TWorldMapCoordinate(0, 0, 0))
    {
        return;
    }
    // Sixteen phases per second, cycling through eight frames.
    const auto Phase = static_cast<std::uint8_t>((QDateTime::currentMSecsSinceEpoch() * 16 / 1000) % 8);
    const renderer::TAppearanceInstanceDrawItem Item(
        std::make_shared<appearances::TWorldmapHighlightBaseplateSpriteInfo>(Phase),
        {m_HighlightBaseplateField, TWorldMapSubfieldExtent(0, 0, 0)}, 0, 2, 3);
    Entries.emplace_back(Item);
}

std::shared_ptr<TLightMap>
TWorldMapRenderProvider::createLightMap(const std::vector<TWorldMapLightSource>& LightSources)
{
    const TWorldMapCuboid Volume = m_pRenderVolumeProvider->getVolume();
    const std::int32_t PlayerFloor = m_pRenderVolumeProvider->getVisibleFloor();
    const TWorldMapCoordinate& Corner = Volume.getHighestTopLeftCoordinate();
    const std::int32_t Width = Volume.getExtent().getX();
    const std::int32_t Height = Volume.getExtent().getY();
    const std::int32_t HighestFloor = Corner.getZ();
    const std::int32_t LowestFloor = Corner.getZ() + Volume.getExtent().getZ() - 1;

    // The sources by floor, each floor's in collection order.
    m_SourcesByFloor.clear();
    for (const TWorldMapLightSource& Source : LightSources)
    {
        m_SourcesByFloor.push_back(&Source);
    }
    std::stable_sort(m_SourcesByFloor.begin(), m_SourcesByFloor.end(), TSourceFloorOrder{});

    const float Separator = m_pClientOptions->getFloatOption(config::EClientOption::lightLevelSeparatorLevel);
    const float Clouds = m_pClientOptions->getFloatOption(config::EClientOption::lightAttenuationCloudsIndoor);
    const float Indoor = m_pClientOptions->getFloatOption(config::EClientOption::lightAttenuationCloudsIndoor);
    const float Ambient = m_pClientOptions->getFloatOption(config::EClientOption::lightAmbientLevel);
    const QColor AmbientColour = m_pAmbientLightStorage->getAmbientColour();

    const std::int32_t Shift = PlayerFloor - HighestFloor;
    auto pLightMap =
        std::make_shared<TLightMap>(TWorldMapCoordinate(Corner.getX() - Shift, Corner.getY() - Shift, PlayerFloor),
                                    Width, Height, Ambient, Separator, Clouds, Indoor, AmbientColour, PlayerFloor < 8);

    if (!m_pHasGround)
    {
        m_pHasGround = makeLookup(m_pWorldMapStorage, {}, &TWorldMapStorage::hasGround);
    }
    if (!m_pHasTranslucentObject)
    {
        m_pHasTranslucentObject = makeLookup(m_pWorldMapStorage, {}, &TWorldMapStorage::hasTranslucentObject);
    }
    if (Clouds * Indoor != 1.0f)
    {
        if (!m_pIsUncovered)
        {
            m_pIsUncovered =
                makeLookup(m_pWorldMapStorage, TCacheForWorldmapStorageLookupMembers::uncoveredDependencyOffsets(),
                           &TWorldMapStorage::isUncovered);
        }
    }
    else
    {
        m_pIsUncovered.reset();
    }

    TCacheForWorldmapStorageLookupMembers& HasGround = *m_pHasGround;
    TCacheForWorldmapStorageLookupMembers& HasTranslucent = *m_pHasTranslucentObject;
    TCacheForWorldmapStorageLookupMembers* const pUncovered = m_pIsUncovered.get();
    const TLightMap::TLookup GroundLookup = [&HasGround](const TWorldMapCoordinate& Field)
    { return HasGround.lookup(Field); };
    const auto scaledMax = [Separator](int Dimmed, int Lit)
    { return std::max(static_cast<int>(Separator * static_cast<float>(Dimmed)), Lit); };

    // A reset of a field without a translucent object replaces all the light the floors below
    // gave it: the last of them, on the highest floor that resets the field so, decides which
    // floors' resets and lights still count for the field. From the highest floor down, each
    // floor's answers are looked up for the fields whose last such reset is not known yet, and
    // are the fields whose light still counts on that floor.
    const std::size_t Fields =
        static_cast<std::size_t>(std::max(Width, 0)) * static_cast<std::size_t>(std::max(Height, 0));
    const std::int32_t FirstFloor = std::max(HighestFloor, 0);
    const std::size_t Floors = LowestFloor >= FirstFloor ? static_cast<std::size_t>(LowestFloor - FirstFloor + 1) : 0;
    constexpr std::int32_t NoReset = std::numeric_limits<std::int32_t>::max();
    m_LastResetFloor.assign(Fields, NoReset);
    m_FloorHasGround.assign(Fields * Floors, 0);
    m_FloorHasTranslucentObject.assign(Fields * Floors, 0);
    m_ResetBelowPane.assign(Fields, 0);
    for (std::int32_t Floor = FirstFloor; Floor <= LowestFloor; ++Floor)
    {
        const std::int32_t Depth = Floor - HighestFloor;
        const std::int32_t FirstX = Corner.getX() - Depth;
        const std::int32_t FirstY = Corner.getY() - Depth;
        const std::size_t FloorStart = static_cast<std::size_t>(Floor - FirstFloor) * Fields;
        for (std::int32_t Row = 0; Row < Height; ++Row)
        {
            const std::size_t RowStart = static_cast<std::size_t>(Row) * static_cast<std::size_t>(Width);
            const auto Open = m_LastResetFloor.begin() + static_cast<std::ptrdiff_t>(RowStart);
            if (std::find(Open, Open + Width, NoReset) == Open + Width)
            {
                continue;
            }
            const TWorldMapCoordinate First(FirstX, FirstY + Row, Floor);
            HasGround.lookupRow(First, Width, m_RowHasGround);
            HasTranslucent.lookupRow(First, Width, m_RowHasTranslucentObject);
            for (std::int32_t Column = 0; Column < Width; ++Column)
            {
                const std::size_t Cell = RowStart + static_cast<std::size_t>(Column);
                if (m_LastResetFloor[Cell] != NoReset)
                {
                    continue;
                }
                const char Ground = m_RowHasGround[static_cast<std::size_t>(Column)];
                const char Translucent = m_RowHasTranslucentObject[static_cast<std::size_t>(Column)];
                m_FloorHasGround[FloorStart + Cell] = Ground;
                m_FloorHasTranslucentObject[FloorStart + Cell] = Translucent;
                // The first floor below ground resets the fields under a translucent object of
                // the ground floor once more.
                if (Floor == 8)
                {
                    m_ResetBelowPane[Cell] =
                        HasTranslucent.lookup(TWorldMapCoordinate(FirstX + Column, FirstY + Row, 7)) ? 1 : 0;
                }
                if ((Ground && !Translucent) || m_ResetBelowPane[Cell])
                {
                    m_LastResetFloor[Cell] = Floor;
                }
            }
        }
    }

    for (std::int32_t Floor = LowestFloor; Floor >= FirstFloor; --Floor)
    {
        // The window's corner on this floor: one field right and down for each floor up.
        const std::int32_t Depth = Floor - HighestFloor;
        const std::int32_t FirstX = Corner.getX() - Depth;
        const std::int32_t FirstY = Corner.getY() - Depth;
        const std::size_t FloorStart = static_cast<std::size_t>(Floor - FirstFloor) * Fields;
        if (Floor == PlayerFloor)
        {
            pLightMap->dimAll();
        }
        m_LightKept.assign(Fields, 0);
        for (std::int32_t Row = 0; Row < Height; ++Row)
        {
            for (std::int32_t Column = 0; Column < Width; ++Column)
            {
                const std::size_t Cell =
                    static_cast<std::size_t>(Row) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(Column);
                if (Floor > m_LastResetFloor[Cell])
                {
                    continue;
                }
                m_LightKept[Cell] = 1;
                if (!m_FloorHasGround[FloorStart + Cell])
                {
                    continue;
                }
                const TWorldMapCoordinate Field(FirstX + Column, FirstY + Row, Floor);
                // The colour before the reset counts only under a translucent object.
                const bool Translucent = m_FloorHasTranslucentObject[FloorStart + Cell] != 0;
                const QColor Before = Translucent ? pLightMap->getFieldColour(Field) : QColor();
                pLightMap->resetFieldColour(Field, pUncovered != nullptr && pUncovered->lookup(Field));
                if (Translucent)
                {
                    const QColor After = pLightMap->getFieldColour(Field);
                    pLightMap->setFieldColour(Field, QColor(scaledMax(Before.red(), After.red()),
                                                            scaledMax(Before.green(), After.green()),
                                                            scaledMax(Before.blue(), After.blue())));
                }
            }
        }
        if (Floor == 8)
        {
            for (std::int32_t Row = 0; Row < Height; ++Row)
            {
                for (std::int32_t Column = 0; Column < Width; ++Column)
                {
                    const std::size_t Cell = static_cast<std::size_t>(Row) * static_cast<std::size_t>(Width) +
                                             static_cast<std::size_t>(Column);
                    if (m_LightKept[Cell] && m_ResetBelowPane[Cell])
                    {
                        const TWorldMapCoordinate Above(FirstX + Column, FirstY + Row, 7);
                        pLightMap->resetFieldColour(TWorldMapCoordinate(Above.getX(), Above.getY(), 8), true,
                                                    pUncovered != nullptr && pUncovered->lookup(Above));
                    }
                }
            }
        }
        const auto Sources =
            std::equal_range(m_SourcesByFloor.begin(), m_SourcesByFloor.end(), Floor, TSourceFloorOrder{});
        for (auto It = Sources.first; It != Sources.second; ++It)
        {
            const TWorldMapLightSource& Source = **It;
            pLightMap->addLightSource(Source.position, creatures::TCreatureLight{Source.brightness, Source.colour},
                                      GroundLookup, m_LightKept);
        }
    }

    // At the edge of what the server has sent, the first column or row has no neighbours to
    // take light from; it repeats the second.
    const TWorldMapCuboid Stored = m_pWorldMapStorage->getStoredVolume();
    const TWorldMapCuboid VolumeOnLowest = Volume.projectToFloor(LowestFloor);
    const TWorldMapCuboid StoredOnLowest = Stored.projectToFloor(LowestFloor);
    if (VolumeOnLowest.getHighestTopLeftCoordinate().getX() != StoredOnLowest.getHighestTopLeftCoordinate().getX())
    {
        pLightMap->copySecondColumnToFirst();
    }
    if (VolumeOnLowest.getHighestTopLeftCoordinate().getY() != StoredOnLowest.getHighestTopLeftCoordinate().getY())
    {
        pLightMap->copySecondRowToFirst();
    }
    return pLightMap;
}

} // namespace norva::worldmap
