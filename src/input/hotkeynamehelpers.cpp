#include "input/hotkeynamehelpers.h"

#include "config/hotkeyactionsetting.h"

#include <QStringList>

namespace norva::input
{

QString makeTriggerActionButtonActionName(quint8 ActionBar, int ActionButton)
{
    return QStringLiteral("TriggerActionButton_%1.%2").arg(static_cast<int>(ActionBar)).arg(ActionButton);
}

QString normalizeKeySequenceText(const QString& KeySequenceText)
{
    QString text = KeySequenceText;
    text.replace(QStringLiteral("Backtab"), QStringLiteral("Tab"), Qt::CaseSensitive);
    return text;
}

bool isMovementAction(const norva::config::TNorvaHotkeyActionSetting& ActionSetting)
{
    static const QStringList movementActions{
        QStringLiteral("GoNorth"),     QStringLiteral("GoEast"),      QStringLiteral("GoWest"),
        QStringLiteral("GoSouth"),     QStringLiteral("GoNorthWest"), QStringLiteral("GoSouthWest"),
        QStringLiteral("GoNorthEast"), QStringLiteral("GoSouthEast"), QStringLiteral("StopPlayer"),
    };
    return !ActionSetting.action.isEmpty() && movementActions.contains(ActionSetting.action);
}

} // namespace norva::input
