#include "config/sharedconstants.h"

#include "input/actions/gameactiontype.h"

namespace norva::config
{

const std::set<quint8> AllVocations = {1, 2, 3, 4};
const std::set<quint8> NoVocations = {};

const QString ContextMenuControllerPropertyName = QStringLiteral("norvaContextMenuController");
const QString MouseCursorControllerPropertyName = QStringLiteral("norvaMouseCursorController");
const QString TextCopyControllerPropertyName = QStringLiteral("norvaTextCopyController");
const QString MovementKeyPressQueryPropertyName = QStringLiteral("norvaMovementKeys");
const QString UICachingEnabledPropertyName = QStringLiteral("UICachingEnabled");

const QTimeZone ServerTimeZone = QTimeZone(QByteArrayLiteral("Europe/Berlin"));
const QTime DailyResetTime = QTime(10, 0, 0, 0);

const std::vector<std::int32_t> ContainerObjectContextMenuActionTypes = {
    9, 11, 244, 3, 4, 26, 27, 28, 12, 20, 21, 1, 29, 22, 23, 142, 273, 1, 251, 257, 258, 1, 269, 266, 267, 1, 151};
const std::vector<std::int32_t> StashObjectContextMenuActionTypes = {271, 1, 244, 1, 273, 1, 257, 258};

namespace Type = norva::input::GameActionType;
const std::vector<std::int32_t> UseMouseActionTypes = {Type::Use, Type::UseOnCreature, Type::UseWith, Type::Open,
                                                       Type::OpenInNewWindow};
const std::vector<std::int32_t> UseOrTextMouseActionTypes = {
    Type::Use, Type::UseOnCreature, Type::UseWith, Type::Open, Type::OpenInNewWindow, Type::AddTextMessageToMapWindow};
const std::vector<std::int32_t> AttackMouseActionTypes = {Type::Attack, Type::StopAttack};
const std::vector<std::int32_t> AttackOrTextMouseActionTypes = {Type::Attack, Type::StopAttack,
                                                                Type::AddTextMessageToMapWindow};
const std::vector<std::int32_t> AttackOrUseOrTextMouseActionTypes = {Type::Attack,
                                                                     Type::StopAttack,
                                                                     Type::Use,
                                                                     Type::UseOnCreature,
                                                                     Type::UseWith,
                                                                     Type::Open,
                                                                     Type::OpenInNewWindow,
                                                                     Type::AddTextMessageToMapWindow};
const std::vector<std::int32_t> LookOrTextMouseActionTypes = {Type::Look, Type::LookAtCreature,
                                                              Type::AddTextMessageToMapWindow};

const QColor ProgressBarRedColor = QColor(192, 0, 0, 255);
const QColor ProgressBarGreenColor = QColor(0, 192, 0, 255);
const QColor StaminaEmptyColor = QColor(255, 0, 0, 255);
const QColor StaminaRegularColor = QColor(192, 96, 0, 255);
const QColor StaminaPremiumColor = QColor(0, 255, 0, 255);

const QString DueAmountKey = QStringLiteral("dueamount");
const QString DueTimestampKey = QStringLiteral("duetimestamp");

} // namespace norva::config
