#include "../appearances/appearancestestsupport.h"
#include "../network/manualclock.h"
#include "../worldmap/worldmapmodeltestsupport.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "appearances/delayedeffectinstance.h"
#include "appearances/tutorialfieldeffectinstance.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "effects/effectgameactionhandler.h"
#include "effects/effectprotocolmessagehandler.h"
#include "effects/effectstorage.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontutorialmarkers.h"
#include "input/actions/locationinventorygameactioncontext.h"
#include "input/actions/locationworldmapcoordinatecontext.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "protobuf/assets/appearances.pb.h"
#include "protobuf/protocol/gameserver_creature.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "sprites/spritesheetsmetadatamanager.h"
#include "worldmap/model/worldmapfield.h"
#include "worldmap/model/worldmapstorage.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

namespace
{

namespace pb = norva::protobuf::protocol;
namespace pba = norva::protobuf::appearances;
using norva::appearances::TAppearanceInstanceCreation;
using norva::appearances::TAppearanceInstanceFactory;
using norva::appearances::TDelayedEffectInstance;
using norva::appearances::TEffectInstance;
using norva::appearances::TTutorialFieldEffectInstance;
using norva::effects::TEffectGameActionHandler;
using norva::effects::TEffectProtocolMessageHandler;
using norva::effects::TEffectStorage;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapCuboid;
using norva::worldmap::TWorldMapExtent;
using norva::worldmap::TWorldMapSubfieldCoordinate;

constexpr std::uint16_t Sparkles = 12;
constexpr std::uint16_t Arrow = 30;

// Effects 12, 56 and 57 and missile 30, each three phases of 100 ms that loop for ever.
std::shared_ptr<norva::appearances::TAppearancesManager> makeAppearances()
{
    pba::Appearances Message;
    const auto add = [](google::protobuf::RepeatedPtrField<pba::Appearance>* pList, std::uint32_t Id)
    {
        pba::Appearance* pAppearance = pList->Add();
        pAppearance->set_id(Id);
        pba::FrameGroup* pGroup = pAppearance->add_frame_group();
        pGroup->set_fixed_frame_group(pba::FIXED_FRAME_GROUP_OBJECT_INITIAL);
        *pGroup->mutable_sprite_info() =
            norva::test::makeGroupSpriteInfo(norva::test::TGroupLayout{1, 1, 1, 1, 3, 1, {100, 100, 100}});
    };
    add(Message.mutable_effect(), Sparkles);
    // The manager's special effect, which every set of appearances holds.
    add(Message.mutable_effect(), 13);
    add(Message.mutable_effect(), 56);
    add(Message.mutable_effect(), 57);
    add(Message.mutable_missile(), Arrow);
    return norva::test::makeAppearancesManager(Message);
}

// The factory as it is, noting what it was asked to make.
class TRecordingFactory : public TAppearanceInstanceFactory
{
public:
    using TAppearanceInstanceFactory::TAppearanceInstanceFactory;

    // Id, field, elevation and start time of each field effect; for missiles the target too.
    using TFieldEffect = std::tuple<int, TWorldMapCoordinate, int, std::int64_t>;
    using TMissile = std::tuple<int, TWorldMapCoordinate, int, TWorldMapCoordinate, int, std::int64_t>;

    std::shared_ptr<TEffectInstance> createFieldEffect(const std::uint16_t& Id, const TWorldMapCoordinate& Field,
                                                       std::uint8_t Elevation,
                                                       const TAppearanceInstanceCreation& Creation) override
    {
        FieldEffects.emplace_back(Id, Field, Elevation, Creation.startTime);
        return TAppearanceInstanceFactory::createFieldEffect(Id, Field, Elevation, Creation);
    }
    std::shared_ptr<TEffectInstance> createMissile(const std::uint16_t& Id, const TWorldMapCoordinate& Source,
                                                   std::uint8_t SourceElevation, const TWorldMapCoordinate& Target,
                                                   std::uint8_t TargetElevation,
                                                   const TAppearanceInstanceCreation& Creation) override
    {
        Missiles.emplace_back(Id, Source, SourceElevation, Target, TargetElevation, Creation.startTime);
        return TAppearanceInstanceFactory::createMissile(Id, Source, SourceElevation, Target, TargetElevation,
                                                         Creation);
    }

    std::vector<TFieldEffect> FieldEffects;
    std::vector<TMissile> Missiles;
};

void setCoordinate(pb::Coordinate& Coordinate, const TWorldMapCoordinate& Field)
{
    Coordinate.set_x(static_cast<std::uint32_t>(Field.getX()));
    Coordinate.set_y(static_cast<std::uint32_t>(Field.getY()));
    Coordinate.set_z(static_cast<std::uint32_t>(Field.getZ()));
}

pb::AppearanceInstance fieldEffect(std::uint32_t Id, const TWorldMapCoordinate& Field, std::uint32_t Delay = 0)
{
    pb::AppearanceInstance Instance;
    Instance.set_appearance_type_id(Id);
    pb::GraphicalEffectAppearanceInstance* pEffect = Instance.MutableExtension(pb::graphical_effect);
    setCoordinate(*pEffect->mutable_coordinate(), Field);
    pEffect->set_delay(Delay);
    return Instance;
}

pb::AppearanceInstance missile(std::uint32_t Id, const TWorldMapCoordinate& Source, const TWorldMapCoordinate& Target)
{
    pb::AppearanceInstance Instance;
    Instance.set_appearance_type_id(Id);
    pb::MissileEffectAppearanceInstance* pMissile = Instance.MutableExtension(pb::missile_effect);
    setCoordinate(*pMissile->mutable_source_coordinate(), Source);
    setCoordinate(*pMissile->mutable_target_coordinate(), Target);
    return Instance;
}

class EffectHandlersTest : public ::testing::Test
{
protected:
    EffectHandlersTest()
    {
        m_pClock->set(5000);
        // Floor 7 of this volume reaches from (93, 193) to (110, 206).
        m_pWorldMap->setStoredVolume(TWorldMapCuboid(TWorldMapCoordinate(100, 200, 0), TWorldMapExtent(18, 14, 8)));
        // (100, 200, 7) stands 8 pixels high, (101, 200, 7) 16; the other fields are flat.
        m_pWorldMap->getOrCreateField(High)->setAppearanceInstances({m_Objects.ground(100, 8)});
        m_pWorldMap->getOrCreateField(Higher)->setAppearanceInstances({m_Objects.ground(100, 16)});
    }

    pb::GameserverMessageGraphicalEffects message(std::initializer_list<pb::AppearanceInstance> Instances) const
    {
        pb::GameserverMessageGraphicalEffects Message;
        for (const pb::AppearanceInstance& Instance : Instances)
        {
            *Message.add_effects() = Instance;
        }
        return Message;
    }

    const TWorldMapCoordinate High{100, 200, 7};
    const TWorldMapCoordinate Higher{101, 200, 7};
    const TWorldMapCoordinate Flat{103, 202, 7};

    norva::test::WorldMapObjects m_Objects;
    std::shared_ptr<norva::test::TManualClock> m_pClock = std::make_shared<norva::test::TManualClock>();
    std::shared_ptr<norva::worldmap::TWorldMapStorage> m_pWorldMap =
        std::make_shared<norva::worldmap::TWorldMapStorage>(
            std::make_shared<norva::creatures::TCreatureMovementSpeedCalculator>(), m_pClock);
    std::shared_ptr<TEffectStorage> m_pEffects = std::make_shared<TEffectStorage>(10);
    std::shared_ptr<TRecordingFactory> m_pFactory = std::make_shared<TRecordingFactory>(makeAppearances());
    TEffectProtocolMessageHandler m_Handler{m_pEffects, m_pWorldMap, m_pFactory, m_pClock};
};

TEST_F(EffectHandlersTest, EffectsOfOneMessageShareItsTimeAndStandOnTheirFieldsElevation)
{
    pb::AppearanceInstance Both = fieldEffect(Sparkles, Flat);
    *Both.MutableExtension(pb::missile_effect) = missile(Arrow, High, Higher).GetExtension(pb::missile_effect);
    pb::AppearanceInstance Neither;
    Neither.set_appearance_type_id(Sparkles);
    // The appearance id counts by its low 16 bits.
    m_Handler.handleGraphicalEffectsMessage(
        message({fieldEffect(0x10000 + Sparkles, High), Neither, missile(Arrow, High, Higher), Both}));

    using TFieldEffect = TRecordingFactory::TFieldEffect;
    using TMissile = TRecordingFactory::TMissile;
    EXPECT_EQ(m_pFactory->FieldEffects,
              (std::vector<TFieldEffect>{{Sparkles, High, 8, 5000}, {Sparkles, Flat, 0, 5000}}));
    EXPECT_EQ(m_pFactory->Missiles, (std::vector<TMissile>{{Arrow, High, 8, Higher, 16, 5000}}));
    // In the order of the message; a delay of 0 adds the effect itself.
    ASSERT_EQ(m_pEffects->getNumberOfEffects(), 3u);
    EXPECT_EQ(m_pEffects->getEffect(0)->getPixelPosition(), TWorldMapSubfieldCoordinate(3200 - 8, 6400 - 8, 7));
    EXPECT_EQ(m_pEffects->getEffect(0)->getAppearanceType().getId(), Sparkles);
    EXPECT_EQ(m_pEffects->getEffect(1)->getAppearanceType().getId(), Arrow);
    EXPECT_EQ(m_pEffects->getEffect(2)->getPixelPosition(), TWorldMapSubfieldCoordinate(103 * 32, 202 * 32, 7));
    EXPECT_EQ(std::dynamic_pointer_cast<TDelayedEffectInstance>(m_pEffects->getEffect(0)), nullptr);
}

TEST_F(EffectHandlersTest, ADelayedEffectShowsOnceItsDelayHasPassed)
{
    m_Handler.handleGraphicalEffectsMessage(message({fieldEffect(Sparkles, Flat, 300)}));
    ASSERT_EQ(m_pEffects->getNumberOfEffects(), 1u);
    const auto pDelayed = std::dynamic_pointer_cast<TDelayedEffectInstance>(m_pEffects->getEffect(0));
    ASSERT_NE(pDelayed, nullptr);
    EXPECT_EQ(pDelayed->getInnerEffect()->getAppearanceType().getId(), Sparkles);
    m_pEffects->update(5300);
    EXPECT_FALSE(pDelayed->isActive());
    m_pEffects->update(5301);
    EXPECT_TRUE(pDelayed->isActive());
}

TEST_F(EffectHandlersTest, ARemovalLooksAtTheFieldLiftedByItsElevationNow)
{
    m_Handler.handleGraphicalEffectsMessage(
        message({fieldEffect(Sparkles, High), fieldEffect(Sparkles, Flat), fieldEffect(Sparkles, {0, 0, 0})}));
    ASSERT_EQ(m_pEffects->getNumberOfEffects(), 3u);

    // Another appearance id on the same field removes nothing.
    pb::GameserverMessageRemoveGraphicalEffect Remove;
    *Remove.mutable_effect() = fieldEffect(Arrow, High);
    m_Handler.handleRemoveGraphicalEffectMessage(Remove);
    EXPECT_EQ(m_pEffects->getNumberOfEffects(), 3u);

    // (100, 200, 7) at elevation 8: the sub-field position (3192, 6392, 7).
    *Remove.mutable_effect() = fieldEffect(Sparkles, High);
    m_Handler.handleRemoveGraphicalEffectMessage(Remove);
    ASSERT_EQ(m_pEffects->getNumberOfEffects(), 2u);
    EXPECT_EQ(m_pEffects->getEffect(0)->getPixelPosition(), TWorldMapSubfieldCoordinate(103 * 32, 202 * 32, 7));

    // Without a field the removal looks at (0, 0, 0).
    Remove.mutable_effect()->ClearExtension(pb::graphical_effect);
    m_Handler.handleRemoveGraphicalEffectMessage(Remove);
    ASSERT_EQ(m_pEffects->getNumberOfEffects(), 1u);

    // An effect made before its field rose is no longer found there.
    m_Handler.handleGraphicalEffectsMessage(message({fieldEffect(Sparkles, Higher)}));
    m_pWorldMap->getField(Higher)->setAppearanceInstances({m_Objects.ground(100, 8)});
    *Remove.mutable_effect() = fieldEffect(Sparkles, Higher);
    m_Handler.handleRemoveGraphicalEffectMessage(Remove);
    EXPECT_EQ(m_pEffects->getNumberOfEffects(), 2u);
}

TEST_F(EffectHandlersTest, TutorialMarkersGoOnMapFieldsOnlyAndAllGoTogether)
{
    TEffectGameActionHandler Handler(m_pEffects, m_pFactory);
    const auto mark = [&Handler](const std::shared_ptr<norva::input::IGameActionContext>& pContext) {
        Handler.handleGameAction(std::make_shared<norva::input::TGameActionAddGUITutorialMarker>(pContext, nullptr, 4));
    };
    mark(std::make_shared<norva::input::TLocationWorldMapCoordinateContext>(High));
    mark(std::make_shared<norva::input::TLocationWorldMapCoordinateWithStackPositionContext>(Flat, 2));
    mark(std::make_shared<norva::input::TLocationInventoryGameActionContext>(3));
    mark(nullptr);
    Handler.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(215));
    Handler.handleGameAction(nullptr);

    // The upper part (57) first, then the lower part (56), at the marked field.
    ASSERT_EQ(m_pEffects->getNumberOfEffects(), 4u);
    const std::vector<std::pair<int, TWorldMapSubfieldCoordinate>> Expected{
        {57, {3200, 6400, 7}}, {56, {3200, 6400, 7}}, {57, {103 * 32, 202 * 32, 7}}, {56, {103 * 32, 202 * 32, 7}}};
    for (std::size_t Index = 0; Index < Expected.size(); ++Index)
    {
        const auto pMarker = std::dynamic_pointer_cast<TTutorialFieldEffectInstance>(m_pEffects->getEffect(Index));
        ASSERT_NE(pMarker, nullptr) << Index;
        EXPECT_EQ(pMarker->getAppearanceType().getId(), Expected[Index].first) << Index;
        EXPECT_EQ(pMarker->getPixelPosition(), Expected[Index].second) << Index;
    }

    Handler.handleGameAction(std::make_shared<norva::input::TGameActionRemoveAllTutorialMarkers>());
    m_pEffects->removeFinishedEffects();
    EXPECT_EQ(m_pEffects->getNumberOfEffects(), 0u);
}

} // namespace
