// The creature-HUD overlay on a real QML engine: one item per creature of the provider's records,
// created asynchronously from the HUD template, moved with its creature and destroyed when the
// creature leaves the records; and the template's layout of name, bars and icons.
#include "creatures/creaturestorage.h"
#include "hudtestimages.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "renderer/worldmapcamera.h"
#include "support/qmlwarnings.h"
#include "worldmap/hud/creaturehudcontroller.h"
#include "worldmap/hud/creaturehudoverlaycontroller.h"
#include "worldmap/hud/creaturehudqmlrenderinfo.h"
#include "worldmap/hud/creaturehudqmltypes.h"
#include "worldmap/hudrender/creaturehudrenderprovider.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQmlIncubator>
#include <QQuickItem>

#include <cmath>

namespace
{

using namespace norva;
using worldmap::TCreatureHUDData;
using worldmap::TWorldMapSubfieldCoordinate;

// Records given by the test in place of a world.
class TListedHUDProvider : public worldmap::TCreatureHUDRenderProvider
{
public:
    TListedHUDProvider()
        : worldmap::TCreatureHUDRenderProvider(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    std::vector<TCreatureHUDData> getCreatureHUDData() const override { return records; }

    std::vector<TCreatureHUDData> records;
};

// Incubates only when the test lets it, as a window does between frames.
class TStepIncubationController : public QQmlIncubationController
{
public:
    void step() { incubateFor(1000); }
};

TCreatureHUDData record(std::uint32_t Id, int X, int Y, int Z, const QString& Name = QStringLiteral("Rat"))
{
    TCreatureHUDData Record;
    Record.creatureId = Id;
    Record.position = TWorldMapSubfieldCoordinate(X, Y, Z);
    Record.name = Name;
    Record.healthPercent = 100;
    Record.showHealthBar = true;
    return Record;
}

class CreatureHUDOverlayTest : public ::testing::Test
{
protected:
    // The HUD's texts are the component folder's, with the library's tooltip items.
    static void SetUpTestSuite()
    {
        worldmap::registerCreatureHUDQmlTypes();
        qmlcomponents::registerQmlLibraryQmlTypes();
    }

    void SetUp() override
    {
        Engine.setIncubationController(&Incubation);
        test::addHUDTestImageProviders(Engine);
        QQmlComponent Root(&Engine);
        Root.setData("import QtQuick 2.5\nItem { width: 480; height: 352 }", QUrl());
        m_pContainer.reset(qobject_cast<QQuickItem*>(Root.create()));
        ASSERT_TRUE(m_pContainer) << Root.errorString().toStdString();
        // The view's top-left corner shows subfield (3200, 3200) of floor 7.
        pCamera->setPosition(TWorldMapSubfieldCoordinate(3200, 3200, 7));
        pOverlay = std::make_unique<worldmap::TCreatureHUDOverlayController>(m_pContainer.get());
        pOverlay->setServices(pProvider, pCreatures, pCamera);
    }

    void TearDown() override
    {
        pOverlay.reset();
        // Deferred deletions of the items run before the container goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_pContainer.reset();
        EXPECT_TRUE(Warnings.texts().isEmpty()) << Warnings.texts().join('\n').toStdString();
    }

    // Refreshes, lets the incubation finish and refreshes again so that finished items attach.
    void refreshUntilAttached()
    {
        pOverlay->refreshCreatureHUDs();
        for (int Attempt = 0; Attempt < 50; ++Attempt)
        {
            Incubation.step();
            QCoreApplication::processEvents();
            pOverlay->refreshCreatureHUDs();
            bool All = true;
            for (const auto& Record : pProvider->records)
            {
                const auto* pController = pOverlay->getController(Record.creatureId);
                All = All && pController && pController->getItem();
            }
            if (All)
            {
                // Asynchronous loaders of the bars finish on later steps.
                Incubation.step();
                QCoreApplication::processEvents();
                return;
            }
        }
        FAIL() << "the HUD items were not created";
    }

    QQuickItem* itemOf(std::uint32_t Id) const
    {
        const auto* pController = pOverlay->getController(Id);
        return pController ? pController->getItem() : nullptr;
    }

    static QQuickItem* part(QQuickItem* pItem, const char* Name)
    {
        return pItem->findChild<QQuickItem*>(QString::fromLatin1(Name));
    }

    QQmlEngine Engine;
    test::TQmlWarnings Warnings{Engine};
    TStepIncubationController Incubation;
    std::unique_ptr<QQuickItem> m_pContainer;
    std::shared_ptr<TListedHUDProvider> pProvider = std::make_shared<TListedHUDProvider>();
    std::shared_ptr<creatures::TCreatureStorage> pCreatures = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<renderer::TWorldMapCamera> pCamera = std::make_shared<renderer::TWorldMapCamera>();
    std::unique_ptr<worldmap::TCreatureHUDOverlayController> pOverlay;
};

TEST_F(CreatureHUDOverlayTest, ItemsAreCreatedMovedAndDestroyedWithTheirCreatures)
{
    pProvider->records = {record(1, 3200 + 64, 3200 + 32, 7, "Own Hero"), record(2, 3200 + 160, 3200 + 96, 7)};
    pProvider->records[0].raised = true;
    pOverlay->refreshCreatureHUDs();
    ASSERT_EQ(pOverlay->getControllerCount(), 2u);
    EXPECT_EQ(itemOf(1), nullptr) << "creation is asynchronous";

    refreshUntilAttached();
    QPointer<QQuickItem> pFirst = itemOf(1);
    QPointer<QQuickItem> pSecond = itemOf(2);
    ASSERT_TRUE(pFirst && pSecond);
    EXPECT_EQ(pFirst->parentItem(), m_pContainer.get());
    EXPECT_EQ(pFirst->property("creatureHUDInfo").value<QObject*>(), pOverlay->getController(1)->getRenderInfo().get());
    EXPECT_EQ(part(pFirst, "creatureName")->property("text").toString(), QStringLiteral("Own Hero"));
    // The item is one field wide, placed on the creature's field relative to the camera.
    EXPECT_EQ(pFirst->position(), QPointF(64, 32));
    EXPECT_EQ(pSecond->position(), QPointF(160, 96));
    EXPECT_EQ(pFirst->z(), 9999.0) << "the own HUD lies above the others";
    EXPECT_EQ(pSecond->z(), 0.0);

    // The creature walks half a field; the other disappears; a third one comes.
    pProvider->records = {record(1, 3200 + 80, 3200 + 32, 7, "Own Hero"), record(3, 3200, 3200, 7)};
    pProvider->records[0].raised = true;
    pOverlay->refreshCreatureHUDs();
    EXPECT_EQ(itemOf(1), pFirst.data()) << "a creature keeps its item";
    EXPECT_EQ(pFirst->position(), QPointF(80, 32));
    EXPECT_EQ(pOverlay->getController(2), nullptr);
    ASSERT_FALSE(pSecond.isNull()) << "deleted later, not at once";
    EXPECT_FALSE(pSecond->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pSecond.isNull());
    refreshUntilAttached();
    ASSERT_NE(itemOf(3), nullptr);
    EXPECT_EQ(itemOf(3)->position(), QPointF(0, 0));

    // The camera moves one field right: every HUD moves one field left.
    pCamera->setPosition(TWorldMapSubfieldCoordinate(3200 + 32, 3200, 7));
    pOverlay->update();
    EXPECT_EQ(pFirst->position(), QPointF(48, 32));

    // Without a session every HUD goes.
    pOverlay->setGameSession(nullptr);
    EXPECT_EQ(pOverlay->getControllerCount(), 0u);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pFirst.isNull());
}

TEST_F(CreatureHUDOverlayTest, EachFloorShiftsTheHUDOneFieldAndTheCameraScaleSizesTheField)
{
    // Floor 7 at (x, y) maps from (x + 224, y + 224), floor 6 from (x + 192, y + 192): one floor
    // higher lies one field up and left on screen.
    pProvider->records = {record(1, 3200 + 64, 3200 + 64, 7), record(2, 3200 + 64, 3200 + 64, 6),
                          record(3, 3200 + 64, 3200 + 64, 5)};
    refreshUntilAttached();
    EXPECT_EQ(itemOf(1)->position(), QPointF(64, 64));
    EXPECT_EQ(itemOf(2)->position(), QPointF(32, 32));
    EXPECT_EQ(itemOf(3)->position(), QPointF(0, 0));

    // At scale 2 a field is 64 pixels: the item, laid out as 32 wide, is centred on it.
    pCamera->setScaleFactor(2.0f);
    pOverlay->update();
    const QMatrix4x4& Matrix = pCamera->getScaledViewMatrix();
    const QPointF Mapped = Matrix.map(QPointF(3200 + 64 + 224, 3200 + 64 + 224));
    EXPECT_GT(Mapped.x(), 64 + 32) << "the scale moves the field";
    EXPECT_EQ(itemOf(1)->x(), std::floor(64 * 0.5 - 16 + Mapped.x() + 0.5));
    EXPECT_EQ(itemOf(1)->y(), std::floor(Mapped.y()));
    EXPECT_FLOAT_EQ(pOverlay->getController(1)->getRenderInfo()->getScaleFactor(), 2.0f)
        << "the record carries the camera's scale";
}

TEST_F(CreatureHUDOverlayTest, ACreatureGoneBeforeItsItemExistsLeavesNothingBehind)
{
    pProvider->records = {record(1, 3200, 3200, 7)};
    pOverlay->refreshCreatureHUDs();
    pProvider->records.clear();
    pOverlay->refreshCreatureHUDs();
    EXPECT_EQ(pOverlay->getControllerCount(), 0u);
    Incubation.step();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_pContainer->childItems().isEmpty()) << "the abandoned creation attaches no item";
}

TEST_F(CreatureHUDOverlayTest, AnItemFinishedButNotYetAttachedIsDeletedWithItsController)
{
    QQmlComponent Component(&Engine, QUrl(QStringLiteral("qrc:/qmlcomponents/CreatureHUD.qml")));
    ASSERT_FALSE(Component.isError()) << Component.errorString().toStdString();
    auto pIncubator = std::make_shared<QQmlIncubator>(QQmlIncubator::Asynchronous);
    Component.create(*pIncubator);
    auto pController = std::make_unique<worldmap::TCreatureHUDController>(pIncubator, m_pContainer.get());
    Incubation.step();
    ASSERT_TRUE(pIncubator->isReady());
    QPointer<QObject> pFinished = pIncubator->object();
    ASSERT_FALSE(pFinished.isNull());
    EXPECT_EQ(pController->getItem(), nullptr) << "attached on the next update only";

    pController.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pFinished.isNull());
}

TEST_F(CreatureHUDOverlayTest, AMissingServiceRemovesEveryHUD)
{
    pProvider->records = {record(1, 3200, 3200, 7)};
    refreshUntilAttached();
    ASSERT_EQ(pOverlay->getControllerCount(), 1u);
    pOverlay->setServices(pProvider, nullptr, pCamera);
    pOverlay->update();
    EXPECT_EQ(pOverlay->getControllerCount(), 0u);
}

// The bars' places and sizes for the bar options of a record.
struct TBarCase
{
    const char* name;
    bool health;
    bool mana;
    bool shield;
    bool arc;
    std::uint8_t shieldPercent;
    // y of each bar, -1 when it is not shown.
    int healthY;
    int shieldY;
    int manaY;
    int barsHeight;
    int shieldWidth;
};

TEST_F(CreatureHUDOverlayTest, TheTemplateStacksTheBarsByWhatIsShown)
{
    const std::vector<TBarCase> Cases = {
        {"health and mana", true, true, false, false, 0, 0, -1, 4, 9, 0},
        {"health, shield and mana", true, true, true, false, 50, 0, 4, 5, 9, 14},
        {"a small shield", true, true, true, false, 5, 0, 4, 5, 9, 3},
        {"a full shield", true, true, true, false, 100, 0, 4, 5, 9, 27},
        {"an empty shield", true, true, true, false, 0, 0, 4, 5, 9, 0},
        {"mana alone", false, true, false, false, 0, -1, -1, 0, 5, 0},
        {"shield without mana", true, false, true, false, 50, 0, -1, -1, 5, 14},
        {"health alone", true, false, false, false, 0, 0, -1, -1, 5, 0},
        {"arcs", true, true, true, true, 50, -1, -1, -1, 1, 14},
    };
    std::uint32_t Id = 1;
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        auto Record = record(Id, 3200 + 160, 3200 + 160, 7);
        Record.showHealthBar = Case.health;
        Record.showManaBar = Case.mana;
        Record.showManaShieldBar = Case.shield;
        Record.showAsArc = Case.arc;
        Record.manaShieldPercent = Case.shieldPercent;
        Record.manaPercent = 50;
        pProvider->records = {Record};
        refreshUntilAttached();
        QQuickItem* pItem = itemOf(Id);
        ASSERT_NE(pItem, nullptr);
        const auto check = [pItem](const char* Name, int ExpectedY)
        {
            QQuickItem* pBar = part(pItem, Name);
            ASSERT_NE(pBar, nullptr) << Name;
            EXPECT_EQ(pBar->isVisible(), ExpectedY >= 0) << Name;
            if (ExpectedY >= 0)
            {
                EXPECT_EQ(pBar->y(), ExpectedY) << Name;
            }
        };
        check("healthBar", Case.healthY);
        check("manaShieldBar", Case.shieldY);
        check("manaBar", Case.manaY);
        EXPECT_EQ(part(pItem, "bars")->height(), Case.barsHeight);
        EXPECT_EQ(part(pItem, "manaShieldBar")->width(), Case.shieldWidth);
        QQuickItem* pArcs = part(pItem, "hitpointsManaArcs");
        EXPECT_EQ(pArcs->property("source").toUrl().isEmpty(), !Case.arc);
        if (Case.arc)
        {
            // The arc view loads (Loader.Ready) and takes the HUD's values. Its file is compiled
            // on the engine's loader thread, so this waits for that too.
            QElapsedTimer Waited;
            Waited.start();
            while (pArcs->property("status").toInt() != 1 && Waited.elapsed() < 10000)
            {
                Incubation.step();
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            }
            ASSERT_EQ(pArcs->property("status").toInt(), 1);
            QObject* pArcView = pArcs->property("item").value<QObject*>();
            ASSERT_NE(pArcView, nullptr);
            EXPECT_DOUBLE_EQ(pArcView->property("fillRateMana").toDouble(), 0.5);
            EXPECT_TRUE(pArcView->property("manaShieldVisible").toBool());
            EXPECT_EQ(pArcView->property("hitpointsBaseColor").value<QColor>(), QColor(0, 192, 0));
        }
        // The bars end at the field's top edge, the name stands right above them.
        QQuickItem* pBars = part(pItem, "bars");
        QQuickItem* pName = part(pItem, "creatureName");
        EXPECT_EQ(pBars->y() + pBars->height(), 0);
        EXPECT_EQ(pName->y() + pName->height() + 1, pBars->y());
        ++Id;
    }
}

TEST_F(CreatureHUDOverlayTest, PartsNearTheMapEdgesAreMovedInside)
{
    pProvider->records = {record(1, 3200 + 160, 3200 + 160, 7, "Centurion Of The Far North"),
                          record(2, 3200 - 16, 3200 + 160, 7, "Centurion Of The Far North"),
                          record(3, 3200 + 160, 3200, 7, "Centurion Of The Far North")};
    refreshUntilAttached();

    // In the middle the label is centred over the field and above the bars.
    QQuickItem* pMiddle = itemOf(1);
    QQuickItem* pMiddleName = part(pMiddle, "creatureName");
    EXPECT_NEAR(pMiddleName->x() + pMiddleName->width() / 2, 16, 0.5);
    EXPECT_LT(pMiddleName->y(), 0);

    // At the left edge the label starts at the map's left edge.
    QQuickItem* pLeft = itemOf(2);
    ASSERT_LT(pLeft->x() + 16 - part(pLeft, "creatureName")->width() / 2, 0) << "the fixture's label would leave";
    EXPECT_EQ(pLeft->x() + part(pLeft, "creatureName")->x(), 0);
    EXPECT_GE(pLeft->x() + part(pLeft, "bars")->x(), 0);

    // At the top edge the label and the icons come down to the map's top edge.
    QQuickItem* pTop = itemOf(3);
    EXPECT_EQ(pTop->y(), 0);
    EXPECT_EQ(pTop->y() + part(pTop, "creatureName")->y(), 0);
    EXPECT_GE(pTop->y() + part(pTop, "symbols")->y(), 0);
}

TEST_F(CreatureHUDOverlayTest, NamesFromTheServerAreShownAsPlainText)
{
    pProvider->records = {record(1, 3200 + 160, 3200 + 160, 7, "<b>Bold</b> &amp; <img src=x>")};
    refreshUntilAttached();
    QQuickItem* pName = part(itemOf(1), "creatureName");
    EXPECT_EQ(pName->property("text").toString(), QStringLiteral("<b>Bold</b> &amp; <img src=x>"));
    EXPECT_EQ(pName->property("textFormat").toInt(), 0) << "Text.PlainText";
}

TEST_F(CreatureHUDOverlayTest, AFiendishMonsterNameGlowsUntilTheMarkIsCleared)
{
    auto Record = record(1, 3200 + 160, 3200 + 160, 7);
    Record.stateFlags.otherIcons = {{creatures::TCreatureOtherIcon::CreatureIcon, 5, 0}};
    pProvider->records = {Record};
    refreshUntilAttached();
    QQuickItem* pGlow = part(itemOf(1), "glow");
    ASSERT_NE(pGlow, nullptr);
    EXPECT_TRUE(pGlow->property("active").toBool());
    EXPECT_NE(pGlow->property("item").value<QObject*>(), nullptr);

    pProvider->records[0].stateFlags.otherIcons.clear();
    pOverlay->update();
    EXPECT_FALSE(pGlow->property("active").toBool());
    EXPECT_EQ(pGlow->property("item").value<QObject*>(), nullptr);
}

} // namespace
