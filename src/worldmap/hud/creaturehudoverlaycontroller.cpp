#include "worldmap/hud/creaturehudoverlaycontroller.h"

#include "creatures/creaturestorage.h"
#include "game/sessioninterface/igamesession.h"
#include "renderer/worldmapcamera.h"
#include "worldmap/hud/creaturehudcontroller.h"
#include "worldmap/hudrender/creaturehudrenderprovider.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>

#include <stdexcept>
#include <unordered_set>

namespace norva::worldmap
{

namespace
{

const QUrl ComponentUrl(QStringLiteral("qrc:/qmlcomponents/CreatureHUD.qml"));

} // namespace

TCreatureHUDOverlayController::TCreatureHUDOverlayController(QQuickItem* pContainer, QObject* pParent)
    : QObject(pParent)
    , m_pContainer(pContainer)
{
}

TCreatureHUDOverlayController::~TCreatureHUDOverlayController()
{
    m_Controllers.clear();
}

void TCreatureHUDOverlayController::setGameSession(const std::shared_ptr<game::IGameSession>& pSession)
{
    if (!pSession)
    {
        setServices(nullptr, nullptr, nullptr);
        return;
    }
    setServices(pSession->getCreatureHUDRenderProvider(), pSession->getCreatureStorage(),
                pSession->getWorldMapCamera());
}

void TCreatureHUDOverlayController::setServices(std::shared_ptr<TCreatureHUDRenderProvider> pProvider,
                                                std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                                                std::shared_ptr<renderer::TWorldMapCamera> pCamera)
{
    const bool Given = pProvider || pCreatureStorage || pCamera;
    m_pProvider = std::move(pProvider);
    m_pCreatureStorage = std::move(pCreatureStorage);
    m_pCamera = std::move(pCamera);
    if (Given)
    {
        createComponent();
    }
    else
    {
        update();
    }
}

void TCreatureHUDOverlayController::createComponent()
{
    if (m_pComponent)
    {
        return;
    }
    QQmlEngine* const pEngine = m_pContainer ? qmlEngine(m_pContainer) : nullptr;
    if (!pEngine)
    {
        throw std::runtime_error("the creature HUD container has no QML engine");
    }
    auto pComponent = std::make_shared<QQmlComponent>(pEngine, ComponentUrl);
    if (pComponent->isError())
    {
        throw std::runtime_error(pComponent->errorString().toStdString());
    }
    m_pComponent = std::move(pComponent);
}

TCreatureHUDController* TCreatureHUDOverlayController::getController(std::uint32_t CreatureId) const
{
    const auto Found = m_Controllers.find(CreatureId);
    return Found != m_Controllers.end() ? Found->second.get() : nullptr;
}

void TCreatureHUDOverlayController::refreshCreatureHUDs()
{
    update();
}

void TCreatureHUDOverlayController::update()
{
    if (!m_pProvider || !m_pCreatureStorage || !m_pCamera || !m_pComponent)
    {
        m_Controllers.clear();
        return;
    }
    std::vector<TCreatureHUDData> Records = m_pProvider->getCreatureHUDData();
    std::unordered_set<std::uint32_t> Stale;
    Stale.reserve(m_Controllers.size());
    for (const auto& Entry : m_Controllers)
    {
        Stale.insert(Entry.first);
    }
    const float ScaleFactor = m_pCamera->getScaleFactor();
    const double FieldSize = TWorldMapSubfieldCoordinate::PixelsPerField * static_cast<double>(ScaleFactor);
    const QMatrix4x4& Transformation = m_pCamera->getScaledViewMatrix();
    for (auto& Record : Records)
    {
        auto Found = m_Controllers.find(Record.creatureId);
        if (Found == m_Controllers.end())
        {
            auto pIncubator = std::make_shared<QQmlIncubator>(QQmlIncubator::Asynchronous);
            m_pComponent->create(*pIncubator);
            Found = m_Controllers
                        .emplace(Record.creatureId,
                                 std::make_shared<TCreatureHUDController>(std::move(pIncubator), m_pContainer))
                        .first;
        }
        else
        {
            Stale.erase(Record.creatureId);
        }
        // Each floor above the ground shifts the drawing one field down and right.
        const std::int32_t FloorShift = TWorldMapSubfieldCoordinate::PixelsPerField * Record.position.getZ();
        const QPointF Mapped = Transformation.map(QPointF(Record.position.getX() + FloorShift,
                                                          Record.position.getY() + FloorShift));
        Record.scaleFactor = ScaleFactor;
        TCreatureHUDController& Controller = *Found->second;
        Controller.setRecord(Record);
        Controller.setFieldRect(QRectF(Mapped, QSizeF(FieldSize, FieldSize)));
        Controller.update();
    }
    for (const std::uint32_t Id : Stale)
    {
        m_Controllers.erase(Id);
    }
}

} // namespace norva::worldmap

#include "moc_creaturehudoverlaycontroller.cpp"
