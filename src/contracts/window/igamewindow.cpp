#include "contracts/window/igamewindow.h"

namespace norva::contracts
{

IGameWindow::~IGameWindow() = default;

} // namespace norva::contracts
