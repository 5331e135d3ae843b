#pragma once

#include <QObject>

#include <cstdint>
#include <memory>

namespace norva::input
{
class IGameAction;
}

namespace norva::contracts
{

// The one mouse cursor of the whole client, as the features reach it: the hints they set (the
// pointing hand over a link), the screen regions the pointer enters and leaves, and the cursor
// that each region's controller chooses from the action a left click would trigger. The game
// window's cursor controller implements it and installs itself as the process's instance. GUI
// thread only.
class IMouseCursor : public QObject
{
    Q_OBJECT

public:
    enum EMouseCursorType : int32_t
    {
        CursorAttack = 0,
        CursorCrosshair = 1,
        CursorCrosshairReject = 2,
        CursorDefault = 3,
        CursorDefaultReject = 4,
        CursorLook = 5,
        CursorOpen = 6,
        CursorReject = 7,
        CursorResizeHorizontal = 8,
        CursorResizeVertical = 9,
        CursorTalk = 10,
        CursorUse = 11,
        CursorWalk = 12,
        CursorLenshelp = 13,
        CursorPointingHand = 14,
        CursorQuickLoot = 15,
    };
    Q_ENUM(EMouseCursorType)

    // 0 stands for no region.
    enum EMouseCursorRegion : int32_t
    {
        RegionMapWindow = 1,
        RegionBattleList = 2,
        RegionContainer = 3,
        RegionContainerNoDrop = 4,
        RegionMinimap = 5,
        RegionTutorialOverlay = 6,
        RegionCyclopediaMap = 7,
    };
    Q_ENUM(EMouseCursorRegion)

    explicit IMouseCursor(QObject* pParent = nullptr);
    ~IMouseCursor() override;

    // The one cursor of the process, or null; the game client replaces it when it makes one.
    static std::shared_ptr<IMouseCursor> getSharedInstance();
    static void setSharedInstance(std::shared_ptr<IMouseCursor> pCursor);

    // The cursor that announces what a click with this action would do.
    static int getCursorTypeForGameAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction);

    virtual void setPointingHand(bool Enabled) = 0;
    virtual void onEnterRegion(EMouseCursorRegion Region) = 0;
    virtual void onExitRegion(EMouseCursorRegion Region) = 0;
    // The cursor of a region, shown while it is the top region; takes effect on the next choice.
    virtual void setRegionCursor(int Region, int CursorType) = 0;
    // Chooses the cursor and installs it at once.
    virtual void updateCursor() = 0;
    // The most recently entered region still entered, 0 without one.
    virtual int getTopRegion() const = 0;
    // The type the last choice made; -1 before the first and while the window frame shows the
    // system's cursor.
    virtual int getChosenCursorType() const = 0;
};

} // namespace norva::contracts
