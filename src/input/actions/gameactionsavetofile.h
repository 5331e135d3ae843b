#pragma once

#include "input/actions/gameactionsimple.h"

#include <QJsonDocument>
#include <QString>

#include <memory>

namespace norva::input
{

// A file to write, with what the player is told afterwards: the action to publish once the file
// is written, and the text to show when it could not be (%1 the path, %2 the reason). Either may
// be left out; the handler that writes the file publishes the one that fits.
class TGameActionSaveToFile : public TGameActionSimple
{
public:
    const QString& getFilePath() const;
    void setReports(std::shared_ptr<IGameAction> pSaved, const QString& FailedText);
    const std::shared_ptr<IGameAction>& getSavedReport() const;
    const QString& getFailedText() const;

protected:
    TGameActionSaveToFile(int32_t Type, const QString& FilePath);

private:
    QString m_FilePath;
    std::shared_ptr<IGameAction> m_pSavedReport;
    QString m_FailedText;
};

// Type 285: write a text into a file, replacing what it held.
class TGameActionSaveTextToFile : public TGameActionSaveToFile
{
public:
    TGameActionSaveTextToFile(const QString& Text, const QString& FilePath);

    const QString& getText() const;

private:
    QString m_Text;
};

// Type 286: write a JSON document, indented, into a file.
class TGameActionSaveJsonDocumentToFile : public TGameActionSaveToFile
{
public:
    TGameActionSaveJsonDocumentToFile(const QJsonDocument& Document, const QString& FilePath);

    const QJsonDocument& getDocument() const;

private:
    QJsonDocument m_Document;
};

} // namespace norva::input
