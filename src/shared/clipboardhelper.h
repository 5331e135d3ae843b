#pragma once

#include <QJsonObject>
#include <QString>

namespace shared
{

// Plain text on the system clipboard, and JSON objects carried there as the Base64 text
// (without trailing '=') of their CBOR encoding.
class TClipboardHelper
{
public:
    TClipboardHelper() = default;
    virtual ~TClipboardHelper() = default;

    virtual void setText(const QString& Text);
    virtual QString getText() const;
    virtual QJsonObject getBase64StringAsJsonObject() const;
    virtual void setJsonObjectAsBase64String(const QJsonObject& Object);
    // Anything that is not such a text gives an empty object.
    virtual QJsonObject convertBase64StringAsJsonObject(const QString& Text) const;
    virtual QString convertJsonObjectToBase64String(const QJsonObject& Object) const;
};

} // namespace shared
