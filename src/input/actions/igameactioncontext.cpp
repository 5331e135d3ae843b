#include "input/actions/igameactioncontext.h"

#include "input/actions/liquidobjectapperancetypegameactioncontext.h"
#include "input/actions/locationcontainerwithslotgameactioncontext.h"
#include "input/actions/locationdepotsearchgameactioncontext.h"
#include "input/actions/locationinventorygameactioncontext.h"
#include "input/actions/locationnpcchatkeywordgameactioncontext.h"
#include "input/actions/locationworldmapcoordinatecontext.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "input/actions/objectcreaturegameactioncontext.h"
#include "input/actions/upgradeableobjectapperancetypegameactioncontext.h"

#include <map>

namespace norva::input
{
namespace
{

template <typename TContext>
const TContext& as(const IGameActionContext& Context)
{
    return dynamic_cast<const TContext&>(Context);
}

uint8_t variantValue(const TObjectApperanceTypeGameActionContext& Context)
{
    switch (Context.getAppearanceVariant())
    {
    case TObjectApperanceTypeGameActionContext::LiquidObject:
        return as<TLiquidObjectApperanceTypeGameActionContext>(Context).getVariantValue();
    case TObjectApperanceTypeGameActionContext::UpgradeableObject:
        return as<TUpgradeableObjectApperanceTypeGameActionContext>(Context).getVariantValue();
    default:
        return 0;
    }
}

// The field of a kind 10 or kind 11 context.
const norva::worldmap::TWorldMapCoordinate& fieldOf(const IGameActionContext& Context)
{
    if (Context.getContextType() == IGameActionContext::LocationWorldMapCoordinate)
    {
        return as<TLocationWorldMapCoordinateContext>(Context).getCoordinate();
    }
    return as<TLocationWorldMapCoordinateWithStackPositionContext>(Context).getCoordinate();
}

enum class EMatchGroup
{
    None,
    Field,
    ObjectType,
};

EMatchGroup matchGroup(int32_t ContextType)
{
    static const std::map<int32_t, EMatchGroup> Groups = {
        {IGameActionContext::LocationWorldMapCoordinate, EMatchGroup::Field},
        {IGameActionContext::LocationWorldMapCoordinateWithStackPosition, EMatchGroup::Field},
        {IGameActionContext::ObjectAppearanceType, EMatchGroup::ObjectType},
    };
    const auto Found = Groups.find(ContextType);
    return Found == Groups.end() ? EMatchGroup::None : Found->second;
}

} // namespace

IGameActionContext::~IGameActionContext() = default;

bool IGameActionContext::isEqual(const IGameActionContext& Other) const
{
    if (getContextType() != Other.getContextType())
    {
        return false;
    }
    switch (getContextType())
    {
    case LocationInventory:
        return as<TLocationInventoryGameActionContext>(*this).getInventorySlot() ==
               as<TLocationInventoryGameActionContext>(Other).getInventorySlot();
    case LocationContainerWithSlot:
    {
        const auto& Container = as<TLocationContainerWithSlotGameActionContext>(*this);
        const auto& OtherContainer = as<TLocationContainerWithSlotGameActionContext>(Other);
        return Container.getContainerID() == OtherContainer.getContainerID() &&
               Container.getSlot() == OtherContainer.getSlot();
    }
    case LocationBattleList:
    case LocationWorldMap:
        return true;
    case LocationNpcTrade:
    case LocationPlayerTrade:
    case LocationUnknown:
        return false;
    case LocationNpcChatKeyword:
        return as<TLocationNPCChatKeywordGameActionContext>(*this).getKeyword() ==
               as<TLocationNPCChatKeywordGameActionContext>(Other).getKeyword();
    case ObjectAppearanceType:
    {
        const auto& Object = as<TObjectApperanceTypeGameActionContext>(*this);
        const auto& OtherObject = as<TObjectApperanceTypeGameActionContext>(Other);
        if (Object.getAppearanceVariant() != OtherObject.getAppearanceVariant())
        {
            return false;
        }
        if (Object.getAppearanceVariant() == TObjectApperanceTypeGameActionContext::PlainObject)
        {
            return Object.getAppearanceTypeID() == OtherObject.getAppearanceTypeID();
        }
        return variantValue(Object) == variantValue(OtherObject) &&
               Object.getContextType() == OtherObject.getContextType() &&
               Object.getAppearanceTypeID() == OtherObject.getAppearanceTypeID();
    }
    case ObjectCreature:
        return as<TObjectCreatureGameActionContext>(*this).getCreatureID() ==
               as<TObjectCreatureGameActionContext>(Other).getCreatureID();
    case LocationWorldMapCoordinate:
        return fieldOf(*this) == fieldOf(Other);
    case LocationWorldMapCoordinateWithStackPosition:
        return fieldOf(*this) == fieldOf(Other) &&
               as<TLocationWorldMapCoordinateWithStackPositionContext>(*this).getStackPosition() ==
                   as<TLocationWorldMapCoordinateWithStackPositionContext>(Other).getStackPosition();
    case LocationDepotSearchDepotItem:
    case LocationDepotSearchInboxItem:
        return as<TLocationDepotSearchGameActionContext>(*this).getIndex() ==
               as<TLocationDepotSearchGameActionContext>(Other).getIndex();
    default:
        return false;
    }
}

bool IGameActionContext::matches(const IGameActionContext& Other) const
{
    const EMatchGroup Group = matchGroup(getContextType());
    bool Matches = false;
    if (Group != EMatchGroup::None && Group == matchGroup(Other.getContextType()))
    {
        if (Group == EMatchGroup::ObjectType)
        {
            Matches = as<TObjectApperanceTypeGameActionContext>(*this).getAppearanceTypeID() ==
                      as<TObjectApperanceTypeGameActionContext>(Other).getAppearanceTypeID();
        }
        else
        {
            Matches = fieldOf(*this) == fieldOf(Other);
        }
    }
    if (getContextType() != Other.getContextType() || Matches)
    {
        return Matches;
    }
    return isEqual(Other);
}

} // namespace norva::input
