#include "worldmap/overlays/numericeffecstitemcontroller.h"

#include "worldmap/overlays/numericaleffectoverlayquickitem.h"

#include <QDebug>
#include <QQmlIncubator>
#include <QQuickItem>

namespace norva::worldmap
{

TNumericEffecstItemController::TNumericEffecstItemController(QQmlIncubator* pIncubator,
                                                             TNumericalEffectOverlayQuickItem* pOverlay)
    : m_pIncubator(pIncubator)
    , m_pOverlay(pOverlay)
{
}

TNumericEffecstItemController::~TNumericEffecstItemController()
{
    if (m_pIncubator != nullptr)
    {
        m_pIncubator->clear();
        delete m_pIncubator;
    }
    if (m_pItem != nullptr)
    {
        m_pItem->setVisible(false);
        m_pItem->deleteLater();
    }
}

QString TNumericEffecstItemController::getTextForIndex(int Index) const
{
    return isIndexValid(Index) ? m_Entries[Index].text : QString();
}

QColor TNumericEffecstItemController::getColorForIndex(int Index) const
{
    return isIndexValid(Index) ? m_Entries[Index].color : QColor();
}

double TNumericEffecstItemController::getEffectPercentForIndex(int Index) const
{
    return isIndexValid(Index) ? m_Entries[Index].progress : 0.0;
}

void TNumericEffecstItemController::setPosition(const QPoint& Position)
{
    m_Position = Position;
    if (m_pItem != nullptr)
    {
        m_pItem->setPosition(Position);
        emit itemsChanged();
    }
}

void TNumericEffecstItemController::setEntries(std::vector<effects::TNumericalEffectEntry> Entries)
{
    m_Entries = std::move(Entries);
    emit itemsChanged();
}

bool TNumericEffecstItemController::adoptIncubatedItem()
{
    if (m_pItem != nullptr || m_pIncubator == nullptr)
    {
        return m_pItem != nullptr;
    }
    if (m_pIncubator->isReady())
    {
        m_pItem = qobject_cast<QQuickItem*>(m_pIncubator->object());
        delete m_pIncubator;
        m_pIncubator = nullptr;
        if (m_pItem != nullptr)
        {
            m_pItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
            m_pItem->setProperty("outerParent", QVariant::fromValue<QObject*>(m_pOverlay));
            m_pItem->setPosition(m_Position);
            m_pItem->setParentItem(m_pOverlay);
        }
    }
    else if (m_pIncubator->isError())
    {
        for (const auto& Error : m_pIncubator->errors())
        {
            qCritical().noquote() << Error.toString();
        }
        delete m_pIncubator;
        m_pIncubator = nullptr;
    }
    return m_pItem != nullptr;
}

} // namespace norva::worldmap

#include "moc_numericeffecstitemcontroller.cpp"
