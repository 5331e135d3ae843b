#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

class QQmlIncubator;
class QQuickItem;

namespace norva::worldmap
{

class TSpeechBubbleOvelayQuickItem;

// The state of one text item over the game view, which its template item binds to through the
// property "controller". The template reports the size its text took; the overlay places it.
class TSpeechBubbleController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QPoint position READ getPosition NOTIFY positionChanged)
    Q_PROPERTY(bool isVisible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(QString text READ getText NOTIFY textChanged)
    Q_PROPERTY(QColor textColor READ getTextColor NOTIFY formatChanged)
    Q_PROPERTY(QColor styleColor READ getStyleColor NOTIFY formatChanged)
    Q_PROPERTY(bool isHtmlText READ isHtmlText NOTIFY formatChanged)
    Q_PROPERTY(QSize calculatedSize READ getCalculatedSize WRITE setCalculatedSize NOTIFY sizeChanged)
    Q_PROPERTY(int maximumWidth READ getMaximumWidth NOTIFY maximumWidthChanged)
    Q_PROPERTY(bool showBoundingRect READ isShowingBoundingRect CONSTANT)

public:
    // Takes the incubator, which makes the item.
    TSpeechBubbleController(QQmlIncubator* pIncubator, TSpeechBubbleOvelayQuickItem* pOverlay);
    ~TSpeechBubbleController() override;

    const QPoint& getPosition() const { return m_Position; }
    void setPosition(const QPoint& Position);
    bool isVisible() const { return m_Visible; }
    void setVisible(bool Visible);
    bool isIdle() const { return m_Idle; }
    void setIdle(bool Idle) { m_Idle = Idle; }
    const QString& getText() const { return m_Text; }
    void setText(const QString& Text);
    const QColor& getTextColor() const { return m_TextColor; }
    void setTextColor(const QColor& Color);
    const QColor& getStyleColor() const { return m_StyleColor; }
    void setStyleColor(const QColor& Color);
    bool isHtmlText() const { return m_HtmlText; }
    void setHtmlText(bool Html);
    const QSize& getCalculatedSize() const { return m_CalculatedSize; }
    // The width is capped at the maximum width.
    void setCalculatedSize(const QSize& Size);
    int getMaximumWidth() const { return m_MaximumWidth; }
    void setMaximumWidth(int Width);
    const QPoint& getWishedTopLeft() const { return m_WishedTopLeft; }
    void setWishedTopLeft(const QPoint& TopLeft) { m_WishedTopLeft = TopLeft; }

    QQuickItem* getItem() const { return m_pItem; }
    // Takes over the incubated item once it is ready (or drops a failed incubator, logging its
    // errors); answers whether the controller has an item.
    bool adoptIncubatedItem();

    bool isShowingBoundingRect() const { return s_ShowBoundingRect; }
    // The process-wide debug flag ([DEBUG] showSpeechBubbleBoundingRect), set once at start-up.
    static void setShowBoundingRect(bool Show) { s_ShowBoundingRect = Show; }
    static bool getShowBoundingRect() { return s_ShowBoundingRect; }

signals:
    void formatChanged();
    void maximumWidthChanged();
    void sizeChanged();
    void positionChanged();
    void visibleChanged();
    void textChanged();

private:
    QPoint m_Position{0, 0};
    QQmlIncubator* m_pIncubator;
    TSpeechBubbleOvelayQuickItem* m_pOverlay;
    QQuickItem* m_pItem = nullptr;
    bool m_Visible = false;
    bool m_Idle = true;
    QString m_Text;
    QColor m_TextColor;
    QColor m_StyleColor;
    bool m_HtmlText = false;
    QSize m_CalculatedSize{-1, -1};
    QPoint m_WishedTopLeft{0, 0};
    int m_MaximumWidth = 0;

    static bool s_ShowBoundingRect;
};

} // namespace norva::worldmap
