#pragma once

#include "shared/qtconnectionmanager.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTimer>

namespace norva::qmlcomponents
{

// The one process-wide object whose signal closes every open tooltip, so that at most one shows.
class TTooltipAreaGlobal : public QObject
{
    Q_OBJECT

public:
    static TTooltipAreaGlobal& instance();

signals:
    void closeTooltips();
};

// An area over a control that shows its delegate as a free-floating item in the window's top
// layer after the pointer rested on it for the delay, with the tooltip's bottom-left corner at the
// pointer; pointer moves, keys, buttons and another tooltip opening remove it again.
class TTooltipAreaQuickItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int delayInMs READ getDelayInMs WRITE setDelayInMs NOTIFY showTooltipDelayMsChanged)
    Q_PROPERTY(bool tooltipVisible READ isTooltipVisible NOTIFY tooltipVisibleChanged)
    Q_PROPERTY(bool autoShow READ isAutoShow WRITE setAutoShow NOTIFY autoShowChanged)
    Q_PROPERTY(QQmlComponent* delegate READ getDelegate WRITE setDelegate NOTIFY delegateChanged)

public:
    explicit TTooltipAreaQuickItem(QQuickItem* Parent = nullptr);
    ~TTooltipAreaQuickItem() override;

    int getDelayInMs() const;
    void setDelayInMs(int DelayInMs);
    bool isTooltipVisible() const;
    bool isAutoShow() const;
    void setAutoShow(bool AutoShow);
    QQmlComponent* getDelegate() const;
    void setDelegate(QQmlComponent* Delegate);

    Q_INVOKABLE void showTooltip();
    Q_INVOKABLE void hideTooltip();

signals:
    void showTooltipDelayMsChanged();
    void tooltipVisibleChanged();
    void autoShowChanged();
    void delegateChanged();
    void beforeTooltipShow();
    void hoverEnter();
    void hoverLeave();

protected:
    QQuickItem* tooltipItem() const;
    void setSuppressed(bool Suppressed);

    bool event(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void hoverEnterEvent(QHoverEvent* Event) override;
    void hoverMoveEvent(QHoverEvent* Event) override;
    void hoverLeaveEvent(QHoverEvent* Event) override;

private slots:
    void onTimerTimeout();
    void onHideTooltipThroughSignal();
    bool calculateTooltipPositionAndReturnsIfItContainsCursor();
    void internalHideTooltip(bool ThroughGlobalSignal);
    void onTooltipComponentResized();

private:
    void acceptInput(bool Accept);
    void grabMouseIfCovered(bool Covered);
    void releaseGrab();
    void watchWindow(bool Watch);

    QQuickItem* m_TooltipItem = nullptr;
    bool m_Suppressed = false;
    ::shared::TQtConnectionManager m_Connections;
    ::shared::TQtConnectionManager m_TooltipConnections;
    QTimer m_DelayTimer;
    bool m_MouseGrabbed = false;
    bool m_AutoShow = true;
    QPointer<QQmlComponent> m_Delegate;
    QPointer<QQuickWindow> m_WatchedWindow;
};

// A plain text tooltip: an area whose delegate is the shared "qrc:/qmlcomponents/TooltipTemplate.qml"
// and that hands it the text, the maximum width and the rich-text flag. An empty text never shows.
class TTooltipQuickItem : public TTooltipAreaQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString text READ getText WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int maxWidth READ getMaxWidth WRITE setMaxWidth NOTIFY maxWidthChanged)
    Q_PROPERTY(bool useRichText READ getUseRichText WRITE setUseRichText NOTIFY useRichTextChanged)

public:
    explicit TTooltipQuickItem(QQuickItem* Parent = nullptr);

    QString getText() const;
    void setText(const QString& Text);
    int getMaxWidth() const;
    void setMaxWidth(int MaxWidth);
    bool getUseRichText() const;
    void setUseRichText(bool UseRichText);

signals:
    void textChanged();
    void maxWidthChanged();
    void useRichTextChanged();

protected:
    void componentComplete() override;

private slots:
    void onBeforeTooltipShow();

private:
    void passOn(const char* Name, const QVariant& Value);

    QString m_Text;
    int m_MaxWidth = 0;
    bool m_UseRichText = false;
};

} // namespace norva::qmlcomponents
