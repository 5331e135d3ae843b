#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "tutorial/ui/tutorialoverlaycompanions.h"

#include <QPointer>
#include <QRectF>

#include <map>
#include <memory>
#include <vector>

namespace norva::input
{
class IGameAction;
class TEventFilterManager;
} // namespace norva::input

namespace norva::tutorial
{

// While the tutorial mode is on, covers the game window: frames every element that carries a
// tutorial marker and shows its text hint, lets the mouse through only on those elements (every
// other area is covered by an input-swallowing filter showing the default-reject cursor), and
// plays the animated pointer between two markers. The marker items are found anew every frame;
// overlay and filter items are reused while the marked elements stay. GUI thread only.
class TTutorialOverlayController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT

public:
    // pParentItem is the game window's "tutorialOverlay" item; pRootItem the item whose tree is
    // searched for markers and whose rectangle the filters cover.
    TTutorialOverlayController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QQuickItem* pRootItem,
                               std::shared_ptr<norva::input::TEventFilterManager> pEventFilterManager,
                               QObject* pParent = nullptr);
    ~TTutorialOverlayController() override;

    // Creates the pointer animation when the parent item exists.
    void createQml() override;
    // Follows the marker items; does nothing while the tutorial mode is off.
    void updateOverlay();

    // Areas minus the rectangle Cut: an overlapping area becomes the parts left and right of Cut
    // (full height) and above and below it (as wide as the overlap), in that order, empty parts
    // dropped; other areas stay.
    static std::vector<QRectF> cutOut(const std::vector<QRectF>& Areas, const QRectF& Cut);

    bool isActive() const { return m_Active; }
    const std::map<int, std::shared_ptr<TTutorialOverlayItemController>>& overlayItems() const { return m_Items; }
    const std::vector<std::shared_ptr<TTutorialOverlayMouseFilterController>>& mouseFilters() const
    {
        return m_MouseFilters;
    }
    std::shared_ptr<TTutorialOverlayMouseTrailAnimationController> mouseTrail() const { return m_pMouseTrail; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void onMouseFilterAreaEntered();
    void onMouseFilterAreaExited();

private:
    void setActive(bool Active);

    QPointer<QQuickItem> m_pRootItem;
    std::shared_ptr<norva::input::TEventFilterManager> m_pEventFilterManager;
    std::map<int, std::shared_ptr<TTutorialOverlayItemController>> m_Items;
    std::map<int, TTutorialOverlayHint> m_Hints;
    int m_TrailSource = 0;
    int m_TrailDestination = 0;
    int m_TrailKind = 0;
    std::shared_ptr<TTutorialOverlayMouseTrailAnimationController> m_pMouseTrail;
    std::vector<std::shared_ptr<TTutorialOverlayMouseFilterController>> m_MouseFilters;
    bool m_Active = false;
};

} // namespace norva::tutorial
