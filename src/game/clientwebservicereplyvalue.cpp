#include "game/clientwebservicereplyvalue.h"

#include <QJsonValue>

#include <cmath>
#include <limits>

namespace norva::game
{

void readClientWebServiceCount(const QJsonObject& Reply, const QString& Key, int& Value)
{
    const QJsonValue Member = Reply.value(Key);
    if (!Member.isDouble())
    {
        return;
    }
    const double Number = Member.toDouble();
    if (!std::isfinite(Number) || std::trunc(Number) != Number)
    {
        return;
    }
    constexpr double Maximum = std::numeric_limits<int>::max();
    Value = Number < 0 ? 0 : Number > Maximum ? std::numeric_limits<int>::max() : static_cast<int>(Number);
}

} // namespace norva::game
