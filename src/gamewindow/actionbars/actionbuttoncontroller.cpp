#include "gamewindow/actionbars/actionbuttoncontroller.h"

#include "input/actions/gameactionactionbuttontriggered.h"
#include "shared/imageproviders.h"
#include "shared/textformatting.h"

namespace norva::gamewindow
{

TActionButtonController::TActionButtonController(uint8_t ActionBarId, TActionButtonID ActionButtonId,
                                                 QObject* pParent)
    : QObject(pParent)
    , m_ActionBarId(ActionBarId)
    , m_ActionButtonId(ActionButtonId)
{
    m_Object.useType = norva::config::EHotkeyUseObjectType::SelectUseTarget;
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
    case EMPTY: Tooltip += row(Action, qtTrId("none")); break;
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
        Tooltip += row(qtTrId("actionbar_tooltip_label_amount"), QString::number(m_ObjectCount));
        break;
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
    return m_Object.hasUpgradeTier() ? m_Object.upgradeTier : 0;
}

bool TActionButtonController::isEquipAction() const
{
    return m_Type == OBJECT && m_Object.useType == norva::config::EHotkeyUseObjectType::Equip;
}

void TActionButtonController::clear()
{
    m_Type = EMPTY;
    m_Spell = norva::game::SPELL_NONE;
    m_Text.clear();
    m_SendAutomatically = false;
    m_Object = {};
    m_Object.useType = norva::config::EHotkeyUseObjectType::SelectUseTarget;
    m_ObjectCount = 0;
    m_ObjectIsEquipped = false;
    m_IsEnabled = true;
    m_Cooldown.end = 0;
    emit cooldownChanged(0, 0);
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

void TActionButtonController::setObject(const norva::config::TNorvaHotkeyActionSetting& Object)
{
    if (m_Type == OBJECT && m_Object == Object)
    {
        return;
    }
    clear();
    m_Type = OBJECT;
    m_Object = Object;
    emit changed();
    emit appearanceChanged();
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
