#pragma once

#include "effects/numericaleffectrenderprovider.h"

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QString>

#include <vector>

class QQmlIncubator;
class QQuickItem;

namespace norva::worldmap
{

class TNumericalEffectOverlayQuickItem;

// The numbers of one field for its template item, which reads them by index whenever
// itemsChanged is emitted.
class TNumericEffecstItemController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ getText CONSTANT)
    Q_PROPERTY(int itemCount READ getItemCount NOTIFY itemsChanged)

public:
    // Takes the incubator, which makes the item.
    TNumericEffecstItemController(QQmlIncubator* pIncubator, TNumericalEffectOverlayQuickItem* pOverlay);
    ~TNumericEffecstItemController() override;

    QString getText() const { return m_Text; }
    int getItemCount() const { return static_cast<int>(m_Entries.size()); }
    Q_INVOKABLE QString getTextForIndex(int Index) const;
    Q_INVOKABLE QColor getColorForIndex(int Index) const;
    Q_INVOKABLE double getEffectPercentForIndex(int Index) const;

    const QPoint& getPosition() const { return m_Position; }
    // Stores the anchor and moves the item there.
    void setPosition(const QPoint& Position);
    void setEntries(std::vector<effects::TNumericalEffectEntry> Entries);
    QQuickItem* getItem() const { return m_pItem; }
    // Takes over the incubated item once it is ready; answers whether the controller has one.
    bool adoptIncubatedItem();

signals:
    void itemsChanged();

private:
    bool isIndexValid(int Index) const { return Index >= 0 && Index < getItemCount(); }

    QPoint m_Position{0, 0};
    QQmlIncubator* m_pIncubator;
    TNumericalEffectOverlayQuickItem* m_pOverlay;
    QString m_Text;
    QQuickItem* m_pItem = nullptr;
    std::vector<effects::TNumericalEffectEntry> m_Entries;
};

} // namespace norva::worldmap
