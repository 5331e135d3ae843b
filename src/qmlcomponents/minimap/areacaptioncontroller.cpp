#include "qmlcomponents/minimap/areacaptioncontroller.h"

namespace norva::qmlcomponents
{

TAreaCaptionController::TAreaCaptionController(std::shared_ptr<TQmlIncubatorWithCallbackOnReady> pIncubator, QQuickItem* pOwner)
    : m_pIncubator(std::move(pIncubator))
    , m_pOwner(pOwner)
{
}

TAreaCaptionController::~TAreaCaptionController()
{
    if (m_pIncubator)
    {
        m_pIncubator->m_CallbackOnReady = nullptr;
        m_pIncubator->clear();
        m_pIncubator.reset();
    }
    if (m_pItem)
    {
        m_pItem->setVisible(false);
        m_pItem->deleteLater();
    }
}

void TAreaCaptionController::updateItem()
{
    if (!m_pItem && m_pIncubator && m_pIncubator->isReady())
    {
        m_pItem = qobject_cast<QQuickItem*>(m_pIncubator->object());
        m_pIncubator->m_CallbackOnReady = nullptr;
        m_pIncubator.reset();
        if (m_pItem)
        {
            m_pItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
            m_pItem->setParentItem(m_pOwner);
        }
    }
    if (m_pItem)
    {
        m_pItem->setPosition(m_ViewRect.topLeft());
        m_pItem->setSize(QSizeF(m_ViewRect.right() - m_ViewRect.left() + 1, m_ViewRect.bottom() - m_ViewRect.top() + 1));
        m_pItem->setOpacity(m_Opacity);
    }
}

void TAreaCaptionController::onHovered()
{
}

void TAreaCaptionController::onClicked()
{
    emit clicked(m_AreaData);
}

} // namespace norva::qmlcomponents

#include "moc_areacaptioncontroller.cpp"
