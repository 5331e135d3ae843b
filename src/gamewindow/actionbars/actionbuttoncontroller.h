#pragma once

#include "gamewindow/actionbars/actionbartables.h"
#include "gamewindow/actionbars/actionbuttonstate.h"

#include "appearances/types/objectappearanceinstancetypeid.h"
#include "config/hotkeyactionsetting.h"
#include "game/spells/spelltable.h"
#include "input/actions/igameaction.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::gamewindow
{

// One button of an action bar as QML sees it. Its state is derived by its bar from the mappings
// and the session; pressing it only publishes the trigger action, which the session's
// action-button handler turns into the bound content.
class TActionButtonController : public QObject
{
    Q_OBJECT

public:
    enum EQmlActionButtonType : int32_t
    {
        EMPTY = 0,
        SPELL = 1,
        OBJECT = 2,
        TEXT = 3,
    };
    Q_ENUM(EQmlActionButtonType)

    Q_PROPERTY(uint actionBarID READ getActionBarId CONSTANT FINAL)
    Q_PROPERTY(uint actionButtonID READ getActionButtonId CONSTANT FINAL)
    Q_PROPERTY(norva::gamewindow::TActionButtonController::EQmlActionButtonType type READ getType NOTIFY changed FINAL)
    Q_PROPERTY(QString spellIconUrl READ getSpellIconUrl NOTIFY changed FINAL)
    Q_PROPERTY(QString spellParameters READ getSpellParameters NOTIFY changed FINAL)
    Q_PROPERTY(QString tooltip READ getTooltip NOTIFY changed FINAL)
    Q_PROPERTY(QString hotkeyShort READ getHotkeyShort NOTIFY changed FINAL)
    Q_PROPERTY(QString text READ getDisplayText NOTIFY changed FINAL)
    Q_PROPERTY(uint objectID READ getObjectId NOTIFY appearanceChanged FINAL)
    Q_PROPERTY(uint objectCount READ getObjectCount NOTIFY appearanceChanged FINAL)
    Q_PROPERTY(uint objectUpgradeTier READ getObjectUpgradeTier NOTIFY appearanceChanged FINAL)
    Q_PROPERTY(norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ getLiquidType
                   NOTIFY appearanceChanged FINAL)
    Q_PROPERTY(norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   getHookDirection NOTIFY appearanceChanged FINAL)
    Q_PROPERTY(bool objectIsEquiped READ isObjectEquipped NOTIFY changed FINAL)
    Q_PROPERTY(bool isEquipeAction READ isEquipAction NOTIFY changed FINAL)
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY changed FINAL)

    // Without arguments: button 0 of bar 0, for QML that creates one itself.
    explicit TActionButtonController(uint8_t ActionBarId = 0, TActionButtonID ActionButtonId = 0,
                                     QObject* pParent = nullptr);
    ~TActionButtonController() override;

    uint getActionBarId() const { return m_ActionBarId; }
    uint getActionButtonId() const { return m_ActionButtonId; }
    EQmlActionButtonType getType() const { return m_Type; }
    norva::game::ESpell getSpell() const { return m_Spell; }
    // Text: the text; spell: its parameters.
    const QString& getText() const { return m_Text; }
    bool getSendAutomatically() const { return m_SendAutomatically; }
    QString getSpellIconUrl() const;
    QString getSpellParameters() const;
    QString getTooltip() const;
    QString getHotkeyShort() const;
    QString getDisplayText() const;
    // The object's appearance type id; 0 without object.
    uint getObjectId() const { return m_pObject ? m_ObjectIdentity.typeId : 0; }
    // How many of the object the player carries (the drawn stack shows at most 255).
    uint getObjectCount() const { return m_ObjectCount; }
    uint getObjectUpgradeTier() const;
    norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType getLiquidType() const;
    norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection getHookDirection() const;
    // What is drawn: the object with its count part at most 255.
    const std::shared_ptr<norva::appearances::TAppearanceInstance>& getObject() const { return m_pObject; }
    const norva::appearances::TObjectAppearanceInstanceTypeID& getObjectIdentity() const { return m_ObjectIdentity; }
    // The count drawn on a cumulative object's stack; 0 for other objects.
    uint getDrawnStackCount() const;
    norva::config::EHotkeyUseObjectType getUseType() const { return m_UseType; }
    bool getUseEquipSmartMode() const { return m_UseEquipSmartMode; }
    bool isObjectEquipped() const { return m_ObjectIsEquipped; }
    bool isEquipAction() const;
    bool isEnabled() const { return m_IsEnabled; }
    const std::vector<QKeySequence>& getHotkeys() const { return m_Hotkeys; }
    const TActionButtonCooldown& getCooldown() const { return m_Cooldown; }

    // Back to empty: enabled, no object, no cooldown; smart mode and the cooldown's total stay.
    void clear();
    // Each emits only when the content changes.
    void setSpell(norva::game::ESpell Spell, const QString& Parameters);
    void setText(const QString& Text, bool SendAutomatically);
    // The object drawn for Identity, used as UseType says. Unchanged when the identity, use type
    // and smart mode are those already shown.
    void setObject(std::shared_ptr<norva::appearances::TAppearanceInstance> pObject,
                   const norva::appearances::TObjectAppearanceInstanceTypeID& Identity,
                   norva::config::EHotkeyUseObjectType UseType, bool UseEquipSmartMode);
    // Draws another instance of the same object (a new count on the stack).
    void replaceObjectInstance(std::shared_ptr<norva::appearances::TAppearanceInstance> pObject,
                               const norva::appearances::TObjectAppearanceInstanceTypeID& Identity);
    // The object's name, shown as the object button's text.
    void setObjectName(const QString& Name);
    void setObjectCount(int Count);
    void setEnabled(bool Enabled);
    void setObjectEquipped(bool Equipped);
    void setHotkeys(const std::vector<QKeySequence>& Hotkeys);
    // Takes a queried cooldown over when it applies (see TActionButtonCooldown).
    void takeOverCooldown(int64_t End, int64_t Total, int64_t Now);
    void updateCooldown(int64_t Now);

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void requestContextMenu(uint ButtonId);
    void changed();
    void appearanceChanged();
    void cooldownChanged(int RemainingPercent, int RemainingDurationMs);

public slots:
    void onTriggered();
    void contextMenuRequested();

private:
    uint8_t m_ActionBarId;
    TActionButtonID m_ActionButtonId;
    EQmlActionButtonType m_Type = EMPTY;
    norva::game::ESpell m_Spell = norva::game::SPELL_NONE;
    QString m_Text;
    bool m_SendAutomatically = false;
    std::shared_ptr<norva::appearances::TAppearanceInstance> m_pObject;
    norva::appearances::TObjectAppearanceInstanceTypeID m_ObjectIdentity;
    norva::config::EHotkeyUseObjectType m_UseType = norva::config::EHotkeyUseObjectType::SelectUseTarget;
    bool m_ObjectIsEquipped = false;
    int m_ObjectCount = 0;
    bool m_UseEquipSmartMode = false;
    bool m_IsEnabled = true;
    std::vector<QKeySequence> m_Hotkeys;
    TActionButtonCooldown m_Cooldown;
};

} // namespace norva::gamewindow
