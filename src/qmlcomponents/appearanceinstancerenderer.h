#pragma once

#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "qmlcomponents/appearanceinstancerendererbase.h"

#include <QPoint>
#include <QQmlListProperty>

#include <memory>
#include <vector>

namespace norva::renderer
{
class TAppearanceInstanceSpriteScenegraphDrawCommand;
class TWorldMapCamera;
} // namespace norva::renderer

namespace norva::qmlcomponents
{

// Draws a list of descriptions, each at its pixel position, in list order (later ones on top),
// through a camera at cameraPosition, or centred (and with shrinkToFit also shrunk) on what is
// drawn. The list does not own its descriptions.
class TAppearanceInstanceRenderer : public TAppearanceInstanceRendererBase
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<norva::qmlcomponents::TAppearanceInstanceInfoQmlType> appearanceInstances READ
                   getAppearanceInstancesProperty)
    Q_PROPERTY(QPoint cameraPosition READ getCameraPosition WRITE setCameraPosition)
    Q_PROPERTY(bool center READ getCenter WRITE setCenter)
    Q_PROPERTY(bool shrinkToFit READ getShrinkToFit WRITE setShrinkToFit)

public:
    explicit TAppearanceInstanceRenderer(QQuickItem* pParent = nullptr);
    ~TAppearanceInstanceRenderer() override;

    std::vector<TAppearanceInstanceInfoQmlType*> getAppearanceInstanceInfos() const override
    {
        return m_AppearanceInstances;
    }
    void updateDrawCommands() override;
    void componentComplete() override;

    QQmlListProperty<TAppearanceInstanceInfoQmlType> getAppearanceInstancesProperty();
    void appendAppearanceInstance(TAppearanceInstanceInfoQmlType* pInfo);
    void clearAppearanceInstances();

    const QPoint& getCameraPosition() const { return m_CameraPosition; }
    void setCameraPosition(const QPoint& Position);
    bool getCenter() const { return m_Center; }
    void setCenter(bool Center);
    bool getShrinkToFit() const { return m_ShrinkToFit; }
    void setShrinkToFit(bool ShrinkToFit);
    // The description of a monster race's look (an object description for a race that looks like
    // an object, else an outfit description facing south with the race's colours and addons),
    // owned by the renderer and not yet in the list; null without storage or without the race.
    Q_INVOKABLE norva::qmlcomponents::TAppearanceInstanceInfoQmlType* createAppearanceInstanceByRaceID(int RaceID);
    // The race's name with every word capitalised, or the "unknown" text.
    Q_INVOKABLE QString getRaceName(int RaceID) const;

    // The camera of the last rebuild; null before component completion.
    const renderer::TWorldMapCamera* getCamera() const { return m_pCamera.get(); }

signals:
    void appearancesChanged(norva::qmlcomponents::TAppearanceInstanceRenderer* pAppearanceInstanceRenderer);

private:
    static void appendElement(QQmlListProperty<TAppearanceInstanceInfoQmlType>* pList,
                              TAppearanceInstanceInfoQmlType* pInfo);
    static int countElements(QQmlListProperty<TAppearanceInstanceInfoQmlType>* pList);
    static TAppearanceInstanceInfoQmlType* elementAt(QQmlListProperty<TAppearanceInstanceInfoQmlType>* pList,
                                                     int Index);
    static void clearElements(QQmlListProperty<TAppearanceInstanceInfoQmlType>* pList);

    std::vector<TAppearanceInstanceInfoQmlType*> m_AppearanceInstances;
    ::shared::TQtConnectionManager m_ListConnections;
    std::vector<std::unique_ptr<renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>> m_SpriteCommands;
    std::unique_ptr<renderer::TWorldMapCamera> m_pCamera;
    QPoint m_CameraPosition;
    bool m_Center = false;
    bool m_ShrinkToFit = false;
};

} // namespace norva::qmlcomponents
