#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <vector>

namespace norva::questlog
{

// One quest flag (mission) of a quest line as the server describes it.
struct TQuestLinePart
{
    uint16_t questflagId = 0;
    QString name;
    QString description;
};

// One quest line of the character's quest log; its parts stay empty until the server has sent
// the quest line's details.
struct TQuestLine
{
    int32_t questLineId = 0;
    QString name;
    bool completed = false;
    std::vector<TQuestLinePart> parts;
};

} // namespace norva::questlog

Q_DECLARE_METATYPE(norva::questlog::TQuestLine)
