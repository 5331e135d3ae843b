#pragma once

#include <QString>

namespace norva::tournament
{

// One rule of the tournament world: its caption, its setting and an optional description.
struct TTournamentRule
{
    QString caption;
    QString setting;
    QString description;
};

// One way of scoring: the action, its score text and description; a sub-entry belongs to the
// row above it.
struct TTournamentScore
{
    QString action;
    QString score;
    QString description;
    bool subEntry = false;
};

} // namespace norva::tournament
