#pragma once

#include "news/newsdata.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <memory>

// The JSON form of news data, shared by the web service's reply and the compendium file.
namespace norva::news
{

// Never fails: missing or mistyped keys read as 0, false, empty text or the fallback enumerators;
// a document that is not an object reads as an empty one.
std::shared_ptr<TNewsData> readNewsDataDocument(const QJsonDocument& Document);
// Throws std::invalid_argument "Implement me: missing case statement!" for an entry whose category
// or type lies outside its enumeration.
QJsonDocument writeNewsDataDocument(const TNewsData& Data);

// Empty when the object has no "id".
std::shared_ptr<TNewsEntry> readNewsEntry(const QJsonObject& Object);
QJsonObject writeNewsEntry(const TNewsEntry& Entry);

// Compared without regard to case; an unknown text is UsefulInfo.
ENewsCategory newsCategoryFromText(const QString& Text);
// Compared without regard to case; an unknown text is Regular.
ENewsType newsTypeFromText(const QString& Text);
// "REGULAR", "TUTORIAL", "NEW CUSTOMER", "RETURNER"; throws std::invalid_argument "Implement me:
// missing case statement!" for any other value.
QString newsTypeText(ENewsType Type);

} // namespace norva::news
