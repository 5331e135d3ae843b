#include "input/actions/gameactionsavetofile.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionSaveToFile::TGameActionSaveToFile(int32_t Type, const QString& FilePath)
    : TGameActionSimple(Type)
    , m_FilePath(FilePath)
{
}

const QString& TGameActionSaveToFile::getFilePath() const
{
    return m_FilePath;
}

void TGameActionSaveToFile::setReports(std::shared_ptr<IGameAction> pSaved, const QString& FailedText)
{
    m_pSavedReport = std::move(pSaved);
    m_FailedText = FailedText;
}

const std::shared_ptr<IGameAction>& TGameActionSaveToFile::getSavedReport() const
{
    return m_pSavedReport;
}

const QString& TGameActionSaveToFile::getFailedText() const
{
    return m_FailedText;
}

TGameActionSaveTextToFile::TGameActionSaveTextToFile(const QString& Text, const QString& FilePath)
    : TGameActionSaveToFile(GameActionType::SaveTextToFile, FilePath)
    , m_Text(Text)
{
}

const QString& TGameActionSaveTextToFile::getText() const
{
    return m_Text;
}

TGameActionSaveJsonDocumentToFile::TGameActionSaveJsonDocumentToFile(const QJsonDocument& Document,
                                                                     const QString& FilePath)
    : TGameActionSaveToFile(GameActionType::SaveJsonDocumentToFile, FilePath)
    , m_Document(Document)
{
}

const QJsonDocument& TGameActionSaveJsonDocumentToFile::getDocument() const
{
    return m_Document;
}

} // namespace norva::input
