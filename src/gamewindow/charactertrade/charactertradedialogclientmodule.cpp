#include "gamewindow/charactertrade/charactertradedialogclientmodule.h"

#include "gamewindow/charactertrade/charactertradedialogcontroller.h"
#include "gamewindow/gamewindowcontroller.h"

namespace norva::gamewindow
{

TCharacterTradeDialogClientModule::TCharacterTradeDialogClientModule()
    : TDialogClientModule(placeholderOf<TGameWindowController>())
{
    dialog<TCharacterTradeDialogController>("m_pCharacterTradeDialogController", CharacterTradeDialog)
        .publishesAndHandlesIn(CharacterTradeDialogRouting)
        .followsSessionIn(CharacterTradeDialogFollowsSession, &TCharacterTradeDialogController::setGameSession);
}

} // namespace norva::gamewindow
