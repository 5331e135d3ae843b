#include "gamewindow/actionbars/actionbartables.h"

#include "config/hotkeyactionsetting.h"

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
    return norva::config::actionButtonName(ActionBarId, static_cast<int>(ActionButtonId));
}

} // namespace norva::gamewindow
