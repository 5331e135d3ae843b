#pragma once

#include "input/actions/gameactionsimple.h"

#include <QString>

namespace norva::input
{

// Type 161: warn that the character of this name was traded recently.
class TGameActionRecentlyTraded : public TGameActionSimple
{
public:
    explicit TGameActionRecentlyTraded(const QString& Name);

    const QString& getName() const;

private:
    QString m_Name;
};

} // namespace norva::input
