#include "worldmap/overlays/numericaleffectoverlayquickitem.h"

#include "effects/numericaleffectrenderprovider.h"
#include "game/sessioninterface/igamesession.h"
#include "renderer/volume/rendervolumeprovider.h"
#include "renderer/worldmapcamera.h"
#include "worldmap/model/worldmapstorage.h"
#include "worldmap/overlays/numericeffecstitemcontroller.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>

#include <set>
#include <stdexcept>

namespace norva::worldmap
{

namespace
{

const QUrl NumericalEffectsTemplateUrl(QStringLiteral("qrc:/qmlcomponents/NumericalEffectsTemplate.qml"));

} // namespace

TNumericalEffectOverlayQuickItem::TNumericalEffectOverlayQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
}

TNumericalEffectOverlayQuickItem::~TNumericalEffectOverlayQuickItem()
{
    m_pRenderProvider.reset();
    m_pRenderVolume.reset();
    m_pCamera.reset();
    m_pWorldMap.reset();
    m_Controllers.clear();
    m_pComponent.reset();
}

void TNumericalEffectOverlayQuickItem::setGameSession(const std::shared_ptr<game::IGameSession>& pSession)
{
    if (pSession == nullptr)
    {
        setSources(nullptr, nullptr, nullptr, nullptr);
        return;
    }
    setSources(pSession->getRenderVolumeProvider(), pSession->getWorldMapCamera(), pSession->getWorldMapStorage(),
               pSession->getNumericalEffectRenderProvider());
}

void TNumericalEffectOverlayQuickItem::setSources(std::shared_ptr<renderer::TRenderVolumeProvider> pRenderVolume,
                                                  std::shared_ptr<renderer::TWorldMapCamera> pCamera,
                                                  std::shared_ptr<TWorldMapStorage> pWorldMap,
                                                  std::shared_ptr<effects::TNumericalEffectRenderProvider> pRenderProvider)
{
    m_pRenderVolume = std::move(pRenderVolume);
    m_pCamera = std::move(pCamera);
    m_pWorldMap = std::move(pWorldMap);
    m_pRenderProvider = std::move(pRenderProvider);
    m_Ready = m_pRenderVolume != nullptr && m_pCamera != nullptr && m_pWorldMap != nullptr &&
              m_pRenderProvider != nullptr;
    const bool AnySource =
        m_pRenderVolume != nullptr || m_pCamera != nullptr || m_pWorldMap != nullptr || m_pRenderProvider != nullptr;
    if (AnySource && m_pComponent == nullptr)
    {
        QQmlEngine* pEngine = qmlEngine(this);
        if (pEngine == nullptr)
        {
            throw std::runtime_error("The numerical-effect overlay has no QML engine");
        }
        auto pComponent = std::make_unique<QQmlComponent>(pEngine, NumericalEffectsTemplateUrl);
        if (pComponent->isError())
        {
            const QString Errors = pComponent->errorString();
            qCritical().noquote() << Errors;
            throw std::runtime_error(Errors.toStdString());
        }
        m_pComponent = std::move(pComponent);
    }
}

void TNumericalEffectOverlayQuickItem::updateNumericalEffects()
{
    if (!m_Ready || m_pComponent == nullptr)
    {
        return;
    }
    const auto Fields =
        m_pRenderProvider->getNumericalEffectsInVolume(m_pRenderVolume->getVolume(), m_pRenderVolume->getVisibleFloor());
    std::set<TWorldMapCoordinate> NotSeen;
    for (const auto& [Field, pController] : m_Controllers)
    {
        NotSeen.insert(Field);
    }

    const QMatrix4x4& ViewMatrix = m_pCamera->getScaledViewMatrix();
    for (const auto& FieldEntries : Fields)
    {
        const TWorldMapCoordinate& Field = FieldEntries.field;
        // The anchor: the middle of the field's top edge, raised with the things on the field.
        const int Elevation = m_pWorldMap->getElevation(Field);
        const int Floor = 32 * Field.getZ();
        const QPoint Anchor =
            ViewMatrix.map(QPoint(32 * Field.getX() - Elevation + 16 + Floor, 32 * Field.getY() - Elevation + 8 + Floor));

        auto Found = m_Controllers.find(Field);
        if (Found == m_Controllers.end())
        {
            auto* pIncubator = new QQmlIncubator(QQmlIncubator::Asynchronous);
            m_pComponent->create(*pIncubator);
            Found = m_Controllers.emplace(Field, std::make_shared<TNumericEffecstItemController>(pIncubator, this)).first;
        }
        else
        {
            NotSeen.erase(Field);
        }
        TNumericEffecstItemController& Controller = *Found->second;
        Controller.setPosition(Anchor);
        Controller.setEntries(FieldEntries.entries);
        // A newly made item shows the entries at once.
        if (Controller.getItem() == nullptr && Controller.adoptIncubatedItem())
        {
            emit Controller.itemsChanged();
        }
    }
    for (const auto& Field : NotSeen)
    {
        m_Controllers.erase(Field);
    }
}

void TNumericalEffectOverlayQuickItem::geometryChanged(const QRectF& NewGeometry, const QRectF& OldGeometry)
{
    QQuickItem::geometryChanged(NewGeometry, OldGeometry);
    updateNumericalEffects();
}

} // namespace norva::worldmap

#include "moc_numericaleffectoverlayquickitem.cpp"
