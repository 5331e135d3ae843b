#include "appearances/appearancetype.h"

#include "appearances/appearancekind.h"
#include "appearances/appearancetypebuilder.h"
#include "appearances/framegroup.h"
#include "appearances/objectcategory.h"
#include "appearances/specialmeaningappearanceids.h"
#include "protobuf/assets/appearances.pb.h"
#include "shared/colorpalette.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace norva::appearances
{

namespace
{

constexpr int MinimumLensHelpId = 1100;
constexpr int MaximumLensHelpId = 1112;

int frameGroupOf(int FixedFrameGroup)
{
    switch (FixedFrameGroup)
    {
    case protobuf::appearances::FIXED_FRAME_GROUP_OUTFIT_IDLE:
        return FRAME_GROUP_OUTFIT_IDLE;
    case protobuf::appearances::FIXED_FRAME_GROUP_OUTFIT_MOVING:
        return FRAME_GROUP_OUTFIT_MOVING;
    case protobuf::appearances::FIXED_FRAME_GROUP_OBJECT_INITIAL:
        return FRAME_GROUP_OBJECT_INITIAL;
    default:
        return FRAME_GROUP_OTHER;
    }
}

[[noreturn]] void throwUnhandledEnumValue()
{
    throw std::runtime_error("unhandled enum value");
}

std::uint8_t vocationOf(int Vocation)
{
    switch (Vocation)
    {
    case protobuf::shared::VOCATION_NONE:
        return 0;
    case protobuf::shared::VOCATION_KNIGHT:
        return 1;
    case protobuf::shared::VOCATION_PALADIN:
        return 2;
    case protobuf::shared::VOCATION_SORCERER:
        return 3;
    case protobuf::shared::VOCATION_DRUID:
        return 4;
    default:
        throwUnhandledEnumValue();
    }
}

// The same currency: both absent (gold), or the same alternative with equal values.
bool sameCurrency(const trade::TOptionalCurrency& First, const trade::TOptionalCurrency& Second)
{
    static const trade::TCurrency Gold = trade::TObjectTypeCurrency{0};
    // Compared where they lie: a copy of a quest flag's name would cost two atomic counts.
    return (First ? *First : Gold) == (Second ? *Second : Gold);
}

// Adds the locations the entry does not hold yet, keeping them in ascending order, and combines
// the prices.
void mergeInto(TNpcTradeData& Existing, const QString* pLocations, std::size_t Locations, std::uint32_t SalePrice,
               std::uint32_t BuyPrice)
{
    for (std::size_t Index = 0; Index < Locations; ++Index)
    {
        const QString& Location = pLocations[Index];
        if (std::find(Existing.Locations.begin(), Existing.Locations.end(), Location) == Existing.Locations.end())
        {
            Existing.Locations.push_back(Location);
            std::sort(Existing.Locations.begin(), Existing.Locations.end());
        }
    }
    Existing.BuyPrice = std::max(Existing.BuyPrice, BuyPrice);
    if (Existing.SalePrice == 0)
    {
        Existing.SalePrice = SalePrice;
    }
    else if (SalePrice != 0)
    {
        Existing.SalePrice = std::min(Existing.SalePrice, SalePrice);
    }
}

// The entry of the NPC with the currency, or null.
TNpcTradeData* findEntry(TNpcTradeList& Entries, const QString& NpcName, const trade::TOptionalCurrency& Currency)
{
    const auto Existing =
        std::find_if(Entries.begin(), Entries.end(),
                     [&NpcName, &Currency](const TNpcTradeData& Candidate)
                     { return Candidate.NpcName == NpcName && sameCurrency(Candidate.Currency, Currency); });
    return Existing == Entries.end() ? nullptr : &*Existing;
}

// The group's entry in a list by ascending group from First on, or null.
const TAppearanceTypeSpritesInfo* findGroup(const TAppearanceTypeFrameGroups::TList& Groups, int FrameGroup,
                                            std::size_t First)
{
    for (auto Entry = Groups.begin() + std::ptrdiff_t(First); Entry != Groups.end(); ++Entry)
    {
        if (Entry->first == FrameGroup)
        {
            return &Entry->second;
        }
    }
    return nullptr;
}

} // namespace

TAppearanceType TAppearanceType::fromProtobuf(int Kind, const protobuf::appearances::Appearance& Appearance,
                                              const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& pMetadata)
{
    std::size_t Sprites = 0;
    for (const auto& Group : Appearance.frame_group())
    {
        Sprites += std::size_t(Group.sprite_info().sprite_id_size());
    }
    TAppearanceTypeBuilder Builder(pMetadata, Sprites, std::size_t(Appearance.frame_group_size()) + 2);
    TAppearanceType Type;
    fromProtobuf(Kind, Appearance, Builder, Type);
    return Type;
}

void TAppearanceType::fromProtobuf(int Kind, const protobuf::appearances::Appearance& Appearance,
                                   TAppearanceTypeBuilder& Builder, TAppearanceType& Type)
{
    Type.m_Id = std::uint16_t(Appearance.id());
    Type.m_Kind = Kind;
    Type.m_pParts = Builder.storage();
    Builder.beginType();

    if (Appearance.has_name())
    {
        Type.m_Name = Builder.appearanceText(Appearance.name());
    }
    if (Appearance.has_description())
    {
        Type.m_Description = Builder.appearanceText(Appearance.description());
    }

    Type.m_AllFrameGroupsOpaque = true;
    // The groups are gathered, ordered and completed where they stay, at the end of the block.
    std::size_t First = 0;
    TFrameGroupList& Groups = Builder.frameGroupBlock(
        std::size_t(Appearance.frame_group_size()) + TAppearanceTypeBuilder::GroupsCompletingAdds, First);
    for (const auto& Group : Appearance.frame_group())
    {
        const int FrameGroup = frameGroupOf(Group.fixed_frame_group());
        const std::size_t KnownSheets = Builder.typeSheets().size();
        // A group after those before it (the rule) is made where it stays; another one is entered
        // in its place afterwards, or replaces the group of its number.
        const bool InPlace = Groups.size() == First || Groups.back().first < FrameGroup;
        // Made only for a group out of order: an info is a few cache lines to make and free.
        std::optional<TAppearanceTypeSpritesInfo> Elsewhere;
        TAppearanceTypeSpritesInfo& Info =
            InPlace ? Groups.emplace_back(std::piecewise_construct, std::forward_as_tuple(FrameGroup), std::tuple<>())
                          .second
                    : Elsewhere.emplace();
        if (!TAppearanceTypeSpritesInfo::fromProtobuf(Group.sprite_info(), Builder, Info))
        {
            // The blank default needs no sheet.
            Info = TAppearanceTypeSpritesInfo::defaultSpritesInfo();
            Builder.dropTypeSheets(KnownSheets);
        }
        Type.m_AllFrameGroupsOpaque = Type.m_AllFrameGroupsOpaque && Info.isOpaque();
        if (!InPlace)
        {
            setGroup(Groups, FrameGroup, std::move(*Elsewhere), First);
        }
    }
    // Completed at once: the new type is returned as it is.
    normalize(Kind, Groups, First);
    Type.m_SpritesInfos = Builder.frameGroupsFrom(First);

    // The default record holds what an appearance without flags has: nothing more to read.
    if (!Appearance.has_flags())
    {
        return;
    }
    const protobuf::appearances::AppearanceFlags& Flags = Appearance.flags();
    if (Flags.has_bank())
    {
        Type.m_Bank = std::uint16_t(Flags.bank().waypoints());
    }
    Type.m_Clip = Flags.clip();
    Type.m_Bottom = Flags.bottom();
    Type.m_Top = Flags.top();
    Type.m_Container = Flags.container();
    Type.m_Cumulative = Flags.cumulative();
    Type.m_ForceUse = Flags.forceuse();
    Type.m_MultiUse = Flags.multiuse();
    Type.m_HasWrite = Flags.has_write();
    Type.m_HasWriteOnce = Flags.has_write_once();
    Type.m_Reportable = Flags.reportable();
    Type.m_Wrap = Flags.has_wrap();
    Type.m_Unwrap = Flags.has_unwrap();
    Type.m_TopEffect = Flags.topeffect();
    Type.m_Corpse = Flags.corpse();
    Type.m_PlayerCorpse = Flags.player_corpse();
    Type.m_LiquidPool = Flags.liquidpool();
    Type.m_LiquidContainer = Flags.liquidcontainer();
    Type.m_Unpass = Flags.unpass();
    Type.m_Unmove = Flags.unmove();
    Type.m_Unsight = Flags.unsight();
    Type.m_Avoid = Flags.avoid();
    Type.m_NoMovementAnimation = Flags.no_movement_animation();
    Type.m_Take = Flags.take();
    Type.m_Hang = Flags.hang();
    Type.m_Ammo = Flags.ammo();
    Type.m_Rotate = Flags.rotate();
    Type.m_DontHide = Flags.dont_hide();
    Type.m_Translucent = Flags.translucent();
    Type.m_Elevation = std::uint8_t(Flags.height().elevation());
    Type.m_ShiftX = int(Flags.shift().x());
    Type.m_ShiftY = int(Flags.shift().y());
    Type.m_LyingObject = Flags.lying_object();
    Type.m_FullBank = Flags.fullbank();
    Type.m_IgnoreLook = Flags.ignore_look();
    Type.m_Usable = Flags.usable();
    Type.m_ShowOffSocket = Flags.show_off_socket();

    if (Flags.has_automap())
    {
        Type.m_AutomapColor = ::shared::colorFromEightBitIndex(std::uint8_t(Flags.automap().color()));
    }
    if (Flags.has_hook())
    {
        Type.m_HookDirection = int(Flags.hook().direction());
    }
    if (Flags.has_clothes())
    {
        Type.m_ClothesSlot = std::uint16_t(Flags.clothes().slot());
    }
    if (Flags.has_light())
    {
        Type.m_LightBrightness = std::uint8_t(Flags.light().brightness());
        Type.m_LightColor = ::shared::colorFromEightBitIndex(std::uint8_t(Flags.light().color()));
    }
    if (Flags.has_default_action())
    {
        Type.m_DefaultAction = int(Flags.default_action().action());
    }

    if (Flags.has_cyclopediaitem())
    {
        Type.m_CyclopediaType = std::uint16_t(Flags.cyclopediaitem().cyclopedia_type());
        Type.m_ObjectCategory = OBJECT_CATEGORY_UNSORTED;
    }

    if (Flags.has_market() && Flags.market().trade_as_object_id() == Appearance.id())
    {
        const protobuf::appearances::AppearanceFlagMarket& Market = Flags.market();
        const int Category = int(Market.category());
        if (Category < OBJECT_CATEGORY_ARMORS || Category > OBJECT_CATEGORY_QUIVER)
        {
            throwUnhandledEnumValue();
        }
        TAppearanceMarketProperties* pProperties = Builder.addMarketProperties();
        pProperties->Name = Type.m_Name;
        pProperties->Category = Category;
        pProperties->ShowAsObjectID = std::uint16_t(Market.show_as_object_id());
        pProperties->MinimumLevel = std::uint16_t(Market.minimum_level());
        pProperties->Vocations.reserve(std::size_t(Market.restrict_to_vocation_size()));
        for (const int Vocation : Market.restrict_to_vocation())
        {
            pProperties->Vocations.push_back(vocationOf(Vocation));
        }
        Type.m_pMarketProperties = pProperties;
        Type.m_ObjectCategory = Category;
    }

    // Gathered in the builder's list, then moved into its block at their size.
    TNpcTradeList& Traders = Builder.npcTradeList();
    Traders.clear();
    for (const auto& Npc : Flags.npcsaledata())
    {
        trade::TOptionalCurrency Currency;
        if (Npc.has_currency_object_type_id())
        {
            if (Npc.currency_object_type_id() != TSpecialMeaningAppearanceIds::GoldCoinId)
            {
                Currency = trade::TObjectTypeCurrency{std::uint16_t(Npc.currency_object_type_id())};
            }
        }
        else if (Npc.has_currency_quest_flag_display_name())
        {
            Currency = trade::TQuestFlagCurrency{
                Builder.text(Npc.currency_quest_flag_display_name(), TAppearanceTypeBuilder::TEXT_FIELD_QUEST_FLAG)};
        }
        // NPC names and locations repeat across many types: each distinct text is one string.
        // An absent location is an empty one.
        const QString& Name = Builder.text(Npc.name(), TAppearanceTypeBuilder::TEXT_FIELD_NPC_NAME);
        const QString& Location = Builder.text(Npc.location(), TAppearanceTypeBuilder::TEXT_FIELD_NPC_LOCATION);
        if (TNpcTradeData* pExisting = findEntry(Traders, Name, Currency))
        {
            mergeInto(*pExisting, &Location, 1, Npc.sale_price(), Npc.buy_price());
            continue;
        }
        // The locations are made in the parse's storage and keep it as the entry moves.
        Traders.push_back(TNpcTradeData{Name, TNpcTradeLocations(1, Location, Builder.npcTradeStorage()),
                                        Npc.sale_price(), Npc.buy_price(), std::move(Currency)});
    }
    if (!Traders.empty())
    {
        Type.m_pNpcTradeData = Builder.addNpcTradeData(Traders);
    }

    if (Flags.has_lenshelp())
    {
        const std::uint32_t LensHelp = Flags.lenshelp().id();
        if (LensHelp >= std::uint32_t(MinimumLensHelpId) && LensHelp <= std::uint32_t(MaximumLensHelpId))
        {
            Type.m_LensHelpId = int(LensHelp);
        }
    }
    if (Flags.has_changedtoexpire())
    {
        Type.m_FormerObjectTypeId = std::uint16_t(Flags.changedtoexpire().former_object_typeid());
    }
    if (Flags.has_upgradeclassification())
    {
        Type.m_UpgradeClassification = std::uint8_t(Flags.upgradeclassification().upgrade_classification());
    }
}

TAppearanceType TAppearanceType::takeNormalized()
{
    TFrameGroupList Groups = m_SpritesInfos.toList();
    normalize(m_Kind, Groups);
    ownFrameGroups(std::move(Groups));
    TAppearanceType Result = std::move(*this);
    *this = TAppearanceType();
    return Result;
}

void TAppearanceType::normalize(int Kind, TFrameGroupList& Groups, std::size_t First)
{
    if (Groups.size() == First)
    {
        setGroup(Groups, FRAME_GROUP_OBJECT_INITIAL, TAppearanceTypeSpritesInfo::defaultSpritesInfo(), First);
    }
    if (Kind == APPEARANCE_KIND_OUTFIT)
    {
        if (!findGroup(Groups, FRAME_GROUP_OUTFIT_IDLE, First))
        {
            // Creates an empty moving group when there is none either.
            if (!findGroup(Groups, FRAME_GROUP_OUTFIT_MOVING, First))
            {
                setGroup(Groups, FRAME_GROUP_OUTFIT_MOVING, TAppearanceTypeSpritesInfo(), First);
            }
            setGroup(Groups, FRAME_GROUP_OUTFIT_IDLE, *findGroup(Groups, FRAME_GROUP_OUTFIT_MOVING, First), First);
        }
        if (!findGroup(Groups, FRAME_GROUP_OUTFIT_MOVING, First))
        {
            setGroup(Groups, FRAME_GROUP_OUTFIT_MOVING, *findGroup(Groups, FRAME_GROUP_OUTFIT_IDLE, First), First);
        }
    }
}

void TAppearanceType::setGroup(TFrameGroupList& Groups, int FrameGroup, TAppearanceTypeSpritesInfo Info,
                               std::size_t First)
{
    auto Position = Groups.begin() + std::ptrdiff_t(First);
    while (Position != Groups.end() && Position->first < FrameGroup)
    {
        ++Position;
    }
    if (Position != Groups.end() && Position->first == FrameGroup)
    {
        Position->second = std::move(Info);
    }
    else
    {
        Groups.emplace(Position, FrameGroup, std::move(Info));
    }
}

void TAppearanceType::addNpcTradeData(const TNpcTradeData& Entry)
{
    // Copies share the list; a change here must not reach them.
    const std::shared_ptr<TOwnParts> pOwn = ownParts();
    if (m_pNpcTradeData)
    {
        pOwn->NpcTradeData = *m_pNpcTradeData;
    }
    m_pNpcTradeData = &pOwn->NpcTradeData;
    if (TNpcTradeData* pExisting = findEntry(pOwn->NpcTradeData, Entry.NpcName, Entry.Currency))
    {
        mergeInto(*pExisting, Entry.Locations.data(), Entry.Locations.size(), Entry.SalePrice, Entry.BuyPrice);
        return;
    }
    pOwn->NpcTradeData.push_back(Entry);
}

std::shared_ptr<TAppearanceType::TOwnParts> TAppearanceType::ownParts()
{
    auto pOwn = std::make_shared<TOwnParts>();
    pOwn->pEarlier = std::move(m_pParts);
    m_pParts = pOwn;
    return pOwn;
}

void TAppearanceType::ownFrameGroups(TFrameGroupList Groups)
{
    const std::shared_ptr<TOwnParts> pOwn = ownParts();
    pOwn->FrameGroups = std::move(Groups);
    m_SpritesInfos = TAppearanceTypeFrameGroups(pOwn->FrameGroups.data(), pOwn->FrameGroups.size());
}

TAppearanceTypeSpritesInfo TAppearanceType::getSpritesInfo(int FrameGroup) const
{
    const TAppearanceTypeFrameGroups& Infos = getSpritesInfos();
    auto Found = Infos.find(FrameGroup);
    if (Found == Infos.end() && FrameGroup == FRAME_GROUP_OBJECT_INITIAL)
    {
        Found = Infos.find(FRAME_GROUP_OUTFIT_IDLE);
    }
    if (Found == Infos.end())
    {
        throw std::invalid_argument("invalid frame group requested");
    }
    TAppearanceTypeSpritesInfo Info = Found->second;
    Info.keepRecordsWith(m_pParts);
    return Info;
}

void TAppearanceType::setSpritesInfo(int FrameGroup, const TAppearanceTypeSpritesInfo& SpritesInfo)
{
    setSpritesInfo({FrameGroup}, SpritesInfo);
}

void TAppearanceType::setSpritesInfo(std::initializer_list<int> FrameGroups, TAppearanceTypeSpritesInfo SpritesInfo)
{
    TFrameGroupList Groups = m_SpritesInfos.toList();
    Groups.reserve(Groups.size() + FrameGroups.size());
    for (const int* pFrameGroup = FrameGroups.begin(); pFrameGroup != FrameGroups.end(); ++pFrameGroup)
    {
        // The last group takes the info itself.
        setGroup(Groups, *pFrameGroup,
                 pFrameGroup + 1 == FrameGroups.end() ? std::move(SpritesInfo)
                                                      : TAppearanceTypeSpritesInfo(SpritesInfo));
    }
    ownFrameGroups(std::move(Groups));
}

} // namespace norva::appearances
