#pragma once

#include "news/newsenums.h"

#include <QObject>
#include <QString>

namespace norva::news
{

// One news category as the news dialog lists it: its translated name and tooltip and its icon.
class TQmlNewsCategory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QString description READ getDescription CONSTANT)
    Q_PROPERTY(bool highlight READ getHighlight CONSTANT)
    Q_PROPERTY(QString imageUrl READ getImageUrl CONSTANT)

public:
    // Throws std::invalid_argument "Unexpected enum value - this code is missing a case clause!"
    // for a value outside the enumeration.
    explicit TQmlNewsCategory(ENewsCategory Category);
    ~TQmlNewsCategory() override;

    ENewsCategory getCategory() const { return m_Category; }
    const QString& getName() const { return m_Name; }
    const QString& getDescription() const { return m_Description; }
    bool getHighlight() const { return false; }
    const QString& getImageUrl() const { return m_ImageUrl; }

private:
    ENewsCategory m_Category;
    QString m_Name;
    QString m_Description;
    QString m_ImageUrl;
};

} // namespace norva::news
