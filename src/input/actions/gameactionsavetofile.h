#pragma once

#include "input/actions/gameactionsimple.h"

#include <QJsonDocument>
#include <QString>

namespace norva::input
{

// Type 285: write a text into a file, replacing what it held.
class TGameActionSaveTextToFile : public TGameActionSimple
{
public:
    TGameActionSaveTextToFile(const QString& Text, const QString& FilePath);

    const QString& getText() const;
    const QString& getFilePath() const;

private:
    QString m_Text;
    QString m_FilePath;
};

// Type 286: write a JSON document, indented, into a file.
class TGameActionSaveJsonDocumentToFile : public TGameActionSimple
{
public:
    TGameActionSaveJsonDocumentToFile(const QJsonDocument& Document, const QString& FilePath);

    const QJsonDocument& getDocument() const;
    const QString& getFilePath() const;

private:
    QJsonDocument m_Document;
    QString m_FilePath;
};

} // namespace norva::input
