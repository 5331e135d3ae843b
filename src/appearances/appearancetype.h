#pragma once

#include "appearances/appearancemarketproperties.h"
#include "appearances/appearancetext.h"
#include "appearances/appearancetypeframegroups.h"
#include "appearances/appearancetypespritesinfo.h"
#include "appearances/npctradedata.h"

#include <QColor>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace norva::protobuf::appearances
{
class Appearance;
}

namespace norva::sprites
{
class TSpritesheetsMetadataManager;
}

namespace norva::appearances
{

class TAppearanceTypeBuilder;

// What the client knows of one object, outfit, effect or missile type before any instance of
// it exists. Copied freely; copies share the texts, the frame groups, the market properties and
// the NPC trade data, which lie in the storage of the parse that made the type (or in the type's
// own parts once it changed them): a type holds that storage by one count, and whatever is
// handed out of it (a sprites info, the market properties, the NPC list) holds it too.
class TAppearanceType
{
public:
    TAppearanceType() = default;

    // Converts one appearance of the asset. Throws std::runtime_error "unhandled enum value"
    // for a market category or vocation without a mapping.
    static TAppearanceType fromProtobuf(int Kind, const protobuf::appearances::Appearance& Appearance,
                                        const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& pMetadata);
    // The same into Type, a default record, with the sprites, frame groups and NPC texts put
    // into the builder's blocks (the record is made where it is kept, not moved there).
    static void fromProtobuf(int Kind, const protobuf::appearances::Appearance& Appearance,
                             TAppearanceTypeBuilder& Builder, TAppearanceType& Type);

    // Completes the frame groups, returns the completed record and resets this one.
    TAppearanceType takeNormalized();
    // Merges one NPC entry with an entry of the same NPC and currency, or appends it.
    void addNpcTradeData(const TNpcTradeData& Entry);

    // The info of the group, holding its sprites; group 0 falls back to group 1. Otherwise a
    // missing group throws std::invalid_argument "invalid frame group requested".
    TAppearanceTypeSpritesInfo getSpritesInfo(int FrameGroup) const;
    void setSpritesInfo(int FrameGroup, const TAppearanceTypeSpritesInfo& SpritesInfo);
    // The same info for each of the groups, in one change.
    void setSpritesInfo(std::initializer_list<int> FrameGroups, TAppearanceTypeSpritesInfo SpritesInfo);
    // The groups as the type keeps them: their sprites are valid while the type is (a copy of an
    // info taken from here does not hold them; getSpritesInfo's does).
    const TAppearanceTypeFrameGroups& getSpritesInfos() const { return m_SpritesInfos; }

    std::shared_ptr<const TAppearanceMarketProperties> getMarketProperties() const
    {
        return m_pMarketProperties ? std::shared_ptr<const TAppearanceMarketProperties>(m_pParts, m_pMarketProperties)
                                   : nullptr;
    }
    bool hasMarketProperties() const { return m_pMarketProperties != nullptr; }
    std::shared_ptr<const TNpcTradeList> getNpcTradeData() const
    {
        return m_pNpcTradeData ? std::shared_ptr<const TNpcTradeList>(m_pParts, m_pNpcTradeData) : nullptr;
    }
    // Whether the stash takes the type: cumulative and sold on the market.
    bool isStowable() const { return m_Cumulative && m_pMarketProperties != nullptr; }

    std::uint16_t getId() const { return m_Id; }
    int getKind() const { return m_Kind; }
    const QString& getName() const { return m_Name.string(); }
    const QString& getDescription() const { return m_Description.string(); }
    std::optional<std::uint16_t> getBank() const { return m_Bank; }
    bool isClip() const { return m_Clip; }
    bool isBottom() const { return m_Bottom; }
    bool isTop() const { return m_Top; }
    bool isContainer() const { return m_Container; }
    bool isCumulative() const { return m_Cumulative; }
    bool isForceUse() const { return m_ForceUse; }
    bool isMultiUse() const { return m_MultiUse; }
    bool hasWrite() const { return m_HasWrite; }
    bool hasWriteOnce() const { return m_HasWriteOnce; }
    bool isReportable() const { return m_Reportable; }
    bool isWrap() const { return m_Wrap; }
    bool isUnwrap() const { return m_Unwrap; }
    bool isTopEffect() const { return m_TopEffect; }
    bool isCorpse() const { return m_Corpse; }
    bool isPlayerCorpse() const { return m_PlayerCorpse; }
    bool isLiquidPool() const { return m_LiquidPool; }
    bool isLiquidContainer() const { return m_LiquidContainer; }
    bool isUnpass() const { return m_Unpass; }
    bool isUnmove() const { return m_Unmove; }
    bool isUnsight() const { return m_Unsight; }
    bool isAvoid() const { return m_Avoid; }
    bool isNoMovementAnimation() const { return m_NoMovementAnimation; }
    bool isTake() const { return m_Take; }
    bool isHang() const { return m_Hang; }
    bool isAmmo() const { return m_Ammo; }
    int getHookDirection() const { return m_HookDirection; }
    bool isRotate() const { return m_Rotate; }
    std::uint8_t getLightBrightness() const { return m_LightBrightness; }
    const QColor& getLightColor() const { return m_LightColor; }
    bool isDontHide() const { return m_DontHide; }
    bool isTranslucent() const { return m_Translucent; }
    std::uint8_t getElevation() const { return m_Elevation; }
    int getShiftX() const { return m_ShiftX; }
    int getShiftY() const { return m_ShiftY; }
    bool isLyingObject() const { return m_LyingObject; }
    const QColor& getAutomapColor() const { return m_AutomapColor; }
    int getLensHelpId() const { return m_LensHelpId; }
    bool isFullBank() const { return m_FullBank; }
    bool isIgnoreLook() const { return m_IgnoreLook; }
    std::optional<std::uint16_t> getClothesSlot() const { return m_ClothesSlot; }
    std::optional<int> getDefaultAction() const { return m_DefaultAction; }
    bool isUsable() const { return m_Usable; }
    std::optional<std::uint16_t> getCyclopediaType() const { return m_CyclopediaType; }
    int getObjectCategory() const { return m_ObjectCategory; }
    std::optional<std::uint8_t> getUpgradeClassification() const { return m_UpgradeClassification; }
    bool areAllFrameGroupsOpaque() const { return m_AllFrameGroupsOpaque; }
    std::optional<std::uint16_t> getFormerObjectTypeId() const { return m_FormerObjectTypeId; }
    std::optional<std::uint16_t> getExpirePartner() const { return m_ExpirePartner; }
    bool isShowOffSocket() const { return m_ShowOffSocket; }

    void setId(std::uint16_t Id) { m_Id = Id; }
    void setKind(int Kind) { m_Kind = Kind; }
    void setShift(int ShiftX, int ShiftY)
    {
        m_ShiftX = ShiftX;
        m_ShiftY = ShiftY;
    }
    void setObjectCategory(int Category) { m_ObjectCategory = Category; }
    void setUpgradeClassification(std::uint8_t Classification) { m_UpgradeClassification = Classification; }
    void setExpirePartner(std::uint16_t Partner) { m_ExpirePartner = Partner; }
    void clearExpirePartner() { m_ExpirePartner.reset(); }

private:
    using TFrameGroupList = TAppearanceTypeFrameGroups::TList;

    // Completes the frame groups of a type of the kind (see takeNormalized), the list's groups from
    // First on.
    static void normalize(int Kind, TFrameGroupList& Groups, std::size_t First = 0);
    // Enters or replaces the group, keeping the list's groups from First on by ascending group.
    static void setGroup(TFrameGroupList& Groups, int FrameGroup, TAppearanceTypeSpritesInfo Info,
                         std::size_t First = 0);
    // What a type changed on its own holds: the parts it changed, and what holds the parts it
    // kept.
    struct TOwnParts
    {
        std::shared_ptr<const void> pEarlier;
        TFrameGroupList FrameGroups;
        TNpcTradeList NpcTradeData;
    };
    // Parts of the type's own in place of those it holds now, which stay held.
    std::shared_ptr<TOwnParts> ownParts();
    // The groups (by ascending group, each once) as the type's own.
    void ownFrameGroups(TFrameGroupList Groups);

    // Holds what the raw parts below lie in: the storage of the parse that made the type, or its
    // own parts.
    std::shared_ptr<const void> m_pParts;

    std::uint16_t m_Id = 0;
    int m_Kind = 0;
    TAppearanceText m_Name;
    TAppearanceText m_Description;
    std::optional<std::uint16_t> m_Bank;
    bool m_Clip = false;
    bool m_Bottom = false;
    bool m_Top = false;
    bool m_Container = false;
    bool m_Cumulative = false;
    bool m_ForceUse = false;
    bool m_MultiUse = false;
    bool m_HasWrite = false;
    bool m_HasWriteOnce = false;
    bool m_Reportable = false;
    bool m_Wrap = false;
    bool m_Unwrap = false;
    bool m_TopEffect = false;
    bool m_Corpse = false;
    bool m_PlayerCorpse = false;
    bool m_LiquidPool = false;
    bool m_LiquidContainer = false;
    bool m_Unpass = false;
    bool m_Unmove = false;
    bool m_Unsight = false;
    bool m_Avoid = false;
    bool m_NoMovementAnimation = false;
    bool m_Take = false;
    bool m_Hang = false;
    bool m_Ammo = false;
    int m_HookDirection = 0;
    bool m_Rotate = false;
    std::uint8_t m_LightBrightness = 0;
    QColor m_LightColor;
    bool m_DontHide = false;
    bool m_Translucent = false;
    std::uint8_t m_Elevation = 0;
    int m_ShiftX = 0;
    int m_ShiftY = 0;
    bool m_LyingObject = false;
    QColor m_AutomapColor;
    int m_LensHelpId = 0;
    bool m_FullBank = false;
    bool m_IgnoreLook = false;
    std::optional<std::uint16_t> m_ClothesSlot;
    std::optional<int> m_DefaultAction;
    bool m_Usable = false;
    std::optional<std::uint16_t> m_CyclopediaType;
    int m_ObjectCategory = 0;
    const TAppearanceMarketProperties* m_pMarketProperties = nullptr;
    const TNpcTradeList* m_pNpcTradeData = nullptr;
    std::optional<std::uint8_t> m_UpgradeClassification;
    // Shared between copies of the type (the market list and the look-ups copy types freely);
    // a change makes a new list.
    TAppearanceTypeFrameGroups m_SpritesInfos;
    bool m_AllFrameGroupsOpaque = false;
    std::optional<std::uint16_t> m_FormerObjectTypeId;
    std::optional<std::uint16_t> m_ExpirePartner;
    bool m_ShowOffSocket = false;
};

} // namespace norva::appearances
