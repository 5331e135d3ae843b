#pragma once

#include <QQuickItem>

namespace norva::qmlcomponents
{

// An invisible item over a surface that can receive the target of a running target selection.
// The window's target-selection event filter finds the topmost such item under the released
// pointer and raises targetSelected on it; the QML around the item turns the point into the
// target.
class TTargetSelectionQuickItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit TTargetSelectionQuickItem(QQuickItem* pParent = nullptr);
    ~TTargetSelectionQuickItem() override;

    // Emits targetSelected with the scene point mapped into the item, truncated to integers.
    void selectTargetAtScenePosition(const QPointF& ScenePosition);

signals:
    void targetSelected(int MouseX, int MouseY);
};

} // namespace norva::qmlcomponents
