// The cursor choice, its pictures and animation, the system shapes and the QML interface, observed
// through the application's override cursor.
#include "gamewindow/mousecursorcontroller.h"
#include "config/clientoptions.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactionsmartclick.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using norva::config::EClientOption;
using norva::gamewindow::TMouseCursorController;
using Region = TMouseCursorController::EMouseCursorRegion;

void clearOverrideCursors()
{
    while (QGuiApplication::overrideCursor() != nullptr)
    {
        QGuiApplication::restoreOverrideCursor();
    }
}

int overrideCursorCount()
{
    int Count = 0;
    while (QGuiApplication::overrideCursor() != nullptr)
    {
        QGuiApplication::restoreOverrideCursor();
        ++Count;
    }
    return Count;
}

// A strip of Frames square frames of Size pixels, frame i filled with the grey value 10 * i + 5.
QString writeStrip(const QTemporaryDir& Dir, const QString& Name, int Size, int Frames)
{
    QImage Image(Size * Frames, Size, QImage::Format_ARGB32);
    QPainter Painter(&Image);
    for (int Frame = 0; Frame < Frames; ++Frame)
    {
        Painter.fillRect(Frame * Size, 0, Size, Size, QColor(10 * Frame + 5, 10 * Frame + 5, 10 * Frame + 5));
    }
    Painter.end();
    const QString Path = Dir.filePath(Name);
    Image.save(Path, "PNG");
    return Path;
}

class MouseCursorControllerTest : public ::testing::Test
{
protected:
    MouseCursorControllerTest() { clearOverrideCursors(); }
    ~MouseCursorControllerTest() override { clearOverrideCursors(); }

    std::unique_ptr<TMouseCursorController> makeController()
    {
        auto pController = std::make_unique<TMouseCursorController>(&Engine, pOptions);
        pController->setTimeSource([this] { return Now; });
        // The first timer tick.
        pController->updateCursor();
        return pController;
    }

    void setOptions(bool System, bool Animated, bool Big)
    {
        pOptions->setBoolOption(EClientOption::mouseSystemCursor, System);
        pOptions->setBoolOption(EClientOption::mouseAnimatedCursor, Animated);
        pOptions->setBoolOption(EClientOption::mouseBigCursor, Big);
    }

    QQmlEngine Engine;
    std::shared_ptr<norva::config::TClientOptions> pOptions = std::make_shared<norva::config::TClientOptions>();
    int64_t Now = 0;
};

TEST_F(MouseCursorControllerTest, TheTopRegionDecidesAndLeavingALowerRegionKeepsIt)
{
    auto pController = makeController();
    EXPECT_EQ(pController->getTopRegion(), 0);
    EXPECT_EQ(pController->getChosenCursorType(), TMouseCursorController::CursorDefault);

    pController->setRegionCursor(Region::RegionMapWindow, TMouseCursorController::CursorWalk);
    pController->setRegionCursor(Region::RegionContainer, TMouseCursorController::CursorUse);
    pController->onEnterRegion(Region::RegionMapWindow);
    pController->onEnterRegion(Region::RegionContainer);
    EXPECT_EQ(pController->getChosenCursorType(), TMouseCursorController::CursorUse);

    pController->onExitRegion(Region::RegionMapWindow);
    EXPECT_EQ(pController->getTopRegion(), Region::RegionContainer);
    EXPECT_EQ(pController->getChosenCursorType(), TMouseCursorController::CursorUse);

    pController->onEnterRegion(Region::RegionMapWindow);
    EXPECT_EQ(pController->getTopRegion(), Region::RegionMapWindow);
    EXPECT_EQ(pController->getChosenCursorType(), TMouseCursorController::CursorWalk);

    // Entering twice lists a region once: one exit leaves it.
    pController->onEnterRegion(Region::RegionMapWindow);
    pController->onExitRegion(Region::RegionMapWindow);
    EXPECT_EQ(pController->getTopRegion(), Region::RegionContainer);

    // A region without a cursor of its own shows the default arrow.
    pController->onEnterRegion(Region::RegionMinimap);
    EXPECT_EQ(pController->getChosenCursorType(), TMouseCursorController::CursorDefault);
}

TEST_F(MouseCursorControllerTest, RequestsTakePrecedenceInTheirOrder)
{
    auto pController = makeController();
    pController->setRegionCursor(Region::RegionMapWindow, TMouseCursorController::CursorAttack);
    pController->onEnterRegion(Region::RegionMapWindow);

    pController->setOpenContainer(true);
    EXPECT_EQ(pController->getChosenCursorType(), TMouseCursorController::CursorOpen);
    pController->setPointingHand(true);
    EXPECT_EQ(pController->getChosenCursorType(), TMouseCursorController::CursorPointingHand);
    pController->setResizeVertical(true);
    EXPECT_EQ(pController->getChosenCursorType(), TMouseCursorController::CursorResizeVertical);
    pController->setResizeHorizontal(true);
    EXPECT_EQ(pController->getChosenCursorType(), TMouseCursorController::CursorResizeHorizontal);
    pController->setLenshelpMode(true);
    EXPECT_EQ(pController->getChosenCursorType(), TMouseCursorController::CursorLenshelp);
    pController->setTargetingMode(true);
    EXPECT_EQ(pController->getChosenCursorType(), TMouseCursorController::CursorCrosshair);

    // Over a container that takes no drop, a running drag shows that it would be refused.
    pController->onEnterRegion(Region::RegionContainerNoDrop);
    EXPECT_EQ(pController->getChosenCursorType(), TMouseCursorController::CursorCrosshairReject);
    pController->onExitRegion(Region::RegionContainerNoDrop);
    EXPECT_EQ(pController->getChosenCursorType(), TMouseCursorController::CursorCrosshair);

    pController->setDefaultCursor();
    EXPECT_EQ(pController->getChosenCursorType(), TMouseCursorController::CursorAttack);
}

TEST_F(MouseCursorControllerTest, TheWindowFrameShowsTheSystemCursorUntilThePointerReturns)
{
    auto pController = makeController();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);

    pController->setOverNonClientArea(true);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    pController->updateCursor(); // a timer tick
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Clearing the requests does not bring the cursor back over the frame.
    pController->setDefaultCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(pController->isOverNonClientArea());

    pController->setPointingHand(true);
    pController->setOverNonClientArea(false);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(pController->getChosenCursorType(), TMouseCursorController::CursorPointingHand);

    // Every update changes the one override cursor rather than stacking another.
    for (int Tick = 0; Tick < 5; ++Tick)
    {
        pController->updateCursor();
    }
    EXPECT_EQ(overrideCursorCount(), 1);
}

TEST_F(MouseCursorControllerTest, SystemCursorsUseTheStandardShapes)
{
    setOptions(true, true, false);
    auto pController = makeController();
    const std::pair<int, Qt::CursorShape> Expected[] = {
        {TMouseCursorController::CursorAttack, Qt::ArrowCursor},
        {TMouseCursorController::CursorCrosshair, Qt::CrossCursor},
        {TMouseCursorController::CursorCrosshairReject, Qt::ForbiddenCursor},
        {TMouseCursorController::CursorDefault, Qt::ArrowCursor},
        {TMouseCursorController::CursorDefaultReject, Qt::ForbiddenCursor},
        {TMouseCursorController::CursorLook, Qt::WhatsThisCursor},
        {TMouseCursorController::CursorOpen, Qt::OpenHandCursor},
        {TMouseCursorController::CursorReject, Qt::ForbiddenCursor},
        {TMouseCursorController::CursorResizeHorizontal, Qt::SizeHorCursor},
        {TMouseCursorController::CursorResizeVertical, Qt::SizeVerCursor},
        {TMouseCursorController::CursorTalk, Qt::ArrowCursor},
        {TMouseCursorController::CursorUse, Qt::OpenHandCursor},
        {TMouseCursorController::CursorWalk, Qt::ArrowCursor},
        {TMouseCursorController::CursorLenshelp, Qt::WhatsThisCursor},
        {TMouseCursorController::CursorPointingHand, Qt::PointingHandCursor},
        {TMouseCursorController::CursorQuickLoot, Qt::OpenHandCursor},
    };
    pController->onEnterRegion(Region::RegionBattleList);
    for (const auto& [Type, Shape] : Expected)
    {
        pController->setRegionCursor(Region::RegionBattleList, Type);
        pController->updateCursor();
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Shape) << "cursor type " << Type;
    }
}

TEST_F(MouseCursorControllerTest, PicturesComeFromTheResourceAndTheBigCursorDoublesThem)
{
    for (const bool Big : {false, true})
    {
        setOptions(false, true, Big);
        auto pController = makeController();
        const int Scale = Big ? 2 : 1;
        pController->setResizeHorizontal(true);
        const QCursor* pCursor = QGuiApplication::overrideCursor();
        ASSERT_NE(pCursor, nullptr);
        EXPECT_EQ(pCursor->shape(), Qt::BitmapCursor);
        EXPECT_EQ(pCursor->pixmap().width(), 32 * Scale);
        EXPECT_EQ(pCursor->hotSpot(), QPoint(9 * Scale, 4 * Scale));

        pController->setResizeHorizontal(false);
        pController->setRegionCursor(Region::RegionMapWindow, TMouseCursorController::CursorAttack);
        pController->onMapWindowEntered();
        pCursor = QGuiApplication::overrideCursor();
        ASSERT_NE(pCursor, nullptr);
        EXPECT_EQ(pCursor->pixmap().size(), QSize(32 * Scale, 32 * Scale)) << "one frame of the attack strip";
        EXPECT_EQ(pCursor->hotSpot(), QPoint(0, 0));
        pController.reset();
        clearOverrideCursors();
    }
}

// Every cursor type of the table: its picture's hotspot and, for the action cursors, the strip
// played at its frame rate (each strip holds one second of frames) or, without animation, the
// default arrow.
TEST_F(MouseCursorControllerTest, TheCursorTableGivesEachTypeItsHotspotAndAnimation)
{
    struct TRow
    {
        int Type;
        QPoint HotSpot;
        int FramesPerSecond;
    };
    const TRow Table[] = {
        {TMouseCursorController::CursorAttack, {0, 0}, 10},
        {TMouseCursorController::CursorCrosshair, {9, 9}, 0},
        {TMouseCursorController::CursorCrosshairReject, {9, 9}, 0},
        {TMouseCursorController::CursorDefault, {0, 0}, 0},
        {TMouseCursorController::CursorDefaultReject, {0, 0}, 0},
        {TMouseCursorController::CursorLook, {0, 0}, 6},
        {TMouseCursorController::CursorOpen, {0, 0}, 8},
        {TMouseCursorController::CursorReject, {0, 0}, 0},
        {TMouseCursorController::CursorResizeHorizontal, {9, 4}, 0},
        {TMouseCursorController::CursorResizeVertical, {4, 9}, 0},
        {TMouseCursorController::CursorTalk, {0, 0}, 6},
        {TMouseCursorController::CursorUse, {0, 0}, 8},
        {TMouseCursorController::CursorWalk, {0, 0}, 10},
        {TMouseCursorController::CursorLenshelp, {6, 6}, 0},
        {TMouseCursorController::CursorPointingHand, {0, 0}, 0},
        {TMouseCursorController::CursorQuickLoot, {0, 0}, 10},
    };
    for (const bool Animated : {true, false})
    {
        setOptions(false, Animated, false);
        auto pController = makeController();
        pController->onEnterRegion(Region::RegionContainer);
        auto pictureAt = [&](int Type, int64_t Time)
        {
            Now = Time;
            pController->setRegionCursor(Region::RegionContainer, Type);
            pController->updateCursor();
            return QGuiApplication::overrideCursor()->pixmap().toImage();
        };
        const QImage Default = pictureAt(TMouseCursorController::CursorDefault, 0);
        ASSERT_FALSE(Default.isNull());
        for (const TRow& Row : Table)
        {
            const QImage First = pictureAt(Row.Type, 0);
            const QCursor* pCursor = QGuiApplication::overrideCursor();
            ASSERT_NE(pCursor, nullptr);
            EXPECT_EQ(First.size(), QSize(32, 32)) << "type " << Row.Type;
            if (Row.FramesPerSecond == 0)
            {
                EXPECT_EQ(pCursor->hotSpot(), Row.HotSpot) << "type " << Row.Type;
                EXPECT_EQ(pictureAt(Row.Type, 500), First) << "type " << Row.Type;
                continue;
            }
            if (!Animated)
            {
                EXPECT_EQ(First, Default) << "type " << Row.Type;
                EXPECT_EQ(pictureAt(Row.Type, 500), Default) << "type " << Row.Type;
                continue;
            }
            EXPECT_NE(First, Default) << "type " << Row.Type;
            EXPECT_EQ(pCursor->hotSpot(), Row.HotSpot) << "type " << Row.Type;
            // The second frame starts after 1000 / rate ms, and a whole second brings the first back.
            const int64_t FrameTime = (1000 + Row.FramesPerSecond - 1) / Row.FramesPerSecond;
            EXPECT_EQ(pictureAt(Row.Type, FrameTime - 1), First) << "type " << Row.Type;
            EXPECT_NE(pictureAt(Row.Type, FrameTime), First) << "type " << Row.Type;
            EXPECT_EQ(pictureAt(Row.Type, 1000), First) << "type " << Row.Type;
        }
        pController.reset();
        clearOverrideCursors();
    }
}

TEST_F(MouseCursorControllerTest, FramesOfAStripAndTheirHotspots)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Strip = writeStrip(Dir, QStringLiteral("strip.png"), 32, 10);

    const auto Frames = TMouseCursorController::loadCursorFrames(Strip, 0, 0, 10, false);
    ASSERT_EQ(Frames.size(), 10u);
    EXPECT_EQ(Frames[3].pixmap().size(), QSize(32, 32));
    EXPECT_EQ(QColor(Frames[3].pixmap().toImage().pixel(5, 5)).red(), 35);

    const auto BigFrames = TMouseCursorController::loadCursorFrames(Strip, 9, 4, 10, true);
    ASSERT_EQ(BigFrames.size(), 10u);
    EXPECT_EQ(BigFrames[0].pixmap().size(), QSize(64, 64));
    EXPECT_EQ(BigFrames[0].hotSpot(), QPoint(18, 8));

    // A still cursor is the whole picture; a strip narrower than one frame has no frame at all.
    const auto Still = TMouseCursorController::loadCursorFrames(Strip, 9, 9, 0, false);
    ASSERT_EQ(Still.size(), 1u);
    EXPECT_EQ(Still[0].pixmap().size(), QSize(320, 32));
    const QString Narrow = writeStrip(Dir, QStringLiteral("narrow.png"), 20, 1);
    EXPECT_TRUE(TMouseCursorController::loadCursorFrames(Narrow, 0, 0, 10, false).empty());
}

TEST_F(MouseCursorControllerTest, TheFrameFollowsTheClock)
{
    struct TCase
    {
        int Rate;
        int64_t Now;
        std::size_t Frames;
        std::size_t Expected;
    };
    const TCase Cases[] = {
        {10, 0, 10, 0},    {10, 99, 10, 0},   {10, 100, 10, 1}, {10, 950, 10, 9},
        {10, 1000, 10, 0}, {0, 12345, 10, 0}, {6, 500, 6, 3},   {10, 1765432101234, 10, 2},
    };
    for (const TCase& Case : Cases)
    {
        EXPECT_EQ(TMouseCursorController::getFrameIndex(Case.Rate, Case.Now, Case.Frames), Case.Expected)
            << Case.Rate << " frames/s at " << Case.Now;
    }

    // The installed cursor of an animated type changes with the time source only.
    auto pController = makeController();
    pController->setRegionCursor(Region::RegionMapWindow, TMouseCursorController::CursorWalk);
    pController->onMapWindowEntered();
    const QImage First = QGuiApplication::overrideCursor()->pixmap().toImage();
    pController->updateCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor()->pixmap().toImage(), First);
    Now = 300;
    pController->updateCursor();
    EXPECT_NE(QGuiApplication::overrideCursor()->pixmap().toImage(), First);
}

TEST_F(MouseCursorControllerTest, OptionChangesReloadTheCursors)
{
    auto pController = makeController();
    pController->setRegionCursor(Region::RegionMapWindow, TMouseCursorController::CursorUse);
    pController->onMapWindowEntered();
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BitmapCursor);

    // Without animation an action cursor is the default arrow's picture.
    pOptions->setBoolOption(EClientOption::mouseAnimatedCursor, false);
    QCoreApplication::processEvents();
    pController->updateCursor();
    const QImage Use = QGuiApplication::overrideCursor()->pixmap().toImage();
    pController->setRegionCursor(Region::RegionMapWindow, TMouseCursorController::CursorDefault);
    pController->updateCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor()->pixmap().toImage(), Use);

    pOptions->setBoolOption(EClientOption::mouseSystemCursor, true);
    QCoreApplication::processEvents();
    pController->updateCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
}

TEST_F(MouseCursorControllerTest, CursorTypesOfGameActions)
{
    using norva::input::TGameActionSimple;
    const std::pair<int, int> Expected[] = {
        {3, TMouseCursorController::CursorUse},        {8, TMouseCursorController::CursorUse},
        {20, TMouseCursorController::CursorUse},       {21, TMouseCursorController::CursorUse},
        {9, TMouseCursorController::CursorLook},       {10, TMouseCursorController::CursorLook},
        {12, TMouseCursorController::CursorQuickLoot}, {26, TMouseCursorController::CursorOpen},
        {27, TMouseCursorController::CursorOpen},      {33, TMouseCursorController::CursorAttack},
        {34, TMouseCursorController::CursorAttack},    {39, TMouseCursorController::CursorCrosshair},
        {75, TMouseCursorController::CursorCrosshair}, {77, TMouseCursorController::CursorCrosshair},
        {41, TMouseCursorController::CursorWalk},      {164, TMouseCursorController::CursorWalk},
        {68, TMouseCursorController::CursorTalk},      {11, TMouseCursorController::CursorDefault},
        {2, TMouseCursorController::CursorDefault},    {297, TMouseCursorController::CursorDefault},
    };
    for (const auto& [Type, Cursor] : Expected)
    {
        EXPECT_EQ(TMouseCursorController::getCursorTypeForGameAction(std::make_shared<TGameActionSimple>(Type)), Cursor)
            << "action type " << Type;
    }
    // A smart click shows the cursor of what it wraps, through any depth.
    const auto pLook = std::make_shared<TGameActionSimple>(9);
    const auto pNested = std::make_shared<norva::input::TGameActionSmartClick>(
        std::make_shared<norva::input::TGameActionSmartClick>(pLook));
    EXPECT_EQ(TMouseCursorController::getCursorTypeForGameAction(pNested), TMouseCursorController::CursorLook);
    EXPECT_EQ(TMouseCursorController::getCursorTypeForGameAction(nullptr), TMouseCursorController::CursorDefault);
}

TEST_F(MouseCursorControllerTest, QmlReachesTheControllerThroughTheRootContext)
{
    auto pController = makeController();
    QQmlComponent Component(&Engine);
    Component.setData("import QtQuick 2.5\n"
                      "QtObject {\n"
                      "    function enterBattleList() { norvaMouseCursorController.onEnterRegion(2) }\n"
                      "    function enterMinimap() { norvaMouseCursorController.onMinimapEntered() }\n"
                      "    function exitMinimap() { norvaMouseCursorController.onMinimapExited() }\n"
                      "    function hand(on) { norvaMouseCursorController.setPointingHand(on) }\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> pObject(Component.create());
    ASSERT_TRUE(pObject) << Component.errorString().toStdString();

    ASSERT_TRUE(QMetaObject::invokeMethod(pObject.get(), "enterBattleList"));
    EXPECT_EQ(pController->getTopRegion(), Region::RegionBattleList);
    ASSERT_TRUE(QMetaObject::invokeMethod(pObject.get(), "enterMinimap"));
    EXPECT_EQ(pController->getTopRegion(), Region::RegionMinimap);
    ASSERT_TRUE(QMetaObject::invokeMethod(pObject.get(), "exitMinimap"));
    EXPECT_EQ(pController->getTopRegion(), Region::RegionBattleList);
    ASSERT_TRUE(QMetaObject::invokeMethod(pObject.get(), "hand", Q_ARG(QVariant, true)));
    EXPECT_EQ(pController->getChosenCursorType(), TMouseCursorController::CursorPointingHand);
}

} // namespace
