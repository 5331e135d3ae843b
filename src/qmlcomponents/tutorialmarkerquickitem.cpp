#include "qmlcomponents/tutorialmarkerquickitem.h"

#include <algorithm>

namespace norva::qmlcomponents
{

namespace
{

// Visits the items in Qt Quick's stacking order, top first: highest z first and, among equal z,
// the later sibling first.
void collectMarkers(const QList<QQuickItem*>& Items, std::vector<TTutorialMarkerQuickItem*>& Result)
{
    QList<QQuickItem*> Sorted = Items;
    std::stable_sort(Sorted.begin(), Sorted.end(),
                     [](const QQuickItem* pLeft, const QQuickItem* pRight) { return pLeft->z() < pRight->z(); });
    for (auto It = Sorted.crbegin(); It != Sorted.crend(); ++It)
    {
        QQuickItem* pItem = *It;
        if (!pItem->isVisible())
        {
            continue;
        }
        collectMarkers(pItem->childItems(), Result);
        if (auto* pMarker = qobject_cast<TTutorialMarkerQuickItem*>(pItem))
        {
            Result.push_back(pMarker);
        }
    }
}

} // namespace

TTutorialMarkerQuickItem::TTutorialMarkerQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
}

TTutorialMarkerQuickItem::~TTutorialMarkerQuickItem() = default;

void TTutorialMarkerQuickItem::setMarkerID(int MarkerID)
{
    if (MarkerID != m_MarkerID)
    {
        m_MarkerID = MarkerID;
        emit markerIDChanged();
    }
}

std::vector<TTutorialMarkerQuickItem*> findAllTutorialMarkers(QQuickItem* pItem)
{
    std::vector<TTutorialMarkerQuickItem*> Result;
    if (pItem != nullptr)
    {
        collectMarkers(pItem->childItems(), Result);
    }
    return Result;
}

} // namespace norva::qmlcomponents

#include "moc_tutorialmarkerquickitem.cpp"
