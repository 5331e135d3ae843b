#pragma once

#include <QString>

class QQuickItem;

namespace norva::contracts
{

// The game window as the features see it: the items of its tree that their controllers attach
// to. The game client publishes its window under this type, which the features require. GUI
// thread only.
class IGameWindow
{
public:
    virtual ~IGameWindow();

    // Null before the window's items exist.
    virtual QQuickItem* getGameWindowRoot() const = 0;
    // The first item below the window's root with the object name ("dialogPlaceholder", "chat"),
    // or null.
    virtual QQuickItem* findItem(const QString& ObjectName) const = 0;
    virtual QQuickItem* findRemainingTournamentPlaytimeIndicator() const = 0;
    virtual QQuickItem* findTutorialOverlay() const = 0;
};

} // namespace norva::contracts
