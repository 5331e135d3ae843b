#pragma once

#include "config/hotkeyoptions.h"
#include "config/optionpageqmlwrapperbase.h"
#include "contracts/dialogs/genericentertextdialogcontroller.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "gamewindow/actionbars/assignactiondialogs.h"
#include "gamewindow/recordkeyboardshortcutdialogcontroller.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <utility>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace norva::appearances
{
class TAppearanceInstanceFactory;
} // namespace norva::appearances

namespace norva::game
{
class IGameSession;
} // namespace norva::game

namespace norva::input
{
class TEventFilterManager;
}

namespace norva::gamewindow
{

class TNorvaHotkeyActionSettingQmlWrapper;

// The hotkeys option page: edits a working copy of the player's hotkey presets. It lists the
// bindings of the active preset for one chat mode as rows in one of three modes (built-in actions,
// action-bar buttons, the player's own text and object hotkeys), filtered by a search text; adds,
// copies, renames and removes presets; records keys for rows, taking them from other rows; assigns
// spells, objects and texts to rows; and writes the rows back into the preset after every edit.
// The client options change only when the options menu applies the page. GUI thread only.
class THotkeysQMLOptionsPage : public norva::config::TOptionPageQMLWrapperBase
{
    Q_OBJECT

public:
    enum EHotkeyMode
    {
        DefaultHotkeys = 0,
        ActionButtons = 1,
        CustomHotkeys = 2,
    };
    Q_ENUM(EHotkeyMode)

private:
    Q_PROPERTY(EHotkeyMode hotkeyMode READ getHotkeyMode NOTIFY hotkeyModeChanged)
    Q_PROPERTY(bool autoSwitchHotkeyPreset READ getAutoSwitchHotkeyPreset WRITE setAutoSwitchHotkeyPreset NOTIFY
                   autoswitchHotkeyPresetChanged)
    Q_PROPERTY(bool chatModeOn READ getChatModeOn WRITE setChatModeOn NOTIFY hotkeySetsChanged)
    Q_PROPERTY(QStringList hotkeySetNamesModel READ getHotkeySetNamesModel NOTIFY hotkeySetsChanged)
    Q_PROPERTY(
        int hotkeySetNamesIndex READ getHotkeySetNamesIndex WRITE setHotkeySetNamesIndex NOTIFY hotkeySetsChanged)
    Q_PROPERTY(QList<QObject*> hotkeyModel READ getHotkeyModel NOTIFY hotkeyListModelChanged)
    Q_PROPERTY(QString nameFilter READ getNameFilter WRITE setNameFilter NOTIFY hotkeyListModelChanged)

public:
    // The preset commands that wait for the preset name dialog.
    enum EPresetCommand
    {
        NoPresetCommand = 0,
        AddPreset = 1,
        CopyPreset = 2,
        RenamePreset = 3,
    };
    // The only confirmation the page asks for.
    enum EConfirmation
    {
        NoConfirmation = 0,
        RemovePreset = 1,
    };

    THotkeysQMLOptionsPage(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                           std::shared_ptr<norva::input::TEventFilterManager> pEventFilterManager,
                           std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory);
    ~THotkeysQMLOptionsPage() override;

    void loadFromClientOptions(const norva::config::TClientOptions& ClientOptions) override;
    void applyToClientOptions(norva::config::TClientOptions& ClientOptions) override;

    EHotkeyMode getHotkeyMode() const { return m_HotkeyMode; }
    void setHotkeyMode(EHotkeyMode Mode);
    bool getAutoSwitchHotkeyPreset() const { return m_HotkeyOptions.autoSwitchHotkeyPreset; }
    void setAutoSwitchHotkeyPreset(bool AutoSwitch);
    bool getChatModeOn() const { return m_ChatModeOn; }
    void setChatModeOn(bool ChatModeOn);
    QStringList getHotkeySetNamesModel() const { return m_HotkeyOptions.presetNames(); }
    int getHotkeySetNamesIndex() const { return m_HotkeyOptions.activePresetIndex(); }
    void setHotkeySetNamesIndex(int Index);
    // The visible rows, in row order.
    QList<QObject*> getHotkeyModel() const;
    QString getNameFilter() const { return m_NameFilter; }
    void setNameFilter(const QString& NameFilter);

    // The session whose player's known spells the spell dialog lists; none lists no known spells.
    void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);

    // The options menu copies the controls page's unapplied rotation choices here, so that
    // recording counts the keys they take.
    void setRotationModifiers(bool RotateWithAlt, bool RotateWithShift, bool RotateWithCtrl);

    // Builds new rows from the working copy, makes them current, then deletes the old rows later,
    // so that QML never reads a deleted row.
    void rebuildHotkeyList();
    // Replaces the shown chat mode's bindings of the active preset by the rows' keys; rows without
    // keys stay as keyless bindings only with KeepKeylessEntries.
    void writeHotkeyListToPreset(bool KeepKeylessEntries);
    // The built-in bindings of the active preset's vocation (or the global shortcuts) for the
    // shown chat mode.
    void resetHotkeysToDefaults();
    // Forgets the stored button assignments of one action bar in the active preset.
    void removeHotkeysOfActionBar(quint8 ActionBarId);

    const norva::config::THotkeyOptions& getWorkingHotkeyOptions() const { return m_HotkeyOptions; }
    // Every row, visible or not, in row order.
    const std::vector<TNorvaHotkeyActionSettingQmlWrapper*>& getRows() const { return m_Rows; }
    TNorvaHotkeyActionSettingQmlWrapper* getRecordedRow() const;

    norva::contracts::TGenericEnterTextDialogController& presetNameDialog() { return m_PresetNameDialog; }
    norva::contracts::TMessageDialogController& confirmationDialog() { return m_ConfirmationDialog; }
    norva::gamewindow::TAssignSpellActionDialogController& spellDialog() { return m_SpellDialog; }
    norva::gamewindow::TAssignObjectActionDialogController& objectDialog() { return m_ObjectDialog; }
    norva::gamewindow::TAssignTextActionDialogController& textDialog() { return m_TextDialog; }
    norva::gamewindow::TRecordKeyboardShortcutDialogController& keyRecordingDialog() { return m_KeyRecordingDialog; }
    // Closes every dialog of the page; the options menu calls it when it closes.
    void closeAllDialogs();

    Q_INVOKABLE void requestAddPreset();
    Q_INVOKABLE void requestRenameCurrentPreset();
    Q_INVOKABLE void requestCloneCurrentPreset();
    Q_INVOKABLE void requestRemoveCurrentPreset();
    // The context menu of the row at a position of hotkeyModel.
    Q_INVOKABLE void requestEditActionForHotkey(int HotkeyActionSettingIndex);
    // Records a key for the first (0) or second (1) key of the row at a position of hotkeyModel.
    Q_INVOKABLE void requestEnterNewHotkeyForAction(int HotkeyActionSettingIndex, int KeySequenceIndex);
    // The context menu for a new custom row.
    Q_INVOKABLE void requestAddNewCustomHotkey();

signals:
    void hotkeyModeChanged();
    void autoswitchHotkeyPresetChanged();
    void hotkeySetsChanged();
    void hotkeyListModelChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    // The object dialog picks objects from the game window through game actions.
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private slots:
    void onMessageDialogConfirmed();
    void onPresetTextEntered(QString EnteredText);
    void onNewKeySequenceSelectedForCurrentHotkeyActionSetting(QKeySequence NewKeySequence);
    void onObjectAssignedToHotkeyAction(uint HotkeyActionSettingIndex,
                                        const norva::appearances::TObjectAppearanceInstanceTypeID& Object,
                                        int UseObjectType, bool UseEquipSmartMode);
    void onTextAssignedToHotkeyAction(uint HotkeyActionSettingIndex, const QString& Text, bool SendAutomatically);
    void onSpellAssignedToHotkeyAction(uint HotkeyActionSettingIndex, int Spell, const QString& Parameters);

private:
    quint8 shownChatMode() const;
    // With KeepKeylessRows the player's own rows without keys stay even where the working copy
    // could not keep them (after edits; not after a load or an apply). The rows set aside for the
    // shown preset and chat mode come back in any case.
    void rebuildRows(bool KeepKeylessRows);
    // Keeps the player's own keyless rows of the shown preset and chat mode aside while another
    // preset or chat mode is shown.
    void setKeylessRowsAside();
    // The keyless rows set aside for one preset go to another name, and stay with the first with
    // KeepFrom; the other name's own rows set aside are dropped. Nothing for the same name.
    void moveKeylessRowsAside(const QString& FromName, const QString& ToName, bool KeepFrom);
    void dropKeylessRowsAside(const QString& Name);
    // The row index of a position among the visible rows; -1 past the last visible row.
    int rowIndexOfVisiblePosition(int VisiblePosition) const;
    TNorvaHotkeyActionSettingQmlWrapper* rowAt(int RowIndex) const;
    void showPresetNameDialog(EPresetCommand Command, const char* CaptionId, const char* DescriptionId,
                              const QString& InitialText);
    void showContextMenu(int RowIndex);
    void openSpellDialog(int RowIndex);
    void openObjectDialog(int RowIndex);
    void openTextDialog(int RowIndex);
    void clearRow(int RowIndex);
    // The row to receive an assignment; a new row appended at the end when the index names none.
    TNorvaHotkeyActionSettingQmlWrapper* assignmentTarget(uint RowIndex, bool& Appended);
    void finishAssignment(bool Appended);
    std::shared_ptr<norva::appearances::TAppearanceInstance>
    createDisplayInstance(const norva::config::TNorvaHotkeyActionSetting& Setting) const;
    bool filterMatches(const TNorvaHotkeyActionSettingQmlWrapper& Row) const;
    void deleteRowsLater(std::vector<TNorvaHotkeyActionSettingQmlWrapper*> Rows);

    EHotkeyMode m_HotkeyMode = DefaultHotkeys;
    std::shared_ptr<norva::input::TEventFilterManager> m_pEventFilterManager;
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    norva::contracts::TGenericEnterTextDialogController m_PresetNameDialog;
    norva::contracts::TMessageDialogController m_ConfirmationDialog;
    norva::gamewindow::TAssignSpellActionDialogController m_SpellDialog;
    norva::gamewindow::TAssignObjectActionDialogController m_ObjectDialog;
    norva::gamewindow::TAssignTextActionDialogController m_TextDialog;
    norva::gamewindow::TRecordKeyboardShortcutDialogController m_KeyRecordingDialog;
    // Guarded: a reload while the dialog is open replaces the rows.
    QPointer<TNorvaHotkeyActionSettingQmlWrapper> m_pRecordedRow;
    norva::config::THotkeyOptions m_HotkeyOptions;
    std::vector<TNorvaHotkeyActionSettingQmlWrapper*> m_Rows;
    // The player's own rows without keys of the presets and chat modes not shown, by preset name
    // and chat mode. A preset holds one keyless binding per chat mode; the other rows wait here
    // until their preset and chat mode are shown again, or a load or an apply drops them.
    std::map<std::pair<QString, quint8>, std::vector<norva::config::TNorvaHotkeyActionSetting>> m_KeylessRowsAside;
    QString m_NameFilter;
    bool m_ChatModeOn = true;
    bool m_RotateWithAlt = false;
    bool m_RotateWithShift = false;
    bool m_RotateWithCtrl = false;
    EPresetCommand m_PendingPresetCommand = NoPresetCommand;
    EConfirmation m_PendingConfirmation = NoConfirmation;
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace norva::gamewindow
