#pragma once

#include "cyclopedia/areadata.h"
#include "qmlcomponents/qmlincubatorwithcallbackonready.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRect>

#include <functional>
#include <memory>

namespace norva::qmlcomponents
{

// Drives one area or sub-area name over a minimap: the caption's QML item is created
// asynchronously from the caption template and gets this controller as its "controller".
class TAreaCaptionController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ getCaption NOTIFY propertyChanged)
    Q_PROPERTY(int numberOfImminentRaids READ getNumberOfImminentRaids NOTIFY propertyChanged)
    Q_PROPERTY(QString captionColor READ getCaptionColor NOTIFY propertyChanged)
    Q_PROPERTY(bool isImprovedRespawnActive READ getIsImprovedRespawnActive NOTIFY propertyChanged)

public:
    TAreaCaptionController(std::shared_ptr<TQmlIncubatorWithCallbackOnReady> pIncubator, QQuickItem* pOwner);
    // Stops a running incubation; hides the item and deletes it later.
    ~TAreaCaptionController() override;

    QString getCaption() const { return m_AreaData.name; }
    int getNumberOfImminentRaids() const { return m_AreaData.numberOfImminentRaids; }
    // "#rrggbb".
    QString getCaptionColor() const { return m_AreaData.captionColor.name(); }
    bool getIsImprovedRespawnActive() const { return m_AreaData.isImprovedRespawnActive; }

    const std::shared_ptr<TQmlIncubatorWithCallbackOnReady>& getIncubator() const { return m_pIncubator; }
    QQuickItem* getItem() const { return m_pItem; }
    const QRect& getViewRect() const { return m_ViewRect; }
    void setViewRect(const QRect& ViewRect) { m_ViewRect = ViewRect; }
    float getOpacity() const { return m_Opacity; }
    void setOpacity(float Opacity) { m_Opacity = Opacity; }
    const cyclopedia::TAreaData& getAreaData() const { return m_AreaData; }
    void setAreaData(const cyclopedia::TAreaData& AreaData) { m_AreaData = AreaData; }

    // Takes the item once the incubator is ready, then lays it over the view rectangle.
    void updateItem();

    Q_INVOKABLE void onHovered();
    Q_INVOKABLE void onClicked();

signals:
    void propertyChanged();
    void clicked(norva::cyclopedia::TAreaData AreaData);

private:
    std::shared_ptr<TQmlIncubatorWithCallbackOnReady> m_pIncubator;
    QQuickItem* m_pOwner = nullptr;
    QRect m_ViewRect;
    QPointer<QQuickItem> m_pItem;
    float m_Opacity = 0.0f;
    cyclopedia::TAreaData m_AreaData;
};

} // namespace norva::qmlcomponents
