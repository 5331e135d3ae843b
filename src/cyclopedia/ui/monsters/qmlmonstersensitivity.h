#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

namespace norva::cyclopedia
{

// One element bar of a race: the element's name, how far the bar is filled (in thirds: healing up
// to a third, strong up to two thirds, weak beyond) and a readable text. An unknown value shows an
// empty bar and the unknown text.
class TQmlMonsterSensitivity : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString elementName READ getElementName CONSTANT)
    Q_PROPERTY(double fillPercentage READ getFillPercentage CONSTANT)
    Q_PROPERTY(QString readableSensitivity READ getReadableSensitivity CONSTANT)

public:
    TQmlMonsterSensitivity(std::int32_t Element, std::int16_t Value, bool Known);

    QString getElementName() const;
    double getFillPercentage() const;
    QString getReadableSensitivity() const;

private:
    std::int32_t m_Element;
    std::int16_t m_Value;
    bool m_Known;
};

} // namespace norva::cyclopedia
