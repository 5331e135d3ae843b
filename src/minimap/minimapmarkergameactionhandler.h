#pragma once

#include "input/actions/igameaction.h"

#include <QObject>

#include <memory>

namespace norva::minimap
{

class TMinimapMarkerStorage;

// Carries out the player's request to delete the minimap marker on a field (action type 87);
// every other action passes by untouched. Lives as long as the marker storage it was given.
class TMinimapMarkerGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TMinimapMarkerGameActionHandler(std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage);
    ~TMinimapMarkerGameActionHandler() override;

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TMinimapMarkerStorage> m_pMarkerStorage;
};

} // namespace norva::minimap
