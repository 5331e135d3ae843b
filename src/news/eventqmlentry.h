#pragma once

#include "news/eventinformation.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <cstdint>

namespace norva::news
{

// One event as QML shows it on one day: its title and colours, and whether that day is its first
// or last.
class TEventQMLEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ getTitle CONSTANT)
    Q_PROPERTY(QColor primaryColor READ getPrimaryColor CONSTANT)
    Q_PROPERTY(QColor secondaryColor READ getSecondaryColor CONSTANT)
    Q_PROPERTY(bool startsOrEndsThatDay READ startsOrEndsThatDay CONSTANT)

public:
    TEventQMLEntry(const TEventInformation& Event, bool StartsOrEndsThatDay);

    const QString& getTitle() const { return m_Title; }
    const QString& getDescription() const { return m_Description; }
    const QColor& getPrimaryColor() const { return m_PrimaryColor; }
    const QColor& getSecondaryColor() const { return m_SecondaryColor; }
    uint32_t getDisplayPriority() const { return m_DisplayPriority; }
    bool startsOrEndsThatDay() const { return m_StartsOrEndsThatDay; }

    // The display order of entries: lower display priority first, then by title.
    static bool displaysBefore(const TEventQMLEntry& First, const TEventQMLEntry& Second);

private:
    QString m_Title;
    QString m_Description;
    QColor m_PrimaryColor;
    QColor m_SecondaryColor;
    uint32_t m_DisplayPriority = 0;
    bool m_StartsOrEndsThatDay = false;
};

} // namespace norva::news
