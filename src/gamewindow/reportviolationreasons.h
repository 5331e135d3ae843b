#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace norva::gamewindow
{

// One reason a rule violation can be reported for: its translated caption (the reason list's
// row), its translated example (the selected reason's description) and the reason code the
// report carries to the server.
struct TReportViolationReason
{
    QString caption;
    QString example;
    int32_t reason = -1;
};

// The reasons offered for a report kind (0 name, 1 statement, 2 bot, 3 hireling name, 4 text), in
// the order the dialog lists them; a list position is what the dialog selects. Name and hireling
// name reports share one list; a text report offers the statement reasons that apply to a written
// text. Any other kind has none.
std::vector<TReportViolationReason> reportViolationReasons(int32_t Kind);

} // namespace norva::gamewindow
