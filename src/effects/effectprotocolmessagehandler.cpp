#include "effects/effectprotocolmessagehandler.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/delayedeffectinstance.h"
#include "appearances/effectinstance.h"
#include "effects/effectstorage.h"
#include "protobuf/protocol/gameserver_creature.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "shared/clockservice.h"
#include "worldmap/model/worldmapstorage.h"
#include "worldmap/worldmapsubfieldcoordinate.h"

namespace norva::effects
{

namespace
{

namespace pb = norva::protobuf::protocol;

worldmap::TWorldMapCoordinate toCoordinate(const pb::Coordinate& Coordinate)
{
    return worldmap::TWorldMapCoordinate(static_cast<int32_t>(Coordinate.x()), static_cast<int32_t>(Coordinate.y()),
                                         static_cast<int32_t>(Coordinate.z()));
}

uint16_t appearanceIdOf(const pb::AppearanceInstance& Instance)
{
    return static_cast<uint16_t>(Instance.appearance_type_id() & 0xFFFFU);
}

} // namespace

TEffectProtocolMessageHandler::TEffectProtocolMessageHandler(
    std::shared_ptr<TEffectStorage> pEffectStorage, std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClock)
    : m_pEffectStorage(std::move(pEffectStorage))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClock(std::move(pClock))
{
}

TEffectProtocolMessageHandler::~TEffectProtocolMessageHandler() = default;

void TEffectProtocolMessageHandler::handleRemoveGraphicalEffectMessage(
    const pb::GameserverMessageRemoveGraphicalEffect& RemoveGraphicalEffectMessage)
{
    const pb::AppearanceInstance& Instance = RemoveGraphicalEffectMessage.effect();
    const worldmap::TWorldMapCoordinate Field = toCoordinate(Instance.GetExtension(pb::graphical_effect).coordinate());
    const int32_t Elevation = m_pWorldMapStorage->getElevation(Field);
    const int32_t Pixels = worldmap::TWorldMapSubfieldCoordinate::PixelsPerField;
    m_pEffectStorage->removeGraphicalEffect(appearanceIdOf(Instance),
                                            worldmap::TWorldMapSubfieldCoordinate(Field.getX() * Pixels - Elevation,
                                                                                  Field.getY() * Pixels - Elevation,
                                                                                  Field.getZ()));
}

void TEffectProtocolMessageHandler::handleGraphicalEffectsMessage(
    const pb::GameserverMessageGraphicalEffects& GraphicalEffectsMessage)
{
    const ::shared::TMilliseconds Now = m_pClock->elapsedMilliseconds();
    appearances::TAppearanceInstanceCreation Creation;
    Creation.startTime = Now;
    for (const pb::AppearanceInstance& Instance : GraphicalEffectsMessage.effects())
    {
        const uint16_t AppearanceId = appearanceIdOf(Instance);
        if (Instance.HasExtension(pb::graphical_effect))
        {
            const pb::GraphicalEffectAppearanceInstance& Effect = Instance.GetExtension(pb::graphical_effect);
            const worldmap::TWorldMapCoordinate Field = toCoordinate(Effect.coordinate());
            auto pEffect = m_pAppearanceInstanceFactory->createFieldEffect(
                AppearanceId, Field, m_pWorldMapStorage->getElevation(Field), Creation);
            if (Effect.delay() != 0)
            {
                pEffect =
                    std::make_shared<appearances::TDelayedEffectInstance>(std::move(pEffect), Now, Effect.delay());
            }
            m_pEffectStorage->addEffect(pEffect);
        }
        else if (Instance.HasExtension(pb::missile_effect))
        {
            const pb::MissileEffectAppearanceInstance& Missile = Instance.GetExtension(pb::missile_effect);
            const worldmap::TWorldMapCoordinate Source = toCoordinate(Missile.source_coordinate());
            const worldmap::TWorldMapCoordinate Target = toCoordinate(Missile.target_coordinate());
            m_pEffectStorage->addEffect(m_pAppearanceInstanceFactory->createMissile(
                AppearanceId, Source, m_pWorldMapStorage->getElevation(Source), Target,
                m_pWorldMapStorage->getElevation(Target), Creation));
        }
    }
}

} // namespace norva::effects

#include "moc_effectprotocolmessagehandler.cpp"
