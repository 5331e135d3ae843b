#pragma once

#include "input/actions/igameaction.h"
#include "input/ikeyboardshortcutfilterowner.h"

#include "config/hotkeyactionsetting.h"
#include "shared/clockservice.h"

#include <QKeySequence>
#include <QObject>

#include <map>
#include <memory>
#include <optional>

namespace norva::config
{
class TClientOptions;
}
namespace norva::chat
{
class TChatModeManager;
}

namespace norva::input
{

class TGameActionTryToSwitchHotkeySet;
class TKeyboardShortcutHandlerEventFilter;

// Turns presses of bound key combinations into the game actions of the active hotkey preset, for
// the current chat mode. A held key repeats its action only for the kinds that make sense to
// repeat, at most once per interval of that kind; a repeat that is not used passes on, as does a
// binding that yields no action (the walking keys). While a dialog holds the keyboard only the
// screenshot hotkey works. Also carries out the preset switches and announces them. GUI thread only.
class TKeyboardShortcutHandler : public QObject, public IKeyboardShortcutFilterOwner
{
    Q_OBJECT

public:
    // Without client options no binding is ever active.
    TKeyboardShortcutHandler(std::shared_ptr<norva::config::TClientOptions> ClientOptions,
                             std::shared_ptr<norva::chat::TChatModeManager> ChatModeManager,
                             std::shared_ptr<::shared::IClockService> ClockService);
    ~TKeyboardShortcutHandler() override;

    // True when the press was used and must not reach anything else.
    bool handleShortcut(const QKeySequence& KeySequence, bool IsAutoRepeat);

    QObject* getEventFilter() const override;
    void setDialogHasFocus(bool DialogHasFocus) override;
    bool hasDialogFocus() const { return m_DialogHasFocus; }

    const std::map<QKeySequence, norva::config::TNorvaHotkeyActionSetting>& getActiveBindings() const
    {
        return m_ActiveBindings;
    }

    // How long a held key waits before its action repeats; nothing for actions that never repeat.
    static std::optional<::shared::TMilliseconds> repeatInterval(int32_t GameActionType);

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    virtual void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    virtual void switchToHotkeyPreset(std::shared_ptr<norva::input::TGameActionTryToSwitchHotkeySet> pGameAction);
    virtual void switchToNextHotkeyPreset();
    virtual void switchToPreviousHotkeyPreset();

private slots:
    void onHotkeyOptionsChanged();

private:
    void activatePresetIndex(int Index);
    // One preset forward (Step 1) or back (Step -1), wrapping around.
    void switchHotkeyPresetBy(int Step);
    void announcePresetSwitch(const QString& PresetName, bool ShowStatusLine);

    std::unique_ptr<TKeyboardShortcutHandlerEventFilter> m_pEventFilter;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<norva::chat::TChatModeManager> m_pChatModeManager;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::map<QKeySequence, ::shared::TMilliseconds> m_LastTriggerTimes;
    std::map<QKeySequence, norva::config::TNorvaHotkeyActionSetting> m_ActiveBindings;
    bool m_DialogHasFocus = false;
};

} // namespace norva::input
