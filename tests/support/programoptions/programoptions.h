#pragma once

// The player's options that the tests of the real program write into the installation before the
// program starts.

#include "config/controlscheme.h"

#include <QRect>
#include <QString>

namespace norva::config
{
struct THotkeyOptions;
}

namespace norva::test
{

class TTempInstallation;

void chooseControlScheme(const TTempInstallation& Installation, norva::config::EControlScheme Scheme);

// Opens the program's window at Geometry, not maximized. A window of 1000 x 800 leaves the map no
// room for a further sidebar column, so every widget opens in the one column at the right edge.
void placeWindow(const TTempInstallation& Installation, const QRect& Geometry);

// Turns the map's drifting clouds off. They follow the wall clock, so without this a slow run sees
// the map's fields, and the frames drawn on them, in other shades than a fast run does.
void turnCloudsOff(const TTempInstallation& Installation);

// Binds Key to the named hotkey action in every hotkey preset, with the chat on and off.
void bindKeyInEveryPreset(norva::config::THotkeyOptions& Hotkeys, const QString& Key, const QString& Action);

} // namespace norva::test
