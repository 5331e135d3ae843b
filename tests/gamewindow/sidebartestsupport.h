#pragma once

// The game window's real sidebar for the tests of features whose widgets and windows live in it:
// the column manager, the widgets manager and the sidebar's QML types, on the items of a
// TSidebarTestStage.
#include "gamewindow/sidebar/sidebarmanager.h"
#include "gamewindow/sidebar/sidebarqmltypes.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"
#include "sidebarteststage.h"
