#include "worldmap/model/worldmapfield.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancekind.h"
#include "appearances/appearancetype.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"

#include <algorithm>

namespace norva::worldmap
{

namespace
{

using appearances::TAppearanceType;

// Where an instance added without a position goes: ground, borders, bottoms, tops, creatures,
// then every other object.
enum EStackClass : int
{
    StackGround = 0,
    StackBorder = 1,
    StackBottom = 2,
    StackTop = 3,
    StackCreature = 4,
    StackObject = 5,
};

constexpr int WalkableField = 0;
constexpr int BlockedField = 1;
constexpr int NotWalkableField = 2;
constexpr std::uint8_t PlayerCreatureType = 0;

const TAppearanceType& typeOf(const TWorldMapField::TInstance& pInstance)
{
    return pInstance->getAppearanceType();
}

bool isGround(const TAppearanceType& Type)
{
    return Type.getBank().has_value();
}

bool isGroundBorderOrBottom(const TAppearanceType& Type)
{
    return isGround(Type) || Type.isClip() || Type.isBottom();
}

bool isGroundBorderBottomOrTop(const TAppearanceType& Type)
{
    return isGroundBorderOrBottom(Type) || Type.isTop();
}

bool representsCreature(const TWorldMapField::TInstance& pInstance)
{
    return pInstance->isOutfit();
}

TWorldMapField::TPlaceholder placeholderOf(const TWorldMapField::TInstance& pInstance)
{
    return std::dynamic_pointer_cast<appearances::TCreaturePlaceholderAppearanceInstance>(pInstance);
}

std::shared_ptr<creatures::TCreature> creatureOf(const TWorldMapField::TInstance& pInstance)
{
    const auto pPlaceholder = placeholderOf(pInstance);
    return pPlaceholder ? pPlaceholder->getCreature() : nullptr;
}

void markOnMap(const TWorldMapField::TInstance& pInstance)
{
    if (const auto pCreature = creatureOf(pInstance))
    {
        pCreature->setOnMap();
    }
}

void clearOnMap(const TWorldMapField::TInstance& pInstance)
{
    if (const auto pCreature = creatureOf(pInstance))
    {
        pCreature->clearOnMap();
    }
}

int stackClassOf(const TWorldMapField::TInstance& pInstance)
{
    const TAppearanceType& Type = typeOf(pInstance);
    if (isGround(Type))
    {
        return StackGround;
    }
    if (Type.isClip())
    {
        return StackBorder;
    }
    if (Type.isBottom())
    {
        return StackBottom;
    }
    if (Type.isTop())
    {
        return StackTop;
    }
    return representsCreature(pInstance) ? StackCreature : StackObject;
}

} // namespace

TWorldMapField::TWorldMapField(const TWorldMapCoordinate& Coordinate)
    : m_Coordinate(Coordinate)
{
    qRegisterMetaType<const TWorldMapField*>();
}

TWorldMapField::~TWorldMapField()
{
    for (const TInstance& pInstance : m_Instances)
    {
        clearOnMap(pInstance);
    }
}

bool TWorldMapField::isEmpty() const
{
    return m_Instances.empty();
}

const TWorldMapCoordinate& TWorldMapField::getCoordinate() const
{
    return m_Coordinate;
}

const TWorldMapField::TInstances& TWorldMapField::getAppearanceInstances() const
{
    return m_Instances;
}

const TWorldMapField::TInstances& TWorldMapField::getAppearanceInstancesInDrawOrder() const
{
    return m_DrawOrder;
}

std::vector<std::shared_ptr<creatures::TCreature>> TWorldMapField::getCreatures() const
{
    std::vector<std::shared_ptr<creatures::TCreature>> Creatures;
    for (const TInstance& pInstance : m_Instances)
    {
        if (auto pCreature = creatureOf(pInstance))
        {
            Creatures.push_back(std::move(pCreature));
        }
    }
    return Creatures;
}

void TWorldMapField::setAppearanceInstances(const TInstances& Instances)
{
    // A copy, since the new pile may be the field's own.
    const TInstances NewInstances = Instances;
    for (const TInstance& pInstance : m_Instances)
    {
        clearOnMap(pInstance);
    }
    m_Instances.clear();
    m_DrawOrder.clear();
    for (const TInstance& pInstance : NewInstances)
    {
        insertAppearanceInstance(pInstance, m_Capacity);
    }
    finishChange();
}

TWorldMapField::TInstance TWorldMapField::insertAppearanceInstance(TInstance pInstance, std::uint8_t StackPosition)
{
    markOnMap(pInstance);
    if (StackPosition < m_Instances.size())
    {
        m_Instances.insert(m_Instances.begin() + StackPosition, std::move(pInstance));
    }
    else
    {
        m_Instances.push_back(std::move(pInstance));
    }
    TInstance pPushedOut;
    if (m_Instances.size() > m_Capacity)
    {
        pPushedOut = std::move(m_Instances[m_Capacity]);
        m_Instances.erase(m_Instances.begin() + m_Capacity);
    }
    finishChange();
    return pPushedOut;
}

TWorldMapField::TInstance TWorldMapField::addAppearanceInstance(TInstance pInstance)
{
    const int Class = stackClassOf(pInstance);
    std::size_t Position = 0;
    while (Position < m_Instances.size())
    {
        const int Other = stackClassOf(m_Instances[Position]);
        if (Other > Class || (Other == StackObject && Class == StackObject))
        {
            break;
        }
        ++Position;
    }
    if (Position < m_Capacity)
    {
        return insertAppearanceInstance(std::move(pInstance), static_cast<std::uint8_t>(Position));
    }
    markOnMap(pInstance);
    return pInstance;
}

TWorldMapField::TInstance TWorldMapField::removeAppearanceInstance(std::uint8_t StackPosition)
{
    TInstance pRemoved;
    if (StackPosition < m_Instances.size())
    {
        pRemoved = std::move(m_Instances[StackPosition]);
        m_Instances.erase(m_Instances.begin() + StackPosition);
        clearOnMap(pRemoved);
    }
    finishChange();
    return pRemoved;
}

TWorldMapField::TInstance TWorldMapField::getAppearanceInstance(std::uint8_t StackPosition) const
{
    return StackPosition < m_Instances.size() ? m_Instances[StackPosition] : nullptr;
}

TWorldMapField::TStackEntry TWorldMapField::getTopMoveObject() const
{
    TInstance pCreature;
    for (auto It = m_DrawOrder.rbegin(); It != m_DrawOrder.rend(); ++It)
    {
        const TAppearanceType& Type = typeOf(*It);
        if (Type.isTop())
        {
            continue;
        }
        if (isGroundBorderOrBottom(Type))
        {
            break;
        }
        if (representsCreature(*It))
        {
            if (!pCreature)
            {
                pCreature = *It;
            }
            continue;
        }
        if (!Type.isUnmove())
        {
            return {getStackPosition(*It), *It};
        }
        break;
    }
    if (pCreature)
    {
        return {getStackPosition(pCreature), pCreature};
    }
    return {0, nullptr};
}

TWorldMapField::TStackEntry TWorldMapField::getTopUseObject() const
{
    if (m_Instances.empty())
    {
        return {0, nullptr};
    }
    const std::size_t Count = m_Instances.size();
    std::size_t Index = 0;
    bool Stopped = false;
    for (; Index + 1 < Count; ++Index)
    {
        const TAppearanceType& Type = typeOf(m_Instances[Index]);
        if (Type.isForceUse())
        {
            return {static_cast<std::uint8_t>(Index), m_Instances[Index]};
        }
        if (!isGroundBorderBottomOrTop(Type) && !representsCreature(m_Instances[Index]))
        {
            Stopped = true;
            break;
        }
    }
    if (!Stopped)
    {
        Index = Count - 1;
    }
    while (Index > 0 && (representsCreature(m_Instances[Index]) || typeOf(m_Instances[Index]).isLiquidPool()))
    {
        --Index;
    }
    return {static_cast<std::uint8_t>(Index), m_Instances[Index]};
}

TWorldMapField::TStackEntry TWorldMapField::getTopCorpseContainer() const
{
    for (auto It = m_DrawOrder.rbegin(); It != m_DrawOrder.rend(); ++It)
    {
        const TAppearanceType& Type = typeOf(*It);
        if (Type.isCorpse() && Type.isContainer())
        {
            return {getStackPosition(*It), *It};
        }
    }
    return {0, nullptr};
}

TWorldMapField::TStackEntry TWorldMapField::getTopLookObject() const
{
    TInstance pCandidate = m_Instances.empty() ? nullptr : m_Instances.front();
    for (const TInstance& pInstance : m_Instances)
    {
        const TAppearanceType& Type = typeOf(pInstance);
        if (Type.isIgnoreLook())
        {
            continue;
        }
        pCandidate = pInstance;
        if (!isGroundBorderBottomOrTop(Type))
        {
            break;
        }
    }
    return {pCandidate ? getStackPosition(pCandidate) : std::uint8_t(0), pCandidate};
}

TWorldMapField::TStackEntry TWorldMapField::getTopUseTarget() const
{
    if (m_Instances.empty())
    {
        return {0, nullptr};
    }
    std::size_t Index = 0;
    while (Index + 1 < m_Instances.size())
    {
        const TAppearanceType& Type = typeOf(m_Instances[Index]);
        if (Type.isForceUse() || !isGroundBorderBottomOrTop(Type))
        {
            break;
        }
        ++Index;
    }
    if (Index != 0 && typeOf(m_Instances[Index]).isLiquidPool())
    {
        --Index;
    }
    return {static_cast<std::uint8_t>(Index), m_Instances[Index]};
}

TWorldMapField::TPlaceholder TWorldMapField::getTopCreature() const
{
    for (auto It = m_DrawOrder.rbegin(); It != m_DrawOrder.rend(); ++It)
    {
        if (auto pPlaceholder = placeholderOf(*It))
        {
            return pPlaceholder;
        }
    }
    return nullptr;
}

std::uint8_t TWorldMapField::getStackPosition(const TInstance& pInstance) const
{
    const auto It = std::find(m_Instances.begin(), m_Instances.end(), pInstance);
    return It == m_Instances.end() || !pInstance ? NoStackPosition
                                                 : static_cast<std::uint8_t>(It - m_Instances.begin());
}

TWorldMapField::TPlaceholder TWorldMapField::takeCreaturePlaceholder(std::uint8_t StackPosition)
{
    auto pPlaceholder = placeholderOf(getAppearanceInstance(StackPosition));
    if (pPlaceholder)
    {
        removeAppearanceInstance(StackPosition);
    }
    return pPlaceholder;
}

TWorldMapField::TInstance TWorldMapField::replaceAppearanceInstance(std::uint8_t StackPosition, TInstance pInstance)
{
    TInstance pRemoved = removeAppearanceInstance(StackPosition);
    insertAppearanceInstance(std::move(pInstance), StackPosition);
    return pRemoved;
}

bool TWorldMapField::anyType(bool (*Predicate)(const TAppearanceType&)) const
{
    return std::any_of(m_Instances.begin(), m_Instances.end(),
                       [Predicate](const TInstance& pInstance) { return Predicate(typeOf(pInstance)); });
}

bool TWorldMapField::hasLookableGroundOrBottom() const
{
    return anyType([](const TAppearanceType& Type) {
        return (isGround(Type) || Type.isBottom()) && !Type.isIgnoreLook();
    });
}

bool TWorldMapField::hasGround() const
{
    return anyType(isGround);
}

bool TWorldMapField::hasBottomObject() const
{
    return anyType([](const TAppearanceType& Type) { return Type.isBottom(); });
}

bool TWorldMapField::hasSightBlockingObject() const
{
    return anyType([](const TAppearanceType& Type) { return Type.isUnsight(); });
}

bool TWorldMapField::hasDontHideObject() const
{
    return anyType([](const TAppearanceType& Type) { return Type.isDontHide(); });
}

bool TWorldMapField::hasTranslucentObject() const
{
    return anyType([](const TAppearanceType& Type) { return Type.isTranslucent(); });
}

bool TWorldMapField::hasObjectToAvoidOrCreature() const
{
    return std::any_of(m_Instances.begin(), m_Instances.end(), [](const TInstance& pInstance) {
        return typeOf(pInstance).isAvoid() || representsCreature(pInstance);
    });
}

bool TWorldMapField::isBlocked() const
{
    return std::any_of(m_Instances.begin(), m_Instances.end(), [](const TInstance& pInstance) {
        if (typeOf(pInstance).isUnpass())
        {
            return true;
        }
        const auto pCreature = creatureOf(pInstance);
        return pCreature && !pCreature->isLocalPlayer() && pCreature->isUnpassable();
    });
}

bool TWorldMapField::hasUnpassableObject() const
{
    return std::any_of(m_Instances.begin(), m_Instances.end(), [](const TInstance& pInstance) {
        return typeOf(pInstance).isUnpass() && !representsCreature(pInstance);
    });
}

bool TWorldMapField::coversLowerFloors() const
{
    return m_CoversLowerFloors;
}

bool TWorldMapField::blocksView() const
{
    return m_BlocksView;
}

std::uint8_t TWorldMapField::getElevation() const
{
    return m_Elevation;
}

std::uint16_t TWorldMapField::getGroundSpeed() const
{
    for (const TInstance& pInstance : m_Instances)
    {
        if (const auto Bank = typeOf(pInstance).getBank())
        {
            return *Bank;
        }
    }
    return NoGroundSpeed;
}

int TWorldMapField::getWalkability() const
{
    bool SawGround = false;
    for (const TInstance& pInstance : m_Instances)
    {
        if (const auto pPlaceholder = placeholderOf(pInstance))
        {
            const auto pCreature = pPlaceholder->getCreature();
            if (pCreature && pCreature->isUnpassable())
            {
                return pCreature->getCreatureType() == PlayerCreatureType ? NotWalkableField : BlockedField;
            }
            continue;
        }
        const TAppearanceType& Type = typeOf(pInstance);
        if (isGround(Type))
        {
            SawGround = true;
        }
        if (Type.isUnpass())
        {
            return BlockedField;
        }
        if (Type.isNoMovementAnimation())
        {
            return NotWalkableField;
        }
    }
    return SawGround ? WalkableField : NotWalkableField;
}

void TWorldMapField::advanceAnimations(std::int64_t Now)
{
    for (const TInstance& pInstance : m_Instances)
    {
        pInstance->updateAnimation(Now);
    }
}

QColor TWorldMapField::getMinimapColour() const
{
    for (auto It = m_Instances.rbegin(); It != m_Instances.rend(); ++It)
    {
        const QColor& Colour = typeOf(*It).getAutomapColor();
        if (Colour.isValid())
        {
            return Colour;
        }
    }
    return QColor();
}

void TWorldMapField::updateElevationAndHooks()
{
    int Elevation = 0;
    for (const TInstance& pInstance : m_DrawOrder)
    {
        const TAppearanceType& Type = typeOf(pInstance);
        if (!Type.isTop())
        {
            pInstance->setElevation(static_cast<std::uint8_t>(Elevation));
        }
        Elevation = std::min<int>(Elevation + Type.getElevation(), MaximumElevation);
    }
    m_Elevation = static_cast<std::uint8_t>(Elevation);

    int HookDirection = 0;
    for (const TInstance& pInstance : m_DrawOrder)
    {
        if (const int Hook = typeOf(pInstance).getHookDirection(); Hook != 0)
        {
            HookDirection = Hook;
        }
        if (const auto pHangable = std::dynamic_pointer_cast<appearances::THangableObjectAppearanceInstance>(pInstance))
        {
            pHangable->setHookDirection(HookDirection);
        }
    }
}

void TWorldMapField::updateDrawOrder()
{
    m_DrawOrder = m_Instances;
    const auto Rest = std::find_if(m_DrawOrder.begin(), m_DrawOrder.end(),
                                   [](const TInstance& pInstance) { return !isGroundBorderOrBottom(typeOf(pInstance)); });
    std::reverse(Rest, m_DrawOrder.end());
}

void TWorldMapField::updateViewFlags()
{
    m_BlocksView = anyType([](const TAppearanceType& Type) {
        return Type.isUnsight() || (Type.isBottom() && Type.isUnmove() && Type.isUnpass());
    });
    m_CoversLowerFloors =
        anyType([](const TAppearanceType& Type) { return isGround(Type) || (Type.isBottom() && Type.isUnsight()); }) &&
        !hasTranslucentObject();
    m_HasLyingObject = anyType([](const TAppearanceType& Type) { return Type.isLyingObject(); });
}

void TWorldMapField::finishChange()
{
    updateDrawOrder();
    updateElevationAndHooks();
    updateViewFlags();
    emit appearanceInstancesChanged(this);
}

int appearanceDrawOrderClass(const appearances::TAppearanceType& Type, std::uint8_t Flag)
{
    switch (Type.getKind())
    {
    case appearances::APPEARANCE_KIND_MISSILE:
        return 0;
    case appearances::APPEARANCE_KIND_EFFECT:
        return Type.isTopEffect() ? 1 : 2;
    default:
        break;
    }
    if (Type.isTop())
    {
        return 3;
    }
    if (Flag != 0)
    {
        return 4;
    }
    if (Type.isBottom())
    {
        return 7;
    }
    if (Type.isClip())
    {
        return 8;
    }
    if (isGround(Type))
    {
        return 9;
    }
    return Type.isLyingObject() ? 5 : 6;
}

} // namespace norva::worldmap

#include "moc_worldmapfield.cpp"
