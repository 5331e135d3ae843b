#include "qmlcomponents/clipboardhelperqmlservice.h"

#include "shared/clipboardhelper.h"

namespace norva::qmlcomponents
{

TClipboardHelperQmlService::TClipboardHelperQmlService(QObject* Parent)
    : QObject(Parent)
{
}

void TClipboardHelperQmlService::setTextInClipboard(QString Text)
{
    shared::TClipboardHelper().setText(Text);
}

QString TClipboardHelperQmlService::getTextFromClipboard() const
{
    return shared::TClipboardHelper().getText();
}

QJsonObject TClipboardHelperQmlService::getBase64StringAsJsonObject() const
{
    return shared::TClipboardHelper().getBase64StringAsJsonObject();
}

void TClipboardHelperQmlService::setJsonObjectAsBase64String(QJsonObject JsonObject)
{
    shared::TClipboardHelper().setJsonObjectAsBase64String(JsonObject);
}

QJsonObject TClipboardHelperQmlService::convertBase64StringAsJsonObject(QString Base64String) const
{
    return shared::TClipboardHelper().convertBase64StringAsJsonObject(Base64String);
}

QString TClipboardHelperQmlService::convertJsonObjectToBase64String(QJsonObject JsonObject) const
{
    return shared::TClipboardHelper().convertJsonObjectToBase64String(JsonObject);
}

void TClipboardHelperQmlService::onDataChanged()
{
    emit newClipboardTextAvailable();
}

} // namespace norva::qmlcomponents

#include "moc_clipboardhelperqmlservice.cpp"
