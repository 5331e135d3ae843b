// Lens help in a real window: the mode shows and hides the items, ends at the first click or key,
// and shows the box beside what the pointer rests on or what a map action names.
#include "input/actions/gameactionshowlenshelp.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "qmlcomponents/lenshelp/lenshelpcontroller.h"
#include "qmlcomponents/lenshelp/lenshelpmanager.h"
#include "qmlcomponents/lenshelp/lenshelpqmltypes.h"
#include "qmlcomponents/lenshelp/lenshelpquickitem.h"
#include "support/clientprocess.h"
#include "support/display.h"
#include "support/englishtexts.h"
#include "support/qmlwarnings.h"

#include <QCursor>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using norva::qmlcomponents::TLenshelpManager;
using norva::qmlcomponents::TLenshelpQuickItem;
namespace GameActionType = norva::input::GameActionType;

class LenshelpTest : public testing::Test
{
protected:
    LenshelpTest()
    {
        norva::test::requireDisplay();
        norva::qmlcomponents::registerLenshelpQmlTypes();
        m_Window.resize(400, 300);
        m_Window.setPosition(0, 0);
        m_Window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        m_Root.reset(create(R"(
Item {
    width: 400; height: 300
    property int clicks: 0
    property int keys: 0
    Item { objectName: 'mainFrame'; anchors.fill: parent }
    MouseArea { x: 50; y: 50; width: 100; height: 40; onClicked: parent.clicks++ }
    Lenshelp { objectName: 'capacity'; x: 50; y: 50; width: 100; height: 40
               caption: 'Capacity'; content: 'What you can carry' }
    Item { objectName: 'keyTarget'; focus: true; Keys.onPressed: parent.keys++ }
}
)"));
        EXPECT_NE(m_Root, nullptr);
        m_Manager = std::make_unique<TLenshelpManager>(&m_Engine, m_Root.get());
    }

    QQuickItem* create(const QByteArray& Qml)
    {
        QQmlComponent Component(&m_Engine);
        Component.setData("import QtQuick 2.5\nimport com.orlwick.qmlcomponents 1.0\n" + Qml,
                          QUrl("qrc:/test/lens.qml"));
        auto* Item = qobject_cast<QQuickItem*>(Component.beginCreate(m_Engine.rootContext()));
        EXPECT_NE(Item, nullptr) << Component.errorString().toStdString();
        if (Item != nullptr)
        {
            Item->setParentItem(m_Window.contentItem());
            Component.completeCreate();
        }
        return Item;
    }

    void movePointer(const QPoint& WindowPosition)
    {
        QCursor::setPos(m_Window.mapToGlobal(WindowPosition));
        QTest::qWait(50);
    }

    static std::shared_ptr<norva::input::IGameAction> simpleAction(int32_t Type)
    {
        return std::make_shared<norva::input::TGameActionSimple>(Type);
    }

    static std::shared_ptr<norva::input::IGameAction> showAction(int32_t Id, const QRectF& Rect)
    {
        return std::make_shared<norva::input::TGameActionShowLenshelp>(Id, norva::worldmap::TWorldMapCoordinate(),
                                                                       Rect);
    }

    QQuickItem* box() const { return m_Manager->getController().getLenshelpItem(); }

    QQmlEngine m_Engine;
    norva::test::TQmlWarnings m_Warnings{m_Engine};
    QQuickWindow m_Window;
    std::unique_ptr<QQuickItem> m_Root;
    std::unique_ptr<TLenshelpManager> m_Manager;
};

TEST_F(LenshelpTest, ModeShowsItemsCreatesAFreshBoxAndEndsAtAClickThatGoesNowhere)
{
    auto* Capacity = m_Root->findChild<TLenshelpQuickItem*>("capacity");
    ASSERT_NE(Capacity, nullptr);
    EXPECT_FALSE(Capacity->isVisible());
    EXPECT_FALSE(Capacity->isEnabled());
    EXPECT_EQ(box(), nullptr);

    m_Manager->handleGameAction(simpleAction(GameActionType::ShowLenshelp));
    EXPECT_TRUE(TLenshelpManager::isLenshelpEnabled());
    EXPECT_TRUE(Capacity->isVisible());
    EXPECT_TRUE(Capacity->isEnabled());
    QPointer<QQuickItem> FirstBox = box();
    ASSERT_NE(FirstBox, nullptr);
    EXPECT_EQ(FirstBox->parentItem()->objectName(), "mainFrame");
    // An item created while the mode is on starts shown.
    std::unique_ptr<QQuickItem> Late(create("Lenshelp {}"));
    EXPECT_TRUE(Late->isVisible());

    // The next click ends the mode and does not reach the control below.
    QCoreApplication::processEvents();
    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    EXPECT_FALSE(TLenshelpManager::isLenshelpEnabled());
    EXPECT_EQ(m_Root->property("clicks").toInt(), 0);
    EXPECT_FALSE(Capacity->isVisible());
    EXPECT_FALSE(Late->isVisible());
    EXPECT_EQ(box(), nullptr);
    EXPECT_TRUE(norva::test::waitWithEvents([&FirstBox] { return FirstBox.isNull(); }));
    // With the mode off, clicks work again.
    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    EXPECT_EQ(m_Root->property("clicks").toInt(), 1);
    std::unique_ptr<QQuickItem> Off(create("Lenshelp {}"));
    EXPECT_FALSE(Off->isVisible());

    m_Window.requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&m_Window));
    m_Root->findChild<QQuickItem*>("keyTarget")->forceActiveFocus();
    m_Manager->enableLenshelp();
    ASSERT_NE(box(), nullptr);
    QCoreApplication::processEvents();
    // A key press ends it as well but still reaches the focused item.
    QTest::keyClick(&m_Window, Qt::Key_A);
    EXPECT_FALSE(TLenshelpManager::isLenshelpEnabled());
    EXPECT_EQ(m_Root->property("keys").toInt(), 1);
    EXPECT_TRUE(m_Warnings.texts().isEmpty()) << m_Warnings.texts().join('\n').toStdString();
}

// A button that switches the mode on at its click: the rest of that click's way through the
// button's items leaves the mode on, and the click after it ends it.
TEST_F(LenshelpTest, TheClickThatSwitchesTheModeOnLeavesItOnAndTheNextEndsIt)
{
    QQmlComponent Component(&m_Engine);
    Component.setData(R"(
import QtQuick 2.5
import QtQuick.Controls 1.4
Item {
    anchors.fill: parent
    signal switchOn()
    Button { x: 200; y: 200; width: 80; height: 30; onClicked: parent.switchOn() }
}
)",
                      QUrl("qrc:/test/button.qml"));
    std::unique_ptr<QQuickItem> Button(qobject_cast<QQuickItem*>(Component.create()));
    ASSERT_NE(Button, nullptr) << Component.errorString().toStdString();
    Button->setParentItem(m_Window.contentItem());
    QTest::qWait(50);
    QObject::connect(Button.get(), SIGNAL(switchOn()), m_Manager.get(), SLOT(enableLenshelp()));
    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, QPoint(240, 215));
    ASSERT_TRUE(TLenshelpManager::isLenshelpEnabled());
    QTest::qWait(50);
    EXPECT_TRUE(TLenshelpManager::isLenshelpEnabled()) << "the switching click does not end the mode";
    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, QPoint(300, 100));
    EXPECT_FALSE(TLenshelpManager::isLenshelpEnabled());
}

TEST_F(LenshelpTest, HoveredItemShowsItsTextsBesideItsOwnBounds)
{
    movePointer(QPoint(300, 250));
    m_Manager->enableLenshelp();
    norva::qmlcomponents::TLenshelpController& Controller = m_Manager->getController();
    ASSERT_NE(box(), nullptr);
    EXPECT_FALSE(box()->isVisible());

    // The item's triggerRect has width 0, so the box goes beside the item's own bounds.
    m_Root->findChild<TLenshelpQuickItem*>("capacity")->setTriggerRect(QRectF(0, 0, 0, 30));
    movePointer(QPoint(100, 70));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Controller.isLenshelpVisible(); }, 20000));
    EXPECT_EQ(Controller.getCaption(), "Capacity");
    EXPECT_EQ(Controller.getContent(), "What you can carry");
    EXPECT_EQ(Controller.getTriggerRect(), QRectF(50, 50, 100, 40));
    EXPECT_TRUE(box()->isVisible());
    EXPECT_EQ(box()->x(), 150);
    EXPECT_EQ(box()->y(), 50);

    // The pointer's leave arrives from the X server whenever it is sent: wait for it, as for the
    // enter above.
    movePointer(QPoint(300, 250));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Controller.isLenshelpVisible(); }, 20000));
    EXPECT_TRUE(Controller.getCaption().isEmpty());
    EXPECT_TRUE(m_Manager->getController().getLenshelpItem() != nullptr);
    m_Manager->disableLenshelp();
}

TEST_F(LenshelpTest, MapObjectActionsShowOnceAndHide)
{
    // The explanations are read in English, as the player reads them, not as their text ids.
    const norva::test::TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    m_Manager->enableLenshelp();
    norva::qmlcomponents::TLenshelpController& Controller = m_Manager->getController();
    QSignalSpy ContentChanges(&Controller, &norva::qmlcomponents::TLenshelpController::contentChanged);
    QSignalSpy VisibleChanges(&Controller, &norva::qmlcomponents::TLenshelpController::lenshelpVisibleChanged);

    const QRectF Door(360, 100, 32, 32);
    m_Manager->handleGameAction(showAction(1104, Door));
    EXPECT_TRUE(Controller.isLenshelpVisible());
    EXPECT_EQ(Controller.getCaption(), "Door");
    EXPECT_EQ(Controller.getContent(), "Use a door to open or close it.");
    // No room right of the door: the box goes left of it, top edges aligned, in whole pixels.
    EXPECT_EQ(box()->x(), qRound(Door.left() - box()->width()));
    EXPECT_EQ(box()->y(), Door.top());
    EXPECT_EQ(ContentChanges.count(), 1);
    EXPECT_EQ(VisibleChanges.count(), 1);

    m_Manager->handleGameAction(showAction(1104, Door));
    EXPECT_EQ(ContentChanges.count(), 1);
    m_Manager->handleGameAction(showAction(1104, Door.translated(1, 0)));
    EXPECT_EQ(ContentChanges.count(), 2);
    // An id without an explanation changes nothing.
    m_Manager->handleGameAction(showAction(999, Door));
    EXPECT_EQ(ContentChanges.count(), 2);
    EXPECT_EQ(Controller.getCaption(), "Door");

    m_Manager->handleGameAction(simpleAction(GameActionType::HideLenshelp));
    EXPECT_FALSE(Controller.isLenshelpVisible());
    EXPECT_TRUE(Controller.getContent().isEmpty());
    EXPECT_EQ(VisibleChanges.count(), 2);
    m_Manager->handleGameAction(simpleAction(GameActionType::HideLenshelp));
    EXPECT_EQ(VisibleChanges.count(), 2);

    // Without a manager the items have nobody to tell; hovering one changes nothing.
    m_Manager.reset();
    EXPECT_EQ(TLenshelpManager::currentManager(), nullptr);
    EXPECT_FALSE(TLenshelpManager::isLenshelpEnabled());
    auto* Capacity = m_Root->findChild<TLenshelpQuickItem*>("capacity");
    Capacity->setVisible(true);
    Capacity->setEnabled(true);
    movePointer(QPoint(100, 70));
    movePointer(QPoint(300, 250));
    EXPECT_EQ(m_Root->property("clicks").toInt(), 0);
}

// Where the box goes beside a trigger inside the area (scene coordinates): the first place of
// right, left, above, below that fits; a clipped trigger; the fallbacks at the area's edges.
TEST(LenshelpPosition, TheFirstPlaceThatFitsInTheArea)
{
    struct TCase
    {
        const char* what;
        QSizeF panel;
        QRectF area;
        QRectF trigger;
        QPointF expected;
    };
    const QRectF Area(0, 0, 400, 300);
    const TCase Cases[] = {
        {"middle: right, top edges aligned", {100, 50}, Area, {150, 100, 40, 40}, {190, 100}},
        {"right edge: left, top edges aligned", {100, 50}, Area, {330, 100, 40, 40}, {230, 100}},
        {"bottom right: left, bottom edges aligned", {100, 50}, Area, {330, 270, 40, 30}, {230, 250}},
        {"wide trigger at the top: below, left edges aligned", {100, 50}, Area, {50, 0, 350, 40}, {50, 40}},
        {"partly above the area: clipped, then right of it", {100, 50}, Area, {150, -20, 40, 40}, {190, 0}},
        {"too tall beside and above and below: at the area's top", {100, 200}, Area, {100, 140, 40, 20}, {140, 0}},
        {"too wide on both sides: at the area's right edge below", {300, 100}, Area, {150, 100, 100, 20}, {100, 120}},
        {"larger than the area: its top-left corner", {500, 400}, {5, 5, 390, 290}, {150, 100, 40, 40}, {5, 5}},
        {"whole pixels", {100, 50}, Area, {150.4, 100.6, 40, 40}, {190, 101}},
    };
    for (const TCase& Case : Cases)
    {
        EXPECT_EQ(norva::qmlcomponents::findLenshelpPosition(Case.panel, Case.area, Case.trigger), Case.expected)
            << Case.what;
    }
}

// The box lies under a main frame that is not at the scene's origin: the frame's area less the
// margin is the limit, and the position is set in the frame's coordinates. The controller hides
// on destruction and takes a remaining box with it.
TEST(LenshelpControllerPlacement, InsideAnOffsetFrameAndGoneWithTheController)
{
    QQuickItem Scene;
    Scene.setSize(QSizeF(800, 600));
    auto* pFrame = new QQuickItem(&Scene);
    pFrame->setParentItem(&Scene);
    pFrame->setPosition(QPointF(100, 50));
    pFrame->setSize(QSizeF(400, 300));
    QPointer<QQuickItem> pBox = new QQuickItem();
    pBox->setParentItem(pFrame);
    pBox->setSize(QSizeF(120, 60));

    auto pController = std::make_unique<norva::qmlcomponents::TLenshelpController>();
    pController->setParentItem(pFrame);
    pController->setLenshelpItem(pBox);
    QSignalSpy VisibleChanges(pController.get(), &norva::qmlcomponents::TLenshelpController::lenshelpVisibleChanged);
    QSignalSpy ContentChanges(pController.get(), &norva::qmlcomponents::TLenshelpController::contentChanged);

    // The frame spans x 105..495 less the margin: right of the trigger (ends at 480) there is no
    // room, so the box goes left of it.
    pController->showLenshelp("Door", "Opens", QRectF(440, 150, 40, 40));
    EXPECT_TRUE(pController->isLenshelpVisible());
    EXPECT_EQ(pBox->position(), QPointF(440 - 120 - 100, 150 - 50));
    // In the middle it goes right of the trigger, top edges aligned.
    pController->showLenshelp("Door", "Opens", QRectF(200, 100, 40, 40));
    EXPECT_EQ(pBox->position(), QPointF(240 - 100, 100 - 50));
    EXPECT_EQ(VisibleChanges.count(), 1);
    // The box grows after it was placed, as its texts are laid out: it is placed again for its
    // new size, here below the trigger, right edges aligned, clear of the trigger.
    pController->showLenshelp("Door", "Opens", QRectF(300, 100, 40, 40));
    EXPECT_EQ(pBox->position(), QPointF(340 - 100, 100 - 50));
    pBox->setSize(QSizeF(200, 60));
    EXPECT_EQ(pBox->position(), QPointF(140 - 100, 140 - 50));
    pBox->setSize(QSizeF(120, 60));
    EXPECT_EQ(pBox->position(), QPointF(340 - 100, 100 - 50));

    pController->hideLenshelp();
    pController->hideLenshelp();
    EXPECT_EQ(VisibleChanges.count(), 2);
    EXPECT_EQ(ContentChanges.count(), 5);
    EXPECT_TRUE(pController->getCaption().isEmpty());

    pController->showLenshelp("Door", "Opens", QRectF(200, 100, 40, 40));
    pController.reset();
    EXPECT_EQ(VisibleChanges.count(), 4);
    ASSERT_FALSE(pBox.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pBox.isNull());
}

} // namespace
