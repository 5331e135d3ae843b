#pragma once

#include "shared/jsondocumentuploaderbase.h"

#include <QUrl>

#include <memory>

namespace systemsurvey
{

class TFPSHistory;
class TFPSHistoryToJsonConverter;

// Posts the frame-rate history document to its web service; the reply is not inspected.
class TFPSHistoryUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    TFPSHistoryUploader(const QUrl& Url, std::shared_ptr<TFPSHistoryToJsonConverter> pConverter,
                        std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender, QObject* pParent = nullptr);
    ~TFPSHistoryUploader() override;

    virtual void uploadHistory(const TFPSHistory& History, int Renderer);

private:
    QUrl m_Url;
    std::shared_ptr<TFPSHistoryToJsonConverter> m_pConverter;
};

} // namespace systemsurvey
