#pragma once

#include "creatures/creature.h"
#include "worldmap/worldmapcuboid.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <memory>

namespace norva::creatures
{

// The creatures a game session knows, by id: it makes them, knows which one is the player's own
// character and keeps the creature under the mouse, the follow target and the attack target,
// painting their target marks. GUI thread only.
class TCreatureStorage : public QObject
{
    Q_OBJECT

public:
    using TCreatures = std::map<std::uint32_t, std::shared_ptr<TCreature>>;

    TCreatureStorage();
    ~TCreatureStorage() override;

    // Empty when there is no creature with the id.
    virtual std::shared_ptr<TCreature> getCreature(std::uint32_t Id) const;
    // A new creature with its placeholder, added under the id.
    virtual std::shared_ptr<TCreature> createCreature(std::uint32_t Id);
    // Replaces a creature stored under the same id; a re-created player or target gets its
    // flag or mark back.
    virtual void addCreature(std::shared_ptr<TCreature> pCreature);
    virtual void setPlayerId(std::uint32_t PlayerId);
    virtual std::uint32_t getPlayerId() const;
    virtual std::shared_ptr<TCreature> getPlayer() const;
    // The living creatures other than the player that stand in the area (floors projected onto
    // its first floor) or belong to the player's party, wherever they are.
    virtual TCreatures getCreaturesInArea(const worldmap::TWorldMapCuboid& Area) const;
    // 0 for none; an unknown id counts as none.
    virtual void setHighlightedCreature(std::uint32_t Id);
    virtual std::uint32_t getHighlightedCreatureId() const;
    // Following ends attacking and the other way round.
    virtual void setFollowTarget(std::uint32_t Id);
    virtual std::uint32_t getFollowTargetId() const;
    virtual void setAttackTarget(std::uint32_t Id);
    virtual std::uint32_t getAttackTargetId() const;
    virtual void removeCreature(std::uint32_t Id);
    virtual void setCreatureOnMap(std::uint32_t Id);
    virtual void clearCreatureOnMap(std::uint32_t Id);
    virtual void clearAllOnMap();
    virtual void announcePlayer(std::shared_ptr<TCreature> pPlayer);

signals:
    void playerAdded(std::weak_ptr<norva::creatures::TCreature> pPlayer);

private:
    TCreatures m_Creatures;
    std::uint32_t m_PlayerId = 0;
    std::uint32_t m_HighlightedId = 0;
    std::uint32_t m_FollowTargetId = 0;
    std::uint32_t m_AttackTargetId = 0;
};

} // namespace norva::creatures
