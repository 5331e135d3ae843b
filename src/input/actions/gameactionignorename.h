#pragma once

#include "input/actions/gameactionsimple.h"

#include <QString>

namespace norva::input
{

// Type 159: put a player on the black list of ignored names.
class TGameActionIgnoreName : public TGameActionSimple
{
public:
    explicit TGameActionIgnoreName(const QString& Name);

    const QString& getName() const;

private:
    QString m_Name;
};

// Type 160: take a player off the black list of ignored names.
class TGameActionUnignoreName : public TGameActionSimple
{
public:
    explicit TGameActionUnignoreName(const QString& Name);

    const QString& getName() const;

private:
    QString m_Name;
};

} // namespace norva::input
