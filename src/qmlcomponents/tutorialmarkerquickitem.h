#pragma once

#include <QQuickItem>

#include <vector>

namespace norva::qmlcomponents
{

// An invisible item that marks a part of the interface with a numeric id, so that the tutorial
// can find that part and lay its hint over the item's rectangle.
class TTutorialMarkerQuickItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int markerID READ getMarkerID WRITE setMarkerID NOTIFY markerIDChanged)

public:
    explicit TTutorialMarkerQuickItem(QQuickItem* pParent = nullptr);
    ~TTutorialMarkerQuickItem() override;

    int getMarkerID() const { return m_MarkerID; }
    void setMarkerID(int MarkerID);

signals:
    void markerIDChanged();

private:
    int m_MarkerID = 0;
};

// The visible tutorial markers below the item (never the item itself): depth first, children
// before their parent, the top of the stack first; hidden subtrees are skipped.
std::vector<TTutorialMarkerQuickItem*> findAllTutorialMarkers(QQuickItem* pItem);

} // namespace norva::qmlcomponents
