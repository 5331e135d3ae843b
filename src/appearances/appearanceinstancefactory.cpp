#include "appearances/appearanceinstancefactory.h"

#include "appearances/appearanceinstancetracker.h"
#include "appearances/appearancekind.h"
#include "appearances/appearancesmanager.h"
#include "appearances/containerobjectappearanceinstance.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/customizableoutfitappearanceinstance.h"
#include "appearances/fieldeffectinstance.h"
#include "appearances/framegroup.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "appearances/missileeffectinstance.h"
#include "appearances/objectoutfitappearanceinstance.h"
#include "appearances/outfitappearanceinstance.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "appearances/showoffsocketappearanceinstance.h"
#include "appearances/tutorialfieldeffectinstance.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "shared/colorpalette.h"

#include <stdexcept>

namespace norva::appearances
{

namespace
{

namespace pb = norva::protobuf::protocol;

// Reports the end of an instance to the tracker before deleting it. It shares the tracker, so
// an instance that outlives its factory still reports to a live tracker, and it keeps the key of
// the instance's type, which may be gone by then.
struct TTrackingDeleter
{
    std::shared_ptr<TAppearanceInstanceTracker> pTracker;
    TAppearanceKey Key;

    void operator()(TAppearanceInstance* pInstance) const
    {
        if (pTracker != nullptr)
        {
            pTracker->instanceDestroyed(Key);
        }
        delete pInstance;
    }
};

constexpr std::uint16_t TutorialMarkerEffects[] = {56, 57};

} // namespace

TAppearanceInstanceFactory::TAppearanceInstanceFactory(std::shared_ptr<TAppearancesManager> pAppearancesManager)
    : m_pAppearancesManager(std::move(pAppearancesManager))
{
    for (int Kind = APPEARANCE_KIND_OBJECT; Kind <= APPEARANCE_KIND_MISSILE; ++Kind)
    {
        TAppearanceType Fallback;
        Fallback.setSpritesInfo(FRAME_GROUP_OBJECT_INITIAL, TAppearanceTypeSpritesInfo());
        if (Kind == APPEARANCE_KIND_OUTFIT)
        {
            // Outfit instances draw from the standing and walking groups; blank ones let an
            // unknown outfit id make a blank outfit instead of failing.
            Fallback.setSpritesInfo(FRAME_GROUP_OUTFIT_IDLE, TAppearanceTypeSpritesInfo());
            Fallback.setSpritesInfo(FRAME_GROUP_OUTFIT_MOVING, TAppearanceTypeSpritesInfo());
        }
        m_FallbackTypes.emplace(Kind, Fallback.takeNormalized());
    }
    m_pTracker = std::make_shared<TAppearanceInstanceTracker>(
        m_pAppearancesManager != nullptr ? m_pAppearancesManager->getAppearanceTypeSpritesheetMapping() : nullptr);
}

TAppearanceInstanceFactory::~TAppearanceInstanceFactory() = default;

template <typename TInstance, typename... TArguments>
std::shared_ptr<TInstance> TAppearanceInstanceFactory::makeTracked(TArguments&&... Arguments)
{
    auto* pCreated = new TInstance(std::forward<TArguments>(Arguments)...);
    std::shared_ptr<TInstance> pInstance(
        pCreated, TTrackingDeleter{m_pTracker, TAppearanceInstanceTracker::keyOf(pCreated->getAppearanceType())});
    m_pTracker->instanceCreated(pInstance->getAppearanceType());
    return pInstance;
}

std::shared_ptr<TAppearanceInstance>
TAppearanceInstanceFactory::createObject(const std::uint16_t& Id, const worldmap::TWorldMapCoordinate& Field,
                                         const TAppearanceInstanceCreation& Creation)
{
    const TAppearanceType& Type = getAppearanceType(APPEARANCE_KIND_OBJECT, Id);
    if (Type.isHang())
    {
        return makeTracked<THangableObjectAppearanceInstance>(Type, 0, Creation);
    }
    return makeTracked<TPatternObjectAppearanceInstance>(Type, Field, Creation);
}

std::shared_ptr<TAppearanceInstance>
TAppearanceInstanceFactory::createCumulativeObject(const std::uint16_t& Id, std::uint8_t Count,
                                                   const TAppearanceInstanceCreation& Creation)
{
    return makeTracked<TCumulativeObjectAppearanceInstance>(getAppearanceType(APPEARANCE_KIND_OBJECT, Id), Count,
                                                            Creation);
}

std::shared_ptr<TAppearanceInstance>
TAppearanceInstanceFactory::createLiquidObject(const std::uint16_t& Id, std::uint8_t LiquidType,
                                               const TAppearanceInstanceCreation& Creation)
{
    return makeTracked<TLiquidObjectAppearanceInstance>(getAppearanceType(APPEARANCE_KIND_OBJECT, Id), LiquidType,
                                                        Creation);
}

std::shared_ptr<TAppearanceInstance> TAppearanceInstanceFactory::createContainerObject(
    const std::uint16_t& Id, bool HasCategories, const std::set<int>& Categories, bool HasCount,
    std::uint32_t ObjectCount, const TAppearanceInstanceCreation& Creation)
{
    return makeTracked<TContainerObjectAppearanceInstance>(getAppearanceType(APPEARANCE_KIND_OBJECT, Id), HasCategories,
                                                           Categories, HasCount, ObjectCount, Creation);
}

std::shared_ptr<TEffectInstance>
TAppearanceInstanceFactory::createFieldEffect(const std::uint16_t& Id, const worldmap::TWorldMapCoordinate& Field,
                                              std::uint8_t Elevation, const TAppearanceInstanceCreation& Creation)
{
    return makeTracked<TFieldEffectInstance>(getAppearanceType(APPEARANCE_KIND_EFFECT, Id), Field, Elevation, Creation);
}

std::shared_ptr<TEffectInstance>
TAppearanceInstanceFactory::createMissile(const std::uint16_t& Id, const worldmap::TWorldMapCoordinate& Source,
                                          std::uint8_t SourceElevation, const worldmap::TWorldMapCoordinate& Target,
                                          std::uint8_t TargetElevation, const TAppearanceInstanceCreation& Creation)
{
    return makeTracked<TMissileEffectInstance>(getAppearanceType(APPEARANCE_KIND_MISSILE, Id), Source, SourceElevation,
                                               Target, TargetElevation, Creation);
}

std::shared_ptr<TAppearanceInstance>
TAppearanceInstanceFactory::createUpgradeableObject(const std::uint16_t& Id, std::uint8_t Tier,
                                                    const TAppearanceInstanceCreation& Creation)
{
    return makeTracked<TUpgradeableObjectAppearanceInstance>(getAppearanceType(APPEARANCE_KIND_OBJECT, Id), Tier,
                                                             Creation);
}

std::shared_ptr<TAppearanceInstance>
TAppearanceInstanceFactory::createObjectFromTypeID(const TObjectAppearanceInstanceTypeID& TypeID,
                                                   const TAppearanceInstanceCreation& Creation)
{
    switch (TypeID.kind)
    {
    case OBJECT_APPEARANCE_INSTANCE_KIND_LIQUID:
        return createLiquidObject(TypeID.typeId, TypeID.liquidType, Creation);
    case OBJECT_APPEARANCE_INSTANCE_KIND_UPGRADEABLE:
        return createUpgradeableObject(TypeID.typeId, TypeID.upgradeTier, Creation);
    case OBJECT_APPEARANCE_INSTANCE_KIND_CUMULATIVE:
        return createCumulativeObject(TypeID.typeId, TypeID.count, Creation);
    default:
        break;
    }
    auto pInstance = createObject(TypeID.typeId, worldmap::TWorldMapCoordinate(0, 0, 0), Creation);
    if (TypeID.kind == OBJECT_APPEARANCE_INSTANCE_KIND_HANGABLE)
    {
        // Only a type with the hang flag became a hangable; another type has no hook to set.
        if (auto* pHangable = dynamic_cast<THangableObjectAppearanceInstance*>(pInstance.get()))
        {
            pHangable->setHookDirection(TypeID.hookDirection);
        }
    }
    return pInstance;
}

std::shared_ptr<TOutfitAppearanceInstance>
TAppearanceInstanceFactory::createOutfit(const std::uint16_t& Id, std::uint8_t Direction,
                                         const TOutfitConfiguration& Configuration,
                                         const TAppearanceInstanceCreation& Creation)
{
    const TAppearanceType& Type = getAppearanceType(APPEARANCE_KIND_OUTFIT, Id);
    const TAppearanceTypeSpritesInfo Info = Type.getSpritesInfo(FRAME_GROUP_OBJECT_INITIAL);
    if (Info.getLayers() > 1 || Info.getPatternHeight() > 1)
    {
        return createCustomizableOutfit(Type, Direction, Configuration, Creation);
    }
    return createOutfitFromType(Type, Direction, Creation);
}

std::shared_ptr<TOutfitAppearanceInstance>
TAppearanceInstanceFactory::createCustomizableOutfit(const TAppearanceType& Type, std::uint8_t Direction,
                                                     const TOutfitConfiguration& Configuration,
                                                     const TAppearanceInstanceCreation& Creation)
{
    return makeTracked<TCustomizableOutfitAppearanceInstance>(Type, Direction, Configuration, Creation);
}

std::shared_ptr<TOutfitAppearanceInstance>
TAppearanceInstanceFactory::createPlainOutfit(const std::uint16_t& Id, std::uint8_t Direction,
                                              const TAppearanceInstanceCreation& Creation)
{
    return createOutfitFromType(getAppearanceType(APPEARANCE_KIND_OUTFIT, Id), Direction, Creation);
}

std::shared_ptr<TOutfitAppearanceInstance>
TAppearanceInstanceFactory::createOutfitFromType(const TAppearanceType& Type, std::uint8_t Direction,
                                                 const TAppearanceInstanceCreation& Creation)
{
    return makeTracked<TOutfitAppearanceInstance>(Type, Direction, Creation);
}

std::shared_ptr<TOutfitAppearanceInstance>
TAppearanceInstanceFactory::createObjectOutfit(const std::uint16_t& Id, const TAppearanceInstanceCreation& Creation)
{
    return makeTracked<TObjectOutfitAppearanceInstance>(getAppearanceType(APPEARANCE_KIND_OBJECT, Id), Creation);
}

std::shared_ptr<TOutfitAppearanceInstance>
TAppearanceInstanceFactory::createOutfitFromMessage(const protobuf::protocol::Outfit& Message, std::uint8_t Direction)
{
    const TAppearanceInstanceCreation Creation;
    if (Message.has_outfit_type_id())
    {
        const pb::OutfitColor& Colors = Message.colors();
        TOutfitConfiguration Configuration;
        Configuration.headColor = ::shared::outfitColorIndexOrZero(Colors.head());
        Configuration.torsoColor = ::shared::outfitColorIndexOrZero(Colors.torso());
        Configuration.legsColor = ::shared::outfitColorIndexOrZero(Colors.legs());
        Configuration.detailColor = ::shared::outfitColorIndexOrZero(Colors.detail());
        Configuration.firstAddon = (Message.addons() & 1u) != 0;
        Configuration.secondAddon = (Message.addons() & 2u) != 0;
        const auto Id = static_cast<std::uint16_t>(Message.outfit_type_id());
        return createOutfit(Id, Direction, Configuration, Creation);
    }
    if (Message.has_object_type_id())
    {
        const auto Id = static_cast<std::uint16_t>(Message.object_type_id());
        return createObjectOutfit(Id, Creation);
    }
    return nullptr;
}

std::shared_ptr<TAppearanceInstance>
TAppearanceInstanceFactory::createFromMessage(const protobuf::protocol::AppearanceInstance& Message,
                                              const worldmap::TWorldMapCoordinate& Field,
                                              const TAppearanceInstanceCreation& Creation)
{
    const auto Id = static_cast<std::uint16_t>(Message.appearance_type_id());
    if (Message.HasExtension(pb::liquid_object))
    {
        const auto LiquidType = static_cast<std::uint8_t>(Message.GetExtension(pb::liquid_object).liquid_type());
        return createLiquidObject(Id, LiquidType, Creation);
    }
    if (Message.HasExtension(pb::cumulative_object))
    {
        const auto Count = static_cast<std::uint8_t>(Message.GetExtension(pb::cumulative_object).count());
        return createCumulativeObject(Id, Count, Creation);
    }
    if (Message.HasExtension(pb::container_object))
    {
        const pb::ContainerObject& Container = Message.GetExtension(pb::container_object);
        const bool HasCategories = Container.loot_categories_present();
        std::set<int> Categories;
        if (HasCategories)
        {
            // Bit n stands for category n; bit 0 names none.
            for (int Bit = 1; Bit <= 31; ++Bit)
            {
                if ((Container.loot_categories() >> Bit) & 1u)
                {
                    Categories.insert(Bit);
                }
            }
        }
        const bool HasCount = Container.displayed_count_present();
        const std::uint32_t ObjectCount = HasCount ? Container.displayed_count() : 0;
        return createContainerObject(Id, HasCategories, Categories, HasCount, ObjectCount, Creation);
    }
    if (Message.HasExtension(pb::show_off_socket_object))
    {
        const pb::ShowOffSocketObject& Socket = Message.GetExtension(pb::show_off_socket_object);
        const auto Direction = static_cast<std::uint8_t>(static_cast<std::int32_t>(Socket.direction()));
        auto pRider = createOutfitFromMessage(Socket.outfit(), Direction);
        auto pMount = createOutfitFromMessage(Socket.mount(), Direction);
        if (pRider != nullptr && pMount != nullptr)
        {
            pRider->setDirections(Direction, Direction, 1, false);
        }
        // Not tracked itself: its outfits are.
        return std::make_shared<TShowOffSocketAppearanceInstance>(
            getAppearanceType(APPEARANCE_KIND_OBJECT, Id), TAppearanceInstanceCreation(), Socket.show_socket_object(),
            std::move(pRider), std::move(pMount));
    }
    if (Message.HasExtension(pb::upgradeable_object))
    {
        const auto Tier = static_cast<std::uint8_t>(Message.GetExtension(pb::upgradeable_object).tier());
        return createUpgradeableObject(Id, Tier, Creation);
    }
    return createObject(Id, Field, Creation);
}

const TAppearanceType& TAppearanceInstanceFactory::getAppearanceType(int Kind, const std::uint16_t& Id) const
{
    if (m_pAppearancesManager != nullptr)
    {
        try
        {
            return m_pAppearancesManager->getAppearanceType(Kind, Id);
        }
        catch (const std::invalid_argument&)
        {
            // An id the manager does not hold: the blank type of its kind below.
        }
    }
    const auto Fallback = m_FallbackTypes.find(Kind);
    if (Fallback == m_FallbackTypes.end())
    {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return Fallback->second;
}

bool TAppearanceInstanceFactory::hasAppearanceType(int Kind, const std::uint16_t& Id) const
{
    return m_pAppearancesManager != nullptr && m_pAppearancesManager->hasAppearanceType(Kind, Id);
}

std::shared_ptr<TAppearanceInstanceTracker> TAppearanceInstanceFactory::getTracker() const
{
    return m_pTracker;
}

std::shared_ptr<TTutorialFieldEffectInstance>
TAppearanceInstanceFactory::createTutorialFieldEffect(int Marker, const worldmap::TWorldMapCoordinate& Field)
{
    if (Marker != 0 && Marker != 1)
    {
        return nullptr;
    }
    return makeTracked<TTutorialFieldEffectInstance>(
        getAppearanceType(APPEARANCE_KIND_EFFECT, TutorialMarkerEffects[Marker]), Field, 0,
        TAppearanceInstanceCreation());
}

} // namespace norva::appearances
