#pragma once

#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"
#include "qmlcomponents/appearanceinstancerendererbase.h"

#include <memory>
#include <vector>

namespace norva::renderer
{
class TAppearanceInstanceSpriteScenegraphDrawCommand;
class TWorldMapCamera;
} // namespace norva::renderer

namespace norva::qmlcomponents
{

// Shows one object by its type id: its first sprite only, without the type's displacement and
// elevation, a 32 x 32 sprite filling a whole cell, shrunk and centred to fit the item.
class TSingleObjectAppearanceInstanceRenderer : public TAppearanceInstanceRendererBase
{
    Q_OBJECT
    Q_PROPERTY(int typeid READ getTypeID WRITE setTypeID NOTIFY propertyChanged)
    Q_PROPERTY(int cumulativeCount READ getCumulativeCount WRITE setCumulativeCount NOTIFY propertyChanged)
    Q_PROPERTY(norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ getLiquidType
                   WRITE setLiquidType NOTIFY propertyChanged)
    Q_PROPERTY(norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   getHookDirection WRITE setHookDirection NOTIFY propertyChanged)

public:
    explicit TSingleObjectAppearanceInstanceRenderer(QQuickItem* pParent = nullptr);
    ~TSingleObjectAppearanceInstanceRenderer() override;

    std::vector<TAppearanceInstanceInfoQmlType*> getAppearanceInstanceInfos() const override;
    void updateDrawCommands() override;
    void componentComplete() override;

    int getTypeID() const { return m_pDescription->getTypeID(); }
    void setTypeID(int TypeID) { m_pDescription->setTypeID(TypeID); }
    int getCumulativeCount() const { return m_pDescription->getCumulativeCount(); }
    void setCumulativeCount(int Count) { m_pDescription->setCumulativeCount(Count); }
    TObjectAppearanceInstanceInfoQmlType::ELiquidType getLiquidType() const { return m_pDescription->getLiquidType(); }
    void setLiquidType(TObjectAppearanceInstanceInfoQmlType::ELiquidType Type) { m_pDescription->setLiquidType(Type); }
    TObjectAppearanceInstanceInfoQmlType::EHookDirection getHookDirection() const
    {
        return m_pDescription->getHookDirection();
    }
    void setHookDirection(TObjectAppearanceInstanceInfoQmlType::EHookDirection Direction)
    {
        m_pDescription->setHookDirection(Direction);
    }

    const TObjectAppearanceInstanceInfoQmlType& getDescription() const { return *m_pDescription; }
    // The camera of the last rebuild; null before component completion.
    const renderer::TWorldMapCamera* getCamera() const { return m_pCamera.get(); }

signals:
    void propertyChanged();

private:
    ::shared::TQtConnectionManager m_DescriptionConnections;
    std::unique_ptr<TObjectAppearanceInstanceInfoQmlType> m_pDescription;
    std::vector<std::unique_ptr<renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>> m_SpriteCommands;
    std::unique_ptr<renderer::TWorldMapCamera> m_pCamera;
};

} // namespace norva::qmlcomponents
