#pragma once

#include "config/controlscheme.h"
#include "config/optionpageqmlwrapperbase.h"

#include <QStringList>

namespace norva::config
{

// The controls page: mouse control and loot schemes, keyboard delay, the modifiers that rotate
// and whether dragging moves whole stacks. The scheme properties are rows of their translated
// lists; ctrlToDragStacks shows the option dragAndDropDefaultActionIsMoveAll inverted.
class TControlsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(QStringList controlSchemeListModel READ controlSchemeListModel CONSTANT FINAL)
    Q_PROPERTY(QStringList lootSchemeListModel READ lootSchemeListModel CONSTANT FINAL)
    Q_PROPERTY(uint defaultKeyboardDelayMillis READ defaultKeyboardDelayMillis CONSTANT FINAL)
    Q_PROPERTY(bool useDefaultKeyboardDelay MEMBER m_UseDefaultKeyboardDelay NOTIFY changed FINAL)
    Q_PROPERTY(uint keyboardDelayMillis MEMBER m_KeyboardDelayMillis NOTIFY changed FINAL)
    Q_PROPERTY(bool rotateWithAlt MEMBER m_RotateWithAlt READ rotateWithAlt NOTIFY changed FINAL)
    Q_PROPERTY(bool rotateWithCtrl MEMBER m_RotateWithCtrl READ rotateWithCtrl NOTIFY changed FINAL)
    Q_PROPERTY(bool rotateWithShift MEMBER m_RotateWithShift READ rotateWithShift NOTIFY changed FINAL)
    Q_PROPERTY(uint controlSchemeIndex READ controlSchemeIndex WRITE setControlSchemeIndex NOTIFY changed FINAL)
    Q_PROPERTY(uint lootSchemeIndex READ lootSchemeIndex WRITE setLootSchemeIndex NOTIFY changed FINAL)
    Q_PROPERTY(bool ctrlToDragStacks READ ctrlToDragStacks WRITE setCtrlToDragStacks NOTIFY changed FINAL)

public:
    static constexpr uint DefaultKeyboardDelayMillis = 250;

    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& ClientOptions) override;
    void applyToClientOptions(TClientOptions& ClientOptions) override;

    QStringList controlSchemeListModel() const;
    QStringList lootSchemeListModel() const;
    uint defaultKeyboardDelayMillis() const { return DefaultKeyboardDelayMillis; }
    // The options menu warns when none of the three is set.
    bool rotateWithAlt() const { return m_RotateWithAlt; }
    bool rotateWithCtrl() const { return m_RotateWithCtrl; }
    bool rotateWithShift() const { return m_RotateWithShift; }
    uint controlSchemeIndex() const;
    // A row outside the list is refused with a log line and changes nothing.
    void setControlSchemeIndex(uint Index);
    uint lootSchemeIndex() const;
    void setLootSchemeIndex(uint Index);
    bool ctrlToDragStacks() const;
    void setCtrlToDragStacks(bool CtrlToDragStacks);

signals:
    void changed();

private:
    bool m_UseDefaultKeyboardDelay = true;
    uint m_KeyboardDelayMillis = DefaultKeyboardDelayMillis;
    bool m_RotateWithAlt = false;
    bool m_RotateWithCtrl = false;
    bool m_RotateWithShift = false;
    EControlScheme m_ControlScheme = EControlScheme::LeftSmartClick;
    ELootScheme m_LootScheme = ELootScheme::LootWithRightClick;
    bool m_DragAndDropDefaultActionIsMoveAll = false;
};

} // namespace norva::config
