#pragma once

#include "gamewindow/actionbars/actionbarmappings.h"
#include "gamewindow/actionbars/actionbartables.h"
#include "gamewindow/actionbars/actionbuttoncontroller.h"
#include "gamewindow/actionbars/assignactiondialogs.h"
#include "gamewindow/recordkeyboardshortcutdialogcontroller.h"

#include "config/clientoption.h"
#include "config/optionpages/actionbarsqmloptionspage.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include "appearances/types/objectappearanceinstancetypeid.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QTimer>

#include <memory>
#include <set>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace norva::config
{
class TActionBarOptions;
class TClientOptions;
} // namespace norva::config

namespace norva::chat
{
class TChatModeManager;
}

namespace norva::input
{
class TEventFilterManager;
}

namespace norva::container
{
class TInventoryContainer;
class TObjectAppearanceInstanceInfoStorage;
} // namespace norva::container

namespace norva::appearances
{
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace norva::appearances

namespace norva::game
{
class IGameSession;
class TCooldownStorage;
class TPlayerData;
} // namespace norva::game

namespace norva::gamewindow
{

// One action bar: its buttons' state from the active preset's mappings and the session, the
// writes of button contents into the mappings, hotkey recording and its QML item
// ("qrc:/qml/ActionBar.qml", whose property "controller" holds the bar). Contents only change
// through the client options: every write hands a changed copy back and the buttons follow the
// options' change signal. GUI thread only.
class TActionBarController : public QObject
{
    Q_OBJECT

    Q_PROPERTY(int actionBarId READ getActionBarId CONSTANT FINAL)
    Q_PROPERTY(bool vertical READ isVertical CONSTANT FINAL)
    Q_PROPERTY(QList<QObject*> actionButtonModel READ getActionButtonModel CONSTANT FINAL)
    Q_PROPERTY(QQuickItem* gameWindowQuickItem READ getGameWindowQuickItem CONSTANT FINAL)
    Q_PROPERTY(int firstVisibleButtonId READ getFirstVisibleButtonId WRITE setFirstVisibleButtonId NOTIFY
                   firstVisibleButtonIdChanged FINAL)
    Q_PROPERTY(bool locked READ isLocked NOTIFY lockedChanged FINAL)
    Q_PROPERTY(QObject* buttonsDisplayOptions READ getButtonsDisplayOptions NOTIFY buttonsDisplayOptionsChanged FINAL)

public:
    // Without an engine the bar has no QML item. A QML error throws std::runtime_error. The event
    // filter manager switches the keyboard to recording while the hotkey dialog is shown.
    TActionBarController(uint8_t ActionBarId, bool Vertical, norva::config::EClientOption LockOption,
                         std::shared_ptr<norva::config::TClientOptions> ClientOptions,
                         std::shared_ptr<norva::chat::TChatModeManager> ChatModeManager,
                         std::shared_ptr<norva::input::TEventFilterManager> EventFilterManager,
                         TActionButtonID ButtonCount, QQmlEngine* pEngine, QQuickItem* pParentItem,
                         QQuickItem* pGameWindowItem = nullptr);
    ~TActionBarController() override;

    int getActionBarId() const { return m_ActionBarId; }
    bool isVertical() const { return m_Vertical; }
    QList<QObject*> getActionButtonModel() const { return m_ActionButtonModel; }
    int getFirstVisibleButtonId() const { return m_FirstVisibleButtonId; }
    void setFirstVisibleButtonId(int ButtonId);
    void setFirstVisibleButtonIdCanBeSaved(bool CanBeSaved);
    bool isLocked() const;
    // What the buttons show (hotkey, amount, spell parameters, cooldown and its number) and whether
    // they offer tooltips, as the client options say.
    QObject* getButtonsDisplayOptions() { return &m_ButtonsDisplayOptions; }
    QQuickItem* getQmlItem() const { return m_pQmlItem; }
    // The game window's root item (not owned): the parent of what the bar opens above the game.
    QQuickItem* getGameWindowQuickItem() const { return m_pGameWindowItem; }
    // Null for an id without a button.
    TActionButtonController* button(TActionButtonID ButtonId) const;

    // Clears every button and refills them from the mappings and the new session's state.
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);
    // The object kinds whose names are to be asked from the server, sent once the login succeeded.
    const std::set<norva::appearances::TObjectAppearanceInstanceTypeID,
                   norva::appearances::TObjectAppearanceInstanceTypeID::TCompareWithoutCount>&
    getPendingObjectInfoRequests() const
    {
        return m_PendingObjectInfoRequests;
    }
    // Once per frame: cooldowns of spell and usable object buttons, then a pending reload of the
    // first visible button.
    void updateCooldowns(int64_t Now);

    TAssignSpellActionDialogController& spellDialog() { return m_SpellDialog; }
    TAssignObjectActionDialogController& objectDialog() { return m_ObjectDialog; }
    TAssignTextActionDialogController& textDialog() { return m_TextDialog; }
    TRecordKeyboardShortcutDialogController& hotkeyDialog() { return m_HotkeyDialog; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void firstVisibleButtonIdChanged();
    void lockedChanged();
    void buttonsDisplayOptionsChanged();

public slots:
    // Assign or edit entries per kind, the hotkey entry and, for a button with content, the clear
    // entry, in the client's context menu at the pointer.
    void onRequestContextMenu(uint ButtonId);
    void onOpenAssignSpellActionDialog(uint ButtonId);
    void onOpenAssignObjectActionDialog(uint ButtonId);
    void onOpenAssignTextActionDialog(uint ButtonId);
    void closeAllDialogs();
    // Hands the action to the object dialog, which waits for a picked object.
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void onClearAction(uint ButtonId);
    // Object buttons show the names the object-info storage holds.
    void onObjectInfosChanged();
    // Carried counts and whether spells and objects are usable now.
    void onEnableConditionsChanged();
    // Marks equip buttons whose object the character wears; a smart-mode button shows the form
    // that is worn.
    void onInventoryChanged();
    void onActionBarOptionsChanged();
    void onActionBarCharacterOptionsChanged();
    void onActionBarCharacterOptionsChangedAsync();
    void onHotkeyOptionsChanged();
    // Reloads the display switches from the client options.
    void onActionBarsOptionsChanged();
    void onRequestAssignSpell(uint ButtonId, int Spell, const QString& Parameters);
    void onRequestAssignObject(uint ButtonId, const norva::appearances::TObjectAppearanceInstanceTypeID& Object,
                               int UseType, bool UseEquipSmartMode);
    void onRequestAssignText(uint ButtonId, const QString& Text, bool SendAutomatically);
    void onSwapActions(uint SourceActionBarId, uint SourceButtonId, uint DestinationActionBarId,
                       uint DestinationButtonId);
    // Assigns a spell without parameter at once; a spell that takes one is left to the dialog.
    // Returns true when it assigned.
    bool onSpellIconDropped(uint ButtonId, int SpellEnumId);
    // An object dragged onto the button: assigned at once with Alt held, else the object dialog
    // opens with it. Only with a session.
    void onDropped(uint ButtonId);
    void onGameLoginSuccessful();
    // Asks the server for the names of the pending object kinds.
    void onRequestGetObjectInfos();
    // Starts recording a hotkey for the button: remembers the button and its current key sequence
    // and opens the hotkey dialog with the keys the active preset already uses.
    void onAssignHotkey(uint ButtonId);
    // Binds the recorded sequence to the recording button (an empty one only unbinds).
    void onAssignSelectedKeySequenceToActionButton(const QKeySequence& KeySequence);

private:
    bool chatModeOn() const;
    // Carried: the storage's number for the identity plus that of the alternate object.
    int carriedCount(const norva::appearances::TObjectAppearanceInstanceTypeID& Identity) const;
    void applyObjectSetting(TActionButtonController& Button, const norva::config::TNorvaHotkeyActionSetting& Setting);
    void writeMappings(const std::function<void(norva::config::THotkeyActionBarMappings&)>& Change);

    uint8_t m_ActionBarId;
    bool m_Vertical;
    norva::config::EClientOption m_LockOption;
    norva::config::TActionBarsQMLOptionsPage m_ButtonsDisplayOptions;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<norva::chat::TChatModeManager> m_pChatModeManager;
    QQuickItem* m_pQmlItem = nullptr;
    QQuickItem* m_pGameWindowItem;
    ::shared::TQtConnectionManager m_Connections;
    ::shared::TQtConnectionManager m_SessionConnections;
    TAssignSpellActionDialogController m_SpellDialog;
    TAssignObjectActionDialogController m_ObjectDialog;
    TAssignTextActionDialogController m_TextDialog;
    TRecordKeyboardShortcutDialogController m_HotkeyDialog;
    std::vector<std::unique_ptr<TActionButtonController>> m_Buttons;
    QList<QObject*> m_ActionButtonModel;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    std::shared_ptr<norva::game::TPlayerData> m_pPlayerData;
    std::shared_ptr<norva::game::TCooldownStorage> m_pCooldownStorage;
    std::shared_ptr<norva::config::TActionBarOptions> m_pActionBarOptions;
    std::shared_ptr<norva::container::TObjectAppearanceInstanceInfoStorage> m_pObjectInfoStorage;
    std::shared_ptr<norva::container::TInventoryContainer> m_pInventory;
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    QTimer m_ObjectInfoRequestTimer;
    std::set<norva::appearances::TObjectAppearanceInstanceTypeID,
             norva::appearances::TObjectAppearanceInstanceTypeID::TCompareWithoutCount>
        m_PendingObjectInfoRequests;
    bool m_LoginSucceeded = false;
    int m_FirstVisibleButtonId = 0;
    bool m_FirstVisibleCanBeSaved = true;
    bool m_FirstVisibleReloadPending = false;
    TActionButtonID m_HotkeyButtonId = 0;
    QKeySequence m_HotkeyRecordingStart;
};

} // namespace norva::gamewindow
