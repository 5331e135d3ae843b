#include "input/actions/gameactionsavetofile.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionSaveTextToFile::TGameActionSaveTextToFile(const QString& Text, const QString& FilePath)
    : TGameActionSimple(GameActionType::SaveTextToFile)
    , m_Text(Text)
    , m_FilePath(FilePath)
{
}

const QString& TGameActionSaveTextToFile::getText() const
{
    return m_Text;
}

const QString& TGameActionSaveTextToFile::getFilePath() const
{
    return m_FilePath;
}

TGameActionSaveJsonDocumentToFile::TGameActionSaveJsonDocumentToFile(const QJsonDocument& Document,
                                                                     const QString& FilePath)
    : TGameActionSimple(GameActionType::SaveJsonDocumentToFile)
    , m_Document(Document)
    , m_FilePath(FilePath)
{
}

const QJsonDocument& TGameActionSaveJsonDocumentToFile::getDocument() const
{
    return m_Document;
}

const QString& TGameActionSaveJsonDocumentToFile::getFilePath() const
{
    return m_FilePath;
}

} // namespace norva::input
