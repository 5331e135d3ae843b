#include "creatures/creaturestorage.h"

#include "creatures/creature.h"
#include "creatures/creaturemarkcolors.h"
#include "creatures/creatureplaceholderappearanceinstance.h"

namespace norva::creatures
{

TCreatureStorage::TCreatureStorage() = default;

TCreatureStorage::~TCreatureStorage() = default;

std::shared_ptr<TCreature> TCreatureStorage::getCreature(std::uint32_t Id) const
{
    const auto Found = m_Creatures.find(Id);
    return Found != m_Creatures.end() ? Found->second : nullptr;
}

std::shared_ptr<TCreature> TCreatureStorage::createCreature(std::uint32_t Id)
{
    auto pCreature = std::make_shared<TCreature>();
    pCreature->setPlaceholderInstance(
        std::make_shared<appearances::TCreaturePlaceholderAppearanceInstance>(std::weak_ptr<TCreature>(pCreature)));
    pCreature->setId(Id);
    addCreature(pCreature);
    return pCreature;
}

void TCreatureStorage::addCreature(std::shared_ptr<TCreature> pCreature)
{
    if (!pCreature)
    {
        return;
    }
    const std::uint32_t Id = pCreature->getId();
    m_Creatures[Id] = pCreature;
    if (Id == m_PlayerId)
    {
        pCreature->markAsLocalPlayer();
    }
    if (Id == m_FollowTargetId)
    {
        setFollowTarget(Id);
    }
    else if (Id == m_AttackTargetId)
    {
        setAttackTarget(Id);
    }
}

void TCreatureStorage::setPlayerId(std::uint32_t PlayerId)
{
    m_PlayerId = PlayerId;
}

std::uint32_t TCreatureStorage::getPlayerId() const
{
    return m_PlayerId;
}

std::shared_ptr<TCreature> TCreatureStorage::getPlayer() const
{
    return getCreature(m_PlayerId);
}

TCreatureStorage::TCreatures TCreatureStorage::getCreaturesInArea(const worldmap::TWorldMapCuboid& Area) const
{
    const worldmap::TWorldMapCoordinate& First = Area.getHighestTopLeftCoordinate();
    const worldmap::TWorldMapCoordinate& End = Area.getLowestBottomRightCoordinate();
    const auto inArea = [&](const worldmap::TWorldMapCoordinate& Position)
    {
        // A creature further down is drawn shifted to the lower right: compare it where it shows
        // on the area's first floor.
        const std::int64_t Shift = static_cast<std::int64_t>(Position.getZ()) - First.getZ();
        const std::int64_t X = Position.getX() + Shift;
        const std::int64_t Y = Position.getY() + Shift;
        return First.getX() <= X && X < End.getX() && First.getY() <= Y && Y < End.getY() &&
               First.getZ() <= Position.getZ() && Position.getZ() < End.getZ();
    };

    TCreatures Selected;
    for (const auto& [Id, pCreature] : m_Creatures)
    {
        if (Id == m_PlayerId || pCreature->isDead())
        {
            continue;
        }
        if (pCreature->isInParty() || (pCreature->isOnMap() && inArea(pCreature->getPosition())))
        {
            Selected.emplace(Id, pCreature);
        }
    }
    return Selected;
}

void TCreatureStorage::setHighlightedCreature(std::uint32_t Id)
{
    if (const auto pPrevious = getCreature(m_HighlightedId))
    {
        pPrevious->clearTargetMark();
        if (m_HighlightedId == m_AttackTargetId)
        {
            pPrevious->setTargetMark(AttackMarkColor);
        }
        else if (m_HighlightedId == m_FollowTargetId)
        {
            pPrevious->setTargetMark(FollowMarkColor);
        }
    }

    const auto pCreature = getCreature(Id);
    if (!pCreature)
    {
        m_HighlightedId = 0;
        return;
    }
    m_HighlightedId = Id;
    if (Id == m_AttackTargetId)
    {
        pCreature->setTargetMark(AttackHighlightedMarkColor);
    }
    else if (Id == m_FollowTargetId)
    {
        pCreature->setTargetMark(FollowHighlightedMarkColor);
    }
    else
    {
        pCreature->setTargetMark(HighlightMarkColor);
    }
}

std::uint32_t TCreatureStorage::getHighlightedCreatureId() const
{
    return m_HighlightedId;
}

void TCreatureStorage::setFollowTarget(std::uint32_t Id)
{
    if (const auto pPrevious = getCreature(m_FollowTargetId))
    {
        if (Id == 0 && m_FollowTargetId == m_HighlightedId)
        {
            pPrevious->setTargetMark(HighlightMarkColor);
        }
        else
        {
            pPrevious->clearTargetMark();
        }
    }
    if (const auto pAttacked = getCreature(m_AttackTargetId))
    {
        pAttacked->clearTargetMark();
    }
    m_AttackTargetId = 0;

    const auto pCreature = getCreature(Id);
    if (!pCreature)
    {
        m_FollowTargetId = 0;
        return;
    }
    m_FollowTargetId = Id;
    pCreature->setTargetMark(Id == m_HighlightedId ? FollowHighlightedMarkColor : FollowMarkColor);
}

std::uint32_t TCreatureStorage::getFollowTargetId() const
{
    return m_FollowTargetId;
}

void TCreatureStorage::setAttackTarget(std::uint32_t Id)
{
    if (const auto pPrevious = getCreature(m_AttackTargetId))
    {
        if (Id == 0 && m_AttackTargetId == m_HighlightedId)
        {
            pPrevious->setTargetMark(HighlightMarkColor);
        }
        else
        {
            pPrevious->clearTargetMark();
        }
    }
    if (const auto pFollowed = getCreature(m_FollowTargetId))
    {
        pFollowed->clearTargetMark();
    }
    m_FollowTargetId = 0;

    const auto pCreature = getCreature(Id);
    if (!pCreature)
    {
        m_AttackTargetId = 0;
        return;
    }
    m_AttackTargetId = Id;
    pCreature->setTargetMark(Id == m_HighlightedId ? AttackHighlightedMarkColor : AttackMarkColor);
}

std::uint32_t TCreatureStorage::getAttackTargetId() const
{
    return m_AttackTargetId;
}

void TCreatureStorage::removeCreature(std::uint32_t Id)
{
    m_Creatures.erase(Id);
}

void TCreatureStorage::setCreatureOnMap(std::uint32_t Id)
{
    if (const auto pCreature = getCreature(Id))
    {
        pCreature->setOnMap();
    }
}

void TCreatureStorage::clearCreatureOnMap(std::uint32_t Id)
{
    if (const auto pCreature = getCreature(Id))
    {
        pCreature->clearOnMap();
    }
}

void TCreatureStorage::clearAllOnMap()
{
    for (const auto& Entry : m_Creatures)
    {
        Entry.second->clearOnMap();
    }
}

void TCreatureStorage::announcePlayer(std::shared_ptr<TCreature> pPlayer)
{
    emit playerAdded(std::weak_ptr<TCreature>(pPlayer));
}

} // namespace norva::creatures

#include "moc_creaturestorage.cpp"
