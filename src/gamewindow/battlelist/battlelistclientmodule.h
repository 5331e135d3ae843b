#pragma once

#include "contracts/module/iclientmodule.h"

namespace norva::gamewindow
{

// The game client's battle lists: the storage of the open lists, taken into the sidebar widgets
// manager, which hands it the session, the game actions and the per-frame update.
class TBattleListClientModule : public norva::contracts::IClientModule
{
public:
    enum EPhase : int
    {
        // The storage on the sidebar manager, the mouse mapper and the game window's item, inside
        // the widgets manager.
        BattleListStorage,
    };
    // The table rows name this module through its phases.
    friend TBattleListClientModule* moduleOfPhase(EPhase);

    void declareServices(norva::contracts::TClientServiceRegistry& Services) override;
    void declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const override;
    void createServices(norva::contracts::TClientModuleContext& Context, int Phase) override;
    void registerQmlTypes() override;
};

} // namespace norva::gamewindow
