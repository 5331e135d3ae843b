#include "config/actionbaroptions.h"

#include "shared/jsonvalidatorgetters.h"

namespace norva::config
{
namespace
{
const QString FirstVisibleButtonsKey = QStringLiteral("firstVisibleButtons");
}

QString TActionBarOptions::getJsonKey() const
{
    return QStringLiteral("actionbars");
}

QJsonObject TActionBarOptions::toJson() const
{
    QJsonObject Buttons;
    for (const auto& [BarId, Index] : m_FirstVisibleButtons)
    {
        Buttons.insert(QString::number(BarId), Index);
    }
    return QJsonObject{{FirstVisibleButtonsKey, Buttons}};
}

void TActionBarOptions::fromJson(const QJsonObject& Object)
{
    const QJsonValue Buttons = Object.value(FirstVisibleButtonsKey);
    if (!Buttons.isObject())
    {
        return;
    }
    m_FirstVisibleButtons.clear();
    const QJsonObject ButtonsObject = Buttons.toObject();
    for (auto It = ButtonsObject.begin(); It != ButtonsObject.end(); ++It)
    {
        const auto BarId = static_cast<quint8>(It.key().toInt());
        m_FirstVisibleButtons[BarId] = ::shared::jsonValueToInt(It.value(), 0);
    }
}

qint32 TActionBarOptions::getFirstVisibleButton(quint8 ActionBarId) const
{
    const auto Found = m_FirstVisibleButtons.find(ActionBarId);
    return Found == m_FirstVisibleButtons.end() ? 0 : Found->second;
}

void TActionBarOptions::setFirstVisibleButton(quint8 ActionBarId, qint32 Index)
{
    const auto Found = m_FirstVisibleButtons.find(ActionBarId);
    if (Found != m_FirstVisibleButtons.end() && Found->second == Index)
    {
        return;
    }
    m_FirstVisibleButtons[ActionBarId] = Index;
    emit configurationChangedFromUserInput();
}

} // namespace norva::config

#include "moc_actionbaroptions.cpp"
