#include "trade/ui/charactertrade/charactertradedialogclientmodule.h"

#include "gamewindow/gamewindowcontroller.h"
#include "trade/ui/charactertrade/charactertradedialogcontroller.h"

namespace norva::trade
{

TCharacterTradeDialogClientModule::TCharacterTradeDialogClientModule()
    : TDialogClientModule(placeholderOf<gamewindow::TGameWindowController>())
{
    dialog<TCharacterTradeDialogController>("m_pCharacterTradeDialogController", CharacterTradeDialog)
        .publishesAndHandlesIn(CharacterTradeDialogRouting)
        .followsSessionIn(CharacterTradeDialogFollowsSession, &TCharacterTradeDialogController::setGameSession);
}

} // namespace norva::trade
