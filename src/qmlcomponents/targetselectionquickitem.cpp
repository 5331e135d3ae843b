#include "qmlcomponents/targetselectionquickitem.h"

namespace norva::qmlcomponents
{

TTargetSelectionQuickItem::TTargetSelectionQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
}

TTargetSelectionQuickItem::~TTargetSelectionQuickItem() = default;

void TTargetSelectionQuickItem::selectTargetAtScenePosition(const QPointF& ScenePosition)
{
    const QPointF Local = mapFromScene(ScenePosition);
    emit targetSelected(static_cast<int>(Local.x()), static_cast<int>(Local.y()));
}

} // namespace norva::qmlcomponents

#include "moc_targetselectionquickitem.cpp"
