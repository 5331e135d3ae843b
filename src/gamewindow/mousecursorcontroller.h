#pragma once

#include "contracts/window/imousecursor.h"

#include <QCursor>
#include <QMap>
#include <QString>
#include <QTimer>
#include <QVector>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QQmlEngine;

namespace norva::config
{
class TClientOptions;
}

namespace norva::gamewindow
{

// The one mouse cursor of the whole client. Three kinds of request meet here: modes set by other
// controllers (a drag or target selection, lens help, the pointer over the window frame), hints
// set from QML (resize arrows, pointing hand, open-container hand) and the cursor of each screen
// region the pointer has entered, which that region's controller sets from the action a left click
// would trigger. The choice is installed as the application's override cursor and re-made every
// 60 ms, so animated cursors play from the clock alone. GUI thread only.
class TMouseCursorController : public norva::contracts::IMouseCursor
{
    Q_OBJECT

public:
    static constexpr int UpdateIntervalMilliseconds = 60;
    // The side of one frame of an animated strip, before doubling for the big cursor.
    static constexpr int AnimationFrameSize = 32;

    // Publishes itself as "norvaMouseCursorController" in the engine's root context, loads the
    // cursors from the options and starts re-choosing the cursor every 60 ms.
    TMouseCursorController(QQmlEngine* pQmlEngine, std::shared_ptr<norva::config::TClientOptions> pClientOptions);
    ~TMouseCursorController() override;

    // The process's cursor (IMouseCursor's instance) when it is this controller, which the game
    // client replaces when it creates one; the drag, target selection, lens help and sidebar
    // controllers reach it here. GUI thread.
    static std::shared_ptr<TMouseCursorController> getSharedInstance();
    static void setSharedInstance(std::shared_ptr<TMouseCursorController> pController);

    Q_INVOKABLE void setResizeHorizontal(bool Enabled);
    Q_INVOKABLE void setResizeVertical(bool Enabled);
    Q_INVOKABLE void setPointingHand(bool Enabled) override;
    Q_INVOKABLE void setOpenContainer(bool Enabled);
    // Clears every request that QML and the pointer modes make; the window-frame one stays.
    Q_INVOKABLE void setDefaultCursor();
    Q_INVOKABLE void onEnterRegion(norva::contracts::IMouseCursor::EMouseCursorRegion Region) override;
    Q_INVOKABLE void onExitRegion(norva::contracts::IMouseCursor::EMouseCursorRegion Region) override;
    Q_INVOKABLE void onMapWindowEntered() { onEnterRegion(RegionMapWindow); }
    Q_INVOKABLE void onMapWindowExited() { onExitRegion(RegionMapWindow); }
    Q_INVOKABLE void onMinimapEntered() { onEnterRegion(RegionMinimap); }
    Q_INVOKABLE void onMinimapExited() { onExitRegion(RegionMinimap); }
    Q_INVOKABLE void onContainerEntered() { onEnterRegion(RegionContainer); }
    Q_INVOKABLE void onContainerExited() { onExitRegion(RegionContainer); }
    Q_INVOKABLE void onContainerNoDropEntered() { onEnterRegion(RegionContainerNoDrop); }
    Q_INVOKABLE void onContainerNoDropExited() { onExitRegion(RegionContainerNoDrop); }
    Q_INVOKABLE void onBattleListEntered() { onEnterRegion(RegionBattleList); }
    Q_INVOKABLE void onBattleListExited() { onExitRegion(RegionBattleList); }
    Q_INVOKABLE void onTutorialOverlayEntered() { onEnterRegion(RegionTutorialOverlay); }
    Q_INVOKABLE void onTutorialOverlayExited() { onExitRegion(RegionTutorialOverlay); }
    Q_INVOKABLE void onCyclopediaMapEntered() { onEnterRegion(RegionCyclopediaMap); }
    Q_INVOKABLE void onCyclopediaMapExited() { onExitRegion(RegionCyclopediaMap); }

    // The cursor of a region, shown while it is the top region; takes effect on the next tick.
    void setRegionCursor(int Region, int CursorType) override;

    void setLenshelpMode(bool Enabled);
    // A drag or a target selection is running.
    void setTargetingMode(bool Enabled);
    void setOverNonClientArea(bool Enabled);
    bool isOverNonClientArea() const { return m_OverNonClientArea; }

    // Chooses the cursor and installs its current frame.
    void updateCursor() override;
    // The most recently entered region still entered, 0 without one.
    int getTopRegion() const override;
    // The type the last update chose; -1 before the first and while the window frame shows the
    // system's cursor.
    int getChosenCursorType() const override { return m_ChosenCursorType; }

    // The frames of one cursor file: the whole picture for a still cursor, else the square frames
    // of a horizontal strip. Big doubles the picture and the hotspot.
    static std::vector<QCursor> loadCursorFrames(const QString& File, int HotX, int HotY, int FramesPerSecond,
                                                 bool Big);
    // Which frame shows at a time: the animation follows the clock without a frame counter.
    static std::size_t getFrameIndex(int FramesPerSecond, int64_t MillisecondsSinceEpoch, std::size_t FrameCount);
    // The clock the animations follow; the wall clock unless a test brings its own.
    void setTimeSource(std::function<int64_t()> TimeSource);

private slots:
    void onOptionsChanged();

private:
    struct TCursorEntry
    {
        std::vector<QCursor> Frames;
        int FramesPerSecond = 0;
    };

    void loadCursor(int Type, const QString& File, int HotX, int HotY, int FramesPerSecond);
    void setSystemCursor(int Type, Qt::CursorShape Shape);
    void copyCursor(int Target, int Source);
    int chooseCursorType() const;
    void installCursor(const QCursor& Cursor);

    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    QTimer m_UpdateTimer;
    QVector<int> m_RegionStack;
    QMap<int, int> m_RegionCursors;
    QMap<int, TCursorEntry> m_Cursors;
    bool m_LenshelpMode = false;
    bool m_TargetingMode = false;
    bool m_ResizeHorizontal = false;
    bool m_ResizeVertical = false;
    bool m_PointingHand = false;
    bool m_OpenContainer = false;
    bool m_OverNonClientArea = false;
    int m_ChosenCursorType = -1;
    // The type and frame of the cursor last installed; -1 when none is.
    std::pair<int, std::size_t> m_InstalledCursor{-1, 0};
    std::function<int64_t()> m_TimeSource;
};

} // namespace norva::gamewindow
