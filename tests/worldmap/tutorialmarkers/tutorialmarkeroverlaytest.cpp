// The map's tutorial marker overlay with its marker items made from the real template in a real
// QML engine, placed by the camera of a session of the test kind.
#include "../../client/session/testgamesession.h"

#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontutorialmarkers.h"
#include "input/actions/locationinventorygameactioncontext.h"
#include "input/actions/locationworldmapcoordinatecontext.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "qmlcomponents/mapqmltypes.h"
#include "qmlcomponents/tutorialmarkerquickitem.h"
#include "renderer/worldmapcamera.h"
#include "support/tempinstallation.h"
#include "worldmap/tutorialmarkers/worldmaptutorialmarkeroverlaycontroller.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using norva::qmlcomponents::TTutorialMarkerQuickItem;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapSubfieldCoordinate;
using norva::worldmap::TWorldMapTutorialMarkerOverlayController;

std::shared_ptr<norva::input::IGameAction> mark(int MarkerID,
                                                const std::shared_ptr<norva::input::IGameActionContext>& pContext)
{
    return std::make_shared<norva::input::TGameActionAddGUITutorialMarker>(pContext, nullptr, MarkerID);
}

std::shared_ptr<norva::input::IGameAction> mark(int MarkerID, const TWorldMapCoordinate& Field)
{
    return mark(MarkerID, std::make_shared<norva::input::TLocationWorldMapCoordinateContext>(Field));
}

std::shared_ptr<norva::input::IGameAction> removeAll()
{
    return std::make_shared<norva::input::TGameActionRemoveAllTutorialMarkers>();
}

class TutorialMarkerOverlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        norva::qmlcomponents::registerMapQmlTypes();
        QQmlComponent Component(&m_Engine);
        Component.setData("import QtQuick 2.12\nItem { objectName: \"tutorialMarkerOverlay\" }", QUrl());
        m_pContainer.reset(qobject_cast<QQuickItem*>(Component.create()));
        ASSERT_NE(m_pContainer, nullptr) << Component.errorString().toStdString();

        m_pSession = m_Services.makeSession();
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pCamera = m_pSession->getWorldMapCamera();
        ASSERT_NE(m_pCamera, nullptr);
        ASSERT_NE(m_pSession->getWorldMapViewport(), nullptr);
        // Field (99, 198, 7) in the view's top-left corner: map pixel (3,392, 6,560).
        m_pCamera->setPosition(TWorldMapSubfieldCoordinate(99 * 32, 198 * 32, 7));
    }

    // The controller's item of the marker, checked to be a marker item of the container.
    TTutorialMarkerQuickItem* itemOf(const TWorldMapTutorialMarkerOverlayController& Controller, int MarkerID,
                                     QQuickItem* pContainer = nullptr)
    {
        pContainer = pContainer ? pContainer : m_pContainer.get();
        const auto Found = Controller.getItems().find(MarkerID);
        if (Found == Controller.getItems().end())
        {
            return nullptr;
        }
        auto* pMarker = qobject_cast<TTutorialMarkerQuickItem*>(Found->second);
        EXPECT_NE(pMarker, nullptr) << "marker " << MarkerID << " is no tutorial marker item";
        if (pMarker != nullptr)
        {
            EXPECT_EQ(pMarker->getMarkerID(), MarkerID);
            EXPECT_EQ(pMarker->parentItem(), pContainer);
            EXPECT_EQ(pMarker->parent(), &Controller);
        }
        return pMarker;
    }

    static QRectF rectOf(const QQuickItem* pItem) { return QRectF(pItem->position(), pItem->size()); }

    QQmlEngine m_Engine;
    std::unique_ptr<QQuickItem> m_pContainer;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession;
    std::shared_ptr<norva::renderer::TWorldMapCamera> m_pCamera;
};

TEST_F(TutorialMarkerOverlayTest, AMarkerLiesOverItsFieldAndFollowsTheCameraAndItsScale)
{
    TWorldMapTutorialMarkerOverlayController Controller(m_pContainer.get());
    Controller.setGameSession(m_pSession);
    Controller.handleGameAction(mark(5, TWorldMapCoordinate(100, 200, 7)));

    // Field (100, 200, 7) covers map pixels from (3,424, 6,624): one field right, two down.
    auto* pMarker = itemOf(Controller, 5);
    ASSERT_NE(pMarker, nullptr);
    EXPECT_EQ(rectOf(pMarker), QRectF(32, 64, 32, 32));
    const auto Found = norva::qmlcomponents::findAllTutorialMarkers(m_pContainer.get());
    ASSERT_EQ(Found.size(), 1u) << "the tutorial's hints find the marker";
    EXPECT_EQ(Found[0], pMarker);

    // A field one floor up is drawn one field up and left of the same field below it.
    Controller.handleGameAction(mark(6, TWorldMapCoordinate(101, 201, 6)));
    auto* pHigher = itemOf(Controller, 6);
    ASSERT_NE(pHigher, nullptr);
    EXPECT_EQ(rectOf(pHigher), QRectF(32, 64, 32, 32));

    // Updates follow the camera; at scale 2 around the view's corner everything doubles.
    m_pCamera->setPosition(TWorldMapSubfieldCoordinate(100 * 32, 200 * 32, 7));
    Controller.update();
    EXPECT_EQ(rectOf(pMarker), QRectF(0, 0, 32, 32));
    m_pCamera->setPosition(TWorldMapSubfieldCoordinate(99 * 32, 198 * 32, 7));
    m_pCamera->setScaleFactor(2.0f);
    Controller.update();
    EXPECT_EQ(rectOf(pMarker), QRectF(64, 128, 64, 64));
    EXPECT_EQ(itemOf(Controller, 5), pMarker) << "moved, never made again";
}

TEST_F(TutorialMarkerOverlayTest, AMarkerIdNamedAgainMovesItsItemAndOtherPlacesAddNothing)
{
    TWorldMapTutorialMarkerOverlayController Controller(m_pContainer.get());
    Controller.setGameSession(m_pSession);
    Controller.handleGameAction(mark(5, TWorldMapCoordinate(100, 200, 7)));
    const QPointer<TTutorialMarkerQuickItem> pMarker = itemOf(Controller, 5);
    ASSERT_NE(pMarker, nullptr);

    // The same id on a field with a stack position: the one item moves there.
    Controller.handleGameAction(
        mark(5, std::make_shared<norva::input::TLocationWorldMapCoordinateWithStackPositionContext>(
                    TWorldMapCoordinate(102, 199, 7), 3)));
    EXPECT_EQ(itemOf(Controller, 5), pMarker.data());
    EXPECT_EQ(rectOf(pMarker), QRectF(96, 32, 32, 32));
    EXPECT_EQ(Controller.getMarkers().at(5), TWorldMapCoordinate(102, 199, 7));

    // A place off the map, no place, and actions of other kinds change nothing.
    Controller.handleGameAction(mark(8, std::make_shared<norva::input::TLocationInventoryGameActionContext>(3)));
    Controller.handleGameAction(mark(9, nullptr));
    Controller.handleGameAction(std::make_shared<norva::input::TGameActionSimple>(215));
    Controller.handleGameAction(nullptr);
    EXPECT_EQ(Controller.getMarkers().size(), 1u);
    EXPECT_EQ(Controller.getItems().size(), 1u);
    EXPECT_EQ(m_pContainer->childItems().size(), 1);
    EXPECT_EQ(rectOf(pMarker), QRectF(96, 32, 32, 32));
}

TEST_F(TutorialMarkerOverlayTest, ItemsAreMadeOnlyOnceASessionsCameraIsThereAndStayAcrossSessions)
{
    TWorldMapTutorialMarkerOverlayController Controller(m_pContainer.get());
    Controller.handleGameAction(mark(5, TWorldMapCoordinate(100, 200, 7)));
    Controller.update();
    EXPECT_EQ(Controller.getMarkers().size(), 1u);
    EXPECT_TRUE(Controller.getItems().empty()) << "no session yet";

    Controller.setGameSession(m_pSession);
    EXPECT_TRUE(Controller.getItems().empty()) << "a new session lays nothing out";
    Controller.update();
    auto* pMarker = itemOf(Controller, 5);
    ASSERT_NE(pMarker, nullptr);
    EXPECT_EQ(rectOf(pMarker), QRectF(32, 64, 32, 32));

    // Without a session the item stays where it was, whatever the old camera does.
    Controller.setGameSession(nullptr);
    m_pCamera->setPosition(TWorldMapSubfieldCoordinate(100 * 32, 200 * 32, 7));
    Controller.update();
    EXPECT_EQ(itemOf(Controller, 5), pMarker);
    EXPECT_EQ(rectOf(pMarker), QRectF(32, 64, 32, 32));

    // The next session's camera places the same item.
    const auto pNext = m_Services.makeSession();
    pNext->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
    pNext->getWorldMapCamera()->setPosition(TWorldMapSubfieldCoordinate(98 * 32, 200 * 32, 7));
    Controller.setGameSession(pNext);
    Controller.update();
    EXPECT_EQ(itemOf(Controller, 5), pMarker);
    EXPECT_EQ(rectOf(pMarker), QRectF(64, 0, 32, 32));
}

TEST_F(TutorialMarkerOverlayTest, RemovingAllMarkersDeletesEveryItemAndLaterMarkersStartAfresh)
{
    TWorldMapTutorialMarkerOverlayController Controller(m_pContainer.get());
    Controller.setGameSession(m_pSession);
    Controller.handleGameAction(mark(5, TWorldMapCoordinate(100, 200, 7)));
    Controller.handleGameAction(mark(2, TWorldMapCoordinate(101, 200, 7)));
    const QPointer<TTutorialMarkerQuickItem> pFirst = itemOf(Controller, 5);
    const QPointer<TTutorialMarkerQuickItem> pSecond = itemOf(Controller, 2);
    ASSERT_TRUE(pFirst && pSecond);

    Controller.handleGameAction(removeAll());
    EXPECT_TRUE(Controller.getMarkers().empty());
    EXPECT_TRUE(Controller.getItems().empty());
    Controller.update();
    EXPECT_TRUE(Controller.getItems().empty()) << "an update after the removal makes nothing";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pFirst.isNull());
    EXPECT_TRUE(pSecond.isNull());
    EXPECT_TRUE(m_pContainer->childItems().isEmpty());

    Controller.handleGameAction(mark(5, TWorldMapCoordinate(101, 198, 7)));
    auto* pAgain = itemOf(Controller, 5);
    ASSERT_NE(pAgain, nullptr);
    EXPECT_EQ(rectOf(pAgain), QRectF(64, 0, 32, 32));
}

TEST_F(TutorialMarkerOverlayTest, AContainerOutsideAnyQmlSceneGetsNoItems)
{
    QQuickItem Plain;
    TWorldMapTutorialMarkerOverlayController Controller(&Plain);
    Controller.setGameSession(m_pSession);
    Controller.handleGameAction(mark(5, TWorldMapCoordinate(100, 200, 7)));
    EXPECT_EQ(Controller.getMarkers().size(), 1u);
    EXPECT_TRUE(Controller.getItems().empty());

    // Once the item belongs to an engine the marker gets its item.
    QQmlEngine::setContextForObject(&Plain, m_Engine.rootContext());
    Controller.update();
    EXPECT_NE(itemOf(Controller, 5, &Plain), nullptr);
    EXPECT_EQ(Plain.childItems().size(), 1);
}

} // namespace
