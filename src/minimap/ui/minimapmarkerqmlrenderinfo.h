#pragma once

#include "worldmap/worldmapcoordinate.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <cstdint>

namespace norva::minimap
{

// What QML shows of one minimap marker: its text as tooltip, its symbol as image source and its
// last-modified time.
class TMinimapMarkerQmlRenderInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString tooltiptext READ getTooltipText NOTIFY tooltiptextChanged)
    Q_PROPERTY(QString symbol READ getSymbolSource NOTIFY symbolChanged)
    Q_PROPERTY(QDateTime lastModifiedTimestamp READ getLastModifiedTimestamp NOTIFY lastModifiedTimestampChanged)

public:
    explicit TMinimapMarkerQmlRenderInfo(QObject* pParent = nullptr);
    ~TMinimapMarkerQmlRenderInfo() override;

    const norva::worldmap::TWorldMapCoordinate& getCoordinate() const { return m_Coordinate; }
    uint8_t getSymbol() const { return m_Symbol; }
    const QString& getTooltipText() const { return m_Text; }
    // "image://minimap-markers/<symbol>".
    QString getSymbolSource() const;
    const QDateTime& getLastModifiedTimestamp() const { return m_LastModified; }

    // Takes the marker's data and emits the signal of each property that changed.
    void setMarkerData(const norva::worldmap::TWorldMapCoordinate& Coordinate, uint8_t Symbol, const QString& Text,
                       const QDateTime& LastModified);

signals:
    void tooltiptextChanged();
    void symbolChanged();
    void lastModifiedTimestampChanged();

private:
    norva::worldmap::TWorldMapCoordinate m_Coordinate{0, 0, 0};
    uint8_t m_Symbol = 0;
    QString m_Text;
    QDateTime m_LastModified = QDateTime::fromSecsSinceEpoch(0);
};

} // namespace norva::minimap
