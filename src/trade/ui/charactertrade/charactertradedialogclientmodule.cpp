#include "trade/ui/charactertrade/charactertradedialogclientmodule.h"

#include "contracts/window/igamewindow.h"
#include "trade/ui/charactertrade/charactertradedialogcontroller.h"

namespace norva::trade
{

TCharacterTradeDialogClientModule::TCharacterTradeDialogClientModule()
    : TDialogClientModule(placeholderOf<norva::contracts::IGameWindow>())
{
    dialog<TCharacterTradeDialogController>("m_pCharacterTradeDialogController", CharacterTradeDialog)
        .publishesAndHandlesIn(CharacterTradeDialogRouting)
        .followsSessionIn(CharacterTradeDialogFollowsSession, &TCharacterTradeDialogController::setGameSession);
}

} // namespace norva::trade
