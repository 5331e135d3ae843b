#include "worldmap/hud/creaturehudcontroller.h"

#include "worldmap/hud/creaturehudqmlrenderinfo.h"

#include <QQmlIncubator>
#include <QQuickItem>

#include <cmath>

namespace norva::worldmap
{

namespace
{

constexpr double RaisedZ = 9999.0;
// The item is laid out as one unscaled field wide.
constexpr double ItemWidth = 32.0;

} // namespace

TCreatureHUDController::TCreatureHUDController(std::shared_ptr<QQmlIncubator> pIncubator, QQuickItem* pContainer)
    : m_pIncubator(std::move(pIncubator))
    , m_pContainer(pContainer)
    , m_pRenderInfo(std::make_shared<TCreatureHUDQmlRenderInfo>())
{
    if (m_pIncubator && m_pIncubator->isReady())
    {
        update();
    }
}

TCreatureHUDController::~TCreatureHUDController()
{
    if (m_pIncubator)
    {
        // A finished item that was never attached is this controller's to delete; an unfinished
        // creation is abandoned.
        if (m_pIncubator->isReady())
        {
            if (QObject* pObject = m_pIncubator->object())
            {
                pObject->deleteLater();
            }
        }
        m_pIncubator->clear();
        m_pIncubator.reset();
    }
    if (m_pItem)
    {
        m_pItem->setVisible(false);
        m_pItem->deleteLater();
        m_pItem = nullptr;
    }
    m_pRenderInfo.reset();
}

void TCreatureHUDController::update()
{
    if (!m_pItem && m_pIncubator && m_pIncubator->isReady())
    {
        m_pItem = qobject_cast<QQuickItem*>(m_pIncubator->object());
        if (!m_pItem)
        {
            delete m_pIncubator->object();
        }
        m_pIncubator.reset();
        if (m_pItem)
        {
            m_pItem->setProperty("creatureHUDInfo", QVariant::fromValue(static_cast<QObject*>(m_pRenderInfo.get())));
            m_pItem->setParentItem(m_pContainer);
        }
    }
    if (!m_pItem)
    {
        return;
    }
    m_pRenderInfo->updateFromRecord(m_Record);
    if (m_Record.raised != m_Raised)
    {
        m_Raised = m_Record.raised;
        m_pItem->setProperty("z", m_Raised ? RaisedZ : 0.0);
    }
    const QPointF Position(std::floor(m_FieldRect.width() * 0.5 - ItemWidth / 2 + m_FieldRect.x() + 0.5),
                           std::floor(m_FieldRect.y()));
    if (m_pItem->position() != Position)
    {
        m_pItem->setPosition(Position);
    }
}

} // namespace norva::worldmap
