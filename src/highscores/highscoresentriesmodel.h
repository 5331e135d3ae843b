#pragma once

#include "highscores/highscoreentry.h"
#include "shared/simplevectorabstractlistmodel.h"

#include <QHash>
#include <QVariant>

namespace norva::highscores
{

// The rows of one highscore list page for QML.
class THighscoresEntriesModel : public ::shared::TSimpleVectorAbstractListModel<THighscoreEntry>
{
public:
    enum ERole : int
    {
        RankRole = Qt::UserRole + 1,
        CharacterRole,
        VocationRole,
        // The value with comma group separators.
        ScoreRole,
        WorldRole,
        LevelRole,
        LoyaltyTitleRole,
        IsOwnCharacterRole,
    };

    explicit THighscoresEntriesModel(QObject* pParent = nullptr);

    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace norva::highscores
