#pragma once

#include "input/keyboardkey.h"

#include "shared/clockservice.h"

#include <QObject>

#include <optional>

namespace norva::input
{

// Which watched keys are held down, oldest first. The record never holds more than one key that
// is not a modifier: a newly pressed key replaces whatever was held before, and releasing any
// recorded key empties the record. Only presses of tracked keys count, and only while the
// application is active. GUI thread only.
class TKeyboardStatusStorage : public QObject
{
    Q_OBJECT

public:
    TKeyboardStatusStorage();
    ~TKeyboardStatusStorage() override;

    virtual bool isKeyPressed(int Key, bool IsKeypadKey) const;
    virtual void onKeyPressed(int Key, bool IsKeypadKey, Qt::KeyboardModifiers Modifiers);
    // The modifiers are accepted for symmetry and not used.
    virtual void onKeyReleased(int Key, bool IsKeypadKey, Qt::KeyboardModifiers Modifiers);
    // The newest held key that is also in the list.
    virtual std::optional<TKeyboardKey> lastPressedKeyOf(const TKeyboardKeys& Keys) const;
    virtual void releaseKeys(bool KeypadKeysOnly);
    // A list other than the current one replaces it and empties the record.
    virtual void setTrackedKeys(const TKeyboardKeys& Keys);

    const TKeyboardKeys& getHeldKeys() const { return m_HeldKeys; }
    const TKeyboardKeys& getTrackedKeys() const { return m_TrackedKeys; }
    bool isApplicationActive() const { return m_ApplicationActive; }

signals:
    void changed();
    // Asks the owner to look at the record again after the delay.
    void checkForChangeAfterDelay(::shared::TMilliseconds DelayMillis);

public slots:
    void onApplicationStateChanged(Qt::ApplicationState NewState);

private:
    TKeyboardKeys m_HeldKeys;
    TKeyboardKeys m_TrackedKeys;
    bool m_ApplicationActive = true;
};

} // namespace norva::input
