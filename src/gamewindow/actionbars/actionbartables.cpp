#include "gamewindow/actionbars/actionbartables.h"

#include <QString>

#include <stdexcept>

namespace norva::gamewindow
{

using norva::config::EClientOption;

namespace
{

TActionBarTable makeBarTable(EClientOption First, EClientOption Second, EClientOption Third, uint8_t FirstBar)
{
    TActionBarTable Table;
    Table.insert({First, FirstBar});
    Table.insert({Second, static_cast<uint8_t>(FirstBar + 1)});
    Table.insert({Third, static_cast<uint8_t>(FirstBar + 2)});
    return Table;
}

TActionBarSideTable makeSideTable(EClientOption Bottom, EClientOption Left, EClientOption Right)
{
    TActionBarSideTable Table;
    Table.insert({ACTION_BAR_POSITION_BOTTOM, Bottom});
    Table.insert({ACTION_BAR_POSITION_LEFT, Left});
    Table.insert({ACTION_BAR_POSITION_RIGHT, Right});
    return Table;
}

} // namespace

const TActionBarTable& bottomActionBarTable()
{
    static const TActionBarTable Table = makeBarTable(
        EClientOption::actionBarShowBottom1, EClientOption::actionBarShowBottom2, EClientOption::actionBarShowBottom3, 1);
    return Table;
}

const TActionBarTable& leftActionBarTable()
{
    static const TActionBarTable Table = makeBarTable(
        EClientOption::actionBarShowLeft1, EClientOption::actionBarShowLeft2, EClientOption::actionBarShowLeft3, 4);
    return Table;
}

const TActionBarTable& rightActionBarTable()
{
    static const TActionBarTable Table = makeBarTable(
        EClientOption::actionBarShowRight1, EClientOption::actionBarShowRight2, EClientOption::actionBarShowRight3, 7);
    return Table;
}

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
    case ACTION_BAR_POSITION_BOTTOM: return bottomActionBarTable();
    case ACTION_BAR_POSITION_LEFT: return leftActionBarTable();
    case ACTION_BAR_POSITION_RIGHT: return rightActionBarTable();
    }
    throw std::invalid_argument("Position is not a valid action bar position");
}

bool isActionBarInTable(uint8_t ActionBarId, const TActionBarTable& Table)
{
    return Table.right.find(ActionBarId) != Table.right.end();
}

uint8_t getActionBarBoolOption(EClientOption Option)
{
    for (const TActionBarTable* Table : {&bottomActionBarTable(), &leftActionBarTable(), &rightActionBarTable()})
    {
        const auto Found = Table->left.find(Option);
        if (Found != Table->left.end())
        {
            return Found->second;
        }
    }
    throw std::invalid_argument("ClientOption is not manged by any TActionBarManager");
}

EClientOption getActionBarShowOption(uint8_t ActionBarId)
{
    for (const TActionBarTable* Table : {&bottomActionBarTable(), &leftActionBarTable(), &rightActionBarTable()})
    {
        const auto Found = Table->right.find(ActionBarId);
        if (Found != Table->right.end())
        {
            return Found->second;
        }
    }
    throw std::invalid_argument("ActionbarID is not manged by any TActionBarManager");
}

QString actionButtonName(uint8_t ActionBarId, TActionButtonID ActionButtonId)
{
    return qtTrId("actionbar_button_identifier")
        .arg(QString::number(ActionBarId), QStringLiteral("%1").arg(ActionButtonId, 2, 10, QLatin1Char('0')));
}

} // namespace norva::gamewindow
