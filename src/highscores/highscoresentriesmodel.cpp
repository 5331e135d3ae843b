#include "highscores/highscoresentriesmodel.h"

#include "contracts/formatting/amountformatters.h"

namespace norva::highscores
{

THighscoresEntriesModel::THighscoresEntriesModel(QObject* pParent)
    : TSimpleVectorAbstractListModel<THighscoreEntry>(pParent)
{
}

QVariant THighscoresEntriesModel::data(const QModelIndex& Index, int Role) const
{
    const THighscoreEntry* pEntry = valueAt(Index);
    if (!pEntry)
    {
        return {};
    }
    switch (Role)
    {
    case RankRole:
        return static_cast<unsigned int>(pEntry->Rank);
    case CharacterRole:
        return pEntry->CharacterName;
    case VocationRole:
        return pEntry->VocationText;
    case ScoreRole:
        return norva::contracts::formatNumberWithThousandSeparators(pEntry->Value);
    case WorldRole:
        return pEntry->World;
    case LevelRole:
        return static_cast<int>(pEntry->Level);
    case LoyaltyTitleRole:
        return pEntry->LoyaltyTitle;
    case IsOwnCharacterRole:
        return pEntry->OwnCharacter;
    default:
        return {};
    }
}

QHash<int, QByteArray> THighscoresEntriesModel::roleNames() const
{
    QHash<int, QByteArray> Names = QAbstractListModel::roleNames();
    Names.insert(RankRole, "rank");
    Names.insert(CharacterRole, "character");
    Names.insert(VocationRole, "vocation");
    Names.insert(ScoreRole, "score");
    Names.insert(WorldRole, "world");
    Names.insert(LevelRole, "level");
    Names.insert(LoyaltyTitleRole, "loyaltyTitle");
    Names.insert(IsOwnCharacterRole, "isOwnCharacter");
    return Names;
}

} // namespace norva::highscores
