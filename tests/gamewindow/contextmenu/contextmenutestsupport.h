#pragma once

#include "contextmenufixture.h"

#include "gamewindow/contextmenucontroller.h"

namespace norva::test
{

// The menu fixture of the window's own tests, which see the menu as the window's controller.
using TContextMenuFixture = TContextMenuFixtureOf<norva::gamewindow::TContextMenuController>;

} // namespace norva::test
