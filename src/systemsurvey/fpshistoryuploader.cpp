#include "systemsurvey/fpshistoryuploader.h"

#include "systemsurvey/fpshistorytojsonconverter.h"

namespace systemsurvey
{

TFPSHistoryUploader::TFPSHistoryUploader(const QUrl& Url, std::shared_ptr<TFPSHistoryToJsonConverter> pConverter,
                                         std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
                                         QObject* pParent)
    : TJsonDocumentUploaderBase(pParent, std::move(pSender))
    , m_Url(Url)
    , m_pConverter(std::move(pConverter))
{
}

TFPSHistoryUploader::~TFPSHistoryUploader() = default;

void TFPSHistoryUploader::uploadHistory(const TFPSHistory& History, int Renderer)
{
    upload(m_Url, m_pConverter->convertToJson(History, Renderer));
}

} // namespace systemsurvey

#include "moc_fpshistoryuploader.cpp"
