#include "gamewindow/actionbars/actionbuttoncontroller.h"

#include "appearances/appearanceinstance.h"
#include "appearances/types/objectappearanceinstancekind.h"
#include "input/actions/gameactionactionbuttontriggered.h"
#include "shared/imageproviders.h"
#include "shared/textformatting.h"
#include "shared/timeformatting.h"

namespace norva::gamewindow
{

TActionButtonController::TActionButtonController(uint8_t ActionBarId, TActionButtonID ActionButtonId, QObject* pParent)
    : QObject(pParent)
    , m_ActionBarId(ActionBarId)
    , m_ActionButtonId(ActionButtonId)
{
}

TActionButtonController::~TActionButtonController() = default;

QString TActionButtonController::getSpellIconUrl() const
{
    const norva::game::TSpellTable& Table = norva::game::getSpellTable();
    const auto Found = Table.find(m_Spell);
    return Found == Table.end() ? QString() : ::shared::spellIconImageSource(Found->second.iconIndex);
}

QString TActionButtonController::getSpellParameters() const
{
    return m_Type == SPELL ? m_Text.toHtmlEscaped() : QString();
}

QString TActionButtonController::getTooltip() const
{
    static const QString Row =
        QStringLiteral("<tr>\n  <td style=\"text-align:right; padding-right:%3px\">%1:</td>\n  <td >%2</td>\n</tr>\n");
    auto row = [](const QString& Label, const QString& Value) { return Row.arg(Label, Value, QStringLiteral("5")); };
    QString Tooltip = actionButtonName(m_ActionBarId, m_ActionButtonId) + QStringLiteral("<br>\n<table>\n");
    const QString Action = qtTrId("actionbar_tooltip_label_action");
    switch (m_Type)
    {
    case EMPTY:
        Tooltip += row(Action, qtTrId("none"));
        break;
    case SPELL:
    {
        const norva::game::TSpellTable& Table = norva::game::getSpellTable();
        const auto Found = Table.find(m_Spell);
        if (Found != Table.end())
        {
            const norva::game::TSpellInfo& Info = Found->second;
            Tooltip += row(Action, qtTrId("actionbar_tooltip_spell_action").arg(Info.name));
            Tooltip += row(qtTrId("actionbar_tooltip_label_formula"),
                           m_Text.isEmpty() ? Info.formula : Info.formula + QLatin1Char(' ') + m_Text.toHtmlEscaped());
            Tooltip += row(qtTrId("actionbar_tooltip_label_cooldown"),
                           ::shared::formatMinutesAndSecondsShort(Info.cooldown / 1000));
            Tooltip += row(qtTrId("mana"), Info.manaCost == 0 ? qtTrId("actionbar_tooltip_mana_variable")
                                                              : QString::number(Info.manaCost));
            if (Info.soulPointsCost != 0)
            {
                Tooltip += row(qtTrId("soul_points"), QString::number(Info.soulPointsCost));
            }
        }
        break;
    }
    case OBJECT:
    {
        QString Name = m_Text;
        if (Name.isEmpty())
        {
            Name = qtTrId("actionbar_tooltip_object_name_dummy");
        }
        else if (getObjectUpgradeTier() > 0)
        {
            Name = qtTrId("actionbar_tooltip_object_name_with_tier").arg(Name).arg(getObjectUpgradeTier());
        }
        const char* UseText = "actionbar_tooltip_use_object";
        switch (m_UseType)
        {
        case norva::config::EHotkeyUseObjectType::Use:
            UseText = "actionbar_tooltip_use_object";
            break;
        case norva::config::EHotkeyUseObjectType::UseOnYourself:
            UseText = "actionbar_tooltip_use_object_on_yourself";
            break;
        case norva::config::EHotkeyUseObjectType::UseOnTarget:
            UseText = "actionbar_tooltip_use_object_on_target";
            break;
        case norva::config::EHotkeyUseObjectType::SelectUseTarget:
            UseText = "actionbar_tooltip_use_object_with_crosshair";
            break;
        case norva::config::EHotkeyUseObjectType::Equip:
            UseText = m_ObjectIsEquipped ? "actionbar_tooltip_unequip_object" : "actionbar_tooltip_equip_object";
            break;
        }
        Tooltip += row(Action, qtTrId(UseText).arg(Name));
        Tooltip += row(qtTrId("actionbar_tooltip_label_amount"), QString::number(m_ObjectCount));
        break;
    }
    case TEXT:
        Tooltip += row(Action, qtTrId("actionbar_tooltip_text_action").arg(m_Text.toHtmlEscaped()));
        Tooltip += row(qtTrId("actionbar_tooltip_label_sendautomatically"),
                       m_SendAutomatically ? qtTrId("yes") : qtTrId("no"));
        break;
    }
    QStringList Keys;
    for (const QKeySequence& Key : m_Hotkeys)
    {
        Keys.append(Key.toString(QKeySequence::PortableText));
    }
    Tooltip += row(qtTrId("actionbar_tooltip_label_hotkeys"),
                   Keys.isEmpty() ? qtTrId("none") : Keys.join(QStringLiteral("<br>\n")));
    return Tooltip + QStringLiteral("</table>\n");
}

QString TActionButtonController::getHotkeyShort() const
{
    return m_Hotkeys.empty() ? QString() : ::shared::keySequenceShortText(m_Hotkeys.front());
}

QString TActionButtonController::getDisplayText() const
{
    return m_Type == TEXT ? m_Text.toHtmlEscaped() : QString();
}

uint TActionButtonController::getObjectUpgradeTier() const
{
    return m_pObject && m_ObjectIdentity.kind == norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_UPGRADEABLE
               ? m_ObjectIdentity.upgradeTier
               : 0;
}

uint TActionButtonController::getDrawnStackCount() const
{
    return m_pObject && m_ObjectIdentity.kind == norva::appearances::OBJECT_APPEARANCE_INSTANCE_KIND_CUMULATIVE
               ? m_ObjectIdentity.count
               : 0;
}

norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType TActionButtonController::getLiquidType() const
{
    return norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(m_pObject);
}

norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection
TActionButtonController::getHookDirection() const
{
    return norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(m_pObject);
}

bool TActionButtonController::isEquipAction() const
{
    return m_Type == OBJECT && m_UseType == norva::config::EHotkeyUseObjectType::Equip;
}

void TActionButtonController::clear()
{
    m_Type = EMPTY;
    m_Spell = norva::game::SPELL_NONE;
    m_Text.clear();
    m_SendAutomatically = false;
    m_pObject.reset();
    m_ObjectIdentity = {};
    m_ObjectCount = 0;
    m_UseType = norva::config::EHotkeyUseObjectType::SelectUseTarget;
    m_ObjectIsEquipped = false;
    m_IsEnabled = true;
    emit cooldownChanged(0, 0);
    m_Cooldown.end = 0;
    emit changed();
    emit appearanceChanged();
}

void TActionButtonController::setSpell(norva::game::ESpell Spell, const QString& Parameters)
{
    if (m_Type == SPELL && m_Spell == Spell && m_Text == Parameters)
    {
        return;
    }
    clear();
    m_Type = SPELL;
    m_Spell = Spell;
    m_Text = Parameters;
    emit changed();
}

void TActionButtonController::setText(const QString& Text, bool SendAutomatically)
{
    if (m_Type == TEXT && m_Text == Text && m_SendAutomatically == SendAutomatically)
    {
        return;
    }
    clear();
    m_Type = TEXT;
    m_Text = Text;
    m_SendAutomatically = SendAutomatically;
    emit changed();
}

void TActionButtonController::setObject(std::shared_ptr<norva::appearances::TAppearanceInstance> pObject,
                                        const norva::appearances::TObjectAppearanceInstanceTypeID& Identity,
                                        norva::config::EHotkeyUseObjectType UseType, bool UseEquipSmartMode)
{
    const bool SameUse = UseType == m_UseType && UseEquipSmartMode == m_UseEquipSmartMode;
    if (m_Type == OBJECT && SameUse &&
        ((m_pObject && pObject && Identity == m_ObjectIdentity) || (!m_pObject && !pObject)))
    {
        return;
    }
    clear();
    m_Type = OBJECT;
    m_pObject = std::move(pObject);
    m_ObjectIdentity = Identity;
    m_UseType = UseType;
    m_UseEquipSmartMode = UseEquipSmartMode;
    emit changed();
    emit appearanceChanged();
}

void TActionButtonController::replaceObjectInstance(std::shared_ptr<norva::appearances::TAppearanceInstance> pObject,
                                                    const norva::appearances::TObjectAppearanceInstanceTypeID& Identity)
{
    m_pObject = std::move(pObject);
    m_ObjectIdentity = Identity;
    emit appearanceChanged();
}

void TActionButtonController::setObjectName(const QString& Name)
{
    if (m_Type != OBJECT || Name == m_Text)
    {
        return;
    }
    m_Text = Name;
    emit changed();
}

void TActionButtonController::setObjectCount(int Count)
{
    if (Count == m_ObjectCount)
    {
        return;
    }
    m_ObjectCount = Count;
    emit changed();
    emit appearanceChanged();
}

void TActionButtonController::setEnabled(bool Enabled)
{
    if (Enabled == m_IsEnabled)
    {
        return;
    }
    m_IsEnabled = Enabled;
    emit changed();
}

void TActionButtonController::setObjectEquipped(bool Equipped)
{
    if (Equipped == m_ObjectIsEquipped)
    {
        return;
    }
    m_ObjectIsEquipped = Equipped;
    emit changed();
}

void TActionButtonController::setHotkeys(const std::vector<QKeySequence>& Hotkeys)
{
    if (Hotkeys == m_Hotkeys)
    {
        return;
    }
    m_Hotkeys = Hotkeys;
    emit changed();
}

void TActionButtonController::takeOverCooldown(int64_t End, int64_t Total, int64_t Now)
{
    m_Cooldown.takeOver(End, Total, Now, m_Type == SPELL);
}

void TActionButtonController::updateCooldown(int64_t Now)
{
    int Percent = 0;
    int Remaining = 0;
    if (m_Cooldown.update(Now, Percent, Remaining))
    {
        emit cooldownChanged(Percent, Remaining);
    }
}

void TActionButtonController::onTriggered()
{
    emit publishGameAction(
        std::make_shared<norva::input::TGameActionActionButtonTriggered>(m_ActionBarId, int32_t(m_ActionButtonId)));
}

void TActionButtonController::contextMenuRequested()
{
    emit requestContextMenu(m_ActionButtonId);
}

} // namespace norva::gamewindow

#include "moc_actionbuttoncontroller.cpp"
