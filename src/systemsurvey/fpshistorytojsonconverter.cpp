#include "systemsurvey/fpshistorytojsonconverter.h"

#include "shared/clientid.h"
#include "systemsurvey/fpshistory.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cstdint>

namespace systemsurvey
{

namespace
{

// Half up, then toward zero.
int roundFPS(double Value)
{
    return static_cast<int32_t>(Value + 0.5);
}

} // namespace

TFPSHistoryToJsonConverter::~TFPSHistoryToJsonConverter() = default;

QJsonDocument TFPSHistoryToJsonConverter::convertToJson(const TFPSHistory& History, int Renderer) const
{
    QJsonArray Samples;
    for (const TFPSHistorySample& Sample : History.getSamples())
    {
        Samples.append(QJsonObject{
            {QStringLiteral("averageFPS"), roundFPS(Sample.averageFPS)},
            {QStringLiteral("maxFPS"), roundFPS(Sample.maximumFPS)},
            {QStringLiteral("minFPS"), roundFPS(Sample.minimumFPS)},
            {QStringLiteral("timeStamp"),
             Sample.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss,zzz"))},
        });
    }
    return QJsonDocument(QJsonObject{
        {QStringLiteral("FPSHistory"), Samples},
        {QStringLiteral("clientID"), ::shared::getClientID()},
        {QStringLiteral("dataType"), 1},
        {QStringLiteral("renderer"), Renderer},
    });
}

} // namespace systemsurvey
