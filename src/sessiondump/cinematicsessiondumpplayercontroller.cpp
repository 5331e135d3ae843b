#include "sessiondump/cinematicsessiondumpplayercontroller.h"

namespace norva::sessiondump
{

TCinematicSessiondumpPlayerController::TCinematicSessiondumpPlayerController(QObject* pParent)
    : QObject(pParent)
{
}

TCinematicSessiondumpPlayerController::~TCinematicSessiondumpPlayerController() = default;

void TCinematicSessiondumpPlayerController::onBenchmarkWindowClosed()
{
    emit cinematicSessiondumpPlayerClosed();
}

} // namespace norva::sessiondump

#include "moc_cinematicsessiondumpplayercontroller.cpp"
