#include "worldmap/model/worldmapstorage.h"

#include "appearances/appearanceinstance.h"
#include "creatures/creature.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creaturemovementtween.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/types/creaturelookdirection.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "minimap/waypointcostmap.h"
#include "shared/clockservice.h"
#include "worldmap/model/worldmapfield.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace norva::worldmap
{

namespace
{

constexpr int HighestCoveringFloor = 6;
constexpr std::uint8_t MaximumMinimapSpeed = 250;
constexpr std::uint16_t WaypointMask = 0xff;

} // namespace

TWorldMapStorage::TWorldMapStorage(std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> pSpeedCalculator,
                                   std::shared_ptr<::shared::IClockService> pClock)
    : m_pSpeedCalculator(std::move(pSpeedCalculator))
    , m_pClock(std::move(pClock))
{
    qRegisterMetaType<TWorldMapCoordinate>();
    qRegisterMetaType<TWorldMapCoordinate>("TWorldMapCoordinate");
}

TWorldMapStorage::~TWorldMapStorage() = default;

void TWorldMapStorage::setStoredVolume(const TWorldMapCuboid& Volume)
{
    const TWorldMapCoordinate& First = Volume.getHighestTopLeftCoordinate();
    const TWorldMapExtent& Extent = Volume.getExtent();
    const TWorldMapCuboid NewVolume(
        TWorldMapCoordinate(First.getX() - m_LeftMargin, First.getY() - m_TopMargin, First.getZ()),
        TWorldMapExtent(Extent.getX() + m_LeftMargin + m_RightMargin, Extent.getY() + m_TopMargin + m_BottomMargin,
                        Extent.getZ()));
    const bool Changed = NewVolume.getHighestTopLeftCoordinate() != m_StoredVolume.getHighestTopLeftCoordinate() ||
                         NewVolume.getExtent() != m_StoredVolume.getExtent();
    m_StoredVolume = NewVolume;
    if (Changed)
    {
        emit storedVolumeHasChanged(m_StoredVolume);
    }
    // Listeners may touch the storage while they hear of a dropped field, so the fields to drop
    // are found first.
    std::vector<TWorldMapCoordinate> Dropped;
    for (const auto& [Coordinate, pField] : m_Fields)
    {
        if (!isInStoredVolume(Coordinate))
        {
            Dropped.push_back(Coordinate);
        }
    }
    for (const TWorldMapCoordinate& Coordinate : Dropped)
    {
        const auto It = m_Fields.find(Coordinate);
        if (It == m_Fields.end() || isInStoredVolume(Coordinate))
        {
            continue;
        }
        disconnectField(It->second);
        m_Fields.erase(It);
        ++m_FieldsRevision;
        emit informationAtWorldMapCoordinateHasChanged(Coordinate);
    }
}

TWorldMapCuboid TWorldMapStorage::getStoredVolume() const
{
    return m_StoredVolume;
}

bool TWorldMapStorage::isInStoredVolume(const TWorldMapCoordinate& Coordinate) const
{
    return isInShearedCuboid(m_StoredVolume, Coordinate);
}

bool TWorldMapStorage::hasField(const TWorldMapCoordinate& Coordinate) const
{
    return m_Fields.count(Coordinate) != 0;
}

TWorldMapStorage::TField TWorldMapStorage::getField(const TWorldMapCoordinate& Coordinate) const
{
    const auto It = m_Fields.find(Coordinate);
    return It == m_Fields.end() ? nullptr : It->second;
}

std::vector<std::pair<TWorldMapCoordinate, TWorldMapStorage::TField>>
TWorldMapStorage::getFieldsInCuboid(const TWorldMapCuboid& Cuboid) const
{
    std::vector<std::pair<TWorldMapCoordinate, TField>> Fields;
    for (const auto& [Coordinate, pField] : m_Fields)
    {
        if (isInShearedCuboid(Cuboid, Coordinate))
        {
            Fields.emplace_back(Coordinate, pField);
        }
    }
    return Fields;
}

void TWorldMapStorage::collectFieldsInCuboid(const TWorldMapCuboid& Cuboid,
                                             std::vector<std::pair<TWorldMapCoordinate, TWorldMapField*>>& Fields) const
{
    Fields.clear();
    // The fields are ordered by x first; the sheared cuboid's floors reach at most its depth less
    // one field further west than its corner.
    const TWorldMapCoordinate& First = Cuboid.getHighestTopLeftCoordinate();
    const std::int32_t EndX = Cuboid.getLowestBottomRightCoordinate().getX();
    const std::int32_t FirstX = First.getX() - std::max(Cuboid.getExtent().getZ() - 1, 0);
    const auto Lowest = std::numeric_limits<std::int32_t>::min();
    for (auto It = m_Fields.lower_bound(TWorldMapCoordinate(FirstX, Lowest, Lowest));
         It != m_Fields.end() && It->first.getX() < EndX; ++It)
    {
        if (isInShearedCuboid(Cuboid, It->first))
        {
            Fields.emplace_back(It->first, It->second.get());
        }
    }
}

std::vector<std::shared_ptr<creatures::TCreature>>
TWorldMapStorage::getCreaturesInCuboid(const TWorldMapCuboid& Cuboid) const
{
    std::vector<std::shared_ptr<creatures::TCreature>> Creatures;
    for (const auto& [Coordinate, pField] : getFieldsInCuboid(Cuboid))
    {
        const auto FieldCreatures = pField->getCreatures();
        Creatures.insert(Creatures.end(), FieldCreatures.begin(), FieldCreatures.end());
    }
    return Creatures;
}

TWorldMapStorage::TField TWorldMapStorage::getOrCreateField(const TWorldMapCoordinate& Coordinate)
{
    if (auto pField = getField(Coordinate))
    {
        return pField;
    }
    if (!isInStoredVolume(Coordinate))
    {
        return nullptr;
    }
    qRegisterMetaType<const TWorldMapField*>("const TWorldMapField*");
    auto pField = std::make_shared<TWorldMapField>(Coordinate);
    m_Fields.emplace(Coordinate, pField);
    ++m_FieldsRevision;
    connectField(pField);
    emit informationAtWorldMapCoordinateHasChanged(Coordinate);
    return pField;
}

void TWorldMapStorage::setField(const TWorldMapCoordinate& Coordinate, TField pField)
{
    if (!isInStoredVolume(Coordinate))
    {
        return;
    }
    if (const auto It = m_Fields.find(Coordinate); It != m_Fields.end())
    {
        disconnectField(It->second);
    }
    if (pField)
    {
        m_Fields[Coordinate] = pField;
        connectField(pField);
    }
    else
    {
        m_Fields.erase(Coordinate);
    }
    ++m_FieldsRevision;
    emit informationAtWorldMapCoordinateHasChanged(Coordinate);
}

void TWorldMapStorage::placeCreature(const TPlaceholder& pPlaceholder, const TWorldMapCoordinate& Target)
{
    const TField pField = getField(Target);
    if (!pField)
    {
        throw std::runtime_error("target field not existing");
    }
    const auto pCreature = pPlaceholder ? pPlaceholder->getCreature() : nullptr;
    if (!pCreature)
    {
        throw std::runtime_error("pCreatureInstance is not linked to a creature");
    }
    pField->addAppearanceInstance(pPlaceholder);
    pCreature->setPosition(Target);
}

void TWorldMapStorage::moveCreature(const TWorldMapCoordinate& Source, std::uint8_t StackPosition,
                                    const TWorldMapCoordinate& Target)
{
    const TPlaceholder pPlaceholder = getCreaturePlaceholderAt(Source, StackPosition);
    const TField pSourceField = getField(Source);
    const std::uint8_t SourceElevation = getElevation(Source);
    const std::uint8_t TargetElevation = getElevation(Target);
    pSourceField->takeCreaturePlaceholder(StackPosition);
    const auto pCreature = pPlaceholder->getCreature();
    placeCreature(pPlaceholder, Target);

    const int Dx = Target.getX() - Source.getX();
    const int Dy = Target.getY() - Source.getY();
    if (pCreature)
    {
        if (Dx > 0)
        {
            pCreature->setDirection(creatures::EAST);
        }
        else if (Dx < 0)
        {
            pCreature->setDirection(creatures::WEST);
        }
        else if (Dy < 0)
        {
            pCreature->setDirection(creatures::NORTH);
        }
        else if (Dy > 0)
        {
            pCreature->setDirection(creatures::SOUTH);
        }
    }
    startCreatureStep(pCreature, Source, Target, SourceElevation, TargetElevation);
}

TWorldMapStorage::TInstance TWorldMapStorage::getAppearanceInstanceAt(const TWorldMapCoordinate& Coordinate,
                                                                      std::uint8_t StackPosition) const
{
    const TField pField = getField(Coordinate);
    return pField ? pField->getAppearanceInstance(StackPosition) : nullptr;
}

TWorldMapStorage::TPlaceholder TWorldMapStorage::getCreaturePlaceholderAt(const TWorldMapCoordinate& Coordinate,
                                                                          std::uint8_t StackPosition) const
{
    auto pPlaceholder = std::dynamic_pointer_cast<appearances::TCreaturePlaceholderAppearanceInstance>(
        getAppearanceInstanceAt(Coordinate, StackPosition));
    if (!pPlaceholder)
    {
        throw std::runtime_error("no creature found at coordinate/position");
    }
    return pPlaceholder;
}

std::uint8_t TWorldMapStorage::getElevation(const TWorldMapCoordinate& Coordinate) const
{
    const TField pField = getField(Coordinate);
    return pField ? pField->getElevation() : 0;
}

std::uint16_t TWorldMapStorage::getGroundSpeed(const TWorldMapCoordinate& Coordinate) const
{
    const TField pField = getField(Coordinate);
    return pField ? pField->getGroundSpeed() : TWorldMapField::NoGroundSpeed;
}

int TWorldMapStorage::getWalkability(const TWorldMapCoordinate& Coordinate) const
{
    const TField pField = getField(Coordinate);
    return pField ? pField->getWalkability() : 1;
}

bool TWorldMapStorage::hasUnpassableObject(const TWorldMapCoordinate& Coordinate) const
{
    const TField pField = getField(Coordinate);
    return pField ? pField->hasUnpassableObject() : true;
}

bool TWorldMapStorage::hasGround(const TWorldMapCoordinate& Coordinate) const
{
    const TField pField = getField(Coordinate);
    return pField && pField->hasGround();
}

bool TWorldMapStorage::hasTranslucentObject(const TWorldMapCoordinate& Coordinate) const
{
    const TField pField = getField(Coordinate);
    return pField && pField->hasTranslucentObject();
}

bool TWorldMapStorage::isUncovered(const TWorldMapCoordinate& Coordinate) const
{
    if (Coordinate.getZ() > TWorldMapCoordinate::GroundFloor)
    {
        return false;
    }
    int A = Coordinate.getX();
    int B = Coordinate.getY();
    if (const TField pField = getField(Coordinate); pField && pField->blocksView())
    {
        ++A;
        ++B;
    }
    const TWorldMapCoordinate& First = m_StoredVolume.getHighestTopLeftCoordinate();
    const TWorldMapCoordinate& End = m_StoredVolume.getLowestBottomRightCoordinate();
    const auto inVolumeFrame = [&](int Value, int Floor, int Low, int HighEnd)
    { return std::clamp(Value + Floor - First.getZ(), Low, std::max(Low, HighEnd - 1)) + First.getZ() - Floor; };
    bool HighestFloorCovers = false;
    int CoveringFloor = TWorldMapCoordinate::GroundFloor;
    for (int Floor = 0; Floor <= HighestCoveringFloor; ++Floor)
    {
        const TWorldMapCoordinate Above(inVolumeFrame(A, Floor, First.getX(), End.getX()),
                                        inVolumeFrame(B, Floor, First.getY(), End.getY()), Floor);
        const TField pAbove = getField(Above);
        if (!pAbove || !pAbove->coversLowerFloors())
        {
            continue;
        }
        if (Floor == 0)
        {
            HighestFloorCovers = true;
            continue;
        }
        CoveringFloor = HighestFloorCovers ? 0 : Floor;
        break;
    }
    return CoveringFloor >= Coordinate.getZ();
}

appearances::TAppearanceInstance* TWorldMapStorage::getAppearanceInstancePointer(
    const input::TLocationWorldMapCoordinateWithStackPositionContext& Context) const
{
    const TField pField = getField(Context.getCoordinate());
    if (!pField || Context.getStackPosition() >= pField->getAppearanceInstances().size())
    {
        throw std::out_of_range("invalid vector subscript");
    }
    return pField->getAppearanceInstances()[Context.getStackPosition()].get();
}

void TWorldMapStorage::startCreatureStep(const std::shared_ptr<creatures::TCreature>& pCreature,
                                         const TWorldMapCoordinate& Source, const TWorldMapCoordinate& Target,
                                         std::uint8_t SourceElevation, std::uint8_t TargetElevation)
{
    if (!pCreature)
    {
        return;
    }
    const int Direction = creatures::stepDirectionBetween(Source, Target);
    if (Direction > static_cast<int>(EWorldMapDirection::NORTHWEST))
    {
        pCreature->resetMovement();
        return;
    }
    const TWorldMapExtent Step(Target.getX() - Source.getX(), Target.getY() - Source.getY(),
                               Target.getZ() - Source.getZ());
    const std::int64_t Duration = m_pSpeedCalculator->getStepDuration(*pCreature, Step, getGroundSpeed(Target));
    const std::int64_t Now = m_pClock->elapsedMilliseconds();
    pCreature->startStep(Now, Now + Duration, Source, Direction, SourceElevation, TargetElevation);
}

void TWorldMapStorage::advanceAnimations(std::int64_t Now)
{
    for (const auto& [Coordinate, pField] : m_Fields)
    {
        pField->advanceAnimations(Now);
    }
}

std::shared_ptr<minimap::TWaypointCostMap>
TWorldMapStorage::getWaypointCostMap(const TWorldMapCoordinate& Floor, const TWorldMapCoordinate& /*Start*/,
                                     const TWorldMapCoordinate& Destination) const
{
    auto pCostMap = std::make_shared<minimap::TWaypointCostMap>();
    for (const auto& [Coordinate, pField] : m_Fields)
    {
        if (Coordinate.getZ() != Floor.getZ())
        {
            continue;
        }
        const auto Cost = static_cast<std::uint8_t>(pField->getGroundSpeed() & WaypointMask);
        if (Cost == 0 || pField->isBlocked())
        {
            continue;
        }
        if (pField->hasObjectToAvoidOrCreature() && Coordinate != Floor && Coordinate != Destination)
        {
            continue;
        }
        pCostMap->setWaypointCost(Coordinate, Cost);
    }
    return pCostMap;
}

void TWorldMapStorage::setHorizontalMargins(std::int32_t Left, std::int32_t Right)
{
    m_LeftMargin = Left;
    m_RightMargin = Right;
}

void TWorldMapStorage::setVerticalMargins(std::int32_t Top, std::int32_t Bottom)
{
    m_TopMargin = Top;
    m_BottomMargin = Bottom;
}

std::shared_ptr<TMinimapFieldInformation>
TWorldMapStorage::getMinimapFieldInformation(const TWorldMapCoordinate& Coordinate) const
{
    auto pInformation = std::make_shared<TMinimapFieldInformation>();
    if (const TField pField = getField(Coordinate))
    {
        fillMinimapFieldInformation(*pField, *pInformation);
    }
    return pInformation;
}

std::map<TWorldMapCoordinate, TMinimapFieldInformation>
TWorldMapStorage::getMinimapFieldInformationOfFloor(std::int32_t Floor) const
{
    std::map<TWorldMapCoordinate, TMinimapFieldInformation> Information;
    for (const auto& [Coordinate, pField] : m_Fields)
    {
        if (Coordinate.getZ() == Floor)
        {
            fillMinimapFieldInformation(*pField, Information[Coordinate]);
        }
    }
    return Information;
}

bool TWorldMapStorage::fillMinimapFieldInformation(const TWorldMapField& Field,
                                                   TMinimapFieldInformation& Information) const
{
    Information.colour = Field.getMinimapColour();
    Information.speed = static_cast<std::uint8_t>(std::min<std::uint16_t>(Field.getGroundSpeed(), MaximumMinimapSpeed));
    Information.unpassable = Field.hasUnpassableObject();
    Information.notWalkable = Field.getWalkability() != 0 || Field.hasObjectToAvoidOrCreature();
    return Information.notWalkable;
}

void TWorldMapStorage::connectField(const TField& pField)
{
    const TWorldMapCoordinate Coordinate = pField->getCoordinate();
    connect(pField.get(), &TWorldMapField::appearanceInstancesChanged, this,
            [this, Coordinate]() { emit informationAtWorldMapCoordinateHasChanged(Coordinate); });
}

void TWorldMapStorage::disconnectField(const TField& pField)
{
    pField->disconnect(this);
}

int getFirstVisibleFloor(const TWorldMapStorage& Storage, const TWorldMapCoordinate& Position)
{
    const int Px = Position.getX();
    const int Py = Position.getY();
    const int Pz = Position.getZ();
    int Result = Pz <= TWorldMapCoordinate::GroundFloor
                     ? 0
                     : std::clamp(Pz - 2, TWorldMapCoordinate::GroundFloor + 1, TWorldMapCoordinate::DeepestFloor);
    for (int X = std::max(Px - 1, 0); X <= Px + 1; ++X)
    {
        for (int Y = std::max(Py - 1, 0); Y <= Py + 1; ++Y)
        {
            if (X != Px && Y != Py)
            {
                continue;
            }
            if (const auto pField = Storage.getField(TWorldMapCoordinate(X, Y, Pz));
                pField && pField->hasSightBlockingObject())
            {
                continue;
            }
            for (int Floor = Pz - 1; Floor >= Result; --Floor)
            {
                const auto pSheared = Storage.getField(TWorldMapCoordinate(X + Pz - Floor, Y + Pz - Floor, Floor));
                if (pSheared && (pSheared->hasGround() || pSheared->hasBottomObject()) &&
                    !pSheared->hasDontHideObject())
                {
                    Result = Floor + 1;
                    break;
                }
                const auto pStraight = Storage.getField(TWorldMapCoordinate(X, Y, Floor));
                if (pStraight && pStraight->hasGround() && !pStraight->hasDontHideObject())
                {
                    Result = Floor + 1;
                    break;
                }
            }
        }
    }
    return Result;
}

bool hasNoGroundAbove(const TWorldMapStorage& Storage, const TWorldMapCoordinate& Position, int LowestFloor)
{
    const int Pz = Position.getZ();
    for (int Floor = Pz - 1; Floor >= LowestFloor; --Floor)
    {
        const auto pField =
            Storage.getField(TWorldMapCoordinate(Position.getX() + Pz - Floor, Position.getY() + Pz - Floor, Floor));
        if (pField && pField->hasGround())
        {
            return false;
        }
    }
    return true;
}

} // namespace norva::worldmap

#include "moc_worldmapstorage.cpp"
