#include "shared/randomhints/randomhints.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace shared
{

std::vector<THint> parseHints(const QByteArray& Document)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(Document, &error);
    if (error.error != QJsonParseError::NoError)
    {
        qWarning() << "Could not parse hints file at offset" << error.offset << ":" << error.errorString();
        return {};
    }
    std::vector<THint> hints;
    for (const QJsonValue& element : document.array())
    {
        THint hint = hintFromJson(element.toObject());
        if (!hint.richText.isEmpty())
        {
            hints.push_back(std::move(hint));
        }
    }
    return hints;
}

THint hintFromJson(const QJsonObject& Object)
{
    THint hint;
    hint.title = Object.value(QStringLiteral("title")).toString();
    hint.richText = Object.value(QStringLiteral("richText")).toString();
    hint.displayAfter = hintDateFromJson(Object.value(QStringLiteral("displayAfter")), QDateTime());
    hint.displayUntil = hintDateFromJson(Object.value(QStringLiteral("displayUntil")), QDateTime());
    hint.hasEmergency = Object.contains(QStringLiteral("emergency"));
    if (hint.hasEmergency)
    {
        hint.emergency = Object.value(QStringLiteral("emergency")).toBool();
    }
    if (!hint.richText.isEmpty())
    {
        hint.richText.prepend(QStringLiteral("<style>a { color: #c0c0c0; }</style>"));
    }
    return hint;
}

QDateTime hintDateFromJson(const QJsonValue& Value, const QDateTime& Default)
{
    const QDateTime date = QDateTime::fromString(Value.toString(), Qt::ISODate);
    return date.isValid() ? date : Default;
}

std::unique_ptr<THint> selectRandomHint(const std::vector<THint>& Hints, const QDateTime& Now)
{
    for (const THint& hint : Hints)
    {
        if (hint.hasEmergency && hint.emergency)
        {
            return std::make_unique<THint>(hint);
        }
    }

    std::vector<const THint*> candidates;
    for (const THint& hint : Hints)
    {
        const bool waiting = hint.displayAfter.isValid() && Now < hint.displayAfter;
        const bool expired = hint.displayUntil.isValid() && hint.displayUntil < Now;
        if (!waiting && !expired && !hint.hasEmergency)
        {
            candidates.push_back(&hint);
        }
    }
    if (candidates.empty())
    {
        return nullptr;
    }
    for (const THint* hint : candidates)
    {
        if (hint->displayAfter.isValid() || hint->displayUntil.isValid())
        {
            return std::make_unique<THint>(*hint);
        }
    }
    const auto clock = static_cast<quint32>(static_cast<quint64>(Now.toMSecsSinceEpoch()) & 0xFFFFFFFFu);
    return std::make_unique<THint>(*candidates.at(clock % candidates.size()));
}

} // namespace shared
