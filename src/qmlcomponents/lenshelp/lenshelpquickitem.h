#pragma once

#include <QQuickItem>
#include <QRectF>
#include <QString>

#include <set>

namespace norva::qmlcomponents
{

// Placed by QML over a control that has an explanation. Hidden and disabled except while lens
// help is on; then it takes hover and every button (shielding the control below) and shows its
// caption and content beside triggerRect, or beside itself when triggerRect is empty.
class TLenshelpQuickItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ getCaption WRITE setCaption NOTIFY captionChanged)
    Q_PROPERTY(QString content READ getContent WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(QRectF triggerRect READ getTriggerRect WRITE setTriggerRect NOTIFY triggerRectChanged)

public:
    explicit TLenshelpQuickItem(QQuickItem* Parent = nullptr);
    ~TLenshelpQuickItem() override;

    QString getCaption() const;
    void setCaption(const QString& Caption);
    QString getContent() const;
    void setContent(const QString& Content);
    QRectF getTriggerRect() const;
    void setTriggerRect(const QRectF& TriggerRect);

    // Every item alive, for the mode to show and hide them together.
    static const std::set<TLenshelpQuickItem*>& allItems();

signals:
    void captionChanged();
    void contentChanged();
    void triggerRectChanged();

protected:
    void hoverEnterEvent(QHoverEvent* Event) override;
    void hoverLeaveEvent(QHoverEvent* Event) override;

private:
    QString m_Caption;
    QString m_Content;
    QRectF m_TriggerRect{0, 0, 0, 0};
};

} // namespace norva::qmlcomponents
