#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

class QQmlEngine;
class QQuickItem;

namespace norva::gamewindow
{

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

    // Shows the texts beside the scene rectangle: right of it when there is room, else left of it,
    // top edges level, pushed inside the parent's area.
    void showLenshelp(const QString& Caption, const QString& Content, const QRectF& SceneRect);
    void hideLenshelp();

signals:
    void lenshelpVisibleChanged();
    void contentChanged();

private:
    void setVisible(bool Visible);
    void placeBox();

    QPointer<QQmlEngine> m_Engine;
    QPointer<QQuickItem> m_LenshelpItem;
    QPointer<QQuickItem> m_ParentItem;
    bool m_Visible = false;
    QString m_Caption;
    QString m_Content;
    QRectF m_TriggerRect;
};

} // namespace norva::gamewindow
