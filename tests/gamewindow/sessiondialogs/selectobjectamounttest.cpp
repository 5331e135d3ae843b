// The select-amount dialog: a split-stack, stow or retrieve request opens it on the whole amount
// (or, for a single piece, completes at once), OK writes the chosen amount into the waiting
// action and publishes it, Cancel and the stash closing publish nothing.
#include "dialogtestwindow.h"
#include "support/englishtexts.h"

#include "gamewindow/sessiondialogs/amountslotdata.h"
#include "gamewindow/sessiondialogs/selectobjectamountdialogcontroller.h"
#include "gamewindow/sessiondialogs/sessiondialogsqmltypes.h"
#include "input/actions/gameactionmoveobject.h"
#include "input/actions/gameactionshowsplitstackdialog.h"
#include "input/actions/gameactionstash.h"
#include "input/actions/gameactionstashdialogs.h"
#include "input/actions/locationunknowncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "qmlcomponents/appearancerendererqmltypes.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using norva::gamewindow::TSelectObjectAmountDialogController;
using norva::input::IGameAction;
using norva::input::TGameActionMoveObject;
using norva::input::TGameActionStashRetrieve;
using norva::input::TGameActionStashStowStack;
using norva::test::findItem;
using norva::test::TDialogTestWindow;

constexpr uint16_t ObjectType = 3031;

std::shared_ptr<norva::input::IGameActionContext> objectContext()
{
    return std::make_shared<norva::input::TObjectApperanceTypeGameActionContext>(ObjectType);
}

std::shared_ptr<TGameActionMoveObject> makeMove(uint8_t Count)
{
    return std::make_shared<TGameActionMoveObject>(std::make_shared<norva::input::TLocationUnknownContext>(),
                                                   objectContext(), Count);
}

std::shared_ptr<TGameActionStashStowStack> makeStow(uint8_t Count)
{
    return std::make_shared<TGameActionStashStowStack>(std::make_shared<norva::input::TLocationUnknownContext>(),
                                                       objectContext(), Count);
}

std::shared_ptr<TGameActionStashRetrieve> makeRetrieve(uint32_t Count)
{
    return std::make_shared<TGameActionStashRetrieve>(ObjectType, Count, 0);
}

class SelectObjectAmountTest : public testing::Test
{
protected:
    SelectObjectAmountTest()
    {
        norva::gamewindow::registerSessionDialogsQmlTypes();
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
    }

    void request(const std::shared_ptr<IGameAction>& pAction)
    {
        m_Controller.handleGameAction(pAction);
        TDialogTestWindow::settle();
    }

    QQuickItem* dialogItem() const { return m_Controller.getDialogItem(); }

    // The texts the player reads, so that a number or a name put into a text shows.
    norva::test::TEnglishTexts m_Texts;
    TDialogTestWindow m_Window;
    TSelectObjectAmountDialogController m_Controller{m_Window.engine(), m_Window.contentItem()};
    QSignalSpy m_Published{&m_Controller, &TSelectObjectAmountDialogController::publishGameAction};
};

TEST_F(SelectObjectAmountTest, OkPublishesTheWaitingActionWithTheChosenAmount)
{
    ASSERT_TRUE(m_Texts.isInstalled());
    struct TCase
    {
        const char* name;
        std::shared_ptr<IGameAction> waiting;
        std::shared_ptr<IGameAction> request;
        uint32_t whole;
        uint32_t chosen;
        QString caption;
        QString what;
    };
    const auto Move = makeMove(20);
    const auto Stow = makeStow(100);
    const auto Retrieve = makeRetrieve(70000);
    const std::vector<TCase> Cases = {
        {"move 7 of 20", Move, std::make_shared<norva::input::TGameActionShowSplitStackDialog>(Move), 20, 7,
         qtTrId("selectamount_move_caption"), qtTrId("selectamount_move")},
        {"stow 42 of 100", Stow, std::make_shared<norva::input::TGameActionStashOpenStowStackDialog>(Stow), 100, 42,
         qtTrId("selectamount_stow_caption"), qtTrId("selectamount_stow")},
        {"retrieve 65536 of 70000", Retrieve,
         std::make_shared<norva::input::TGameActionStashOpenRetrieveDialog>(Retrieve), 70000, 65536,
         qtTrId("selectamount_retrieve_caption"), qtTrId("selectamount_retrieve")},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        m_Published.clear();
        request(Case.request);
        ASSERT_NE(dialogItem(), nullptr);
        EXPECT_TRUE(dialogItem()->isVisible());
        EXPECT_EQ(m_Controller.getPendingAction(), Case.waiting);
        EXPECT_EQ(m_Controller.getMaxAmount(), Case.whole);
        ASSERT_NE(m_Controller.getSlotData(), nullptr);
        EXPECT_EQ(m_Controller.getSlotData()->getTypeID(), ObjectType);
        EXPECT_EQ(m_Controller.getSlotData()->getCount(), Case.whole);
        EXPECT_EQ(m_Controller.getCaption(), Case.caption);
        EXPECT_EQ(m_Controller.getMessage(), qtTrId("selectamount_set_desired_number").arg(Case.what));
        EXPECT_EQ(dialogItem()->property("caption").toString(), Case.caption);
        EXPECT_EQ(findItem(dialogItem(), "objectRenderer")->property("typeid").toInt(), ObjectType);
        // The chooser starts at the whole amount.
        EXPECT_EQ(findItem(dialogItem(), "amountSlider")->property("value").toDouble(), double(Case.whole));

        QSignalSpy CountChanged(m_Controller.getSlotData().get(), &norva::gamewindow::TAmountSlotData::countChanged);
        m_Controller.setCurrentAmount(Case.chosen);
        m_Controller.setCurrentAmount(Case.chosen);
        EXPECT_EQ(CountChanged.size(), 1);
        EXPECT_EQ(m_Published.size(), 0);

        m_Controller.okButtonClicked();
        TDialogTestWindow::settle();
        ASSERT_EQ(m_Published.size(), 1);
        const auto pPublished = m_Published.at(0).at(0).value<std::shared_ptr<IGameAction>>();
        EXPECT_EQ(pPublished, Case.waiting);
        EXPECT_EQ(dialogItem(), nullptr);
        EXPECT_EQ(m_Controller.getPendingAction(), nullptr);
        EXPECT_EQ(m_Controller.getSlotData(), nullptr);
        EXPECT_EQ(m_Controller.getMaxAmount(), 0u);
    }
    EXPECT_EQ(Move->getCount(), 7);
    EXPECT_EQ(Stow->getCount(), 42);
    EXPECT_EQ(Retrieve->getCount(), 65536u);
}

TEST_F(SelectObjectAmountTest, AStashAmountOfOneCompletesAtOnceAndZeroDoesNothing)
{
    const auto StowOne = makeStow(1);
    const auto RetrieveOne = makeRetrieve(1);
    request(std::make_shared<norva::input::TGameActionStashOpenStowStackDialog>(makeStow(0)));
    request(std::make_shared<norva::input::TGameActionStashOpenRetrieveDialog>(makeRetrieve(0)));
    EXPECT_EQ(m_Published.size(), 0);
    request(std::make_shared<norva::input::TGameActionStashOpenStowStackDialog>(StowOne));
    request(std::make_shared<norva::input::TGameActionStashOpenRetrieveDialog>(RetrieveOne));
    ASSERT_EQ(m_Published.size(), 2);
    EXPECT_EQ(m_Published.at(0).at(0).value<std::shared_ptr<IGameAction>>(), StowOne);
    EXPECT_EQ(m_Published.at(1).at(0).value<std::shared_ptr<IGameAction>>(), RetrieveOne);
    EXPECT_EQ(RetrieveOne->getCount(), 1u);
    EXPECT_EQ(dialogItem(), nullptr);
    EXPECT_EQ(m_Controller.getPendingAction(), nullptr);

    // Actions of other types are not the dialog's.
    request(makeMove(20));
    request(makeStow(20));
    EXPECT_EQ(dialogItem(), nullptr);
    EXPECT_EQ(m_Published.size(), 2);
}

TEST_F(SelectObjectAmountTest, CancelAndTheClosedStashPublishNothing)
{
    struct TCase
    {
        const char* name;
        std::shared_ptr<IGameAction> request;
        bool closedByStash;
    };
    const std::vector<TCase> Cases = {
        {"move", std::make_shared<norva::input::TGameActionShowSplitStackDialog>(makeMove(20)), false},
        {"stow", std::make_shared<norva::input::TGameActionStashOpenStowStackDialog>(makeStow(20)), true},
        {"retrieve", std::make_shared<norva::input::TGameActionStashOpenRetrieveDialog>(makeRetrieve(20)), true},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        request(Case.request);
        QSignalSpy Closed(&m_Controller, &TSelectObjectAmountDialogController::dialogClosed);
        m_Controller.onStashNoLongerAvailable();
        TDialogTestWindow::settle();
        EXPECT_EQ(dialogItem() == nullptr, Case.closedByStash);
        EXPECT_EQ(Closed.size(), Case.closedByStash ? 1 : 0);

        request(Case.request);
        ASSERT_NE(dialogItem(), nullptr);
        m_Controller.setCurrentAmount(5);
        QQuickItem* pCancel = findItem(dialogItem(), "cancelButton");
        ASSERT_NE(pCancel, nullptr);
        QMetaObject::invokeMethod(pCancel, "clicked");
        TDialogTestWindow::settle();
        EXPECT_EQ(dialogItem(), nullptr);
        EXPECT_EQ(m_Controller.getPendingAction(), nullptr);
        EXPECT_EQ(m_Published.size(), 0);
    }
    // Escape cancels as well.
    request(Cases.front().request);
    ASSERT_NE(dialogItem(), nullptr);
    norva::test::sendKey(dialogItem(), Qt::Key_Escape);
    TDialogTestWindow::settle();
    EXPECT_EQ(dialogItem(), nullptr);
    EXPECT_EQ(m_Published.size(), 0);
}

TEST_F(SelectObjectAmountTest, ReturnInTheShownDialogPublishesTheAmountTheChooserReports)
{
    const auto Move = makeMove(20);
    request(std::make_shared<norva::input::TGameActionShowSplitStackDialog>(Move));
    ASSERT_NE(dialogItem(), nullptr);
    QQuickItem* pSlider = findItem(dialogItem(), "amountSlider");
    ASSERT_NE(pSlider, nullptr);
    pSlider->setProperty("value", 12);
    TDialogTestWindow::settle();
    EXPECT_EQ(m_Controller.getSlotData()->getCount(), 12u);
    norva::test::sendKey(dialogItem(), Qt::Key_Return);
    TDialogTestWindow::settle();
    ASSERT_EQ(m_Published.size(), 1);
    EXPECT_EQ(Move->getCount(), 12);
}

} // namespace
