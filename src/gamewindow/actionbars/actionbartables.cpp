#include "gamewindow/actionbars/actionbartables.h"

#include <QString>

#include <stdexcept>

namespace norva::gamewindow
{

using norva::config::EClientOption;

namespace
{

TActionBarSideTable makeSideTable(EClientOption Bottom, EClientOption Left, EClientOption Right)
{
    TActionBarSideTable Table;
    Table.insert({ACTION_BAR_POSITION_BOTTOM, Bottom});
    Table.insert({ACTION_BAR_POSITION_LEFT, Left});
    Table.insert({ACTION_BAR_POSITION_RIGHT, Right});
    return Table;
}

} // namespace

const TActionBarSideTable& actionBarSideVisibilityTable()
{
    static const TActionBarSideTable Table = makeSideTable(
        EClientOption::actionBarsShowBottom, EClientOption::actionBarsShowLeft, EClientOption::actionBarsShowRight);
    return Table;
}

const TActionBarSideTable& actionBarSideLockTable()
{
    static const TActionBarSideTable Table = makeSideTable(
        EClientOption::actionBarBottomLocked, EClientOption::actionBarLeftLocked, EClientOption::actionBarRightLocked);
    return Table;
}

const TActionBarTable& actionBarTableForPosition(EActionBarPosition Position)
{
    switch (Position)
    {
    case ACTION_BAR_POSITION_BOTTOM:
        return bottomActionBarTable();
    case ACTION_BAR_POSITION_LEFT:
        return leftActionBarTable();
    case ACTION_BAR_POSITION_RIGHT:
        return rightActionBarTable();
    }
    throw std::invalid_argument("Position is not a valid action bar position");
}

QString actionButtonName(uint8_t ActionBarId, TActionButtonID ActionButtonId)
{
    return qtTrId("actionbar_button_identifier")
        .arg(QString::number(ActionBarId), QStringLiteral("%1").arg(ActionButtonId, 2, 10, QLatin1Char('0')));
}

} // namespace norva::gamewindow
