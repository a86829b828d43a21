#pragma once
// What the World Top Ten window shows of one category, built from the replies of the services
// and the club records files before anything is drawn: the title, the top ten lines, the game
// count and the player's own lines, each with its "No Connect" when its read failed.
#include <QString>
#include <optional>
#include <vector>

#include "online/accountrecords.h"
#include "online/recordsclient.h"

namespace online::ui {

// One drawn line; row is its place in the table (1..10, 1..5 for own rows), kept by row number
// so that an empty row leaves its line empty.
struct TopTenLine
{
    int row = 0;
    QString place, country, sex, nick, where, value;
};

struct TopTenShown
{
    QString title;
    std::vector<TopTenLine> top;
    bool topNoConnect = false;
    // "Number of games: n", empty when the count was not read or not asked.
    QString count;
    std::vector<TopTenLine> own;
    bool ownNoConnect = false;
    bool hasOwnRows = false;
};

// The picture look's categories 1..7, and the plain look's tables.
enum TopTenCategoryKind : int {
    AccountRatingCategory = 1,
    AccountScoreCategory,
    WindowsScoreCategory,
    AndroidScoreCategory,
    TournamentCategory,
    LocalGamesCategory,
    NetGamesCategory
};
inline constexpr int CategoryCount = 7;

// The title of a category, the same in every language.
QString categoryTitle(int category);

// The rating as text with a decimal comma and exactly three decimals (5 gives "5,000").
QString FormatRating(double x);

// A records table's lines: the nonempty rows, "where" the city alone or with the country.
std::vector<TopTenLine> recordLines(const RecordsResult& rows, bool cityOnly, int maxRows = 10);
// The account rating's lines: numbered by row, the rating formatted.
std::vector<TopTenLine> ratingLines(const RatingTable& rows);
// A club records file's list lines 6 to 15 as lines 1 to 10: name and score as they stand.
std::vector<TopTenLine> clubListLines(const QList<QByteArray>& fileLines);

// "Number of games: n", or empty when the count was not read.
QString gameCountText(const PlaceResult& count, int language);

} // namespace online::ui
