#pragma once

// What the tests of the features meet of the game window itself: the features know the window,
// its cursor and its drags by their contracts, while a test that runs the whole client registers
// the window's own dialog types, reads the window's state, or makes the real cursor.
#include "config/clientoptions.h"
#include "contracts/window/imousecursor.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/gamewindowqmltypes.h"
#include "gamewindow/mousecursorcontroller.h"

#include <QString>

#include <memory>

class QQmlEngine;

namespace norva::test
{

// The game window's dialog controllers as QML types, registered as the program does before its
// first QML file loads.
inline void registerGameWindowQmlTypes()
{
    norva::gamewindow::registerGameWindowQmlTypes();
}

// The window's state: "INGAME" while it shows the game screen, empty on the start screen.
inline QString gameWindowState(const std::shared_ptr<norva::gamewindow::TGameWindowController>& pWindow)
{
    return pWindow->getGameWindowState();
}

// The client's real mouse cursor, published in the engine's root context as the client makes it;
// not yet the process's instance.
inline std::shared_ptr<norva::contracts::IMouseCursor>
makeMouseCursor(QQmlEngine* pEngine, std::shared_ptr<norva::config::TClientOptions> pOptions)
{
    return std::make_shared<norva::gamewindow::TMouseCursorController>(pEngine, std::move(pOptions));
}

} // namespace norva::test
