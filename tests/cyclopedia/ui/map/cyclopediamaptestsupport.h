#pragma once

#include <QQmlComponent>

// The map tab on a started test session whose map storage and protocol handler the session's
// modules made, over a small generated map: area 1 "Northern Plains" with sub-areas 10 "Meadow"
// (a 20 x 10 box on floor 7 whose mask is all white) and 11 "Cliffs", area 2 "Harbour" with
// sub-area 12 "Docks". The map view is an item whose render info storage answers the elements the
// test puts at a field.
#include "dialogtestwindow.h"
#include "support/englishtexts.h"
#include "support/tempinstallation.h"
#include "testgamesession.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "contracts/dialogs/messagedialogbutton.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "cyclopedia/cyclopediamapcharacterconfigurationstorage.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/ui/map/cyclopediamapdialogcontroller.h"
#include "cyclopedia/ui/map/cyclopediamapqmltypes.h"
#include "cyclopedia/ui/map/cyclopediamapselectioninfo.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/mouseinputtogameactionmapper.h"
#include "minimap/renderer/minimaprenderinfostorage.h"
#include "protobuf/assets/map.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "qmlcomponents/minimap/minimaprendererquickitem.h"
#include "qmlcomponents/norvaenumsqmltype.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "qmlcomponents/qmltypesmodule.h"

#include "input/actions/gameactionspriteresolved.h"
#include "sprites/assetspritesheetidentifier.h"
#include "sprites/singlesprite.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace cyclopediamaptest
{

using norva::cyclopedia::TCyclopediaMapDialogController;
using norva::worldmap::TGenericWorldMapAreaData;
using norva::worldmap::TWorldMapArea;
using norva::worldmap::TWorldMapCoordinate;
namespace mapproto = norva::protobuf::map;

// A render info storage answering the elements put at a field, in the order put.
class TScriptedRenderInfoStorage : public norva::minimap::TMinimapRenderInfoStorage
{
public:
    TRenderInfos getRenderInfosAt(const TWorldMapCoordinate& Coordinate) override
    {
        queried.push_back(Coordinate);
        const auto Found = elements.find(Coordinate);
        return Found != elements.end() ? Found->second : TRenderInfos();
    }
    void put(const TWorldMapCoordinate& Field, const TGenericWorldMapAreaData& Element)
    {
        elements[Field].emplace_back(Element.area, Element);
    }

    std::map<TWorldMapCoordinate, TRenderInfos> elements;
    std::vector<TWorldMapCoordinate> queried;
};

// The map view item on a scripted render info storage.
class TScriptedMapViewItem : public norva::qmlcomponents::TMinimapRendererQuickItem
{
public:
    explicit TScriptedMapViewItem(std::shared_ptr<TScriptedRenderInfoStorage> pStorage)
        : TMinimapRendererQuickItem(pStorage, nullptr)
        , pScripted(std::move(pStorage))
    {
    }

    std::shared_ptr<TScriptedRenderInfoStorage> pScripted;
};

// The resolved shape image of a sub-area: every pixel inside.
inline std::shared_ptr<norva::input::IGameAction> whiteShape(const QString& FileName, int Width, int Height)
{
    QImage Image(Width, Height, QImage::Format_ARGB32);
    Image.fill(Qt::white);
    return std::make_shared<norva::input::TGameActionSpriteResolved>(
        std::make_unique<norva::sprites::TAssetSpritesheetIdentifier>(FileName, 0),
        std::make_shared<norva::sprites::TSingleSprite>(Image));
}

inline QByteArray mapFixture()
{
    mapproto::Map Map;
    const auto addArea = [&Map](uint32_t Id, mapproto::AREA_TYPE Type, const std::string& Name)
    {
        mapproto::Area* pArea = Map.add_areas();
        pArea->set_area_id(Id);
        pArea->set_area_type(Type);
        pArea->set_name(Name);
        return pArea;
    };
    mapproto::Area* pPlains = addArea(1, mapproto::AREA_TYPE_AREA, "Northern Plains");
    pPlains->add_subarea_ids(10);
    pPlains->add_subarea_ids(11);
    mapproto::Area* pHarbour = addArea(2, mapproto::AREA_TYPE_AREA, "Harbour");
    pHarbour->add_subarea_ids(12);
    pHarbour->set_reject_donations(true);
    addArea(10, mapproto::AREA_TYPE_SUBAREA, "Meadow");
    addArea(11, mapproto::AREA_TYPE_SUBAREA, "Cliffs");
    addArea(12, mapproto::AREA_TYPE_SUBAREA, "Docks");
    mapproto::MapFile* pFile = Map.add_resource_files();
    pFile->set_file_type(mapproto::MAP_FILE_TYPE_SUBAREA);
    pFile->set_file_name("meadow.png");
    pFile->mutable_top_left_coordinate()->set_x(100);
    pFile->mutable_top_left_coordinate()->set_y(200);
    pFile->mutable_top_left_coordinate()->set_z(7);
    pFile->set_fields_width(20);
    pFile->set_fields_height(10);
    pFile->set_area_id(10);
    const std::string Bytes = Map.SerializePartialAsString();
    return QByteArray(Bytes.data(), int(Bytes.size()));
}

class CyclopediaMapFixture : public testing::Test
{
protected:
    CyclopediaMapFixture()
    {
        norva::cyclopedia::registerCyclopediaMapQmlTypes();
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        // The program registers the enumerations QML compares with for every QML file.
        qmlRegisterUncreatableType<norva::qmlcomponents::TNorvaEnumsQmlType>(
            norva::qmlcomponents::QmlTypesModuleUri, norva::qmlcomponents::QmlTypesModuleMajorVersion,
            norva::qmlcomponents::QmlTypesModuleMinorVersion, "NorvaEnums", QStringLiteral("enumerations only"));
        m_Placeholder.setParentItem(m_Window.contentItem());
        m_Placeholder.setSize(QSizeF(1200, 800));
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pStaticData->loadMap(mapFixture());
        m_pStaticData->handleGameAction(whiteShape(QStringLiteral("meadow.png"), 20, 10));
        m_Tab.setCyclopediaMapStaticDataStorage(m_pStaticData);
        m_Tab.setGameSession(m_pSession);
        QObject::connect(m_Tab.getTab(), &TCyclopediaMapDialogController::publishGameAction,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         { m_Published.push_back(std::move(pAction)); });
        QObject::connect(handler().get(),
                         &norva::cyclopedia::TCyclopediaProtocolMessageHandler::sendCyclopediaMapAction,
                         [this](const norva::protobuf::protocol::GameclientMessageCyclopediaMapAction& Message)
                         { m_Sent.push_back(Message); });
    }

    ~CyclopediaMapFixture() override
    {
        if (m_Tab.getConfirmationDialog().getDialogItem())
        {
            m_Tab.getConfirmationDialog().close();
        }
        norva::test::TDialogTestWindow::settle();
        EXPECT_EQ(m_Window.qmlWarnings(), QStringList());
    }

    std::shared_ptr<norva::cyclopedia::TCyclopediaMapStorage> mapStorage() const
    {
        return m_pSession->getCyclopediaMapStorage();
    }
    std::shared_ptr<norva::cyclopedia::TCyclopediaProtocolMessageHandler> handler() const
    {
        return m_pSession->findPart<norva::cyclopedia::TCyclopediaProtocolMessageHandler>();
    }
    norva::cyclopedia::TCyclopediaMapCharacterConfigurationStorage& configuration() const
    {
        return *m_pSession->getCharacterConfigurationManager()->getCyclopediaMapCharacterConfigurationStorage();
    }
    // The shown question, empty when none is shown.
    QString shownQuestion() const
    {
        const auto* pItem = m_Tab.getConfirmationDialog().getDialogItem();
        return pItem && pItem->isVisible() ? pItem->property("message").toString() : QString();
    }
    void answer(norva::contracts::EMessageDialogButtonIdentifier Identifier)
    {
        m_Tab.getConfirmationDialog().onDialogButtonClicked(QVariant::fromValue(static_cast<int>(Identifier)));
    }
    // The static data names one monster race; the returned guard forgets it again.
    static std::shared_ptr<void> storeMonster(int RaceId, const QString& Name)
    {
        norva::cyclopedia::TStaticContentInformation Tables;
        norva::cyclopedia::TStaticMonster Monster;
        Monster.RaceId = RaceId;
        Monster.Name = Name;
        Tables.Monsters.push_back(Monster);
        norva::cyclopedia::storeStaticContentInformation(Tables);
        return std::shared_ptr<void>(nullptr, [](void*) { norva::cyclopedia::storeStaticContentInformation({}); });
    }
    // The tab's page made as the dialog's loader makes it: the controller arrives after the page.
    std::unique_ptr<QObject> createTabPage()
    {
        QQmlComponent Component(m_Window.engine(), QUrl(QStringLiteral("qrc:/qml/CyclopediaMapTab.qml")));
        EXPECT_TRUE(Component.isReady()) << Component.errorString().toStdString();
        std::unique_ptr<QObject> pObject(Component.beginCreate(m_Window.engine()->rootContext()));
        auto* pRoot = qobject_cast<QQuickItem*>(pObject.get());
        if (!pRoot)
        {
            ADD_FAILURE() << "the map tab's page is no item";
            return nullptr;
        }
        Component.completeCreate();
        pRoot->setProperty("controller", QVariant::fromValue<QObject*>(m_Tab.getTab()));
        pRoot->setParentItem(m_Window.contentItem());
        norva::test::TDialogTestWindow::settle();
        return pObject;
    }
    // A map view whose camera shows floor Floor at scale 1 with map pixel (0, 0) at the top left.
    TScriptedMapViewItem& attachMapView(int Floor)
    {
        m_pView = std::make_unique<TScriptedMapViewItem>(std::make_shared<TScriptedRenderInfoStorage>());
        m_pView->setParentItem(m_Window.contentItem());
        m_pView->setSize(QSizeF(320, 320));
        const auto& pCamera = m_pView->getCamera()->getCamera();
        pCamera->setViewSize(320, 320);
        pCamera->setScaleFactor(1.0f);
        pCamera->setPosition(norva::worldmap::TWorldMapSubfieldCoordinate(0, 0, Floor));
        pCamera->updateMatrices();
        m_Tab->setMinimapRendererQuickItem(m_pView.get());
        return *m_pView;
    }

    // A view pixel inside the field as the camera of the map view shows it.
    QPoint pixelOf(const TWorldMapCoordinate& Field) const
    {
        const auto& pCamera = m_pView->getCamera()->getCamera();
        const int Floor = pCamera->getPosition().getZ();
        return pCamera->getScaledViewMatrix().map(
            QPoint((Field.getX() + Floor) * 32 + 3, (Field.getY() + Floor) * 32 + 3));
    }

    // Owns the tab so that it is deleted before the window, as the dialog deletes it.
    struct TTabHolder
    {
        TTabHolder(QQmlEngine* pEngine, QQuickItem* pParent,
                   std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMapper = nullptr)
            : pTab(std::make_unique<TCyclopediaMapDialogController>(std::move(pMapper), pEngine, pParent))
        {
        }
        TCyclopediaMapDialogController* operator->() const { return pTab.get(); }
        TCyclopediaMapDialogController* getTab() const { return pTab.get(); }
        void setCyclopediaMapStaticDataStorage(std::shared_ptr<norva::cyclopedia::TCyclopediaMapStaticDataStorage> p)
        {
            pTab->setCyclopediaMapStaticDataStorage(std::move(p));
        }
        void setGameSession(std::shared_ptr<norva::game::IGameSession> p) { pTab->setGameSession(std::move(p)); }
        norva::contracts::TMessageDialogController& getConfirmationDialog() const
        {
            return pTab->getConfirmationDialog();
        }
        std::unique_ptr<TCyclopediaMapDialogController> pTab;
    };

    norva::test::TEnglishTexts m_Texts;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    std::shared_ptr<norva::cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticData =
        std::make_shared<norva::cyclopedia::TCyclopediaMapStaticDataStorage>(nullptr);
    norva::test::TDialogTestWindow m_Window;
    QQuickItem m_Placeholder;
    TTabHolder m_Tab{m_Window.engine(), &m_Placeholder};
    std::unique_ptr<TScriptedMapViewItem> m_pView;
    std::vector<std::shared_ptr<norva::input::IGameAction>> m_Published;
    std::vector<norva::protobuf::protocol::GameclientMessageCyclopediaMapAction> m_Sent;
};

} // namespace cyclopediamaptest
