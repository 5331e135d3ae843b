// The stow confirmation between the container request handling and the player: a container
// dropped onto the supply stash or a container's content stowed asks first (while the option says
// so), Yes sends the request once and stores the ask-again choice, No sends nothing, and a
// confirmed move onto its own place still sends nothing.
#include "../../container/containertestobjects.h"
#include "dialogtestwindow.h"

#include "appearances/specialmeaningappearanceids.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "container/container.h"
#include "container/containerstorage.h"
#include "container/gameactions/handler/containergameactionhandler.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "container/ui/confirmmoveobjecttostashdialogcontroller.h"
#include "input/actions/gameactionmoveobject.h"
#include "input/actions/gameactionshowconfirmmoveobjecttostashdialog.h"
#include "input/actions/gameactionstash.h"
#include "input/actions/locationcontainerwithslotgameactioncontext.h"
#include "input/actions/locationinventorygameactioncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "protobuf/protocol/gameclient_container.pb.h"
#include "protocol/gameactioncontexthelper.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "support/tempinstallation.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace
{

using namespace norva;
namespace objects = norva::test::containers;
namespace ppb = norva::protobuf::protocol;
using norva::container::TConfirmMoveObjectToStashDialogController;
using norva::test::TDialogTestWindow;

class ConfirmStowTest : public testing::Test
{
protected:
    ConfirmStowTest()
    {
        appearances::TSpecialMeaningAppearanceIds::SupplyStashId = objects::Stash;
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        // The request handling asks the dialog, the dialog answers the request handling.
        QObject::connect(&m_Handler, &container::TContainerGameActionHandler::publishGameAction, &m_Dialog,
                         &TConfirmMoveObjectToStashDialogController::handleGameAction);
        QObject::connect(&m_Dialog, &TConfirmMoveObjectToStashDialogController::publishGameAction, &m_Handler,
                         &container::TContainerGameActionHandler::handleGameAction);
        QObject::connect(&m_Handler, &container::TContainerGameActionHandler::sendMoveObject,
                         [this](const ppb::GameclientMessageMoveObject& Message) { m_Moves.push_back(Message); });
        QObject::connect(&m_Handler, &container::TContainerGameActionHandler::sendStashAction,
                         [this](const ppb::GameclientMessageStashAction& Message) { m_Stows.push_back(Message); });
        // Container 2 holds a backpack in slot 0 and the supply stash in slot 1.
        container::TContainer::TDescription Description;
        Description.containerId = 2;
        Description.numberOfSlots = 8;
        Description.totalNumberOfObjects = 2;
        Description.objects = {m_Factory.createObject(objects::Backpack, {}, {}),
                               m_Factory.createObject(objects::Stash, {}, {})};
        m_pContainers->addContainer(std::make_shared<container::TContainer>(Description));
        m_pOptions->setBoolOption(config::EClientOption::stashAskBeforeStowContainerContent, true);
    }

    static std::shared_ptr<input::IGameActionContext> slot(int Slot)
    {
        return std::make_shared<input::TLocationContainerWithSlotGameActionContext>(2, Slot);
    }
    static std::shared_ptr<input::TGameActionMoveObject>
    backpackOntoStash(std::shared_ptr<input::IGameActionContext> From)
    {
        auto pMove = std::make_shared<input::TGameActionMoveObject>(
            From, std::make_shared<input::TObjectApperanceTypeGameActionContext>(objects::Backpack), 1);
        pMove->setDestination(slot(1));
        return pMove;
    }
    bool asks() const { return m_Dialog.getDialogItem() != nullptr && m_Dialog.getPendingAction() != nullptr; }

    test::TTempInstallation m_Installation;
    std::shared_ptr<appearances::TAppearancesManager> m_pManager = objects::makeManager();
    appearances::TAppearanceInstanceFactory m_Factory{m_pManager};
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<container::TContainerStorage> m_pContainers = std::make_shared<container::TContainerStorage>();
    container::TContainerGameActionHandler m_Handler{
        m_pOptions, m_pContainers, std::make_shared<container::TObjectAppearanceInstanceInfoStorage>(),
        std::make_shared<protocol::TGameActionContextHelper>(), m_pManager};
    TDialogTestWindow m_Window;
    TConfirmMoveObjectToStashDialogController m_Dialog{m_pOptions, m_Window.engine(), m_Window.contentItem()};
    std::vector<ppb::GameclientMessageMoveObject> m_Moves;
    std::vector<ppb::GameclientMessageStashAction> m_Stows;
};

TEST_F(ConfirmStowTest, YesSendsTheMoveOnceAndAClearedChoiceStopsTheAsking)
{
    const auto pMove = backpackOntoStash(std::make_shared<input::TLocationInventoryGameActionContext>(3));
    m_Handler.handleGameAction(pMove);
    EXPECT_TRUE(m_Moves.empty());
    ASSERT_TRUE(asks());
    EXPECT_EQ(m_Dialog.getPendingAction(), pMove);
    EXPECT_TRUE(m_Dialog.getShowThisDialogAgain());

    m_Dialog.onYesClicked(false);
    ASSERT_EQ(m_Moves.size(), 1u);
    EXPECT_EQ(m_Moves[0].object_identifier().type_id(), objects::Backpack);
    EXPECT_TRUE(pMove->isConfirmed());
    EXPECT_FALSE(asks());
    EXPECT_FALSE(m_Dialog.getDialogItem());
    EXPECT_FALSE(m_pOptions->getBoolOption(config::EClientOption::stashAskBeforeStowContainerContent));

    // The next drop goes without a question.
    m_Handler.handleGameAction(backpackOntoStash(std::make_shared<input::TLocationInventoryGameActionContext>(3)));
    EXPECT_EQ(m_Moves.size(), 2u);
    EXPECT_FALSE(asks());
}

TEST_F(ConfirmStowTest, NoSendsNothingAndStowingAContainersContentAsksToo)
{
    m_Handler.handleGameAction(backpackOntoStash(std::make_shared<input::TLocationInventoryGameActionContext>(3)));
    ASSERT_TRUE(asks());
    m_Dialog.onNoClicked();
    EXPECT_FALSE(asks());
    EXPECT_TRUE(m_Moves.empty());
    EXPECT_TRUE(m_pOptions->getBoolOption(config::EClientOption::stashAskBeforeStowContainerContent));

    const auto pStow = std::make_shared<input::TGameActionStashStowContainerContent>(
        slot(0), std::make_shared<input::TObjectApperanceTypeGameActionContext>(objects::Backpack), false);
    m_Handler.handleGameAction(pStow);
    EXPECT_TRUE(m_Stows.empty());
    ASSERT_TRUE(asks());
    // Asking again stays on.
    m_Dialog.onYesClicked(true);
    ASSERT_EQ(m_Stows.size(), 1u);
    EXPECT_EQ(m_Stows[0].action(), ppb::STASH_ACTION_STOWCONTAINERCONTENT);
    EXPECT_TRUE(pStow->isConfirmed());
    EXPECT_TRUE(m_pOptions->getBoolOption(config::EClientOption::stashAskBeforeStowContainerContent));
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

TEST_F(ConfirmStowTest, AConfirmedMoveOntoItsOwnPlaceStillSendsNothing)
{
    // The backpack "moved" from the stash's own slot onto it: the question comes, the answer is
    // yes, and the request handling still drops a move that would not move anything.
    m_Handler.handleGameAction(backpackOntoStash(slot(1)));
    ASSERT_TRUE(asks());
    m_Dialog.onYesClicked(true);
    EXPECT_TRUE(m_Moves.empty());
    EXPECT_FALSE(asks());
}

TEST_F(ConfirmStowTest, AConfirmationWithoutARequestPublishesNothing)
{
    int Published = 0;
    QObject::connect(&m_Dialog, &TConfirmMoveObjectToStashDialogController::publishGameAction,
                     [&Published](std::shared_ptr<input::IGameAction>) { ++Published; });
    m_Dialog.showDialog();
    ASSERT_TRUE(m_Dialog.getDialogItem());
    m_Dialog.onYesClicked(true);
    EXPECT_EQ(Published, 0);
    EXPECT_FALSE(m_Dialog.getDialogItem());
}

// The box starts from the option it stores: a dialog shown while the option says not to ask
// starts with "do not ask again" checked.
TEST_F(ConfirmStowTest, TheAskAgainBoxStartsFromTheOption)
{
    for (const bool Ask : {true, false})
    {
        m_pOptions->setBoolOption(config::EClientOption::stashAskBeforeStowContainerContent, Ask);
        m_Dialog.showDialog();
        ASSERT_TRUE(m_Dialog.getDialogItem());
        QQuickItem* pBox = norva::test::findItem(m_Dialog.getDialogItem(), QStringLiteral("askAgainCheckBox"));
        ASSERT_NE(pBox, nullptr);
        EXPECT_EQ(pBox->property("checked").toBool(), !Ask) << Ask;
        m_Dialog.onNoClicked();
    }
}

} // namespace
