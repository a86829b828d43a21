// Every request of every service with each of its fields left out in turn, against the real
// server: a field the request cannot do without is refused (400 and "no"), a text it can do
// without is stored empty, and nothing ever fails inside the server (500).
#include "support/serverprocess.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace servertest;

namespace {

using Fields = QList<QPair<QByteArray, QString>>;

struct Request
{
    const char* name;
    const char* path;
    Fields fields; // complete, as the game sends them; "NICK" stands for the member's nick
    // Left out, each of these refuses the request. Left out, any other field is answered: a
    // text as empty, a counter as 0, or the request the rest of the form makes.
    QSet<QByteArray> refusedWithout;
    // Left out, each of these leaves the request without the member's credentials: 403.
    QSet<QByteArray> signedWith = {};
};

Fields numbered(const char* stem, int from, int to, Fields fields = {})
{
    for (int i = from; i <= to; ++i)
        fields.append({QByteArray(stem) + QByteArray::number(i), QString::number(i)});
    return fields;
}

QList<Request> requests()
{
    const QString gid = QString::number(uniqueGid());
    return {
        {"UserCreate",
         "/account",
         {{"nick", "NEW"},
          {"pw", "secret"},
          {"city", "Oslo"},
          {"country1", "Norway"},
          {"country2", "1-035"},
          {"sex", "W"},
          {"email", "a@b.c"},
          {"dater", "00.00.0000"},
          {"R01", "#"},
          {"R02", "#"},
          {"R03", "#"},
          {"R04", "0"},
          {"R05", "0"},
          {"R06", "0"}},
         {"nick", "pw", "city", "country1", "country2", "sex", "dater"}},
        {"UserLogin",
         "/account",
         {{"nick", "NICK"}, {"pw", "secret"}, {"label0", "0"}},
         {"nick", "pw", "label0"}},
        {"ReadBalance", "/account", {{"nick", "NICK"}, {"labelqorread", "0"}}, {"nick", "labelqorread"}},
        {"ChangeBalance",
         "/account",
         {{"nick", "NICK"}, {"labelqorsave", "0"}, {"R04", "0"}, {"ownnick", "NICK"}, {"ownpw", "secret"}},
         {"nick", "labelqorsave", "R04", "ownnick", "ownpw"}},
        {"ReadProfile", "/account", {{"nick", "NICK"}, {"labelinforead", "0"}}, {"nick", "labelinforead"}},
        {"SaveProfile",
         "/account",
         {{"nick", "NICK"},
          {"pw", "secret"},
          {"labelinfosave", "0"},
          {"namei", "Ann"},
          {"name2", "Lee"},
          {"about", "me"},
          {"telephone", "1"},
          {"emailo", "a@b.c"},
          {"website", "w"},
          {"skype", "s"},
          {"ok", "o"},
          {"vk", "v"},
          {"telegram", "t"},
          {"facebook", "f"},
          {"twitter", "x"},
          {"instagramm", "i"},
          {"youtube", "y"}},
         {"nick", "pw", "labelinfosave"}},
        {"ReadGame",
         "/account",
         {{"nick", "NICK"}, {"pw", "secret"}, {"crdbr4best", "0"}},
         {"nick", "pw", "crdbr4best"}},
        // Without "ses" the rest is a game read, without the nick the rating top ten, and each is
        // answered as such.
        {"SaveGame",
         "/account",
         {{"nick", "NICK"},
          {"pw", "secret"},
          {"crdbr4kon", "16"},
          {"crdbr4best", "0"},
          {"crdbr4rating", "12.5"},
          {"crdbr4ses", "0"},
          {"crdbr4konl", "16"},
          {"crdbr4score", "100"},
          {"crdbr4R1", "0"},
          {"crdbr4R2", "#"}},
         {"pw", "crdbr4kon", "crdbr4best", "crdbr4rating", "crdbr4konl", "crdbr4score", "crdbr4R1"}},
        {"ReadRatingPlace", "/account", {{"crdbr4rating", "12.5"}}, {"crdbr4rating"}},
        {"ReadRatingTop10", "/account", {{"crdbr4kon", "0"}}, {"crdbr4kon"}},
        {"ReadMemberCount", "/account", {{"label1", "0"}}, {"label1"}},
        {"ReadGameCount", "/records", {{"rgid", gid}}, {"rgid"}},
        {"ReadRecords", "/records", {{"gid", gid}}, {"gid"}},
        // Without the nick the rest reads the whole table.
        {"ReadOwnRecords", "/records", {{"gid", gid}, {"nick", "NICK"}, {"city", "Oslo"}}, {"gid"}},
        // Without the nick or the score the rest is a read, and is answered as one. A guest's
        // row: a member's needs his password as well.
        {"SubmitRecord",
         "/records",
         {{"gid", gid},
          {"nick", "NEW"},
          {"city", "Oslo"},
          {"country", "1-035"},
          {"score", "500"},
          {"R7", "M"},
          {"R8", "5.7f"},
          {"R9", "#"},
          {"R10", "#*"}},
         {"gid"}},
        {"StatRead", "/stat", {{"gid", gid}}, {"gid"}},
        {"StatSendStarts",
         "/stat",
         {{"gid", gid}, {"stat1", "1"}, {"stat2", "0"}},
         {"gid", "stat1", "stat2"}},
        {"StatSendLike",
         "/stat",
         {{"gid", gid}, {"stat3", "1"}, {"stat4", "NICK"}},
         {"gid", "stat3", "stat4"}},
        {"StatSendCounters", "/stat", numbered("R", 1, 12, {{"gid", gid}}),
         QSet<QByteArray>{"gid", "R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10", "R11", "R12"}},
        // A deal's counters left out count 0; the first names the request.
        {"StatSend", "/dealstat", numbered("R", 1, 40, {{"gid", gid}}), {"gid", "R1"}},
        {"StatGetGlobal", "/dealstat", {{"gid", gid}}, {"gid"}},
        {"ReadTables", "/lobby", {{"readtable410", "0"}, {"gid", gid}}, {"readtable410", "gid"}},
        {"ClientOn",
         "/lobby",
         {{"client4on1", "0"},
          {"gid", gid},
          {"num", "1"},
          {"can", "1"},
          {"nick1", "NICK"},
          {"score1", "0"},
          {"kon1", "0"},
          {"rating1", "0"},
          {"country1", "1-035"},
          {"city1", "Oslo"},
          {"sex1", "W"},
          {"ip1", "127.0.0.1"},
          {"ownpw", "secret"}},
         {"client4on1", "gid", "num", "can", "nick1", "score1", "kon1", "rating1"},
         {"ownpw"}},
        {"ReadSeatClient",
         "/lobby",
         {{"readclient1", "0"}, {"gid", gid}, {"num", "1"}},
         {"readclient1", "gid", "num"}},
        {"ReadServerInfo", "/lobby", {{"serverinforead", "0"}, {"gid", gid}}, {"serverinforead"}},
        {"ReadTourRating",
         "/lobby",
         {{"readrating" + gid.toLatin1(), "0"}, {"nick", "NICK"}},
         {"readrating" + gid.toLatin1()}},
        {"ReadTourTopTen",
         "/lobby",
         {{"top10s" + gid.toLatin1(), "0"}, {"nick", "z"}},
         {"top10s" + gid.toLatin1()}},
        {"ReadPlace",
         "/lobby",
         {{"places" + gid.toLatin1(), "0"}, {"score1", "10"}},
         {"places" + gid.toLatin1(), "score1"}},
    };
}

TEST(MissingFields, EachLeftOutIsRefusedOrTakenAsEmptyNeverAFailure)
{
    ServerProcess server;
    const QString member = uniqueNick("mf");
    ASSERT_EQ(server
                  .post("/account", {{"nick", member},
                                     {"pw", "secret"},
                                     {"city", "Oslo"},
                                     {"country1", "Norway"},
                                     {"country2", "1-035"},
                                     {"sex", "W"},
                                     {"dater", "00.00.0000"}})
                  .body,
              "ok");
    for (const Request& request : requests()) {
        for (qsizetype left = 0; left < request.fields.size(); ++left) {
            const QByteArray name = request.fields[left].first;
            Fields form = request.fields;
            form.removeAt(left);
            for (auto& [field, value] : form) {
                if (value == u"NICK") value = member;
                if (value == u"NEW") value = uniqueNick("mn");
            }
            const auto reply = server.post(request.path, form);
            const bool refused = request.refusedWithout.contains(name);
            const bool unsigned_ = request.signedWith.contains(name);
            EXPECT_EQ(reply.status, refused     ? 400
                                    : unsigned_ ? 403
                                                : 200)
                << request.name << " without " << name.constData() << ": " << reply.body.constData();
            EXPECT_TRUE(!(refused || unsigned_) || reply.body.startsWith("no"))
                << request.name << " without " << name.constData();
        }
    }
}

// A text left out is kept as an empty text: the row reads back with an empty token in its place.
TEST(MissingFields, ALeftOutTextIsStoredEmpty)
{
    ServerProcess server;
    const QString gid = QString::number(uniqueGid());
    const Fields row{{"gid", gid}, {"nick", "ann"}, {"city", "Oslo"}, {"score", "500"},
                     {"R7", "M"},  {"R8", "5.7f"},  {"R10", "hi*"}};
    EXPECT_EQ(server.post("/records", row).body, "$1");
    EXPECT_EQ(server.post("/records", {{"gid", gid}}).body,
              "$1 " + gid.toLatin1() + " 500 ann  Oslo M 5.7f  hi*");
}

} // namespace
