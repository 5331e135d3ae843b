// The dialog stack with real dialog QML: which dialog shows, its order and the keyboard focus it
// hands to dialogs through a real event-filter manager.
#include "dialogtestwindow.h"

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "contracts/dialogs/dialogstackcontroller.h"
#include "input/eventfiltermanager.h"

#include <QQuickItem>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using norva::contracts::TDialogControllerBase;
using norva::contracts::TDialogStackController;
using norva::test::TDialogTestWindow;

class TStackedDialog : public TDialogControllerBase
{
public:
    TStackedDialog(QQmlEngine* Engine, QQuickItem* ParentItem)
        : TDialogControllerBase(Engine, ParentItem, nullptr)
    {
    }

    void createQml() override { createDialogQml(QUrl(QStringLiteral("qrc:/test/TestDialog.qml"))); }
    void onBeforeShow() override { ++BeforeShowCalls; }

    // Opening the usual way: a fresh QML item, then show.
    void open()
    {
        close();
        createQml();
        show();
    }

    bool isVisible() const
    {
        return getMouseShieldItem() != nullptr && getMouseShieldItem()->isVisible() && getDialogItem()->isVisible();
    }

    int BeforeShowCalls = 0;
};

class DialogStackControllerTest : public ::testing::Test
{
protected:
    DialogStackControllerTest()
    {
        TDialogStackController::setSharedInstance(pStack);
        QObject::connect(pStack.get(), &TDialogStackController::dialogVisible,
                         [this](bool Visible) { VisibleSignals.push_back(Visible); });
        QObject::connect(pManager.get(), &norva::input::TEventFilterManager::requestDialogFocus,
                         [this] { ++FocusRequests; });
        QObject::connect(pManager.get(), &norva::input::TEventFilterManager::releaseDialogFocus,
                         [this] { ++FocusReleases; });
    }
    ~DialogStackControllerTest() override { TDialogStackController::setSharedInstance(nullptr); }

    QList<TDialogControllerBase*> stack() const { return pStack->getDialogs(); }

    TDialogTestWindow Window;
    std::shared_ptr<norva::input::TEventFilterManager> pManager =
        std::make_shared<norva::input::TEventFilterManager>(nullptr, nullptr, nullptr);
    std::shared_ptr<TDialogStackController> pStack = std::make_shared<TDialogStackController>(pManager);
    std::vector<bool> VisibleSignals;
    int FocusRequests = 0;
    int FocusReleases = 0;
};

TEST_F(DialogStackControllerTest, OnlyTheTopDialogShowsAndHidingItShowsTheOneBelow)
{
    TStackedDialog A(Window.engine(), Window.contentItem());
    TStackedDialog B(Window.engine(), Window.contentItem());
    A.open();
    EXPECT_TRUE(A.isVisible());
    EXPECT_EQ(A.BeforeShowCalls, 1);

    B.open();
    EXPECT_TRUE(B.isVisible());
    EXPECT_FALSE(A.getMouseShieldItem()->isVisible());
    EXPECT_FALSE(A.getDialogItem()->isVisible());
    EXPECT_TRUE(A.isOnDialogStack());
    EXPECT_EQ(A.BeforeShowCalls, 1);

    B.hide();
    EXPECT_FALSE(B.isOnDialogStack());
    EXPECT_NE(B.getDialogItem(), nullptr) << "hiding keeps the items";
    EXPECT_FALSE(B.getMouseShieldItem()->isVisible());
    EXPECT_TRUE(A.isVisible());
    EXPECT_EQ(A.BeforeShowCalls, 2);
}

TEST_F(DialogStackControllerTest, ShowingAgainRaisesWithoutListingTwice)
{
    TStackedDialog A(Window.engine(), Window.contentItem());
    TStackedDialog B(Window.engine(), Window.contentItem());
    A.open();
    B.open();
    A.show();
    EXPECT_EQ(stack(), (QList<TDialogControllerBase*>{&B, &A}));
    EXPECT_TRUE(A.isVisible());
    EXPECT_FALSE(B.getDialogItem()->isVisible());
    A.show();
    EXPECT_EQ(stack(), (QList<TDialogControllerBase*>{&B, &A}));
}

TEST_F(DialogStackControllerTest, ClosingALowerDialogKeepsTheTopOne)
{
    TStackedDialog A(Window.engine(), Window.contentItem());
    TStackedDialog B(Window.engine(), Window.contentItem());
    TStackedDialog C(Window.engine(), Window.contentItem());
    A.open();
    B.open();
    C.open();
    const int TopBeforeShowCalls = C.BeforeShowCalls;
    int Closed = 0;
    QObject::connect(&B, &TDialogControllerBase::dialogClosed, [&Closed] { ++Closed; });
    B.close();
    EXPECT_EQ(Closed, 1);
    EXPECT_EQ(B.getDialogItem(), nullptr);
    EXPECT_EQ(stack(), (QList<TDialogControllerBase*>{&A, &C}));
    EXPECT_TRUE(C.isVisible());
    EXPECT_FALSE(A.getDialogItem()->isVisible());
    // The remaining top dialog is shown again by the update and told so.
    EXPECT_EQ(C.BeforeShowCalls, TopBeforeShowCalls + 1);
}

TEST_F(DialogStackControllerTest, DialogsHoldTheKeyboardWhileAnyIsOpen)
{
    TStackedDialog A(Window.engine(), Window.contentItem());
    TStackedDialog B(Window.engine(), Window.contentItem());
    A.open();
    EXPECT_TRUE(pManager->hasDialogFocus());
    EXPECT_EQ(FocusRequests, 1);
    ASSERT_FALSE(VisibleSignals.empty());
    EXPECT_TRUE(VisibleSignals.back());

    // Every update asks again, also when nothing changed for the manager.
    B.open();
    EXPECT_EQ(FocusRequests, 2);
    EXPECT_EQ(FocusReleases, 0);

    B.close();
    EXPECT_TRUE(pManager->hasDialogFocus());
    A.close();
    EXPECT_FALSE(pManager->hasDialogFocus());
    EXPECT_EQ(FocusReleases, 1);
    EXPECT_FALSE(VisibleSignals.back());
    EXPECT_TRUE(stack().isEmpty());
}

TEST_F(DialogStackControllerTest, ADialogLeavesTheStackWhenDestroyed)
{
    TStackedDialog A(Window.engine(), Window.contentItem());
    A.open();
    {
        // Shown before its QML exists: on the stack without items, and nothing to make visible.
        TStackedDialog WithoutQml(Window.engine(), Window.contentItem());
        WithoutQml.show();
        EXPECT_TRUE(WithoutQml.isOnDialogStack());
        EXPECT_FALSE(A.getDialogItem()->isVisible());
    }
    EXPECT_EQ(stack(), (QList<TDialogControllerBase*>{&A}));
    EXPECT_TRUE(A.isVisible());
    {
        TStackedDialog Shown(Window.engine(), Window.contentItem());
        Shown.open();
    }
    EXPECT_EQ(stack(), (QList<TDialogControllerBase*>{&A}));
    EXPECT_TRUE(A.isVisible());
}

TEST_F(DialogStackControllerTest, ClosingADialogThatWasNeverCreatedStillReportsIt)
{
    TStackedDialog A(Window.engine(), Window.contentItem());
    int Closed = 0;
    QObject::connect(&A, &TDialogControllerBase::dialogClosed, [&Closed] { ++Closed; });
    A.close();
    EXPECT_EQ(Closed, 1);
    EXPECT_FALSE(A.isOnDialogStack());
}

TEST(DialogStackWithoutClient, DialogsShowAndHideWithoutStacking)
{
    ASSERT_EQ(TDialogStackController::getSharedInstance(), nullptr);
    TDialogTestWindow Window;
    TStackedDialog A(Window.engine(), Window.contentItem());
    TStackedDialog B(Window.engine(), Window.contentItem());
    A.open();
    B.open();
    EXPECT_TRUE(A.isVisible());
    EXPECT_TRUE(B.isVisible());
    EXPECT_FALSE(A.isOnDialogStack());
    B.hide();
    EXPECT_TRUE(A.isVisible());
    EXPECT_EQ(A.BeforeShowCalls, 1);
}

} // namespace
