#pragma once

#include "worldmap/hudrender/creaturehuddata.h"

#include <QObject>
#include <QRectF>

#include <memory>

class QQmlIncubator;
class QQuickItem;

namespace norva::worldmap
{

class TCreatureHUDQmlRenderInfo;

// The HUD item of one creature: takes it from its incubator once it exists, hands it the render
// info, and moves it onto the creature's field. The item is hidden and deleted later with the
// controller.
class TCreatureHUDController : public QObject
{
public:
    TCreatureHUDController(std::shared_ptr<QQmlIncubator> pIncubator, QQuickItem* pContainer);
    ~TCreatureHUDController() override;

    void setRecord(const TCreatureHUDData& Record) { m_Record = Record; }
    // In the container's coordinates; one field wide and high.
    void setFieldRect(const QRectF& FieldRect) { m_FieldRect = FieldRect; }
    // Attaches a finished item, then brings the render info, the stacking and the position in
    // line with the record.
    void update();

    QQuickItem* getItem() const { return m_pItem; }
    const std::shared_ptr<TCreatureHUDQmlRenderInfo>& getRenderInfo() const { return m_pRenderInfo; }

private:
    std::shared_ptr<QQmlIncubator> m_pIncubator;
    QQuickItem* m_pContainer;
    std::shared_ptr<TCreatureHUDQmlRenderInfo> m_pRenderInfo;
    TCreatureHUDData m_Record;
    QRectF m_FieldRect;
    QQuickItem* m_pItem = nullptr;
    bool m_Raised = false;
};

} // namespace norva::worldmap
