#pragma once

#include "cyclopedia/characterinforecords.h"

#include <QColor>
#include <QObject>
#include <QString>

namespace norva::cyclopedia
{

// Who the shown character is and how it looks: the head of every character information page.
class TCharacterBaseQmlInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QString title READ getTitle CONSTANT)
    Q_PROPERTY(QString vocation READ getVocation CONSTANT)
    Q_PROPERTY(int level READ getLevel CONSTANT)
    Q_PROPERTY(int outfitID READ getOutfitID CONSTANT)
    Q_PROPERTY(QColor headColor READ getHeadColor CONSTANT)
    Q_PROPERTY(QColor torsoColor READ getTorsoColor CONSTANT)
    Q_PROPERTY(QColor legsColor READ getLegsColor CONSTANT)
    Q_PROPERTY(QColor detailColor READ getDetailColor CONSTANT)
    Q_PROPERTY(bool firstAddon READ getFirstAddon CONSTANT)
    Q_PROPERTY(bool secondAddon READ getSecondAddon CONSTANT)
    Q_PROPERTY(bool isTournamentCharacter READ isTournamentCharacter CONSTANT)
    Q_PROPERTY(bool isOwnCharacter READ isOwnCharacter CONSTANT)

public:
    explicit TCharacterBaseQmlInfo(norva::cyclopedia::TCharacterBaseInformation Information,
                                   QObject* pParent = nullptr);
    ~TCharacterBaseQmlInfo() override;

    QString getName() const { return m_Information.name; }
    QString getTitle() const { return m_Information.title; }
    QString getVocation() const { return m_Information.vocation; }
    int getLevel() const { return m_Information.level; }
    int getOutfitID() const { return m_Information.outfitId; }
    QColor getHeadColor() const;
    QColor getTorsoColor() const;
    QColor getLegsColor() const;
    QColor getDetailColor() const;
    bool getFirstAddon() const { return m_Information.firstAddon; }
    bool getSecondAddon() const { return m_Information.secondAddon; }
    bool isTournamentCharacter() const { return m_Information.isTournamentCharacter; }
    bool isOwnCharacter() const { return m_Information.isOwnCharacter; }

private:
    norva::cyclopedia::TCharacterBaseInformation m_Information;
};

} // namespace norva::cyclopedia
