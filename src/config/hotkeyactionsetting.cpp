#include "config/hotkeyactionsetting.h"

#include <QRegularExpression>

namespace norva::config
{
namespace
{

// The named actions that trigger an action-bar button: bars 1 to 9, buttons 1 to 50.
bool parseTriggerActionButtonName(const QString& Action, int& Bar, int& Button)
{
    static const QRegularExpression Pattern(QStringLiteral("^TriggerActionButton_([1-9])\\.([1-9][0-9]?)$"));
    const QRegularExpressionMatch Match = Pattern.match(Action);
    if (!Match.hasMatch())
    {
        return false;
    }
    Bar = Match.captured(1).toInt();
    Button = Match.captured(2).toInt();
    return Button <= 50;
}

QString actionDescriptionText(const QString& Action)
{
    int Bar = 0;
    int Button = 0;
    QString Text;
    const QString LabelId = QStringLiteral("label_gameactionidentifier_") + Action;
    if (parseTriggerActionButtonName(Action, Bar, Button))
    {
        Text = actionButtonName(Bar, Button);
    }
    else
    {
        const QByteArray LabelIdBytes = LabelId.toLocal8Bit();
        Text = qtTrId(LabelIdBytes.constData());
    }
    // Without a translation the label id itself comes back: the raw action name reads better.
    return Text == LabelId ? Action : Text;
}

} // namespace

QString actionButtonName(int Bar, int Button)
{
    // Three bars on each side: 1 to 3 at the bottom, 4 to 6 on the left, 7 to 9 on the right.
    static const char* const SideIds[] = {"bottom", "left", "right"};
    QString BarName;
    if (Bar >= 1 && Bar <= 9)
    {
        BarName = qtTrId(SideIds[(Bar - 1) / 3]) + QLatin1Char(' ') + qtTrId("actionbar") + QLatin1Char(' ') +
                  QString::number((Bar - 1) % 3 + 1);
    }
    else
    {
        BarName = qtTrId("actionbar") + QLatin1Char(' ') + QString::number(Bar);
    }
    return qtTrId("actionbar_button_identifier")
        .arg(BarName, QStringLiteral("%1").arg(Button, 2, 10, QLatin1Char('0')));
}

void TNorvaHotkeyActionSetting::setUseObject(quint16 ObjectTypeId)
{
    useObject = ObjectTypeId;
    liquidTypeSet = false;
    liquidType = 0;
    upgradeTierSet = false;
    upgradeTier = 0;
    if (ObjectTypeId != 0)
    {
        chatText.clear();
    }
}

void TNorvaHotkeyActionSetting::setUseObjectWithLiquidType(quint16 ObjectTypeId, quint8 LiquidType)
{
    setUseObject(ObjectTypeId);
    liquidType = LiquidType;
    liquidTypeSet = true;
}

void TNorvaHotkeyActionSetting::setUseObjectWithUpgradeTier(quint16 ObjectTypeId, quint8 UpgradeTier)
{
    setUseObject(ObjectTypeId);
    upgradeTier = UpgradeTier;
    upgradeTierSet = true;
}

QString TNorvaHotkeyActionSetting::descriptionText() const
{
    if (!chatText.isEmpty())
    {
        return chatText;
    }
    if (!action.isEmpty() && useObject == 0)
    {
        return actionDescriptionText(action);
    }
    if (useObject == 0)
    {
        return qtTrId("hotkey_empty");
    }
    switch (useType)
    {
    case EHotkeyUseObjectType::Use:
        return qtTrId("hotkey_use_object");
    case EHotkeyUseObjectType::UseOnYourself:
        return qtTrId("hotkey_use_object_on_yourself");
    case EHotkeyUseObjectType::UseOnTarget:
        return qtTrId("hotkey_use_object_on_target");
    case EHotkeyUseObjectType::SelectUseTarget:
        return qtTrId("hotkey_use_object_with_crosshair");
    case EHotkeyUseObjectType::Equip:
        return qtTrId("hotkey_equip_object");
    }
    return QStringLiteral("invalid use object type");
}

bool TNorvaHotkeyActionSetting::operator==(const TNorvaHotkeyActionSetting& Other) const
{
    return chatText == Other.chatText && sendAutomatically == Other.sendAutomatically && action == Other.action &&
           useObject == Other.useObject && liquidTypeSet == Other.liquidTypeSet && liquidType == Other.liquidType &&
           upgradeTierSet == Other.upgradeTierSet && upgradeTier == Other.upgradeTier && useType == Other.useType &&
           useEquipSmartMode == Other.useEquipSmartMode;
}

} // namespace norva::config
