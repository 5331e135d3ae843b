#pragma once

#include <QJsonDocument>

namespace systemsurvey
{

class TFPSHistory;

// The frame-rate history document (dataType 1): the samples rounded to whole frames per second,
// the client identifier and the renderer number.
class TFPSHistoryToJsonConverter
{
public:
    virtual ~TFPSHistoryToJsonConverter();
    virtual QJsonDocument convertToJson(const TFPSHistory& History, int Renderer) const;
};

} // namespace systemsurvey
