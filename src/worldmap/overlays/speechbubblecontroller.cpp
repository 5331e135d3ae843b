#include "worldmap/overlays/speechbubblecontroller.h"

#include "worldmap/overlays/speechbubbleovelayquickitem.h"

#include <QDebug>
#include <QQmlIncubator>
#include <QQuickItem>

#include <algorithm>

namespace norva::worldmap
{

bool TSpeechBubbleController::s_ShowBoundingRect = false;

TSpeechBubbleController::TSpeechBubbleController(QQmlIncubator* pIncubator, TSpeechBubbleOvelayQuickItem* pOverlay)
    : m_pIncubator(pIncubator)
    , m_pOverlay(pOverlay)
{
}

TSpeechBubbleController::~TSpeechBubbleController()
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

void TSpeechBubbleController::setPosition(const QPoint& Position)
{
    if (m_Position != Position)
    {
        m_Position = Position;
        emit positionChanged();
    }
}

void TSpeechBubbleController::setVisible(bool Visible)
{
    if (m_Visible != Visible)
    {
        m_Visible = Visible;
        emit visibleChanged();
    }
}

void TSpeechBubbleController::setText(const QString& Text)
{
    if (m_Text != Text)
    {
        m_Text = Text;
        emit textChanged();
    }
}

void TSpeechBubbleController::setTextColor(const QColor& Color)
{
    if (m_TextColor != Color)
    {
        m_TextColor = Color;
        emit formatChanged();
    }
}

void TSpeechBubbleController::setStyleColor(const QColor& Color)
{
    if (m_StyleColor != Color)
    {
        m_StyleColor = Color;
        emit formatChanged();
    }
}

void TSpeechBubbleController::setHtmlText(bool Html)
{
    if (m_HtmlText != Html)
    {
        m_HtmlText = Html;
        emit formatChanged();
    }
}

void TSpeechBubbleController::setCalculatedSize(const QSize& Size)
{
    const QSize Capped(std::min(Size.width(), m_MaximumWidth), Size.height());
    if (m_CalculatedSize != Capped)
    {
        m_CalculatedSize = Capped;
        emit sizeChanged();
    }
}

void TSpeechBubbleController::setMaximumWidth(int Width)
{
    if (m_MaximumWidth != Width)
    {
        m_MaximumWidth = Width;
        emit maximumWidthChanged();
    }
}

bool TSpeechBubbleController::adoptIncubatedItem()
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

#include "moc_speechbubblecontroller.cpp"
