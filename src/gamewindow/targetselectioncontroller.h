#pragma once

#include <QObject>

#include <memory>

class QQuickItem;

namespace norva::input
{
class IGameAction;
}

namespace norva::gamewindow
{

class TTargetSelectionEventFilter;

// The crosshair mode in which the player picks the target of a pending action (use with, trade
// with). A start request (type 75) switches the cursor to the crosshair and installs the event
// filter on the application; the owner of the target-selection item under a left release
// publishes the target (type 76); the end of the mode is always announced with type 77, also when
// the mode could not start because a dialog is open. One controller per game window. GUI thread.
class TTargetSelectionController : public QObject
{
    Q_OBJECT

public:
    // The filter searches target-selection items under the root item, the game window's root.
    explicit TTargetSelectionController(QQuickItem* pRootItem, QObject* pParent = nullptr);
    ~TTargetSelectionController() override;

    TTargetSelectionEventFilter* getEventFilter() const { return m_pEventFilter; }
    bool isSelecting() const { return m_Selecting; }

    // Enters the mode without the dialog check: stores the buttons held now and installs the
    // filter. The game client's own start request comes here.
    void startTargetSelection();

public slots:
    // Acts on type 75 only.
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private slots:
    void onTargetSelectionFinished();

private:
    TTargetSelectionEventFilter* m_pEventFilter = nullptr;
    bool m_Selecting = false;
};

} // namespace norva::gamewindow
