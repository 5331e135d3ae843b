#pragma once

#include "creatures/types/creaturelight.h"
#include "creatures/creatureothericon.h"
#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapsubfieldcoordinate.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::animation
{
class TAnimator;
}

namespace norva::appearances
{
class TCreaturePlaceholderAppearanceInstance;
class TOutfitAppearanceInstance;
} // namespace norva::appearances

namespace norva::creatures
{

class TCreatureMovementTween;

// One creature the client knows of: what the server said about it, its outfit and mount, the
// placeholder that stands for it on a map field and the coloured frames drawn around it. Made
// only by the creature storage, which attaches the placeholder and the id before anyone else
// sees it. GUI thread only.
class TCreature : public QObject, public std::enable_shared_from_this<TCreature>
{
    Q_OBJECT

public:
    TCreature();
    ~TCreature() override;
    TCreature(const TCreature&) = delete;
    TCreature& operator=(const TCreature&) = delete;

    virtual std::uint32_t getId() const;
    virtual bool isLocalPlayer() const;
    // Players keep the name as sent; every other creature shows each word capitalised.
    virtual QString getDisplayName() const;
    virtual void setName(QString Name);
    virtual worldmap::TWorldMapCoordinate getPosition() const;
    // A change of floor first resets the movement.
    virtual void setPosition(worldmap::TWorldMapCoordinate Position);
    // Where the creature is drawn, in 1/32 field, including the running step.
    virtual worldmap::TWorldMapSubfieldCoordinate getSubfieldPosition() const;
    // The drawn position moved up and left by the placeholder's displacement and elevation.
    virtual worldmap::TWorldMapSubfieldCoordinate getSpriteSubfieldPosition() const;
    virtual std::uint8_t getCreatureType() const;
    virtual std::uint32_t getSummonerId() const;
    virtual void setSummonerId(std::uint32_t SummonerId);
    virtual bool isPlayer() const;
    virtual void setCreatureType(std::uint8_t CreatureType);
    virtual std::uint8_t getGuildFlag() const;
    virtual void setGuildFlag(std::uint8_t GuildFlag);
    virtual std::uint8_t getPartyFlag() const;
    virtual void setPartyFlag(std::uint8_t PartyFlag);
    virtual std::uint8_t getInspectionState() const;
    virtual void setInspectionState(const std::uint8_t& InspectionState);
    virtual std::uint8_t getPlayerKillerFlag() const;
    virtual void setPlayerKillerFlag(std::uint8_t PlayerKillerFlag);
    virtual bool isUnpassable() const;
    virtual void setUnpassable(bool Unpassable);
    virtual const TCreatureLight& getLight() const;
    virtual void setLight(const TCreatureLight& Light);
    virtual std::uint8_t getDirection() const;
    virtual std::uint8_t getMovementDirection() const;
    virtual void setDirection(std::uint8_t Direction);
    virtual void setMovementDirection(std::uint8_t MovementDirection);
    virtual bool isMounted() const;
    virtual void setMounted(bool Mounted);
    virtual std::uint8_t getNpcSpeechFlag() const;
    virtual void setNpcSpeechFlag(std::uint8_t NpcSpeechFlag);
    virtual void setHealthPercent(std::uint8_t HealthPercent);
    virtual std::uint8_t getHealthPercent() const;
    virtual float getHealthFraction() const;
    virtual void setManaPercent(std::uint8_t ManaPercent);
    virtual float getManaFraction() const;
    // A step is running.
    virtual bool isMoving() const;
    virtual std::int64_t getStepEndTime() const;
    // Drops the running step (a new idle movement), stops the player's walking frames, turns
    // outfit and mount anew with restarted animations and announces the position.
    virtual void resetMovement();
    virtual std::uint16_t getSpeed() const;
    virtual void setSpeed(std::uint16_t Speed);
    virtual void setInSharedXPDistance(bool InSharedXPDistance);
    virtual bool isInSharedXPDistance() const;
    virtual std::uint8_t getVocation() const;
    virtual void setVocation(std::uint8_t Vocation);
    // The per-frame step: advances the movement, animates outfit and mount; returns whether the
    // flash mark shows.
    virtual bool advanceToTime(const std::int64_t& Now);
    // The running step's offset from the field the creature is drawn relative to.
    virtual worldmap::TWorldMapSubfieldExtent getSubfieldOffset() const;
    virtual std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> getPlaceholderInstance() const;
    virtual std::shared_ptr<appearances::TOutfitAppearanceInstance> getOutfitInstance() const;
    // A different instance is turned to the creature's directions with restarted animations.
    virtual void setOutfitInstance(std::shared_ptr<appearances::TOutfitAppearanceInstance> pOutfitInstance);
    virtual std::shared_ptr<appearances::TOutfitAppearanceInstance> getMountInstance() const;
    virtual void setMountInstance(std::shared_ptr<appearances::TOutfitAppearanceInstance> pMountInstance);
    // Starts, confirms or ignores a step from Origin in a step direction (0 to 12). A step from
    // the stored position is a prediction of the client; a step from elsewhere was reported by
    // the server, which has already moved the creature to the destination.
    virtual void startStep(std::int64_t Start, std::int64_t End, worldmap::TWorldMapCoordinate Origin, int Direction,
                           std::uint8_t OriginElevation, std::uint8_t DestinationElevation);
    virtual std::shared_ptr<TCreatureMovementTween> getMovementTween() const;
    virtual void setTargetMark(const QColor& Color);
    virtual void clearTargetMark();
    virtual void setServerMark(const QColor& Color);
    virtual void clearServerMark();
    // Shows the colour for one second from Now.
    virtual void flashMark(const QColor& Color, const std::int64_t& Now);
    virtual bool hasVisibleMarks() const;
    // The marks to draw, target mark first, then server mark, then flash mark.
    virtual std::vector<QColor> getMarkColors() const;
    // As getMarkColors, without a plain highlight while highlights are filtered.
    virtual std::vector<QColor> getMarkColorsForDisplay() const;
    // The outfit's walking animator; empty without outfit.
    virtual std::shared_ptr<animation::TAnimator> getOutfitAnimator() const;
    virtual bool isDead() const;
    virtual bool isOnMap() const;
    virtual void setOnMap();
    virtual void clearOnMap();
    virtual std::int32_t getSequenceNumber() const;
    virtual void renewSequenceNumber();
    virtual void markAsLocalPlayer();
    virtual bool isPartyLeader() const;
    virtual bool isInvitingOrInParty() const;
    virtual bool isInParty() const;
    virtual bool hasSharedExperience() const;
    virtual bool hasGuildWarFlag() const;
    virtual bool getInspectionFlag1() const;
    virtual bool getInspectionFlag2() const;
    virtual bool getInspectionFlag3() const;
    virtual bool getInspectionFlag4() const;
    virtual void addOtherIcon(TCreatureOtherIcon Icon);
    virtual const std::vector<TCreatureOtherIcon>& getOtherIcons() const;
    virtual void clearOtherIcons();

    // Set once by the creature storage right after creation.
    void setId(std::uint32_t Id) { m_Id = Id; }
    void setPlaceholderInstance(std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> pInstance);

    // Which marks are shown at all, from the client options; the game client writes them at its
    // start and on every change of those options. Until then every mark shows and highlights are
    // not filtered.
    static void setTargetMarkShown(bool Shown);
    static void setServerMarkShown(bool Shown);
    static void setFlashMarkShown(bool Shown);
    static void setHighlightFiltered(bool Filtered);
    static bool isTargetMarkShown();
    static bool isServerMarkShown();
    static bool isFlashMarkShown();
    static bool isHighlightFiltered();
    // How long a flashed mark shows, in milliseconds; the game client sets it from config.ini at its
    // start (1000 until then).
    static void setFlashMarkDuration(std::int64_t Milliseconds);
    static std::int64_t getFlashMarkDuration();

signals:
    void positionWasUpdated(norva::worldmap::TWorldMapCoordinate Coordinate);
    void playerKillerMarkChanged();
    void playerGuildFlagChanged();
    void playerPartyFlagChanged();
    void inspectionStateChanged();

private:
    // Turns outfit and mount to the stored directions.
    void applyOutfitStates(bool Restart);
    std::vector<QColor> visibleMarkColors(bool FilterHighlight) const;

    std::uint32_t m_Id = 0;
    bool m_LocalPlayer = false;
    QString m_Name;
    QString m_DisplayName;
    worldmap::TWorldMapCoordinate m_Position;
    std::uint8_t m_CreatureType = 0;
    std::uint32_t m_SummonerId = 0;
    std::uint8_t m_GuildFlag = 0;
    std::uint8_t m_PartyFlag = 0;
    std::uint8_t m_InspectionState = 0;
    std::uint8_t m_PlayerKillerFlag = 0;
    bool m_Unpassable = false;
    TCreatureLight m_Light;
    std::uint8_t m_Direction = 0;
    std::uint8_t m_MovementDirection = 0;
    std::uint8_t m_NpcSpeechFlag = 0;
    bool m_Mounted = false;
    std::uint16_t m_Speed = 0;
    bool m_InSharedXPDistance = true;
    std::int32_t m_SequenceNumber;
    std::uint8_t m_Vocation = 0;
    std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> m_pPlaceholderInstance;
    std::shared_ptr<appearances::TOutfitAppearanceInstance> m_pOutfitInstance;
    std::shared_ptr<appearances::TOutfitAppearanceInstance> m_pMountInstance;
    std::shared_ptr<TCreatureMovementTween> m_pMovementTween;
    std::uint8_t m_HealthPercent = 100;
    std::uint8_t m_ManaPercent = 100;
    QColor m_TargetMarkColor{0, 0, 0, 0};
    QColor m_ServerMarkColor{0, 0, 0, 0};
    QColor m_FlashMarkColor{0, 0, 0, 0};
    std::int64_t m_FlashMarkEndTime = 0;
    bool m_FlashMarkActive = false;
    bool m_OnMap = false;
    std::vector<TCreatureOtherIcon> m_OtherIcons;
};

} // namespace norva::creatures

Q_DECLARE_METATYPE(std::weak_ptr<norva::creatures::TCreature>)
