#pragma once

#include <QString>

namespace norva::config
{

// One usable line of an older client's configuration file: the text before and after " = ".
struct TPreprocessedLine
{
    QString key;
    QString value;
};

} // namespace norva::config
