#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace norva::qmlcomponents
{

// The system clipboard for QML, as plain text or as a JSON object carried in the clipboard's text
// (Base64 of its CBOR encoding). QML reaches it as the singleton "ClipboardHelper".
class TClipboardHelperQmlService : public QObject
{
    Q_OBJECT

public:
    explicit TClipboardHelperQmlService(QObject* Parent = nullptr);

    Q_INVOKABLE void setTextInClipboard(QString Text);
    Q_INVOKABLE QString getTextFromClipboard() const;
    Q_INVOKABLE QJsonObject getBase64StringAsJsonObject() const;
    Q_INVOKABLE void setJsonObjectAsBase64String(QJsonObject JsonObject);
    // Anything that is not the Base64 text of a CBOR map gives an empty object.
    Q_INVOKABLE QJsonObject convertBase64StringAsJsonObject(QString Base64String) const;
    Q_INVOKABLE QString convertJsonObjectToBase64String(QJsonObject JsonObject) const;

signals:
    void newClipboardTextAvailable();

private slots:
    void onDataChanged();
};

} // namespace norva::qmlcomponents
