#include "minimap/minimapmarkergameactionhandler.h"

#include "input/actions/gameactiondeleteminimapmarker.h"
#include "input/actions/gameactiontype.h"
#include "minimap/minimapmarkerstorage.h"

namespace norva::minimap
{

TMinimapMarkerGameActionHandler::TMinimapMarkerGameActionHandler(std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage)
    : m_pMarkerStorage(std::move(pMarkerStorage))
{
}

TMinimapMarkerGameActionHandler::~TMinimapMarkerGameActionHandler() = default;

void TMinimapMarkerGameActionHandler::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction || !m_pMarkerStorage ||
        pGameAction->getType() != norva::input::GameActionType::DeleteMinimapMarker)
    {
        return;
    }
    // Another class carrying the same type number is not ours to interpret.
    if (const auto pDelete = std::dynamic_pointer_cast<norva::input::TGameActionDeleteMinimapMarker>(pGameAction))
    {
        m_pMarkerStorage->removeMarker(pDelete->getCoordinate());
    }
}

} // namespace norva::minimap

#include "moc_minimapmarkergameactionhandler.cpp"
