#include "contracts/actionbars/actionbaroptions.h"

#include <stdexcept>

namespace norva::contracts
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

} // namespace

const TActionBarTable& bottomActionBarTable()
{
    static const TActionBarTable Table =
        makeBarTable(EClientOption::actionBarShowBottom1, EClientOption::actionBarShowBottom2,
                     EClientOption::actionBarShowBottom3, 1);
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

} // namespace norva::contracts
