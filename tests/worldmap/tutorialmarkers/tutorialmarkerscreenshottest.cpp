// A tutorial marker in a real window: a session of the test kind draws generated ground and the
// marker's two field effects, and the overlay's invisible marker item lies exactly over them.
#include "../../client/session/testgamesession.h"

#include "appearances/appearancesmanager.h"
#include "effects/effectgameactionhandler.h"
#include "effects/effectstorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactiontutorialmarkers.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "protobuf/assets/appearances.pb.h"
#include "qmlcomponents/mapqmltypes.h"
#include "renderer/framepulse.h"
#include "renderer/spritetextureprovider.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "sprites/spriteresolver.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorsynchronous.h"
#include "sprites/spritesheetmanager.h"
#include "sprites/spritesheetsmetadatamanager.h"
#include "support/assetgen/assetgenerator.h"
#include "support/display.h"
#include "support/tempinstallation.h"
#include "worldmap/model/worldmapfield.h"
#include "worldmap/model/worldmapstorage.h"
#include "worldmap/quickitem/worldmapquickitem.h"
#include "worldmap/tutorialmarkers/worldmaptutorialmarkeroverlaycontroller.h"
#include "worldmap/worldmapcuboid.h"
#include "worldmap/worldmapextent.h"
#include "worldmap/worldmapviewport.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace
{

using namespace norva;
using worldmap::TWorldMapCoordinate;

constexpr std::uint32_t MarkerLower = 56;
constexpr std::uint32_t MarkerUpper = 57;

// The rectangle of the pixels that differ between two pictures of one size; empty when none.
QRect differingPixels(const QImage& A, const QImage& B)
{
    QRect Differing;
    for (int Y = 0; Y < A.height(); ++Y)
    {
        for (int X = 0; X < A.width(); ++X)
        {
            const QColor P = A.pixelColor(X, Y);
            const QColor Q = B.pixelColor(X, Y);
            if (std::abs(P.red() - Q.red()) > 2 || std::abs(P.green() - Q.green()) > 2 ||
                std::abs(P.blue() - Q.blue()) > 2)
            {
                Differing |= QRect(X, Y, 1, 1);
            }
        }
    }
    return Differing;
}

// The generated sheets as the generator writes them.
std::vector<test::assetgen::TGeneratedSpritesheet> generatedSheets()
{
    return {{QStringLiteral("small"), 1, 144, 0},
            {QStringLiteral("large"), 145, 180, 3},
            {QStringLiteral("tall"), 181, 252, 1}};
}

// The generated appearances with the two parts of the tutorial's field marker, drawn like the
// generated sparkle.
QByteArray appearancesWithMarkerEffects()
{
    protobuf::appearances::Appearances Message;
    const QByteArray Generated = test::assetgen::makeAppearances(generatedSheets());
    if (!Message.ParseFromArray(Generated.constData(), Generated.size()))
    {
        return {};
    }
    for (int Index = 0, Count = Message.effect_size(); Index < Count; ++Index)
    {
        if (Message.effect(Index).id() == test::assetgen::ids::Sparkle)
        {
            const protobuf::appearances::Appearance Sparkle = Message.effect(Index);
            for (const std::uint32_t Id : {MarkerLower, MarkerUpper})
            {
                protobuf::appearances::Appearance* pMarker = Message.add_effect();
                *pMarker = Sparkle;
                pMarker->set_id(Id);
            }
            break;
        }
    }
    const std::string Bytes = Message.SerializeAsString();
    return QByteArray(Bytes.data(), static_cast<int>(Bytes.size()));
}

class TutorialMarkerScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::requireDisplay();
        qmlcomponents::registerMapQmlTypes();
        renderer::setFramePulseValue(0.5f);

        auto pMetadata = std::make_shared<sprites::TSpritesheetsMetadataManager>();
        auto pSheets = std::make_shared<sprites::TSpritesheetManager>(
            std::make_shared<sprites::TSpritesheetDecompressorSynchronous>(),
            std::make_shared<sprites::TSpritesheetCache>(4));
        for (const auto& Sheet : generatedSheets())
        {
            pMetadata->addSpritesheet(Sheet.FileName, Sheet.FirstSpriteID, Sheet.LastSpriteID, Sheet.SpriteType);
            const QImage Image = test::assetgen::drawSpritesheet(
                Sheet.FirstSpriteID, Sheet.LastSpriteID - Sheet.FirstSpriteID + 1, Sheet.SpriteType);
            pSheets->addCompressedSpritesheet(
                Sheet.FileName, std::make_shared<::shared::TReadOnlyMemoryBlob>(test::assetgen::encodeBitmap(Image)));
        }
        const QByteArray Appearances = appearancesWithMarkerEffects();
        ASSERT_FALSE(Appearances.isEmpty());
        m_Services.pAppearancesManager->parseAppearances(Appearances, pMetadata);
        m_Services.pAppearancesManager->finalizeAppearances(pMetadata.get());

        m_pSession = m_Services.makeSession();
        auto pMetaInfo = std::make_shared<game::TSessiondumpGameSessionMetaInfo>();
        pMetaInfo->maximumNumberOfEffects = 100;
        m_pSession->start(pMetaInfo);
        const auto pStorage = m_pSession->getWorldMapStorage();
        pStorage->setStoredVolume(
            worldmap::TWorldMapCuboid(TWorldMapCoordinate(0, 0, 0), worldmap::TWorldMapExtent(400, 400, 16)));
        for (int X = 90; X <= 112; ++X)
        {
            for (int Y = 92; Y <= 108; ++Y)
            {
                const TWorldMapCoordinate At(X, Y, 7);
                pStorage->getOrCreateField(At)->addAppearanceInstance(m_Services.pInstanceFactory->createObject(
                    test::assetgen::ids::Ground, At, appearances::TAppearanceInstanceCreation{}));
            }
        }
        m_pSession->getWorldMapViewport()->setCenterField(Center);
        m_pEffects = m_pSession->getParts().find<effects::TEffectStorage>();
        ASSERT_NE(m_pEffects, nullptr);

        m_pTextures = std::make_unique<renderer::TSpriteTextureProvider>(
            &m_View, std::make_shared<sprites::TSpriteResolver>(pSheets));
        m_View.engine()->rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), m_pTextures.get());
        m_View.setColor(Qt::white);
        m_View.resize(480, 352);
        m_pMap = new worldmap::TWorldMapQuickItem();
        QQmlEngine::setContextForObject(m_pMap, m_View.engine()->rootContext());
        m_pMap->setParentItem(m_View.contentItem());
        m_pMap->setSize(QSizeF(480, 352));
        m_pMap->setRenderSources(m_pSession->getWorldMapRenderProvider(), m_pSession->getWorldMapViewport(),
                                 m_pSession->getWorldMapCamera());

        // The map window's overlay: an item of the window's engine over the whole map.
        QQmlComponent Overlay(m_View.engine());
        Overlay.setData("import QtQuick 2.12\nItem { objectName: \"tutorialMarkerOverlay\"; width: 480; height: 352 }",
                        QUrl());
        m_pOverlay = qobject_cast<QQuickItem*>(Overlay.create());
        ASSERT_NE(m_pOverlay, nullptr) << Overlay.errorString().toStdString();
        m_pOverlay->setParentItem(m_View.contentItem());
        m_pController = std::make_unique<worldmap::TWorldMapTutorialMarkerOverlayController>(m_pOverlay);
        m_pController->setGameSession(m_pSession);
        m_pMarkerEffects =
            std::make_unique<effects::TEffectGameActionHandler>(m_pEffects, m_pSession->getAppearanceInstanceFactory());

        QSignalSpy Swapped(&m_View, &QQuickWindow::frameSwapped);
        m_View.show();
        ASSERT_TRUE(Swapped.wait(10000)) << "no frame rendered";
    }

    void TearDown() override
    {
        m_pController.reset();
        delete m_pOverlay;
        delete m_pMap;
    }

    // Routes the action as the tutorial's session does: to the effects and to the overlay.
    void route(const std::shared_ptr<input::IGameAction>& pAction)
    {
        m_pMarkerEffects->handleGameAction(pAction);
        m_pController->handleGameAction(pAction);
    }

    // Prepares a frame of the session, lays the markers out and grabs the window once the
    // ground is drawn: a texture that is still loading is drawn on a later frame.
    QImage frame()
    {
        m_Timestamp += 16;
        m_pSession->onPrepareNextFrameToRender(m_Timestamp);
        m_pController->update();
        QImage Image;
        for (int Attempt = 0; Attempt < 20; ++Attempt)
        {
            QCoreApplication::processEvents();
            m_pMap->polish();
            Image = m_View.grabWindow();
            if (Image.pixelColor(16, 24) != QColor(Qt::white))
            {
                break;
            }
        }
        return Image;
    }

    const TWorldMapCoordinate Center{100, 100, 7};
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession;
    std::shared_ptr<effects::TEffectStorage> m_pEffects;
    QQuickView m_View;
    std::unique_ptr<renderer::TSpriteTextureProvider> m_pTextures;
    worldmap::TWorldMapQuickItem* m_pMap = nullptr;
    QQuickItem* m_pOverlay = nullptr;
    std::unique_ptr<worldmap::TWorldMapTutorialMarkerOverlayController> m_pController;
    std::unique_ptr<effects::TEffectGameActionHandler> m_pMarkerEffects;
    std::int64_t m_Timestamp = 1000;
};

TEST_F(TutorialMarkerScreenshotTest, TheMarkerItemLiesOverTheMarkedFieldAsItIsDrawn)
{
    const QImage Plain = frame();
    ASSERT_NE(Plain.pixelColor(16, 24), QColor(Qt::white)) << "the ground is drawn";
    EXPECT_TRUE(differingPixels(Plain, frame()).isEmpty()) << "the ground alone stays as it is";

    // Marker 3 two fields east and one south of the centre, given with a stack position.
    const TWorldMapCoordinate Marked(102, 101, 7);
    route(std::make_shared<input::TGameActionAddGUITutorialMarker>(
        std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(Marked, 1), nullptr, 3));
    const QImage Marked1 = frame();
    ASSERT_EQ(m_pController->getItems().count(3), 1u);
    const QPointer<QQuickItem> pItem = m_pController->getItems().at(3);
    const QRect ItemRect = pItem->mapRectToScene(QRectF(QPointF(0, 0), pItem->size())).toAlignedRect();
    // The centre field is the eighth of fifteen columns and the sixth of eleven rows.
    EXPECT_EQ(ItemRect, QRect((7 + 2) * 32, (5 + 1) * 32, 32, 32));

    // What the marker's effects changed lies inside the item and fills most of it.
    const QRect Drawn = differingPixels(Plain, Marked1);
    ASSERT_FALSE(Drawn.isEmpty()) << "the marker's effects are drawn";
    EXPECT_TRUE(ItemRect.contains(Drawn)) << "drawn at " << Drawn.x() << "," << Drawn.y() << " " << Drawn.width() << "x"
                                          << Drawn.height() << ", item at " << ItemRect.x() << "," << ItemRect.y();
    EXPECT_GE(Drawn.width(), 24);
    EXPECT_GE(Drawn.height(), 24);

    // The view follows its centre one field west: the marker and its item move one field east.
    m_pSession->getWorldMapViewport()->setCenterField(TWorldMapCoordinate(99, 100, 7));
    const QImage Moved = frame();
    const QRect MovedRect = pItem->mapRectToScene(QRectF(QPointF(0, 0), pItem->size())).toAlignedRect();
    EXPECT_EQ(MovedRect, ItemRect.translated(32, 0));
    const QRect MovedDrawn = differingPixels(Plain, Moved);
    EXPECT_FALSE(MovedDrawn.isEmpty());
    EXPECT_TRUE(MovedRect.contains(MovedDrawn)) << "the ground's tiles look alike, only the marker moved";
    m_pSession->getWorldMapViewport()->setCenterField(Center);
    EXPECT_TRUE(differingPixels(Marked1, frame()).united(ItemRect) == ItemRect)
        << "back at the centre only the marker's animation may differ";

    // Removing all markers takes the effects and the item away.
    route(std::make_shared<input::TGameActionRemoveAllTutorialMarkers>());
    m_pEffects->removeFinishedEffects();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pItem.isNull());
    EXPECT_TRUE(differingPixels(Plain, frame()).isEmpty());
}

} // namespace
