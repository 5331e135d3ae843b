#pragma once

#include "authentication/types/characterdata.h"
#include "authentication/types/playsessiondata.h"
#include "authentication/types/worlddata.h"
#include "authentication/ui/characterselectioncontroller.h"
#include "support/buildpaths.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace norva::test
{

// The program's English texts, installed once for the test program and kept, so the list reads as
// the player sees it. Whether they are installed.
inline bool installEnglishTexts()
{
    static QTranslator Translator;
    static const bool Loaded = Translator.load(QStringLiteral(NORVA_INSTALL_BIN_DIR "/client.en")) &&
                               QCoreApplication::installTranslator(&Translator);
    return Loaded;
}

inline authentication::TWorldData makeWorld(int32_t Id, const QString& Name, int32_t PvpType,
                                            int32_t TournamentWorldType = 0, int32_t PreviewState = 0)
{
    authentication::TWorldData World;
    World.id = Id;
    World.name = Name;
    World.unprotectedAddress = QStringLiteral("127.0.0.%1").arg(Id);
    World.protectedAddress = QStringLiteral("10.0.0.%1").arg(Id);
    World.unprotectedPort = 7170 + Id;
    World.protectedPort = 7270 + Id;
    World.pvpType = PvpType;
    World.tournamentWorldType = TournamentWorldType;
    World.previewState = PreviewState;
    return World;
}

inline authentication::TCharacterData makeCharacter(const QString& Name, int32_t WorldId, int32_t Level,
                                                    const QString& Vocation)
{
    authentication::TCharacterData Character;
    Character.name = Name;
    Character.worldId = WorldId;
    Character.level = Level;
    Character.vocation = Vocation;
    Character.outfitId = static_cast<uint16_t>(128 + Level % 7);
    Character.headColor = 78;
    Character.torsoColor = 69;
    Character.legsColor = 58;
    Character.detailColor = 76;
    return Character;
}

// Three worlds (an open one, an experimental hardcore one, a regular tournament world) and five
// characters on them, one hidden.
struct TAccountFixture
{
    authentication::TWorldList worlds;
    authentication::TCharacterList characters;
    authentication::TPlaySessionData session;

    TAccountFixture()
    {
        // The list sorts with the collator of the default locale; the C locale compares code points.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        worlds[1] = makeWorld(1, "Aldora", 0);
        worlds[2] = makeWorld(2, "Brisk", 2, 0, 1);
        worlds[3] = makeWorld(3, "Cupola", 1, 1);
        characters.push_back(makeCharacter("zed the bold", 1, 8, "Knight"));
        characters.push_back(makeCharacter("Anna", 2, 120, "Druid"));
        characters.push_back(makeCharacter("Mira 10", 1, 45, "Sorcerer"));
        characters.push_back(makeCharacter("Mira 9", 1, 45, "Paladin"));
        characters.push_back(makeCharacter("Hidden Hal", 1, 3, "None"));
        characters.back().isHidden = true;
    }
};

inline QStringList listedNames(const authentication::TCharacterSelectionController& Controller)
{
    QStringList Names;
    for (QObject* pEntry : Controller.getCharacterList())
    {
        Names.append(pEntry->property("characterName").toString());
    }
    return Names;
}

inline authentication::TCharacterInformationModelData*
listedEntry(const authentication::TCharacterSelectionController& Controller, const QString& Name)
{
    for (QObject* pEntry : Controller.getCharacterList())
    {
        if (pEntry->property("characterName").toString() == Name)
        {
            return static_cast<authentication::TCharacterInformationModelData*>(pEntry);
        }
    }
    return nullptr;
}

} // namespace norva::test
