// The hotkeys option page on a real QML engine with the real key recording dialog and shortcut
// recorder and the client's real context menu: the rows it lists per mode and filter, the writes
// back into the working copy, presets, key recording and assignments. The client options change
// only when the page is applied.
#include "gamewindow/optionsmenu/hotkeyspage/hotkeyspageqmltypes.h"
#include "gamewindow/optionsmenu/hotkeyspage/hotkeysqmloptionspage.h"
#include "gamewindow/optionsmenu/hotkeyspage/norvahotkeyactionsettingqmlwrapper.h"

#include "dialogtestwindow.h"
#include "support/englishtexts.h"

#include "config/clientoptions.h"
#include "config/defaulthotkeyoptions.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "game/spells/spelltable.h"
#include "gamewindow/contextmenucontroller.h"
#include "input/eventfiltermanager.h"
#include "input/recordkeyboardshortcuthandler.h"
#include "qmlcomponents/qmllibraryqmltypes.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace
{

using norva::config::ChatModeOff;
using norva::config::ChatModeOn;
using norva::config::THotkeyOptions;
using norva::config::TNorvaHotkeyActionSetting;
using norva::gamewindow::THotkeysQMLOptionsPage;
using norva::gamewindow::TNorvaHotkeyActionSettingQmlWrapper;
using Row = TNorvaHotkeyActionSettingQmlWrapper;

TNorvaHotkeyActionSetting actionSetting(const QString& Action)
{
    TNorvaHotkeyActionSetting Setting;
    Setting.action = Action;
    return Setting;
}

TNorvaHotkeyActionSetting textSetting(const QString& Text)
{
    TNorvaHotkeyActionSetting Setting;
    Setting.chatText = Text;
    return Setting;
}

const QKeySequence F(int Number)
{
    return QKeySequence(Qt::Key_F1 + Number - 1);
}

// The client's context menu in a shown window, the process-wide one while it lives. The pointer
// of the shared display stays where it is.
class TPageContextMenu
{
public:
    TPageContextMenu() { norva::gamewindow::TContextMenuController::setSharedInstance(menu); }
    ~TPageContextMenu() { norva::gamewindow::TContextMenuController::setSharedInstance(nullptr); }

    // "text|shortcut" per entry, "-" per separator.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> Rows;
        for (QObject* pObject : menu->getEntries())
        {
            const auto* pEntry = qobject_cast<norva::contracts::TContextMenuEntryItem*>(pObject);
            Rows.push_back(pEntry->isSeparator()
                               ? std::string("-")
                               : (pEntry->getText() + "|" + pEntry->getShortcutString()).toStdString());
        }
        return Rows;
    }

    norva::test::TDialogTestWindow window;
    std::shared_ptr<norva::gamewindow::TContextMenuController> menu =
        std::make_shared<norva::gamewindow::TContextMenuController>(
            window.engine(), window.contentItem(),
            std::make_shared<norva::input::TEventFilterManager>(nullptr, nullptr, nullptr));
};

class HotkeysOptionsPageTest : public testing::Test
{
protected:
    HotkeysOptionsPageTest()
    {
        // Preset "Mine", chat off: a built-in action on three keys, a button trigger, a text on
        // three keys and an object; chat on: the built-in action on F9.
        THotkeyOptions Hotkeys;
        Hotkeys.currentHotkeySetName = QStringLiteral("Mine");
        const QString Mine = Hotkeys.currentHotkeySetName;
        Hotkeys.assignActionSetting(Mine, ChatModeOff, F(1), Screenshot);
        Hotkeys.assignActionSetting(Mine, ChatModeOff, QKeySequence(QStringLiteral("Shift+F1")), Screenshot);
        Hotkeys.assignActionSetting(Mine, ChatModeOff, QKeySequence(QStringLiteral("Ctrl+F1")), Screenshot);
        Hotkeys.assignActionSetting(Mine, ChatModeOff, F(2), actionSetting(QStringLiteral("TriggerActionButton_1.1")));
        for (int Key : {3, 4, 5})
        {
            Hotkeys.assignActionSetting(Mine, ChatModeOff, F(Key), Hello);
        }
        Hotkeys.assignActionSetting(Mine, ChatModeOff, F(6), Potion());
        Hotkeys.assignActionSetting(Mine, ChatModeOn, F(9), Screenshot);
        Hotkeys.preset(Mine).actionBarMappings[1][1] = Hello;
        Hotkeys.preset(QStringLiteral("Other"));
        m_pOptions->setHotkeyOptions(Hotkeys);
        norva::config::TChatOptions Chat = m_pOptions->getChatOptions();
        Chat.chatModeOn = false;
        m_pOptions->setChatOptions(Chat);
        m_Page.loadFromClientOptions(*m_pOptions);
    }
    ~HotkeysOptionsPageTest() override
    {
        m_Page.closeAllDialogs();
        norva::test::TDialogTestWindow::settle();
    }

    static TNorvaHotkeyActionSetting Potion()
    {
        TNorvaHotkeyActionSetting Setting;
        Setting.setUseObject(106);
        Setting.useType = norva::config::EHotkeyUseObjectType::UseOnYourself;
        return Setting;
    }

    Row* rowOf(const TNorvaHotkeyActionSetting& Setting) const
    {
        for (Row* pRow : m_Page.getRows())
        {
            if (pRow->getActionSetting() == Setting)
            {
                return pRow;
            }
        }
        return nullptr;
    }

    // The position of a row among the visible ones, as QML passes it; -1 when it is hidden.
    int visiblePosition(const Row* pRow) const { return m_Page.getHotkeyModel().indexOf(const_cast<Row*>(pRow)); }

    norva::config::THotkeyBindings workingBindings(quint8 ChatMode,
                                                   const QString& Preset = QStringLiteral("Mine")) const
    {
        return m_Page.getWorkingHotkeyOptions().presetByName(Preset).at(ChatMode);
    }

    const TNorvaHotkeyActionSetting Screenshot = actionSetting(QStringLiteral("TakeScreenshot"));
    const TNorvaHotkeyActionSetting Hello = textSetting(QStringLiteral("hello"));
    norva::test::TEnglishTexts m_Texts;
    TPageContextMenu m_Menu;
    std::shared_ptr<norva::input::TRecordKeyboardShortcutHandler> m_pRecorder =
        std::make_shared<norva::input::TRecordKeyboardShortcutHandler>();
    std::shared_ptr<norva::input::TEventFilterManager> m_pFilters =
        std::make_shared<norva::input::TEventFilterManager>(nullptr, nullptr, m_pRecorder);
    std::shared_ptr<norva::config::TClientOptions> m_pOptions = std::make_shared<norva::config::TClientOptions>();
    THotkeysQMLOptionsPage m_Page{m_Menu.window.engine(), m_Menu.window.contentItem(), m_pFilters, nullptr};
};

TEST_F(HotkeysOptionsPageTest, RowsShowTheBindingsOfEachModeAndTheFilter)
{
    Row* pScreenshot = rowOf(Screenshot);
    ASSERT_NE(pScreenshot, nullptr);
    EXPECT_EQ(pScreenshot->getFirstKeySequence(), F(1));
    EXPECT_EQ(pScreenshot->getSecondKeySequence(), QKeySequence(QStringLiteral("Shift+F1")))
        << "a third key gets no slot";
    Row* pHello = rowOf(Hello);
    ASSERT_NE(pHello, nullptr);
    EXPECT_EQ(pHello->getFirstKeySequence(), F(3));
    EXPECT_EQ(pHello->getSecondKeySequence(), F(5)) << "the last of the text's keys";
    Row* pTrigger = rowOf(actionSetting(QStringLiteral("TriggerActionButton_1.1")));
    ASSERT_NE(pTrigger, nullptr);
    Row* pPotion = rowOf(Potion());
    ASSERT_NE(pPotion, nullptr);
    // Custom rows first (by first key), then the button triggers, then the other built-in actions.
    EXPECT_EQ(m_Page.getRows().at(0), pHello);
    EXPECT_EQ(m_Page.getRows().at(1), pPotion);
    EXPECT_EQ(m_Page.getRows().at(2)->getActionSetting().action.left(19), "TriggerActionButton");

    struct TModeCase
    {
        THotkeysQMLOptionsPage::EHotkeyMode mode;
        std::vector<const Row*> shown;
        std::vector<const Row*> hidden;
    };
    const TModeCase Modes[] = {
        {THotkeysQMLOptionsPage::DefaultHotkeys, {pScreenshot}, {pHello, pPotion, pTrigger}},
        {THotkeysQMLOptionsPage::ActionButtons, {pTrigger}, {pHello, pPotion, pScreenshot}},
        {THotkeysQMLOptionsPage::CustomHotkeys, {pHello, pPotion}, {pScreenshot, pTrigger}},
    };
    for (const TModeCase& Case : Modes)
    {
        // A mode change rebuilds: the rows are new ones, so they are found again by setting.
        QSignalSpy ListChanged(&m_Page, &THotkeysQMLOptionsPage::hotkeyListModelChanged);
        m_Page.setHotkeyMode(Case.mode);
        for (const Row* pRow : Case.shown)
        {
            EXPECT_GE(visiblePosition(rowOf(pRow->getActionSetting())), 0)
                << Case.mode << " " << pRow->getDescriptionText().toStdString();
        }
        for (const Row* pRow : Case.hidden)
        {
            EXPECT_EQ(visiblePosition(rowOf(pRow->getActionSetting())), -1)
                << Case.mode << " " << pRow->getDescriptionText().toStdString();
        }
        pScreenshot = rowOf(Screenshot);
        pHello = rowOf(Hello);
        pPotion = rowOf(Potion());
        pTrigger = rowOf(actionSetting(QStringLiteral("TriggerActionButton_1.1")));
    }

    // The filter, in any case, matches key texts and descriptions.
    m_Page.setHotkeyMode(THotkeysQMLOptionsPage::DefaultHotkeys);
    m_Page.setNameFilter(QStringLiteral("f1"));
    const QList<QObject*> Filtered = m_Page.getHotkeyModel();
    ASSERT_FALSE(Filtered.isEmpty());
    EXPECT_TRUE(Filtered.contains(rowOf(Screenshot)));
    for (QObject* pObject : Filtered)
    {
        const auto* pRow = static_cast<Row*>(pObject);
        EXPECT_TRUE(pRow->getFirstHotkeyText().contains("F1") || pRow->getSecondHotkeyText().contains("F1") ||
                    pRow->getDescriptionText().contains("f1", Qt::CaseInsensitive))
            << pRow->getDescriptionText().toStdString();
    }
    m_Page.setNameFilter(QStringLiteral("Screensh"));
    EXPECT_TRUE(m_Page.getHotkeyModel().contains(rowOf(Screenshot)));

    // The other chat mode shows its own bindings, announced once.
    QSignalSpy SetsChanged(&m_Page, &THotkeysQMLOptionsPage::hotkeySetsChanged);
    m_Page.setNameFilter(QString());
    m_Page.setChatModeOn(true);
    m_Page.setChatModeOn(true);
    EXPECT_EQ(SetsChanged.count(), 1);
    EXPECT_EQ(rowOf(Screenshot)->getFirstKeySequence(), F(9));
    EXPECT_EQ(rowOf(Hello), nullptr);
}

TEST_F(HotkeysOptionsPageTest, ApplyWritesTheRowsBackAndDropsKeylessEntries)
{
    // A new text row without keys: kept in the working copy while editing.
    m_Page.setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    QSignalSpy ListChanged(&m_Page, &THotkeysQMLOptionsPage::hotkeyListModelChanged);
    m_Page.textDialog().openForButton(static_cast<uint>(-1));
    // The dialog names the hotkey it assigns to, not a bar and button it has none of.
    EXPECT_EQ(m_Page.textDialog().property("buttonName").toString(), QStringLiteral("Custom Hotkey"));
    m_Page.textDialog().onOkClicked(QStringLiteral("bye"), false);
    EXPECT_EQ(ListChanged.count(), 1) << "a new row rebuilds the list";
    Row* pBye = rowOf(textSetting(QStringLiteral("bye")));
    ASSERT_NE(pBye, nullptr);
    EXPECT_GE(visiblePosition(pBye), 0);
    EXPECT_EQ(workingBindings(ChatModeOff).get<norva::config::TByKeySequence>().count(QKeySequence()), 1u);
    EXPECT_EQ(m_pOptions->getHotkeyOptions().presetByName(QStringLiteral("Mine")).at(ChatModeOff).size(), 8u)
        << "the client options wait for Apply";

    // A second keyless row: the preset holds one keyless binding, the rows keep both while editing,
    // also through a rebuild.
    m_Page.textDialog().openForButton(static_cast<uint>(-1));
    m_Page.textDialog().onOkClicked(QStringLiteral("later"), false);
    m_Page.setNameFilter(QStringLiteral("l"));
    m_Page.setNameFilter(QString());
    EXPECT_NE(rowOf(textSetting(QStringLiteral("bye"))), nullptr) << "the first keyless row is kept";
    EXPECT_NE(rowOf(textSetting(QStringLiteral("later"))), nullptr);

    QSignalSpy OptionsChanged(m_pOptions.get(), &norva::config::TClientOptions::hotkeyOptionsChanged);
    m_Page.applyToClientOptions(*m_pOptions);
    EXPECT_EQ(OptionsChanged.count(), 1);
    const norva::config::THotkeyBindings Stored =
        m_pOptions->getHotkeyOptions().presetByName(QStringLiteral("Mine")).at(ChatModeOff);
    EXPECT_EQ(Stored.get<norva::config::TByKeySequence>().count(QKeySequence()), 0u) << "keyless entries are dropped";
    EXPECT_EQ(Stored.get<norva::config::TByKeySequence>().count(QKeySequence(QStringLiteral("Ctrl+F1"))), 0u)
        << "the third key of a built-in action has no row";
    EXPECT_EQ(Stored.get<norva::config::TByKeySequence>().count(F(4)), 0u) << "the middle key of the text";
    for (const QKeySequence& Kept : {F(1), QKeySequence(QStringLiteral("Shift+F1")), F(2), F(3), F(5), F(6)})
    {
        EXPECT_EQ(Stored.get<norva::config::TByKeySequence>().count(Kept), 1u) << Kept.toString().toStdString();
    }
    EXPECT_EQ(m_pOptions->getHotkeyOptions().actionBarMappings(QStringLiteral("Mine")).at(1).at(1), Hello)
        << "the button assignments stay";
    EXPECT_EQ(rowOf(textSetting(QStringLiteral("bye"))), nullptr) << "keyless rows are gone after Apply";
    EXPECT_EQ(rowOf(textSetting(QStringLiteral("later"))), nullptr);
    m_Page.applyToClientOptions(*m_pOptions);
    EXPECT_EQ(OptionsChanged.count(), 1) << "applying the same again changes nothing";
}

// The player's own rows without keys outlive every way away from their preset and chat mode and
// back while editing; a copy of the preset takes them along, adding over the name drops them, and
// Apply drops them also where they are not shown.
TEST_F(HotkeysOptionsPageTest, SeveralKeylessRowsSurviveAChangeOfPresetOrChatModeAndBack)
{
    m_Page.setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    const TNorvaHotkeyActionSetting Bye = textSetting(QStringLiteral("bye"));
    const TNorvaHotkeyActionSetting Later = textSetting(QStringLiteral("later"));
    for (const auto& Setting : {Bye, Later})
    {
        m_Page.textDialog().openForButton(static_cast<uint>(-1));
        m_Page.textDialog().onOkClicked(Setting.chatText, false);
    }
    const auto showsBoth = [this, &Bye, &Later]
    {
        const Row* pBye = rowOf(Bye);
        const Row* pLater = rowOf(Later);
        return pBye && pLater && visiblePosition(pBye) >= 0 && visiblePosition(pLater) >= 0;
    };
    ASSERT_TRUE(showsBoth());
    const QString Mine = QStringLiteral("Mine");
    const auto showPreset = [this](const QString& Name)
    { m_Page.setHotkeySetNamesIndex(static_cast<int>(m_Page.getHotkeySetNamesModel().indexOf(Name))); };
    const auto enterName = [this](void (THotkeysQMLOptionsPage::*Request)(), const QString& Name)
    {
        (m_Page.*Request)();
        m_Page.presetNameDialog().onOkClicked(Name);
    };

    const struct
    {
        const char* way;
        std::function<void()> away;
        std::function<void()> back;
    } Ways[] = {
        {"chat mode", [&] { m_Page.setChatModeOn(true); }, [&] { m_Page.setChatModeOn(false); }},
        {"preset", [&] { showPreset(QStringLiteral("Other")); }, [&] { showPreset(Mine); }},
        {"chat mode, then preset, each back",
         [&]
         {
             m_Page.setChatModeOn(true);
             showPreset(QStringLiteral("Other"));
         },
         [&]
         {
             showPreset(Mine);
             m_Page.setChatModeOn(false);
         }},
        {"a new preset", [&] { enterName(&THotkeysQMLOptionsPage::requestAddPreset, QStringLiteral("New")); },
         [&] { showPreset(Mine); }},
    };
    for (const auto& Way : Ways)
    {
        Way.away();
        EXPECT_EQ(rowOf(Bye), nullptr) << Way.way;
        EXPECT_EQ(rowOf(Later), nullptr) << Way.way;
        Way.back();
        EXPECT_TRUE(showsBoth()) << Way.way;
    }

    // A copy shows them, and so does the original; renaming takes them along.
    enterName(&THotkeysQMLOptionsPage::requestCloneCurrentPreset, QStringLiteral("Copy"));
    EXPECT_TRUE(showsBoth()) << "the copy";
    showPreset(Mine);
    EXPECT_TRUE(showsBoth()) << "the original after the copy";
    enterName(&THotkeysQMLOptionsPage::requestRenameCurrentPreset, QStringLiteral("Renamed"));
    showPreset(QStringLiteral("Other"));
    showPreset(QStringLiteral("Renamed"));
    EXPECT_TRUE(showsBoth()) << "the renamed preset";
    // Adding over the copy's name starts it again from the global shortcuts.
    showPreset(QStringLiteral("Copy"));
    showPreset(QStringLiteral("Other"));
    enterName(&THotkeysQMLOptionsPage::requestAddPreset, QStringLiteral("Copy"));
    EXPECT_EQ(rowOf(Bye), nullptr) << "a preset added over the copy";
    EXPECT_EQ(rowOf(Later), nullptr);

    // Apply while another preset is shown: no keyless entry is stored, and none comes back.
    m_Page.applyToClientOptions(*m_pOptions);
    for (const auto& [Name, Preset] : m_pOptions->getHotkeyOptions().presets)
    {
        for (const auto& [ChatMode, Bindings] : Preset.modes)
        {
            EXPECT_EQ(Bindings.get<norva::config::TByKeySequence>().count(QKeySequence()), 0u)
                << Name.toStdString() << " " << int(ChatMode);
        }
    }
    showPreset(QStringLiteral("Renamed"));
    EXPECT_EQ(rowOf(Bye), nullptr) << "after Apply";
    EXPECT_EQ(rowOf(Later), nullptr);
}

TEST_F(HotkeysOptionsPageTest, RecordingTakesTheKeyFromOtherRowsAndClearEmptiesOnlyTheSlot)
{
    m_pOptions->setBoolOption(norva::config::EClientOption::rotateWithCtrl, false);
    m_Page.setRotationModifiers(false, false, true);
    Row* pScreenshot = rowOf(Screenshot);
    m_Page.requestEnterNewHotkeyForAction(visiblePosition(pScreenshot), 1);
    auto& Dialog = m_Page.keyRecordingDialog();
    ASSERT_NE(Dialog.getDialogItem(), nullptr);
    EXPECT_TRUE(m_pFilters->isShortcutRecorderInstalled());
    EXPECT_EQ(Dialog.getKeySequence(), QKeySequence(QStringLiteral("Shift+F1")));
    EXPECT_FALSE(Dialog.isOnlySingleKey());

    // F3 belongs to the text row: recorded by a real key press it is reported as taken; the
    // rotation choice the controls page has not applied yet takes Ctrl with the arrows.
    QTest::keyClick(m_Menu.window.window(), Qt::Key_Left, Qt::ControlModifier);
    norva::test::TDialogTestWindow::settle();
    EXPECT_TRUE(Dialog.isKeySequenceOccupied());
    QTest::keyClick(m_Menu.window.window(), Qt::Key_F3);
    norva::test::TDialogTestWindow::settle();
    EXPECT_TRUE(Dialog.isKeySequenceOccupied());
    EXPECT_FALSE(Dialog.isKeySequenceHardcoded());
    Row* pHello = rowOf(Hello);
    QSignalSpy HelloChanged(pHello, &Row::changed);
    Dialog.onOkButtonClicked();
    EXPECT_FALSE(m_pFilters->isShortcutRecorderInstalled());
    EXPECT_EQ(HelloChanged.count(), 1);
    EXPECT_TRUE(pHello->getFirstKeySequence().isEmpty()) << "a key belongs to one row";
    EXPECT_EQ(pHello->getSecondKeySequence(), F(5));
    EXPECT_EQ(pScreenshot->getFirstKeySequence(), F(1));
    EXPECT_EQ(pScreenshot->getSecondKeySequence(), F(3));
    const norva::config::THotkeyBindings Working = workingBindings(ChatModeOff);
    const auto& ByKey = Working.get<norva::config::TByKeySequence>();
    ASSERT_EQ(ByKey.count(F(3)), 1u);
    EXPECT_EQ(ByKey.find(F(3))->actionSetting, Screenshot);
    EXPECT_EQ(ByKey.count(QKeySequence(QStringLiteral("Shift+F1"))), 0u);

    // Clear empties only the recorded slot.
    m_Page.requestEnterNewHotkeyForAction(visiblePosition(pScreenshot), 0);
    QSignalSpy OtherChanged(pHello, &Row::changed);
    Dialog.onClearButtonClicked();
    EXPECT_TRUE(pScreenshot->getFirstKeySequence().isEmpty());
    EXPECT_EQ(pScreenshot->getSecondKeySequence(), F(3));
    EXPECT_EQ(OtherChanged.count(), 0);

    // A walking action records single keys only.
    m_Page.setNameFilter(QStringLiteral("Walk North"));
    Row* pNorth = rowOf(actionSetting(QStringLiteral("GoNorth")));
    ASSERT_GE(visiblePosition(pNorth), 0);
    m_Page.requestEnterNewHotkeyForAction(visiblePosition(pNorth), 0);
    EXPECT_TRUE(Dialog.isOnlySingleKey());

    // A reload while the dialog is open replaces the rows: the late result changes nothing.
    Dialog.onKeySequenceEntered(F(11));
    m_Page.loadFromClientOptions(*m_pOptions);
    EXPECT_EQ(m_Page.getRecordedRow(), nullptr);
    const THotkeyOptions Before = m_Page.getWorkingHotkeyOptions();
    Dialog.onOkButtonClicked();
    EXPECT_EQ(m_Page.getWorkingHotkeyOptions(), Before);
    norva::test::TDialogTestWindow::settle();
}

TEST_F(HotkeysOptionsPageTest, PresetsAreAddedCopiedRenamedAndRemovedInTheWorkingCopy)
{
    const auto Global = norva::input::getDefaultHotkeySets(QStringLiteral("GlobalShortcuts"));
    QSignalSpy SetsChanged(&m_Page, &THotkeysQMLOptionsPage::hotkeySetsChanged);
    const auto enterName = [this](void (THotkeysQMLOptionsPage::*Request)(), const QString& Name)
    {
        (m_Page.*Request)();
        EXPECT_NE(m_Page.presetNameDialog().getDialogItem(), nullptr);
        EXPECT_EQ(m_Page.presetNameDialog().getMaxInputLength(), 29u);
        m_Page.presetNameDialog().onOkClicked(Name);
    };

    // Adding a name that exists gives it the global shortcuts and keeps its button assignments.
    enterName(&THotkeysQMLOptionsPage::requestAddPreset, QStringLiteral("Mine"));
    EXPECT_EQ(SetsChanged.count(), 1);
    EXPECT_EQ(m_Page.getWorkingHotkeyOptions().presetByName(QStringLiteral("Mine")), Global);
    EXPECT_EQ(m_Page.getWorkingHotkeyOptions().actionBarMappings(QStringLiteral("Mine")).at(1).at(1), Hello);

    // A copy takes bindings and button assignments and becomes active.
    enterName(&THotkeysQMLOptionsPage::requestCloneCurrentPreset, QStringLiteral("Copy"));
    EXPECT_EQ(m_Page.getWorkingHotkeyOptions().currentHotkeySetName, "Copy");
    EXPECT_EQ(m_Page.getWorkingHotkeyOptions().presetCopy(QStringLiteral("Copy")),
              m_Page.getWorkingHotkeyOptions().presetCopy(QStringLiteral("Mine")));
    EXPECT_EQ(m_Page.getHotkeySetNamesModel(), (QStringList{"Copy", "Mine", "Other"}));
    EXPECT_EQ(m_Page.getHotkeySetNamesIndex(), 0);

    // Renaming: the dialog starts with the name; its own name keeps everything.
    m_Page.requestRenameCurrentPreset();
    EXPECT_EQ(m_Page.presetNameDialog().getEnteredText(), "Copy");
    m_Page.presetNameDialog().onOkClicked(QStringLiteral("Copy"));
    EXPECT_EQ(m_Page.getWorkingHotkeyOptions().actionBarMappings(QStringLiteral("Copy")).at(1).at(1), Hello);
    enterName(&THotkeysQMLOptionsPage::requestRenameCurrentPreset, QStringLiteral("Zed"));
    EXPECT_EQ(m_Page.getHotkeySetNamesModel(), (QStringList{"Mine", "Other", "Zed"}));
    EXPECT_EQ(m_Page.getHotkeySetNamesIndex(), 2);
    // An empty name does nothing.
    const int Announced = SetsChanged.count();
    enterName(&THotkeysQMLOptionsPage::requestAddPreset, QString());
    EXPECT_EQ(SetsChanged.count(), Announced);

    // Removing asks first; the first remaining name becomes active.
    m_Page.requestRemoveCurrentPreset();
    EXPECT_NE(m_Page.confirmationDialog().getDialogItem(), nullptr);
    m_Page.confirmationDialog().onDialogReturnKeyPressed();
    EXPECT_EQ(m_Page.getHotkeySetNamesModel(), (QStringList{"Mine", "Other"}));
    EXPECT_EQ(m_Page.getWorkingHotkeyOptions().currentHotkeySetName, "Mine");
    m_Page.setHotkeySetNamesIndex(1);
    EXPECT_EQ(m_Page.getWorkingHotkeyOptions().currentHotkeySetName, "Other");
    m_Page.setHotkeySetNamesIndex(5);
    EXPECT_EQ(m_Page.getWorkingHotkeyOptions().currentHotkeySetName, "Other") << "an index past the names";

    // None of it reached the client options; a reload (Cancel) forgets it.
    EXPECT_EQ(m_pOptions->getHotkeyOptions().presetNames(), (QStringList{"Mine", "Other"}));
    m_Page.loadFromClientOptions(*m_pOptions);
    EXPECT_EQ(m_Page.getWorkingHotkeyOptions(), m_pOptions->getHotkeyOptions());

    // Removing every preset leaves an active name that is no longer listed.
    for (int Removal = 0; Removal < 2; ++Removal)
    {
        m_Page.requestRemoveCurrentPreset();
        m_Page.confirmationDialog().onDialogReturnKeyPressed();
    }
    EXPECT_TRUE(m_Page.getHotkeySetNamesModel().isEmpty());
    EXPECT_EQ(m_Page.getHotkeySetNamesIndex(), -1);
}

TEST_F(HotkeysOptionsPageTest, ResetRestoresTheVocationDefaultsOfTheShownChatMode)
{
    struct TCase
    {
        const char* preset;
        const char* defaults;
    };
    for (const TCase& Case : {TCase{"Paladin", "Paladin"}, TCase{"Mine", "GlobalShortcuts"}})
    {
        SCOPED_TRACE(Case.preset);
        THotkeyOptions Hotkeys = m_pOptions->getHotkeyOptions();
        Hotkeys.currentHotkeySetName = QString::fromLatin1(Case.preset);
        Hotkeys.assignActionSetting(Hotkeys.currentHotkeySetName, ChatModeOn, F(12), Hello);
        Hotkeys.assignActionSetting(Hotkeys.currentHotkeySetName, ChatModeOff, F(12), Hello);
        m_pOptions->setHotkeyOptions(Hotkeys);
        m_Page.loadFromClientOptions(*m_pOptions);
        m_Page.resetHotkeysToDefaults();
        const auto Defaults = norva::input::getDefaultHotkeySets(QString::fromLatin1(Case.defaults));
        EXPECT_EQ(workingBindings(ChatModeOff, Hotkeys.currentHotkeySetName), Defaults.at(ChatModeOff));
        EXPECT_EQ(workingBindings(ChatModeOn, Hotkeys.currentHotkeySetName),
                  Hotkeys.presetByName(Hotkeys.currentHotkeySetName).at(ChatModeOn))
            << "the other chat mode stays";
    }
    // Dropping a bar's button assignments leaves the rest.
    m_Page.removeHotkeysOfActionBar(1);
    EXPECT_TRUE(m_Page.getWorkingHotkeyOptions().actionBarMappings(QStringLiteral("Mine")).empty());
}

TEST_F(HotkeysOptionsPageTest, ContextMenuOffersEditForWhatTheRowHoldsAndAssignsNewRows)
{
    // A spell row: edit spell, assign object and text, and clear.
    const QString Words = norva::game::getSpellIncantation(static_cast<norva::game::ESpell>(3), QString());
    ASSERT_NE(norva::game::parseSpellIncantation(Words).second, norva::game::SPELL_NONE);
    THotkeyOptions Hotkeys = m_pOptions->getHotkeyOptions();
    TNorvaHotkeyActionSetting Spell = textSetting(Words);
    Spell.sendAutomatically = true;
    Hotkeys.assignActionSetting(QStringLiteral("Mine"), ChatModeOff, F(7), Spell);
    m_pOptions->setHotkeyOptions(Hotkeys);
    m_Page.loadFromClientOptions(*m_pOptions);
    m_Page.setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    m_Page.requestEditActionForHotkey(visiblePosition(rowOf(Spell)));
    const std::vector<std::string> SpellMenu{"Edit Spell|", "Assign Object|", "Assign Text|", "-", "Clear Action|"};
    EXPECT_EQ(m_Menu.entries(), SpellMenu);

    // Clear removes the row and its keys from the working copy.
    auto* pClear = qobject_cast<norva::contracts::TContextMenuEntryItem*>(m_Menu.menu->getEntries().back());
    ASSERT_NE(pClear, nullptr);
    emit pClear->triggered();
    EXPECT_EQ(rowOf(Spell), nullptr);
    EXPECT_EQ(workingBindings(ChatModeOff).get<norva::config::TByKeySequence>().count(F(7)), 0u);

    // A new custom row: three assign entries and no clear; a text makes a new visible row.
    m_Page.requestAddNewCustomHotkey();
    const std::vector<std::string> NewMenu{"Assign Spell|", "Assign Object|", "Assign Text|"};
    EXPECT_EQ(m_Menu.entries(), NewMenu);
    auto* pText = qobject_cast<norva::contracts::TContextMenuEntryItem*>(m_Menu.menu->getEntries().at(2));
    emit pText->triggered();
    ASSERT_NE(m_Page.textDialog().getDialogItem(), nullptr);
    m_Page.textDialog().onOkClicked(QStringLiteral("see you"), true);
    Row* pNew = rowOf(
        []
        {
            TNorvaHotkeyActionSetting Setting = textSetting(QStringLiteral("see you"));
            Setting.sendAutomatically = true;
            return Setting;
        }());
    ASSERT_NE(pNew, nullptr);
    EXPECT_GE(visiblePosition(pNew), 0);

    // Editing the text of an existing row keeps its keys and does not rebuild.
    Row* pHello = rowOf(Hello);
    QSignalSpy ListChanged(&m_Page, &THotkeysQMLOptionsPage::hotkeyListModelChanged);
    m_Page.requestEditActionForHotkey(visiblePosition(pHello));
    EXPECT_EQ(m_Menu.entries().at(2), "Edit Text|");
    emit qobject_cast<norva::contracts::TContextMenuEntryItem*>(m_Menu.menu->getEntries().at(2))->triggered();
    EXPECT_EQ(m_Page.textDialog().getText(), "hello");
    m_Page.textDialog().onOkClicked(QStringLiteral("hello again"), false);
    EXPECT_EQ(ListChanged.count(), 0);
    EXPECT_EQ(pHello->getChatText(), "hello again");
    EXPECT_EQ(workingBindings(ChatModeOff).get<norva::config::TByKeySequence>().find(F(3))->actionSetting.chatText,
              "hello again");
}

TEST_F(HotkeysOptionsPageTest, TheQmlPageListsTheRowsAndRecordsAKeyForTheClickedField)
{
    norva::gamewindow::registerHotkeysPageQmlTypes();
    // The check boxes' tooltips.
    norva::qmlcomponents::registerQmlLibraryQmlTypes();
    QQmlEngine* pEngine = m_Menu.window.engine();
    QQmlComponent Component(pEngine, QUrl(QStringLiteral("qrc:/qml/HotkeysOptionsPage.qml")));
    ASSERT_FALSE(Component.isError()) << Component.errorString().toStdString();
    std::unique_ptr<QQuickItem> pPage(qobject_cast<QQuickItem*>(Component.beginCreate(pEngine->rootContext())));
    ASSERT_NE(pPage, nullptr) << Component.errorString().toStdString();
    pPage->setProperty("optionsSet", QVariant::fromValue<QObject*>(&m_Page));
    Component.completeCreate();
    pPage->setParentItem(m_Menu.window.contentItem());
    // The page fills the area the options menu gives it.
    pPage->setSize(QSizeF(520, 500));
    m_Page.setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    norva::test::TDialogTestWindow::settle();

    // The custom rows, in the page's order, and the button for a new one.
    QList<QQuickItem*> Rows = norva::test::findItems(pPage.get(), QStringLiteral("hotkeyRow"));
    ASSERT_EQ(Rows.size(), 2);
    std::sort(Rows.begin(), Rows.end(), [](QQuickItem* pA, QQuickItem* pB) { return pA->y() < pB->y(); });
    QQuickItem* pText = norva::test::findItem(Rows.front(), QStringLiteral("descriptionText"));
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->property("text").toString(), "hello");
    QQuickItem* pAdd = norva::test::findItem(pPage.get(), QStringLiteral("addCustomHotkeyButton"));
    ASSERT_NE(pAdd, nullptr);
    EXPECT_TRUE(pAdd->isVisible());
    // The empty name filter says that it searches.
    QQuickItem* pFilter = norva::test::findItem(pPage.get(), QStringLiteral("nameFilterField"));
    ASSERT_NE(pFilter, nullptr);
    EXPECT_EQ(pFilter->property("placeholderText").toString(), QStringLiteral("Search"));

    // A click on the text's second key field records a new key for it.
    QQuickItem* pSecond = norva::test::findItem(Rows.front(), QStringLiteral("secondKeyButton"));
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pSecond->property("text").toString(), "F5");
    QTest::mouseClick(m_Menu.window.window(), Qt::LeftButton, Qt::NoModifier,
                      pSecond->mapToScene(QPointF(pSecond->width() / 2, pSecond->height() / 2)).toPoint());
    norva::test::TDialogTestWindow::settle();
    ASSERT_NE(m_Page.keyRecordingDialog().getDialogItem(), nullptr);
    EXPECT_EQ(m_Page.keyRecordingDialog().getKeySequence(), F(5));
    EXPECT_EQ(m_Page.keyRecordingDialog().getActionDescription(), "hello");
    m_Page.keyRecordingDialog().onCancelButtonClicked();
    pPage.reset();
}

} // namespace
