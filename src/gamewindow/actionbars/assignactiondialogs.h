#pragma once

#include "gamewindow/actionbars/actionbartables.h"
#include "gamewindow/spellsandskills/spelllistdatamodelsortfilterproxy.h"

#include "appearances/types/objectappearanceinstancetypeid.h"
#include "config/hotkeyactionsetting.h"
#include "contracts/dialogs/dialogcontrollerbase.h"
#include "game/spells/spelltable.h"
#include "input/actions/igameaction.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace norva::appearances
{
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace norva::appearances

namespace norva::game
{
class IGameSession;
}

namespace norva::input
{
class IGameActionContext;
}

namespace norva::gamewindow
{

// What the three assignment dialogs share: the button they assign to. A dialog never writes the
// mappings: OK and Apply emit a request that the dialog's owner writes.
class TAssignActionDialogControllerBase : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT

    Q_PROPERTY(uint actionBarId READ getActionBarId CONSTANT FINAL)
    Q_PROPERTY(uint buttonId READ getButtonId CONSTANT FINAL)
    Q_PROPERTY(QString buttonName READ getButtonName CONSTANT FINAL)
    Q_PROPERTY(bool showActionBarTarget READ getShowActionBarTarget NOTIFY showActionBarTargetChanged FINAL)

public:
    TAssignActionDialogControllerBase(uint8_t ActionBarId, QQmlEngine* pEngine, QQuickItem* pParentItem,
                                      QObject* pParent = nullptr);

    virtual void openForButton(TActionButtonID ButtonId) = 0;
    uint getActionBarId() const { return m_ActionBarId; }
    uint getButtonId() const { return m_ButtonId; }
    // The dialog's caption: the button, or for a hotkey of the hotkeys page the hotkey.
    QString getButtonName() const;
    bool getShowActionBarTarget() const { return m_ShowActionBarTarget; }
    void setShowActionBarTarget(bool Show);

signals:
    void showActionBarTargetChanged();

public slots:
    virtual void onCloseClicked();

protected:
    uint8_t m_ActionBarId;
    TActionButtonID m_ButtonId = 0;
    bool m_ShowActionBarTarget = false;
};

// Picks a spell of the spell table and the words of its parameter.
class TAssignSpellActionDialogController : public TAssignActionDialogControllerBase
{
    Q_OBJECT

    Q_PROPERTY(uint spellListIndex READ getSpellListIndex NOTIFY selectedSpellChanged FINAL)
    Q_PROPERTY(QString spellName READ getSpellName NOTIFY selectedSpellChanged FINAL)
    Q_PROPERTY(QString spellFormula READ getSpellFormula NOTIFY selectedSpellChanged FINAL)
    Q_PROPERTY(QString spellIconUrl READ getSpellIconUrl NOTIFY selectedSpellChanged FINAL)
    Q_PROPERTY(QString spellParameterHints READ getSpellParameterHints NOTIFY selectedSpellChanged FINAL)
    Q_PROPERTY(QString spellParameters READ getSpellParameters NOTIFY selectedSpellChanged FINAL)
    Q_PROPERTY(bool spellNeedsParameters READ getSpellNeedsParameters NOTIFY selectedSpellChanged FINAL)
    Q_PROPERTY(bool showOnlyKnownSpells READ getShowOnlyKnownSpells WRITE setShowOnlyKnownSpells NOTIFY
                   spellFilterChanged FINAL)
    // The spell list proxy, with the spell list's role names ("enumId", "name", "formulaRaw", ...).
    Q_PROPERTY(QVariant spellListModel READ getSpellListModel CONSTANT FINAL)

public:
    TAssignSpellActionDialogController(uint8_t ActionBarId, QQmlEngine* pEngine, QQuickItem* pParentItem,
                                       QObject* pParent = nullptr);

    // The list follows the player data of the session: while showOnlyKnownSpells is on it shows
    // the known spells alone, and none without a session.
    void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);
    // Opens for the spell of the list's first row.
    void openForButton(TActionButtonID ButtonId) override;
    void openForEdit(TActionButtonID ButtonId, norva::game::ESpell Spell, const QString& Parameters);
    void createQml() override;

    norva::game::ESpell getSelectedSpell() const { return m_SelectedSpell; }
    // The list's row of the selected spell; -1 (as unsigned) when the list does not show it.
    uint getSpellListIndex() const;
    QString getSpellName() const;
    QString getSpellFormula() const;
    // The image source of the selected spell's icon; empty when none is selected.
    QString getSpellIconUrl() const;
    QString getSpellParameterHints() const;
    QString getSpellParameters() const { return m_Parameters; }
    bool getSpellNeedsParameters() const { return !getSpellParameterHints().isEmpty(); }
    bool getShowOnlyKnownSpells() const { return m_ShowOnlyKnownSpells; }
    void setShowOnlyKnownSpells(bool OnlyKnown);
    QVariant getSpellListModel() const { return QVariant::fromValue<QObject*>(m_pSpellList); }
    const TSpellListDataModelSortFilterProxy& getSpellList() const { return *m_pSpellList; }

signals:
    void selectedSpellChanged();
    void spellFilterChanged();
    void requestAssignSpell(uint ButtonId, int Spell, const QString& Parameters);

public slots:
    void onOkClicked(const QString& Parameters);
    void onApplyClicked(const QString& Parameters);
    void spellSelected(uint SpellEnumId);
    void onCloseClicked() override;

private:
    norva::game::ESpell spellOfRow(int Row) const;
    const norva::game::TSpellInfo* selectedInfo() const;

    norva::game::ESpell m_SelectedSpell = norva::game::SPELL_NONE;
    QString m_Parameters;
    bool m_ShowOnlyKnownSpells = true;
    // Owned as a child of the controller, so it outlives the dialog item the base destroys.
    TSpellListDataModelSortFilterProxy* m_pSpellList;
};

// A chat text and whether it is sent at once.
class TAssignTextActionDialogController : public TAssignActionDialogControllerBase
{
    Q_OBJECT

    Q_PROPERTY(QString text READ getText NOTIFY changed FINAL)
    Q_PROPERTY(bool sendAutomatically READ getSendAutomatically NOTIFY changed FINAL)

public:
    using TAssignActionDialogControllerBase::TAssignActionDialogControllerBase;

    // Opens with an empty text sent at once.
    void openForButton(TActionButtonID ButtonId) override;
    void openForEdit(TActionButtonID ButtonId, const QString& Text, bool SendAutomatically);
    void createQml() override;
    const QString& getText() const { return m_Text; }
    bool getSendAutomatically() const { return m_SendAutomatically; }

signals:
    void changed();
    void requestAssignText(uint ButtonId, const QString& Text, bool SendAutomatically);

public slots:
    void onOkClicked(const QString& Text, bool SendAutomatically);
    void onApplyClicked(const QString& Text, bool SendAutomatically);

private:
    QString m_Text;
    bool m_SendAutomatically = true;
};

// An object, picked on screen or dropped on a button, and how it is used.
class TAssignObjectActionDialogController : public TAssignActionDialogControllerBase
{
    Q_OBJECT

    Q_PROPERTY(uint objectID READ getObjectId NOTIFY objectAppearanceChanged FINAL)
    Q_PROPERTY(uint objectCount READ getObjectCount NOTIFY objectAppearanceChanged FINAL)
    Q_PROPERTY(uint upgradeTier READ getUpgradeTier NOTIFY objectAppearanceChanged FINAL)
    Q_PROPERTY(norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ getLiquidType
                   NOTIFY objectAppearanceChanged FINAL)
    Q_PROPERTY(norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   getHookDirection NOTIFY objectAppearanceChanged FINAL)
    Q_PROPERTY(uint useObjectType READ getUseObjectType NOTIFY changed FINAL)
    Q_PROPERTY(bool canBeEquiped READ getCanBeEquipped NOTIFY changed FINAL)
    Q_PROPERTY(bool canBeMultiUsed READ getCanBeMultiUsed NOTIFY changed FINAL)
    Q_PROPERTY(bool canHaveSmartMode READ getCanHaveSmartMode NOTIFY changed FINAL)
    Q_PROPERTY(bool smartModeEnabled READ getSmartModeEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ getClientSettingSmoothFiltering NOTIFY changed FINAL)

public:
    using TAssignActionDialogControllerBase::TAssignActionDialogControllerBase;

    // The session's factory; without it dropped or picked objects are ignored.
    void setAppearanceInstanceFactory(std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pFactory);
    // Lets the player pick the object on screen first.
    void openForButton(TActionButtonID ButtonId) override;
    // An object-type context (picked or dropped): refused on the status line when it cannot be
    // taken, else set with its default use type; with ApplyAtOnce assigned without the dialog.
    void openWithObjectContext(TActionButtonID ButtonId,
                               const std::shared_ptr<norva::input::IGameActionContext>& pContext, bool ApplyAtOnce);
    // With ApplyAtOnce the object is assigned without showing the dialog.
    void setObject(TActionButtonID ButtonId, const norva::appearances::TObjectAppearanceInstanceTypeID& Object,
                   norva::config::EHotkeyUseObjectType UseType, bool SmartMode, bool ApplyAtOnce);
    void createQml() override;
    void setClientSettingSmoothFiltering(bool Smooth);

    const norva::appearances::TObjectAppearanceInstanceTypeID& getObject() const { return m_Object; }
    uint getObjectId() const;
    uint getObjectCount() const;
    uint getUpgradeTier() const;
    norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType getLiquidType() const;
    norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection getHookDirection() const;
    uint getUseObjectType() const { return static_cast<uint>(m_UseType); }
    // Ammunition, or clothes that are no container or are worn in neither slot 3 nor 11.
    bool getCanBeEquipped() const;
    bool getCanBeMultiUsed() const;
    bool getCanHaveSmartMode() const;
    bool getSmartModeEnabled() const { return m_SmartMode; }
    bool getClientSettingSmoothFiltering() const { return m_ClientSettingSmoothFiltering; }
    bool isTargetSelectionPending() const { return m_TargetSelectionPending; }

signals:
    void changed();
    void objectAppearanceChanged();
    void requestAssignObject(uint ButtonId, const norva::appearances::TObjectAppearanceInstanceTypeID& Object,
                             int UseType, bool UseEquipSmartMode);
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void onOkClicked(uint UseObjectTypeEnumId, bool UseEquipSmartModeEnabled);
    void onApplyClicked(uint UseObjectTypeEnumId, bool UseEquipSmartModeEnabled);
    void startTargetSelection();
    // Only while a target selection is pending: a selected object type opens the dialog with it;
    // the end of the selection shows the dialog again.
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    bool m_ClientSettingSmoothFiltering = false;
    bool m_TargetSelectionPending = false;
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    norva::appearances::TObjectAppearanceInstanceTypeID m_Object;
    std::shared_ptr<norva::appearances::TAppearanceInstance> m_pObjectAppearance;
    norva::config::EHotkeyUseObjectType m_UseType = norva::config::EHotkeyUseObjectType::SelectUseTarget;
    bool m_SmartMode = false;
};

} // namespace norva::gamewindow
