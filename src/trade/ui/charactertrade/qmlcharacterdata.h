#pragma once

#include "trade/charactertradecharacterinfo.h"

#include <QObject>
#include <QString>

namespace norva::authentication
{
class TOutfitQMLInformation;
}

namespace norva::trade
{

// A character of the character trade as its dialogs show it: name, vocation, level, world type
// and outfit. The outfit object belongs to this holder and is replaced with every update.
class TQMLCharacterData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString characterName READ getCharacterName NOTIFY characterDataChanged)
    Q_PROPERTY(QString characterVocation READ getCharacterVocation NOTIFY characterDataChanged)
    Q_PROPERTY(int characterLevel READ getCharacterLevel NOTIFY characterDataChanged)
    Q_PROPERTY(QString characterWorldType READ getCharacterWorldType NOTIFY characterDataChanged)
    Q_PROPERTY(QObject* outfitConfiguration READ getOutfitConfiguration NOTIFY characterDataChanged)

public:
    explicit TQMLCharacterData(QObject* pParent = nullptr);
    ~TQMLCharacterData() override;

    // Replaces the record and the outfit object, then emits characterDataChanged.
    void setCharacterInfo(const trade::TCharacterTradeCharacterInfo& Info);
    const trade::TCharacterTradeCharacterInfo& getCharacterInfo() const { return m_Info; }

    QString getCharacterName() const { return m_Info.characterName; }
    QString getCharacterVocation() const { return m_Info.vocation; }
    int getCharacterLevel() const { return m_Info.level; }
    QString getCharacterWorldType() const { return m_Info.worldType; }
    QObject* getOutfitConfiguration() const;

signals:
    void characterDataChanged();

private:
    trade::TCharacterTradeCharacterInfo m_Info;
    norva::authentication::TOutfitQMLInformation* m_pOutfit;
};

} // namespace norva::trade
