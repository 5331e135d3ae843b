#include "effects/effectgameactionhandler.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/tutorialfieldeffectinstance.h"
#include "effects/effectstorage.h"
#include "input/actions/gameactiontutorialmarkers.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/locationworldmapcoordinatecontext.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"

#include <optional>

namespace norva::effects
{

namespace
{

// The factory's markers: 1 is the upper part, 0 the lower part.
constexpr int UpperMarkerPart = 1;
constexpr int LowerMarkerPart = 0;

std::optional<worldmap::TWorldMapCoordinate> fieldOf(const std::shared_ptr<input::IGameActionContext>& pContext)
{
    if (!pContext)
    {
        return std::nullopt;
    }
    switch (pContext->getContextType())
    {
    case input::IGameActionContext::LocationWorldMapCoordinate:
        return static_cast<const input::TLocationWorldMapCoordinateContext&>(*pContext).getCoordinate();
    case input::IGameActionContext::LocationWorldMapCoordinateWithStackPosition:
        return static_cast<const input::TLocationWorldMapCoordinateWithStackPositionContext&>(*pContext)
            .getCoordinate();
    default:
        return std::nullopt;
    }
}

} // namespace

TEffectGameActionHandler::TEffectGameActionHandler(
    std::shared_ptr<TEffectStorage> pEffectStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory)
    : m_pEffectStorage(std::move(pEffectStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
{
}

TEffectGameActionHandler::~TEffectGameActionHandler() = default;

void TEffectGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    switch (pGameAction->getType())
    {
    case input::GameActionType::AddGUITutorialMarker:
    {
        const auto& Marker = static_cast<const input::TGameActionAddGUITutorialMarker&>(*pGameAction);
        const std::optional<worldmap::TWorldMapCoordinate> Field = fieldOf(Marker.getContext());
        if (!Field)
        {
            return;
        }
        m_pEffectStorage->addTutorialMarkerEffect(
            m_pAppearanceInstanceFactory->createTutorialFieldEffect(UpperMarkerPart, *Field));
        m_pEffectStorage->addTutorialMarkerEffect(
            m_pAppearanceInstanceFactory->createTutorialFieldEffect(LowerMarkerPart, *Field));
        return;
    }
    case input::GameActionType::RemoveAllTutorialMarkers:
        m_pEffectStorage->removeTutorialMarkerEffects();
        return;
    default:
        return;
    }
}

} // namespace norva::effects

#include "moc_effectgameactionhandler.cpp"
