// The prey dialog of the real game client in a shown main window, signed in to the local world
// over loopback: the player chooses a prey from the bestiary for the slot that offers its
// monsters. Confirming the wildcards turns the slot into the bestiary's offer, with its races, a
// name filter over them and the confirmation of the race picked; confirming the race makes the
// world hunt it in that slot. The hunting tasks' choice among all races has its name filter too.
#include "gamewindow/localworlddialogs.h"

#include "contracts/dialogs/messagedialogbutton.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "input/actions/gameactionopenpreydialog.h"
#include "prey/preydata.h"
#include "prey/preyhuntingtaskdata.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preystorage.h"
#include "prey/ui/preydialogcontroller.h"
#include "prey/ui/preyhuntingtaskspagecontroller.h"
#include "prey/ui/preypreypagecontroller.h"
#include "support/gameserver/localworld/localworldprey.h"

#include <QTest>

#include <gtest/gtest.h>

namespace preydialoglocalworldtest
{
namespace
{

using norva::prey::TPreyDialogController;
using norva::test::findItem;
using norva::test::findItems;
using norva::test::TDialogTestWindow;
using norva::test::TLocalWorldPrey;

class PreyDialogInTheLocalWorld : public norva::test::TDialogsInTheLocalWorld
{
protected:
    void followWorldOutput()
    {
        QObject::connect(localWorld.server.get(), &norva::test::TLocalWorldServer::logLine,
                         [this](const QString& Line) { worldLines << Line; });
    }

    bool worldSaid(const QString& Line)
    {
        return norva::test::waitWithEvents([&] { return worldLines.contains(Line); }, 15000);
    }

    void clickItem(QQuickItem* pItem)
    {
        ASSERT_NE(pItem, nullptr);
        ASSERT_TRUE(pItem->isVisible()) << pItem->objectName().toStdString();
        const QRectF Box = pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, Box.center().toPoint());
        TDialogTestWindow::settle();
    }

    // The texts of the visible buttons named Prefix plus their place, in their order.
    static QStringList buttonTexts(QQuickItem* pRoot, const QString& Prefix)
    {
        QStringList Texts;
        for (int Index = 0;; ++Index)
        {
            QQuickItem* pButton = findItem(pRoot, Prefix + QString::number(Index));
            if (!pButton)
            {
                return Texts;
            }
            if (pButton->isVisible())
            {
                Texts << pButton->property("text").toString();
            }
        }
    }

    void typeInto(QQuickItem* pField, const QString& Text)
    {
        clickItem(pField);
        norva::test::typeText(&window, Text);
        TDialogTestWindow::settle();
    }

    QStringList worldLines;
};

TEST_F(PreyDialogInTheLocalWorld, ABestiaryChoiceShowsTheRacesWithAFilterAndTheWorldHuntsThePickedOne)
{
    followWorldOutput();
    ASSERT_TRUE(resizeTo({1280, 800}));
    const auto pPrey = session->findPart<norva::prey::TPreyStorage>();
    ASSERT_NE(pPrey, nullptr);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pPrey->allSlotsReceived(); }, 15000));
    const auto pSlot = pPrey->getPreyData().at(1);
    ASSERT_EQ(pSlot->getState(), norva::prey::PREY_STATE_GRID_SELECTION);
    const auto pDialog = client->findService<TPreyDialogController>();
    ASSERT_NE(pDialog, nullptr);
    publish(std::make_shared<norva::input::TGameActionOpenPreyDialog>(0));
    ASSERT_NE(pDialog->getDialogItem(), nullptr);
    TDialogTestWindow::settle();
    QQuickItem* pSlotItem = findItem(pDialog->getDialogItem(), QStringLiteral("preySlot_1"));
    ASSERT_NE(pSlotItem, nullptr);
    EXPECT_FALSE(findItem(pSlotItem, QStringLiteral("bestiaryChoice"))->isVisible());

    // Choosing from the bestiary asks for the wildcards; yes sends the request.
    clickItem(findItem(pSlotItem, QStringLiteral("choosePreyButton")));
    auto* pPage = qobject_cast<norva::prey::TPreyPreyPageController*>(pDialog->getPreyPageController());
    ASSERT_NE(pPage, nullptr);
    norva::contracts::TMessageDialogController* pBox = pPage->getChoosePreyBox();
    ASSERT_TRUE(pBox->getDialogItem() && pBox->getDialogItem()->isVisible());
    pBox->onDialogButtonClicked(QVariant::fromValue(static_cast<int>(norva::contracts::Yes)));
    ASSERT_TRUE(worldSaid(QStringLiteral("prey: received prey action slot 1 action 3")))
        << worldLines.join('\n').toStdString();
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return pSlot->getState() == norva::prey::PREY_STATE_BESTIARY_SELECTION; }, 15000));
    TDialogTestWindow::settle();

    // The slot shows the bestiary's offer: every race the world offered, the one a hunting task
    // hunts first and marked so, the others by name, and a confirmation that waits for a pick.
    QQuickItem* pChoice = findItem(pSlotItem, QStringLiteral("bestiaryChoice"));
    ASSERT_NE(pChoice, nullptr);
    EXPECT_TRUE(pChoice->isVisible());
    EXPECT_FALSE(findItem(pSlotItem, QStringLiteral("choosePreyButton"))->isVisible());
    EXPECT_EQ(buttonTexts(pChoice, QStringLiteral("bestiaryRaceButton_")),
              (QStringList{qtTrId("prey_dialog_bestiary_race_hunted").arg("Bandit"), QStringLiteral("Cave Troll"),
                           QStringLiteral("Slime")}));
    QQuickItem* pConfirm = findItem(pChoice, QStringLiteral("bestiaryConfirmButton"));
    ASSERT_NE(pConfirm, nullptr);
    EXPECT_FALSE(pConfirm->isEnabled());
    EXPECT_EQ(pConfirm->property("text").toString(), qtTrId("prey_dialog_bestiary_pick_first"));

    // The name filter keeps the races whose names hold the typed letters; one that none holds
    // says so in words.
    QQuickItem* pFilter = findItem(pChoice, QStringLiteral("bestiaryFilter"));
    typeInto(pFilter, QStringLiteral("xyz"));
    EXPECT_TRUE(buttonTexts(pChoice, QStringLiteral("bestiaryRaceButton_")).isEmpty());
    EXPECT_TRUE(findItem(pChoice, QStringLiteral("bestiaryNoRaceText"))->isVisible());
    EXPECT_EQ(findItem(pChoice, QStringLiteral("bestiaryNoRaceText"))->property("text").toString(),
              qtTrId("prey_dialog_bestiary_no_match"));
    for (int Key = 0; Key < 3; ++Key)
    {
        QTest::keyClick(&window, Qt::Key_Backspace);
    }
    typeInto(pFilter, QStringLiteral("TROLL"));
    EXPECT_EQ(buttonTexts(pChoice, QStringLiteral("bestiaryRaceButton_")), QStringList{QStringLiteral("Cave Troll")});
    EXPECT_FALSE(findItem(pChoice, QStringLiteral("bestiaryNoRaceText"))->isVisible());

    // Picking the race names it on the confirmation, which sends it; the world hunts it there.
    clickItem(findItem(pChoice, QStringLiteral("bestiaryRaceButton_0")));
    EXPECT_TRUE(pConfirm->isEnabled());
    EXPECT_EQ(pConfirm->property("text").toString(), qtTrId("prey_dialog_bestiary_confirm").arg("Cave Troll"));
    clickItem(pConfirm);
    ASSERT_TRUE(worldSaid(QStringLiteral("prey: received prey action slot 1 action 4 race %1")
                              .arg(TLocalWorldPrey::CaveTroll)))
        << worldLines.join('\n').toStdString();
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pSlot->getState() == norva::prey::PREY_STATE_ACTIVE; }, 15000));
    EXPECT_EQ(pSlot->getMonsterInformation().name, QStringLiteral("Cave Troll"));
    TDialogTestWindow::settle();
    EXPECT_FALSE(pChoice->isVisible());
    EXPECT_EQ(findItem(pSlotItem, QStringLiteral("slotStateText"))->property("text").toString(),
              QStringLiteral("Cave Troll"));
    // Its time left, and the other slot's wait for a free list reroll, read as hours and minutes.
    EXPECT_TRUE(findItem(pSlotItem, QStringLiteral("slotBonusText"))
                    ->property("text")
                    .toString()
                    .endsWith(qtTrId("prey_dialog_time_left_clock").arg("02:00")));
    const QString Wait = findItem(findItem(pDialog->getDialogItem(), QStringLiteral("preySlot_0")),
                                  QStringLiteral("freeListRerollText"))
                             ->property("text")
                             .toString();
    EXPECT_TRUE(Wait.startsWith(QStringLiteral("Free list reroll in 00:")) && Wait.endsWith(QStringLiteral(" h")))
        << Wait.toStdString();
    EXPECT_EQ(layoutFaults(pDialog->getDialogItem()), "");

    // The hunting tasks' choice among all races filters by name as well.
    const auto pTasks = session->findPart<norva::prey::TPreyHuntingTaskStorage>();
    clickItem(findItem(pDialog->getDialogItem(), QStringLiteral("huntingTasksTabButton")));
    QQuickItem* pTask = findItem(pDialog->getDialogItem(), QStringLiteral("huntingTaskSlot_0"));
    ASSERT_NE(pTask, nullptr);
    EXPECT_FALSE(findItem(pTask, QStringLiteral("taskRaceFilter"))->isVisible()) << "the grid has no filter";
    clickItem(findItem(pTask, QStringLiteral("selectAllRacesButton")));
    auto* pTasksPage =
        qobject_cast<norva::prey::TPreyHuntingTasksPageController*>(pDialog->getHuntingTasksPageController());
    ASSERT_NE(pTasksPage, nullptr);
    pTasksPage->getConfirmationBox()->onDialogButtonClicked(QVariant::fromValue(static_cast<int>(norva::contracts::Yes)));
    ASSERT_TRUE(worldSaid(QStringLiteral("prey: received hunting task action slot 0 action 2")))
        << worldLines.join('\n').toStdString();
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return pTasks->getHuntingTaskData().at(0)->getState() == norva::prey::PREY_HUNTING_TASK_STATE_SELECTION_ALL; },
        15000));
    // Paid with the last prey wildcard, as the confirmation said; the hunting task points stay.
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return pPrey->getPreyWildcardAmount() == 0; }, 15000));
    EXPECT_EQ(pTasks->getTokensAmount(), int(TLocalWorldPrey::StartTokens));
    TDialogTestWindow::settle();
    QQuickItem* pTaskFilter = findItem(pTask, QStringLiteral("taskRaceFilter"));
    ASSERT_TRUE(pTaskFilter->isVisible());
    typeInto(pTaskFilter, QStringLiteral("sli"));
    // The slime is also the character's prey in the world, and its hunting task says so.
    EXPECT_EQ(buttonTexts(pTask, QStringLiteral("startTaskButton_")),
              QStringList{QStringLiteral("Slime (your prey)")});
    EXPECT_EQ(layoutFaults(pDialog->getDialogItem()), "");

    // Back on the prey tab the slots are built anew; their old views go without a word from QML.
    clickItem(findItem(pDialog->getDialogItem(), QStringLiteral("preyTabButton")));
    ASSERT_TRUE(norva::test::waitWithEvents(
        [&] { return findItem(pDialog->getDialogItem(), QStringLiteral("preySlot_2")) != nullptr; }, 15000));
    TDialogTestWindow::settle();
    // The world's bonus reroll costs one wildcard, the choice of a prey five.
    ASSERT_EQ(TLocalWorldPrey::BonusRerollPrice, 1);
    ASSERT_EQ(TLocalWorldPrey::ChoosePreyPrice, 5);
    EXPECT_EQ(findItem(pDialog->getDialogItem(), QStringLiteral("bonusRerollPriceText"))->property("text").toString(),
              QStringLiteral("Bonus reroll: 1 wildcard"));
    EXPECT_EQ(findItem(pDialog->getDialogItem(), QStringLiteral("choosePreyPriceText"))->property("text").toString(),
              QStringLiteral("Choose prey: 5 wildcards"));
    EXPECT_TRUE(qmlWarnings.texts().isEmpty()) << qmlWarnings.texts().join('\n').toStdString();
}

} // namespace
} // namespace preydialoglocalworldtest
