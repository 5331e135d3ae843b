#pragma once

#include "config/optionpageqmlwrapperbase.h"

#include <array>
#include <cstddef>
#include <memory>

namespace norva::gamewindow
{

// The option pages of the options menu by their role, in the order the menu holds them. A page
// the menu is made without stays empty: its property reads null and the menu skips it.
struct TOptionsMenuPages
{
    enum EPage : std::size_t
    {
        ActionBars,
        Console,
        Interface,
        GameWindow,
        Hud,
        ButtonBar,
        Misc,
        Gameplay,
        Graphics,
        Effects,
        Hotkeys,
        Controls,
        Screenshots,
        Tournament,
        PageCount
    };

    std::array<std::unique_ptr<norva::config::TOptionPageQMLWrapperBase>, PageCount> pages;

    norva::config::TOptionPageQMLWrapperBase* get(EPage Page) const { return pages[Page].get(); }
};

} // namespace norva::gamewindow
