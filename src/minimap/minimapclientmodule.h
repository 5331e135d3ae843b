#pragma once

#include "contracts/module/iclientmodule.h"

#include <QTimer>

namespace norva::minimap
{

// The game client's minimap services: the tile and marker storages with the tile manager that
// feeds the minimap sprites, the disk I/O of tiles and markers with the minimap manager, and
// the marker game action handler. Loaded tiles are saved and the disk I/O drained before the
// client closes.
class TMinimapClientModule : public norva::contracts::IClientModule
{
public:
    enum EPhase : int
    {
        // The tile storage, the marker storage and the tile manager on a disk I/O of its own.
        Storages,
        // The tile and marker disk I/O, the minimap manager, and the storages wired to the disk.
        DiskIO,
        // The marker game action handler; the markers of the last run start loading.
        MarkerActions,
        // The tile manager publishes into the client's router and takes its actions.
        GameActionRouting,
        // The marker actions take the client's actions.
        MarkerActionsRouting,
        // The tiles and markers are written before the client closes.
        Saving,
    };
    // The table rows name this module through its phases.
    friend TMinimapClientModule* moduleOfPhase(EPhase);

    TMinimapClientModule();
    ~TMinimapClientModule() override;

    void declareServices(norva::contracts::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const override;
    void createServices(norva::contracts::TClientModuleContext& Context, int Phase) override;
    void connectGameActionRouting(norva::contracts::TClientModuleContext& Context, int Phase) override;
    void saveBeforeClose(norva::contracts::TClientModuleContext& Context) override;
    void waitUntilSaved(norva::contracts::TClientModuleContext& Context) override;

private:
    void createStorages(norva::contracts::TClientModuleContext& Context);
    void createDiskIO(norva::contracts::TClientModuleContext& Context);
    void createMarkerActions(norva::contracts::TClientModuleContext& Context);

    // Several marker changes within one event-loop turn give one save.
    QTimer m_MarkerTimer;
};

} // namespace norva::minimap
