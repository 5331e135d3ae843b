// The assignment dialogs of a bar with their real QML: what they open with, what OK writes into
// the mappings, and the spell icons dropped on buttons.
#include "dialogtestwindow.h"

#include "gamewindow/actionbars/actionbarcontroller.h"
#include "gamewindow/actionbars/assignactiondialogs.h"

#include "config/clientoptions.h"
#include "shared/imageproviders.h"
#include "input/actions/gameactiontargetselected.h"
#include "input/actions/objectapperancetypegameactioncontext.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <unordered_set>

namespace
{

using norva::gamewindow::TActionBarController;
using norva::gamewindow::TActionButtonController;
using norva::test::TDialogTestWindow;

class AssignActionDialogsTest : public testing::Test
{
protected:
    AssignActionDialogsTest()
    {
        // The buttons draw spell icons from the program's image strips.
        ::shared::registerImageProviders(m_Window.engine());
        m_pOptions->setHotkeyOptions(norva::config::THotkeyOptions{});
    }
    ~AssignActionDialogsTest() override
    {
        m_Bar.closeAllDialogs();
        TDialogTestWindow::settle();
    }

    TDialogTestWindow m_Window;
    std::shared_ptr<norva::config::TClientOptions> m_pOptions = std::make_shared<norva::config::TClientOptions>();
    TActionBarController m_Bar{4, true, norva::config::EClientOption::actionBarLeftLocked, m_pOptions, nullptr, 50,
                               m_Window.engine(), m_Window.contentItem(), m_Window.contentItem()};
};

TEST_F(AssignActionDialogsTest, TextDialogStartsSentAtOnceAndOkWritesTheButton)
{
    auto& Dialog = m_Bar.textDialog();
    m_Bar.onOpenAssignTextActionDialog(12);
    ASSERT_NE(Dialog.getDialogItem(), nullptr);
    EXPECT_TRUE(Dialog.getSendAutomatically());
    EXPECT_TRUE(Dialog.getText().isEmpty());
    EXPECT_EQ(Dialog.getDialogItem()->property("controller").value<QObject*>(), &Dialog);

    Dialog.onOkClicked(QStringLiteral("hello"), false);
    EXPECT_EQ(Dialog.getDialogItem(), nullptr) << "OK closes the dialog";
    ASSERT_EQ(m_Bar.button(12)->getType(), TActionButtonController::TEXT);
    EXPECT_EQ(m_Bar.button(12)->getText(), "hello");
    EXPECT_FALSE(m_Bar.button(12)->getSendAutomatically());

    // Editing a text button opens with its text and flag.
    m_Bar.onOpenAssignTextActionDialog(12);
    EXPECT_EQ(Dialog.getText(), "hello");
    EXPECT_FALSE(Dialog.getSendAutomatically());
}

TEST_F(AssignActionDialogsTest, SpellDialogSelectsFromTheListedSpellsAndWritesWords)
{
    auto& Dialog = m_Bar.spellDialog();
    const std::unordered_set<int> Known{9, 20};
    Dialog.setKnownSpells(&Known);

    // An empty button opens with the first known spell.
    m_Bar.onOpenAssignSpellActionDialog(3);
    ASSERT_NE(Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(Dialog.getSelectedSpell(), 9);
    EXPECT_EQ(Dialog.getSpellListIndex(), 0u);
    EXPECT_TRUE(Dialog.getSpellNeedsParameters());
    EXPECT_EQ(Dialog.getSpellListModel().size(), 2);

    // Selecting another spell drops the typed parameter; a filter that hides it gives no row.
    Dialog.onApplyClicked(QStringLiteral("Ilka"));
    EXPECT_EQ(m_Bar.button(3)->getSpell(), 9);
    EXPECT_EQ(m_Bar.button(3)->getText(), "Ilka");
    Dialog.spellSelected(20);
    EXPECT_TRUE(Dialog.getSpellParameters().isEmpty());
    Dialog.spellSelected(2);
    EXPECT_EQ(Dialog.getSpellListIndex(), static_cast<uint>(-1));
    Dialog.setShowOnlyKnownSpells(false);
    EXPECT_EQ(Dialog.getSpellListIndex(), 1u);
    EXPECT_EQ(Dialog.getSpellListModel().size(), 145);

    Dialog.onOkClicked(QString());
    EXPECT_EQ(m_Bar.button(3)->getSpell(), 2);
    EXPECT_EQ(Dialog.getDialogItem(), nullptr);
}

TEST_F(AssignActionDialogsTest, WithoutKnownSpellsOkOnlyCloses)
{
    auto& Dialog = m_Bar.spellDialog();
    m_Bar.onOpenAssignSpellActionDialog(5);
    EXPECT_EQ(Dialog.getSelectedSpell(), 0);
    QSignalSpy Requests(&Dialog, &norva::gamewindow::TAssignSpellActionDialogController::requestAssignSpell);
    Dialog.onOkClicked(QStringLiteral("x"));
    EXPECT_EQ(Requests.count(), 0);
    EXPECT_EQ(Dialog.getDialogItem(), nullptr);
    EXPECT_TRUE(m_pOptions->getActivePresetActionBarMappings().empty());
}

TEST_F(AssignActionDialogsTest, DroppedSpellIconsAssignAtOnceOrAskForTheParameter)
{
    EXPECT_FALSE(m_Bar.onSpellIconDropped(1, 249));
    EXPECT_EQ(m_Bar.spellDialog().getDialogItem(), nullptr);
    EXPECT_TRUE(m_Bar.onSpellIconDropped(1, 2));
    EXPECT_EQ(m_Bar.button(1)->getSpell(), 2);
    // Spell 9 takes a creature name: the dialog asks for it.
    EXPECT_FALSE(m_Bar.onSpellIconDropped(2, 9));
    EXPECT_NE(m_Bar.spellDialog().getDialogItem(), nullptr);
    EXPECT_EQ(m_Bar.spellDialog().getSelectedSpell(), 9);
    EXPECT_EQ(m_Bar.button(2)->getType(), TActionButtonController::EMPTY);
}

TEST_F(AssignActionDialogsTest, ObjectDialogWaitsForAPickedObjectType)
{
    auto& Dialog = m_Bar.objectDialog();
    QSignalSpy Published(&m_Bar, &TActionBarController::publishGameAction);
    m_Bar.onOpenAssignObjectActionDialog(7);
    ASSERT_EQ(Published.count(), 1);
    EXPECT_EQ(Published.at(0).at(0).value<std::shared_ptr<norva::input::IGameAction>>()->getType(), 75);
    EXPECT_TRUE(Dialog.isTargetSelectionPending());

    // A picked creature is no object: the dialog keeps waiting; an object type opens it.
    m_Bar.handleGameAction(std::make_shared<norva::input::TGameActionTargetSelected>(nullptr, nullptr));
    EXPECT_EQ(Dialog.getDialogItem(), nullptr);
    m_Bar.handleGameAction(std::make_shared<norva::input::TGameActionTargetSelected>(
        nullptr, std::make_shared<norva::input::TObjectApperanceTypeGameActionContext>(3160)));
    ASSERT_NE(Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(Dialog.getObjectId(), 3160u);

    Dialog.onOkClicked(int(norva::config::EHotkeyUseObjectType::UseOnYourself), false);
    EXPECT_EQ(m_pOptions->getActivePresetActionBarMappings().at(4).at(7).useObject, 3160);
    EXPECT_EQ(m_pOptions->getActivePresetActionBarMappings().at(4).at(7).useType,
              norva::config::EHotkeyUseObjectType::UseOnYourself);
}

} // namespace
