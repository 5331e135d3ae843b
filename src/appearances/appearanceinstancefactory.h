#pragma once

#include "appearances/appearanceinstancecreation.h"
#include "appearances/appearancetype.h"
#include "appearances/outfitconfiguration.h"
#include "appearances/types/objectappearanceinstancetypeid.h"
#include "worldmap/worldmapcoordinate.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>

namespace norva::protobuf::protocol
{
class AppearanceInstance;
class Outfit;
} // namespace norva::protobuf::protocol

namespace norva::appearances
{

class TAppearanceInstance;
class TAppearanceInstanceTracker;
class TAppearancesManager;
class TEffectInstance;
class TOutfitAppearanceInstance;
class TTutorialFieldEffectInstance;

// The one place where appearance instances are made: looks the type up (a blank fallback type
// stands in for ids the manager does not hold), picks the instance kind, and hands the instance
// out with a deleter that reports its end to the instance tracker. Every creation is reported to
// the tracker before it is returned, so the sprite sheets of live instances get loaded. GUI
// thread only.
class TAppearanceInstanceFactory
{
public:
    // Creates the tracker on the manager's sprite-sheet mapping.
    explicit TAppearanceInstanceFactory(std::shared_ptr<TAppearancesManager> pAppearancesManager);
    virtual ~TAppearanceInstanceFactory();
    TAppearanceInstanceFactory(const TAppearanceInstanceFactory&) = delete;
    TAppearanceInstanceFactory& operator=(const TAppearanceInstanceFactory&) = delete;

    // A hangable (hook NONE) when the type has the hang flag, else a pattern object whose
    // pattern comes from the field.
    virtual std::shared_ptr<TAppearanceInstance> createObject(const std::uint16_t& Id,
                                                              const worldmap::TWorldMapCoordinate& Field,
                                                              const TAppearanceInstanceCreation& Creation);
    virtual std::shared_ptr<TAppearanceInstance> createCumulativeObject(const std::uint16_t& Id, std::uint8_t Count,
                                                                        const TAppearanceInstanceCreation& Creation);
    virtual std::shared_ptr<TAppearanceInstance> createLiquidObject(const std::uint16_t& Id, std::uint8_t LiquidType,
                                                                    const TAppearanceInstanceCreation& Creation);
    virtual std::shared_ptr<TAppearanceInstance> createContainerObject(const std::uint16_t& Id, bool HasCategories,
                                                                       const std::set<int>& Categories, bool HasCount,
                                                                       std::uint32_t ObjectCount,
                                                                       const TAppearanceInstanceCreation& Creation);
    virtual std::shared_ptr<TEffectInstance> createFieldEffect(const std::uint16_t& Id,
                                                               const worldmap::TWorldMapCoordinate& Field,
                                                               std::uint8_t Elevation,
                                                               const TAppearanceInstanceCreation& Creation);
    virtual std::shared_ptr<TEffectInstance>
    createMissile(const std::uint16_t& Id, const worldmap::TWorldMapCoordinate& Source, std::uint8_t SourceElevation,
                  const worldmap::TWorldMapCoordinate& Target, std::uint8_t TargetElevation,
                  const TAppearanceInstanceCreation& Creation);
    virtual std::shared_ptr<TAppearanceInstance> createUpgradeableObject(const std::uint16_t& Id, std::uint8_t Tier,
                                                                         const TAppearanceInstanceCreation& Creation);
    // By the id's kind: liquid, upgradeable, cumulative, otherwise an object at field (0, 0, 0)
    // whose hook direction is then set for a hangable id.
    virtual std::shared_ptr<TAppearanceInstance> createObjectFromTypeID(const TObjectAppearanceInstanceTypeID& TypeID,
                                                                        const TAppearanceInstanceCreation& Creation);
    // Customizable when the type's frame group 0 has more than one layer or a pattern height
    // above 1; a plain outfit ignores the configuration.
    virtual std::shared_ptr<TOutfitAppearanceInstance> createOutfit(const std::uint16_t& Id, std::uint8_t Direction,
                                                                    const TOutfitConfiguration& Configuration,
                                                                    const TAppearanceInstanceCreation& Creation);
    virtual std::shared_ptr<TOutfitAppearanceInstance>
    createCustomizableOutfit(const TAppearanceType& Type, std::uint8_t Direction,
                             const TOutfitConfiguration& Configuration, const TAppearanceInstanceCreation& Creation);
    virtual std::shared_ptr<TOutfitAppearanceInstance>
    createPlainOutfit(const std::uint16_t& Id, std::uint8_t Direction, const TAppearanceInstanceCreation& Creation);
    virtual std::shared_ptr<TOutfitAppearanceInstance>
    createOutfitFromType(const TAppearanceType& Type, std::uint8_t Direction,
                         const TAppearanceInstanceCreation& Creation);
    virtual std::shared_ptr<TOutfitAppearanceInstance> createObjectOutfit(const std::uint16_t& Id,
                                                                          const TAppearanceInstanceCreation& Creation);
    // An outfit by its outfit id (with colours and addons) or an object outfit by its object id;
    // null when the message names neither.
    virtual std::shared_ptr<TOutfitAppearanceInstance>
    createOutfitFromMessage(const protobuf::protocol::Outfit& Message, std::uint8_t Direction);
    // The first present extension decides: liquid, cumulative, container, show-off socket,
    // upgradeable; without any, a plain object on the field.
    virtual std::shared_ptr<TAppearanceInstance>
    createFromMessage(const protobuf::protocol::AppearanceInstance& Message, const worldmap::TWorldMapCoordinate& Field,
                      const TAppearanceInstanceCreation& Creation);
    // The manager's type, or the kind's blank fallback type for an id it does not hold. Throws
    // std::out_of_range "invalid map<K, T> key" for a kind without fallback.
    virtual const TAppearanceType& getAppearanceType(int Kind, const std::uint16_t& Id) const;
    virtual bool hasAppearanceType(int Kind, const std::uint16_t& Id) const;
    virtual std::shared_ptr<TAppearanceInstanceTracker> getTracker() const;
    // Marker 0 or 1 of the tutorial on the field; null for any other marker.
    virtual std::shared_ptr<TTutorialFieldEffectInstance>
    createTutorialFieldEffect(int Marker, const worldmap::TWorldMapCoordinate& Field);

private:
    // Reports the new instance to the tracker and gives it the deleter that reports its end.
    template <typename TInstance, typename... TArguments>
    std::shared_ptr<TInstance> makeTracked(TArguments&&... Arguments);

    std::shared_ptr<TAppearancesManager> m_pAppearancesManager;
    std::map<int, TAppearanceType> m_FallbackTypes;
    std::shared_ptr<TAppearanceInstanceTracker> m_pTracker;
};

} // namespace norva::appearances
