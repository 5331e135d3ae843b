#pragma once

#include "qmlcomponents/scenegraphdrawcommandsrendererquickitem.h"
#include "shared/qtconnectionmanager.h"

#include <QRect>

#include <cstdint>
#include <memory>
#include <vector>

namespace shared
{
class IClockService;
}

namespace norva::appearances
{
class IAppearanceInstanceSpriteInfo;
class TAppearanceInstance;
class TAppearanceInstanceGenericStorage;
class TOutfitAppearanceInstance;
} // namespace norva::appearances

namespace norva::qmlcomponents
{

class TAppearanceInstanceInfoQmlType;
class TOutfitAppearanceInstanceQmlType;

// The clock whose time starts the animations of the instances the appearance renderers make.
// Set by the game client; without one, animations start at 0.
void setAppearanceRendererClock(const ::shared::IClockService* pClock);
std::int64_t appearanceRendererClockTime();

// The base of the items that draw appearances outside the world map (outfits, monsters, items,
// effects). Each owns a storage of instances made from the descriptions its subclass lists; the
// storages manager of the QML engine advances their animations once per frame. All work is
// requested by flags and done at most once per frame in the polish step.
class TAppearanceInstanceRendererBase : public TScenegraphDrawCommandsRendererQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QRect completeBoundingRect READ getCompleteBoundingRect NOTIFY completeBoundingRectChanged)
    Q_PROPERTY(bool smoothTextureFiltering READ getSmoothTextureFiltering WRITE setSmoothTextureFiltering NOTIFY
                   rendererChanged)
    Q_PROPERTY(bool animated READ getAnimated WRITE setAnimated NOTIFY rendererChanged)
    Q_PROPERTY(float scaleFactor READ getScaleFactor WRITE setScaleFactor NOTIFY rendererChanged)
    Q_PROPERTY(bool rendererSupportsGraphicEffects READ getRendererSupportsGraphicEffects CONSTANT)

public:
    explicit TAppearanceInstanceRendererBase(QQuickItem* pParent = nullptr);
    ~TAppearanceInstanceRendererBase() override;

    std::unique_ptr<renderer::IScenegraphDrawCommand>& getDrawCommand() override { return m_pRootCommand; }

    virtual std::vector<TAppearanceInstanceInfoQmlType*> getAppearanceInstanceInfos() const = 0;
    virtual void updateAppearanceInstanceMovements();
    // Re-creates every instance from the descriptions, restarting their animations.
    Q_INVOKABLE virtual void refreshAppearanceInstances();
    virtual void requestDrawCommandsUpdate();
    virtual void requestAppearanceInstancesRefresh();
    virtual void requestAppearanceInstanceMovementsUpdate();
    virtual void updateDrawCommands() = 0;

    const QRect& getCompleteBoundingRect() const { return m_CompleteBoundingRect; }
    bool getSmoothTextureFiltering() const { return m_SmoothTextureFiltering; }
    void setSmoothTextureFiltering(bool Smooth);
    bool getAnimated() const { return m_Animated; }
    void setAnimated(bool Animated);
    float getScaleFactor() const { return m_ScaleFactor; }
    void setScaleFactor(float ScaleFactor);
    bool getRendererSupportsGraphicEffects() const;

    const std::shared_ptr<appearances::TAppearanceInstanceGenericStorage>& getStorage() const { return m_pStorage; }

    void componentComplete() override;

signals:
    void rendererChanged();
    void completeBoundingRectChanged();

protected:
    void geometryChanged(const QRectF& NewGeometry, const QRectF& OldGeometry) override;
    void updatePolish() override;

    // The instance of a description, or null.
    std::shared_ptr<appearances::TAppearanceInstance> findInstance(const TAppearanceInstanceInfoQmlType& Info) const;
    // The outfit's sprite by the animated/moving rule: walking or idle frame when animated, the
    // first frame of the main sequence otherwise.
    std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo>
    outfitSpriteInfo(const appearances::TOutfitAppearanceInstance& Outfit,
                     const TOutfitAppearanceInstanceQmlType& Info) const;
    // Stores a differing rectangle and emits completeBoundingRectChanged.
    void setCompleteBoundingRect(const QRect& Rect);
    void installRoot(std::unique_ptr<renderer::IScenegraphDrawCommand> pRoot);

private:
    std::shared_ptr<appearances::TAppearanceInstance> createInstance(TAppearanceInstanceInfoQmlType& Info) const;

    std::unique_ptr<renderer::IScenegraphDrawCommand> m_pRootCommand;
    std::shared_ptr<appearances::TAppearanceInstanceGenericStorage> m_pStorage;
    ::shared::TQtConnectionManager m_Connections;
    QRect m_CompleteBoundingRect;
    bool m_SmoothTextureFiltering = false;
    bool m_Animated = false;
    float m_ScaleFactor = 1.0f;
    bool m_RefreshInstances = false;
    bool m_UpdateMovements = false;
    bool m_UpdateDrawCommands = false;
    bool m_PassAnimated = false;
};

} // namespace norva::qmlcomponents
