#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QQmlEngine;
class QQuickItem;

namespace norva::qmlcomponents
{

// Where a box of PanelSize goes beside Trigger inside Area (all in scene coordinates): the first
// of eight places beside the trigger (right, left, above, below; each with one edge aligned) that
// lies inside the area, else one beside the trigger at the area's top or right edge, else the
// area's top-left corner. A trigger reaching out of the area is clipped to it first. The result
// is the box's top-left corner in whole pixels.
QPointF findLenshelpPosition(const QSizeF& PanelSize, const QRectF& Area, const QRectF& Trigger);

// Drives the floating lens-help box: what it says, whether it shows and where. The box's QML item
// is made by the lens-help mode and binds to lenshelpVisible, caption and content.
class TLenshelpController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool lenshelpVisible READ isLenshelpVisible NOTIFY lenshelpVisibleChanged)
    Q_PROPERTY(QString caption READ getCaption NOTIFY contentChanged)
    Q_PROPERTY(QString content READ getContent NOTIFY contentChanged)

public:
    // Keeps the box inside its parent item, this far from each edge.
    static constexpr qreal BorderMargin = 5;

    explicit TLenshelpController(QObject* Parent = nullptr);
    // Hides the help; a box item still there is deleted on the event loop.
    ~TLenshelpController() override;

    bool isLenshelpVisible() const;
    QString getCaption() const;
    QString getContent() const;
    QRectF getTriggerRect() const;

    QQmlEngine* getEngine() const;
    void setEngine(QQmlEngine* pEngine);
    QQuickItem* getParentItem() const;
    void setParentItem(QQuickItem* pParentItem);
    QQuickItem* getLenshelpItem() const;
    void setLenshelpItem(QQuickItem* pItem);

    // Shows the texts; with a box item, places it beside the scene rectangle inside the parent
    // item (the main frame) less BorderMargin on every side (findLenshelpPosition).
    void showLenshelp(const QString& Caption, const QString& Content, const QRectF& SceneRect);
    void hideLenshelp();

signals:
    void lenshelpVisibleChanged();
    void contentChanged();

private:
    void setVisible(bool Visible);
    void placeBox();
    // The box takes its size from its texts once its column is laid out, after it was placed:
    // it is placed again for the size it ends up with.
    void onBoxResized();

    QPointer<QQmlEngine> m_Engine;
    QPointer<QQuickItem> m_LenshelpItem;
    QPointer<QQuickItem> m_ParentItem;
    bool m_Visible = false;
    QString m_Caption;
    QString m_Content;
    QRectF m_TriggerRect;
    QMetaObject::Connection m_BoxWidthConnection;
    QMetaObject::Connection m_BoxHeightConnection;
};

} // namespace norva::qmlcomponents
