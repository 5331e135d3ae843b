#include "shared/clipboardhelper.h"

#include <QCborMap>
#include <QCborParserError>
#include <QCborValue>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonValue>

namespace shared
{

void TClipboardHelper::setText(const QString& Text)
{
    QGuiApplication::clipboard()->setText(Text, QClipboard::Clipboard);
}

QString TClipboardHelper::getText() const
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

QJsonObject TClipboardHelper::getBase64StringAsJsonObject() const
{
    return convertBase64StringAsJsonObject(getText());
}

void TClipboardHelper::setJsonObjectAsBase64String(const QJsonObject& Object)
{
    setText(convertJsonObjectToBase64String(Object));
}

QJsonObject TClipboardHelper::convertBase64StringAsJsonObject(const QString& Text) const
{
    if (Text.isEmpty())
    {
        return {};
    }
    try
    {
        const auto decoded = QByteArray::fromBase64Encoding(
            Text.toLocal8Bit(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
        if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok || decoded.decoded.isEmpty())
        {
            return {};
        }
        QCborParserError error;
        const QCborValue value = QCborValue::fromCbor(decoded.decoded, &error);
        if (error.error != QCborError::NoError || !value.isMap())
        {
            return {};
        }
        return value.toMap().toJsonObject();
    }
    catch (...)
    {
        return {};
    }
}

QString TClipboardHelper::convertJsonObjectToBase64String(const QJsonObject& Object) const
{
    const QByteArray cbor = QCborValue::fromJsonValue(Object).toCbor(QCborValue::NoTransformation);
    return QString::fromLatin1(cbor.toBase64(QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals));
}

} // namespace shared
