#pragma once

#include "gamewindow/actionbars/actionbartables.h"
#include "gamewindow/actionbars/actionbuttonstate.h"

#include "config/hotkeyactionsetting.h"
#include "game/spells/spelltable.h"
#include "input/actions/igameaction.h"

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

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
    Q_PROPERTY(bool objectIsEquiped READ isObjectEquipped NOTIFY changed FINAL)
    Q_PROPERTY(bool isEquipeAction READ isEquipAction NOTIFY changed FINAL)
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY changed FINAL)

    TActionButtonController(uint8_t ActionBarId, TActionButtonID ActionButtonId, QObject* pParent = nullptr);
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
    uint getObjectId() const { return m_Object.useObject; }
    uint getObjectCount() const { return m_ObjectCount; }
    uint getObjectUpgradeTier() const;
    // The count drawn on the object's stack.
    uint getDrawnStackCount() const { return drawnStackCount(m_ObjectCount); }
    const norva::config::TNorvaHotkeyActionSetting& getObject() const { return m_Object; }
    norva::config::EHotkeyUseObjectType getUseType() const { return m_Object.useType; }
    bool isObjectEquipped() const { return m_ObjectIsEquipped; }
    bool isEquipAction() const;
    bool isEnabled() const { return m_IsEnabled; }
    const std::vector<QKeySequence>& getHotkeys() const { return m_Hotkeys; }
    const TActionButtonCooldown& getCooldown() const { return m_Cooldown; }

    // Back to empty: enabled, no object, no cooldown.
    void clear();
    // Each emits only when the content changes.
    void setSpell(norva::game::ESpell Spell, const QString& Parameters);
    void setText(const QString& Text, bool SendAutomatically);
    void setObject(const norva::config::TNorvaHotkeyActionSetting& Object);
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
    norva::config::TNorvaHotkeyActionSetting m_Object;
    bool m_ObjectIsEquipped = false;
    int m_ObjectCount = 0;
    bool m_IsEnabled = true;
    std::vector<QKeySequence> m_Hotkeys;
    TActionButtonCooldown m_Cooldown;
};

} // namespace norva::gamewindow
