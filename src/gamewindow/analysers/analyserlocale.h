#pragma once

#include <QLocale>

namespace norva::gamewindow
{

// The locale of the analysers' exports, copies and tooltips: English numbers with "," group
// separators, whatever the system's locale.
inline QLocale analyserEnglishLocale()
{
    return QLocale(QLocale::English, QLocale::AnyCountry);
}

} // namespace norva::gamewindow
