#pragma once

#include <QObject>

#include <optional>

namespace norva::gamewindow
{

// The split of the game screen's column between the map window above and the chat console below.
// The console's height the player chose is the wish: a window too low for it only limits the
// height shown, and the chosen height comes back when the window grows again. The split is
// stored as the map window's height that the wish leaves in the current window, so that a next
// start in a window of the same size lays out the same console.
class TConsoleSplit : public QObject
{
    Q_OBJECT
    // The column's height that the map window and the console share (without the resize handle).
    Q_PROPERTY(int room READ getRoom WRITE setRoom NOTIFY roomChanged)
    // The console's least height, shown in every window.
    Q_PROPERTY(int minimumHeight READ getMinimumHeight WRITE setMinimumHeight NOTIFY limitsChanged)
    // The most this window shows of the console (it leaves the map window its own size).
    Q_PROPERTY(int maximumHeight READ getMaximumHeight WRITE setMaximumHeight NOTIFY limitsChanged)
    // The console's height for a split the player has not chosen.
    Q_PROPERTY(int startHeight READ getStartHeight WRITE setStartHeight NOTIFY startHeightChanged)
    // The stored map window height that stands for a split the player has not chosen.
    Q_PROPERTY(int defaultMapWindowHeight READ getDefaultMapWindowHeight WRITE setDefaultMapWindowHeight NOTIFY
                   defaultMapWindowHeightChanged)
    Q_PROPERTY(int wishedHeight READ getWishedHeight NOTIFY wishedHeightChanged)
    Q_PROPERTY(int shownHeight READ getShownHeight NOTIFY shownHeightChanged)
    // The map window's height that the wish leaves in this window: what the options keep.
    Q_PROPERTY(int mapWindowHeight READ getMapWindowHeight NOTIFY mapWindowHeightChanged)

public:
    // Makes the type known to QML as "ConsoleSplit", once; the game screen's QML makes one.
    static void registerQmlType();

    explicit TConsoleSplit(QObject* pParent = nullptr);

    int getRoom() const;
    void setRoom(int Room);
    int getMinimumHeight() const;
    void setMinimumHeight(int Height);
    int getMaximumHeight() const;
    void setMaximumHeight(int Height);
    int getStartHeight() const;
    void setStartHeight(int Height);
    int getDefaultMapWindowHeight() const;
    void setDefaultMapWindowHeight(int Height);
    int getWishedHeight() const;
    int getShownHeight() const;
    int getMapWindowHeight() const;

    // The player dragged the console's edge to the given height: the new wish, within what this
    // window shows.
    Q_INVOKABLE void drag(int Height);
    // The stored map window height arrived (from the options): the wish that leaves the map window
    // that height in this window, or the start height while no split is chosen. A height that
    // arrives before the column has room waits for the room. Nothing changes when the height is
    // the one this split last took or gave to the options: the window may have changed its size
    // since (while the start screen showed, say), and the console then keeps its height there as
    // it does while the game screen shows.
    Q_INVOKABLE void applyStoredMapWindowHeight(int MapWindowHeight);

signals:
    void roomChanged();
    void limitsChanged();
    void startHeightChanged();
    void defaultMapWindowHeightChanged();
    void wishedHeightChanged();
    void shownHeightChanged();
    void mapWindowHeightChanged();

private:
    // Sets a value and emits what it moves, the shown height and the stored map height included.
    template <typename TSet>
    void change(TSet&& Set);
    // Sets one of the inputs the QML binds and emits its own signal after the moved outputs.
    void setInput(int& Field, int Value, void (TConsoleSplit::*Changed)());

    int m_Room = 0;
    int m_MinimumHeight = 0;
    int m_MaximumHeight = 0;
    int m_StartHeight = 0;
    int m_DefaultMapWindowHeight = 0;
    int m_WishedHeight = 0;
    // Whether a drag or a stored split has set the wish yet.
    bool m_HasWish = false;
    // The stored map window height the wish stands for; none before the first one with room.
    std::optional<int> m_StoredMapWindowHeight;
    // A stored height that came while the column had no room yet.
    std::optional<int> m_PendingMapWindowHeight;
};

} // namespace norva::gamewindow
