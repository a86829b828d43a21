/*
 * Holds the styles of the decks that are drawn in code, looked up by deck number. style fills in
 * what each deck must state; makeStyles then adjusts optional fields by name and stores a copy in
 * a map. drawnDeckStyle builds that map at its first call and from then on only looks decks up.
 * The face painter reads colours by suit and letters by rank, so the order inside those arrays
 * matters.
 */
#include "art/deckstyle.h"

#include <map>

namespace art {

namespace {

using Suits = std::array<QColor, 4>;

// Colours stand in suit order: suit n is read at n - 1. A two-colour deck repeats one colour for
// suits 1 and 2 and another for 3 and 4, here red and nearly black.
const Suits Classic{QColor(200, 16, 32), QColor(200, 16, 32), QColor(18, 18, 22), QColor(18, 18, 22)};
const Suits FourColour{QColor(205, 20, 30), QColor(20, 80, 205), QColor(10, 135, 50), QColor(15, 15, 20)};
const Suits FourWarm{QColor(196, 28, 52), QColor(232, 120, 12), QColor(40, 112, 60), QColor(38, 38, 90)};
const Suits Antique{QColor(150, 30, 30), QColor(150, 30, 30), QColor(50, 40, 30), QColor(50, 40, 30)};
// Light tones for the dark paper of deck 29, where the near-black of Classic would hardly show.
const Suits Night{QColor(255, 90, 110), QColor(255, 90, 110), QColor(220, 230, 255), QColor(220, 230, 255)};
const Suits Pastel{QColor(222, 84, 120), QColor(236, 140, 70), QColor(70, 150, 120), QColor(80, 90, 160)};

// Index letters for ranks 10 to 13 in that order, the ace last, because the face painter reads
// letters[rank - 10]. A deck with these letters needs a font with Cyrillic glyphs; the three that
// use them keep DejaVu Serif.
const std::array<QString, 4> Russian{QStringLiteral("В"), QStringLiteral("Д"), QStringLiteral("К"),
                                     QStringLiteral("Т")};
// Decks 9 and 40 use these: rank 11 shows D and rank 12 shows R.
const std::array<QString, 4> French{QStringLiteral("V"), QStringLiteral("D"), QStringLiteral("R"),
                                    QStringLiteral("A")};
const std::array<QString, 4> German{QStringLiteral("B"), QStringLiteral("D"), QStringLiteral("K"),
                                    QStringLiteral("A")};

// Hair comes before skin in the parameters, so a deck can change the hair alone and keep the
// default skin and ink. The struct takes skin first, so the return line swaps the two; a mix-up
// would still compile, since all are QColor.
CourtColours courtColours(QColor robe, QColor robe2, QColor trim, QColor hair = QColor(90, 55, 30),
                          QColor skin = QColor(250, 218, 190), QColor ink = QColor(25, 20, 20))
{
    return {robe, robe2, trim, skin, hair, ink};
}

// Sets the fields each deck has to choose for itself. The rest keep the defaults of DeckStyle: no
// inner frame, classic symbols, bold DejaVu Serif, J Q K A, normal pips and a plain ace. A deck
// that needs more changes the returned copy by name before it is added.
DeckStyle style(QColor paper, QColor edge, QColor border, const Suits& suits, CourtManner manner,
                CourtColours court, QColor courtBack)
{
    DeckStyle s;
    s.paper = paper;
    s.paperEdge = edge;
    s.border = border;
    s.suitColour = suits;
    s.manner = manner;
    s.court = court;
    s.courtBack = courtBack;
    return s;
}

// The keys are deck numbers and have gaps, such as 1 to 4 and 8; for a number left out here
// drawnDeckStyle returns nullptr.
std::map<int, DeckStyle> makeStyles()
{
    const QColor white(255, 255, 255), ivory(252, 248, 236), cream(246, 236, 210), gold(222, 178, 40);
    std::map<int, DeckStyle> m;
    // The style comes in by value, so the table keeps its own copy and later changes to the local
    // variable do not reach it. emplace does not overwrite: of two styles under one number the
    // first would stay, so each number may appear only once.
    auto add = [&m](int deck, DeckStyle s) { m.emplace(deck, std::move(s)); };

    // The program's own deck: white paper, red and black, crowned portraits.
    add(0, style(white, QColor(240, 240, 236), QColor(60, 60, 60), Classic, CourtManner::Portrait,
                 courtColours(QColor(196, 30, 40), QColor(30, 60, 160), gold), QColor(255, 250, 235)));

    DeckStyle cel =
        style(ivory, QColor(225, 235, 215), QColor(30, 90, 50), Classic, CourtManner::Emblem,
              courtColours(QColor(30, 110, 60), QColor(220, 200, 120), gold), QColor(236, 244, 228));
    // Optional fields have to be set between style and add, since add copies what it gets.
    cel.innerFrame = true;
    cel.ornateAce = true;
    cel.font = QStringLiteral("DejaVu Serif");
    add(5, cel);

    DeckStyle cor = style(white, QColor(236, 232, 246), QColor(80, 40, 120), Classic, CourtManner::Portrait,
                          courtColours(QColor(110, 40, 150), QColor(240, 200, 60), gold, QColor(40, 30, 30)),
                          QColor(246, 240, 255));
    cor.ornateAce = true;
    add(6, cor);

    add(7, style(white, QColor(245, 238, 238), QColor(120, 20, 20), Classic, CourtManner::Emblem,
                 courtColours(QColor(170, 20, 30), QColor(250, 250, 250), gold), QColor(255, 245, 245)));

    // The one deck that gives all six court colours, with darker skin and brown ink beside the
    // cream paper.
    DeckStyle his = style(cream, QColor(220, 200, 160), QColor(90, 60, 30), Antique, CourtManner::Portrait,
                          courtColours(QColor(120, 50, 40), QColor(60, 80, 50), QColor(200, 160, 60),
                                       QColor(70, 50, 30), QColor(238, 205, 170), QColor(60, 40, 20)),
                          QColor(240, 226, 190));
    his.innerFrame = true;
    add(10, his);

    DeckStyle nat =
        style(QColor(250, 252, 246), QColor(220, 236, 214), QColor(60, 100, 60), FourWarm, CourtManner::Folk,
              courtColours(QColor(60, 120, 70), QColor(230, 200, 90), gold), QColor(238, 248, 232));
    // The shape reaches indices, pips and ace, which pass style.shape on; the court painter is
    // given no shape.
    nat.shape = SuitShape::Rounded;
    nat.font = QStringLiteral("DejaVu Sans");
    add(11, nat);

    // Deck 9 comes after 11 in the code, which makes no difference: the map orders by number and
    // lookups go by key.
    DeckStyle fra9 = style(QColor(255, 254, 250), QColor(236, 232, 220), QColor(30, 50, 110), FourColour,
                           CourtManner::Emblem,
                           courtColours(QColor(30, 60, 150), QColor(250, 246, 230), QColor(214, 170, 40)),
                           QColor(244, 246, 252));
    fra9.letters = French;
    fra9.ornateAce = true;
    fra9.font = QStringLiteral("Liberation Serif");
    add(9, fra9);

    DeckStyle big = style(white, QColor(244, 244, 240), QColor(40, 40, 40), Classic, CourtManner::Portrait,
                          courtColours(QColor(30, 110, 70), QColor(220, 40, 50), gold, QColor(60, 40, 30)),
                          QColor(250, 250, 244));
    // On faces 100 pixels wide or more this raises the index from 0.12 to 0.15 of the height: 45
    // instead of 36 pixels on a card 300 high. On smaller faces the index keeps its size and only
    // the pips and the ace grow.
    big.bigPips = true;
    big.font = QStringLiteral("DejaVu Sans");
    add(16, big);

    DeckStyle d004 = style(white, QColor(232, 240, 250), QColor(20, 60, 120), FourColour, CourtManner::Chess,
                           courtColours(QColor(40, 80, 160), QColor(220, 230, 250), QColor(250, 210, 60)),
                           QColor(236, 244, 255));
    d004.font = QStringLiteral("Liberation Sans");
    d004.bigPips = true;
    add(17, d004);

    // Nothing beyond the required fields changes, so the style goes straight into the table.
    add(19, style(white, QColor(230, 238, 244), QColor(20, 70, 110), Classic, CourtManner::Emblem,
                  courtColours(QColor(20, 90, 150), QColor(240, 240, 240), QColor(200, 200, 210)),
                  QColor(230, 242, 252)));

    add(20, style(QColor(255, 250, 250), QColor(250, 226, 230), QColor(170, 40, 80), Classic,
                  CourtManner::Portrait,
                  courtColours(QColor(220, 70, 110), QColor(255, 200, 220), gold, QColor(130, 60, 30)),
                  QColor(255, 240, 244)));

    DeckStyle rhi = style(QColor(250, 250, 255), QColor(210, 220, 240), QColor(40, 40, 90), Classic,
                          CourtManner::Portrait, courtColours(QColor(50, 60, 140), QColor(200, 60, 60), gold),
                          QColor(236, 238, 252));
    rhi.shape = SuitShape::Slim;
    rhi.font = QStringLiteral("Liberation Serif");
    add(22, rhi);

    DeckStyle me2 =
        style(QColor(250, 244, 226), QColor(222, 204, 160), QColor(100, 60, 20), Antique, CourtManner::Emblem,
              courtColours(QColor(140, 30, 30), QColor(30, 30, 100), gold), QColor(244, 232, 200));
    me2.innerFrame = true;
    me2.ornateAce = true;
    add(23, me2);

    add(25, style(white, QColor(236, 236, 236), QColor(30, 30, 30), Classic, CourtManner::Chess,
                  courtColours(QColor(60, 60, 70), QColor(200, 200, 200), QColor(200, 40, 40)),
                  QColor(246, 246, 246)));

    DeckStyle epi = style(
        QColor(250, 240, 214), QColor(200, 160, 100), QColor(110, 20, 20), Antique, CourtManner::Portrait,
        courtColours(QColor(120, 20, 30), QColor(30, 30, 30), QColor(230, 190, 70), QColor(30, 20, 10)),
        QColor(236, 214, 170));
    epi.innerFrame = true;
    epi.ornateAce = true;
    epi.font = QStringLiteral("DejaVu Serif");
    add(26, epi);

    DeckStyle usr = style(
        white, QColor(236, 240, 250), QColor(30, 40, 110), Classic, CourtManner::Portrait,
        courtColours(QColor(30, 50, 130), QColor(200, 30, 40), QColor(250, 250, 250), QColor(150, 100, 50)),
        QColor(238, 242, 255));
    add(27, usr);

    // Centre and edge are both white, so the paper gradient comes out flat.
    DeckStyle pla = style(white, white, QColor(120, 120, 120), Classic, CourtManner::Emblem,
                          courtColours(QColor(90, 90, 100), QColor(220, 220, 225), QColor(160, 160, 170)),
                          QColor(250, 250, 250));
    pla.font = QStringLiteral("DejaVu Sans");
    // The only deck whose index is not bold.
    pla.bold = false;
    add(28, pla);

    // Three skins of one narrow deck: night, tan and forest.
    DeckStyle skn = style(
        QColor(40, 44, 70), QColor(16, 18, 34), QColor(150, 160, 210), Night, CourtManner::Chess,
        courtColours(QColor(120, 130, 200), QColor(60, 60, 100), QColor(250, 220, 120)), QColor(30, 34, 60));
    skn.font = QStringLiteral("DejaVu Sans");
    add(29, skn);
    DeckStyle skt = style(
        QColor(246, 226, 190), QColor(210, 170, 120), QColor(110, 70, 30), Antique, CourtManner::Chess,
        courtColours(QColor(150, 90, 40), QColor(240, 210, 160), QColor(110, 60, 20)), QColor(238, 212, 168));
    add(30, skt);
    DeckStyle skf = style(QColor(236, 246, 232), QColor(190, 220, 186), QColor(30, 80, 40), FourColour,
                          CourtManner::Chess,
                          courtColours(QColor(40, 110, 60), QColor(210, 236, 200), QColor(240, 220, 100)),
                          QColor(224, 240, 218));
    add(31, skf);

    DeckStyle bel =
        style(white, QColor(238, 234, 226), QColor(140, 110, 50), Classic, CourtManner::Portrait,
              courtColours(QColor(30, 100, 140), QColor(240, 220, 140), gold, QColor(200, 160, 80)),
              QColor(250, 246, 232));
    bel.innerFrame = true;
    add(32, bel);

    DeckStyle dia = style(QColor(248, 252, 255), QColor(200, 226, 246), QColor(40, 110, 170), FourColour,
                          CourtManner::Emblem,
                          courtColours(QColor(60, 140, 210), QColor(240, 250, 255), QColor(170, 210, 240)),
                          QColor(232, 244, 252));
    // The slim symbols also appear in the ring around the ace, because drawAce uses one shape for
    // ring and centre.
    dia.shape = SuitShape::Slim;
    dia.ornateAce = true;
    add(33, dia);

    add(34,
        style(QColor(244, 242, 236), QColor(210, 204, 190), QColor(60, 60, 60), Classic, CourtManner::Chess,
              courtColours(QColor(130, 130, 140), QColor(200, 40, 40), gold), QColor(232, 230, 222)));

    DeckStyle pas = style(QColor(255, 252, 248), QColor(244, 230, 236), QColor(180, 140, 170), Pastel,
                          CourtManner::Portrait,
                          courtColours(QColor(200, 170, 220), QColor(170, 220, 200), QColor(250, 220, 150),
                                       QColor(170, 120, 90)),
                          QColor(252, 244, 250));
    pas.shape = SuitShape::Rounded;
    // If this family is not installed, Qt picks another; drawIndex measures the font it really
    // got, so the index is still fitted to its column.
    pas.font = QStringLiteral("Comic Neue");
    add(35, pas);

    DeckStyle rus =
        style(QColor(255, 250, 240), QColor(240, 220, 200), QColor(150, 30, 30), Classic, CourtManner::Folk,
              courtColours(QColor(190, 30, 30), QColor(30, 70, 150), gold), QColor(255, 244, 226));
    // Only the four letters change with the language; ranks 1 to 9 show digits in every deck.
    rus.letters = Russian;
    rus.innerFrame = true;
    add(36, rus);

    DeckStyle sla = style(
        QColor(250, 246, 230), QColor(226, 214, 180), QColor(40, 80, 130), Classic, CourtManner::Folk,
        courtColours(QColor(40, 90, 160), QColor(230, 190, 60), QColor(200, 40, 40)), QColor(240, 236, 214));
    sla.letters = Russian;
    sla.shape = SuitShape::Rounded;
    add(37, sla);

    DeckStyle may = style(
        QColor(250, 246, 234), QColor(230, 214, 176), QColor(30, 110, 100), FourWarm, CourtManner::Emblem,
        courtColours(QColor(30, 130, 120), QColor(230, 90, 40), QColor(240, 200, 60)), QColor(240, 230, 200));
    may.font = QStringLiteral("DejaVu Sans");
    may.ornateAce = true;
    add(38, may);

    DeckStyle lub = style(
        QColor(252, 242, 214), QColor(236, 214, 160), QColor(40, 30, 20), Classic, CourtManner::Folk,
        courtColours(QColor(220, 60, 40), QColor(40, 140, 80), QColor(250, 200, 40), QColor(50, 30, 20)),
        QColor(250, 232, 190));
    lub.letters = Russian;
    lub.font = QStringLiteral("DejaVu Serif");
    add(39, lub);

    DeckStyle fra = style(white, QColor(240, 236, 244), QColor(40, 40, 120), Classic, CourtManner::Portrait,
                          courtColours(QColor(40, 60, 170), QColor(230, 40, 40), gold, QColor(220, 180, 90)),
                          QColor(248, 246, 255));
    fra.letters = French;
    add(40, fra);

    DeckStyle mus = style(
        QColor(252, 250, 244), QColor(228, 222, 206), QColor(20, 20, 20), Classic, CourtManner::Emblem,
        courtColours(QColor(20, 20, 20), QColor(250, 250, 250), QColor(190, 150, 60)), QColor(244, 240, 230));
    mus.font = QStringLiteral("Liberation Serif");
    mus.innerFrame = true;
    add(41, mus);

    // Big-symbol decks for reading at a glance, each in its own colours.
    DeckStyle bs1 =
        style(white, white, QColor(50, 50, 50), FourColour, CourtManner::Emblem,
              courtColours(QColor(60, 60, 60), QColor(230, 230, 230), gold), QColor(250, 250, 250));
    // bs1 is also the base of the next two styles, so what is set here before they are copied,
    // such as large pips, font and court colours, holds for decks 43 and 44 too.
    bs1.bigPips = true;
    bs1.font = QStringLiteral("Liberation Sans");
    add(42, bs1);
    DeckStyle bs2 = bs1;
    bs2.suitColour = Classic;
    bs2.paperEdge = QColor(236, 240, 236);
    bs2.manner = CourtManner::Chess;
    add(43, bs2);
    // Starts from bs1 again, not bs2, so the chess courts and two-colour suits of deck 43 do not
    // carry over.
    DeckStyle bs3 = bs1;
    bs3.suitColour = FourWarm;
    bs3.paper = QColor(255, 252, 236);
    bs3.paperEdge = QColor(244, 234, 200);
    bs3.manner = CourtManner::Portrait;
    bs3.shape = SuitShape::Rounded;
    add(44, bs3);

    DeckStyle chi = style(
        QColor(255, 248, 232), QColor(244, 216, 176), QColor(170, 20, 20), Classic, CourtManner::Emblem,
        courtColours(QColor(200, 20, 20), QColor(250, 200, 40), QColor(250, 210, 60)), QColor(255, 238, 214));
    chi.font = QStringLiteral("WenQuanYi Micro Hei");
    chi.letters = {QStringLiteral("J"), QStringLiteral("Q"), QStringLiteral("K"), QStringLiteral("A")};
    chi.ornateAce = true;
    add(45, chi);

    DeckStyle bit = style(
        QColor(252, 250, 240), QColor(232, 226, 204), QColor(20, 90, 50), Classic, CourtManner::Portrait,
        courtColours(QColor(20, 120, 60), QColor(200, 30, 40), QColor(250, 250, 250)), QColor(246, 244, 230));
    bit.shape = SuitShape::Slim;
    bit.font = QStringLiteral("Liberation Serif");
    add(46, bit);

    DeckStyle cze =
        style(QColor(255, 252, 240), QColor(240, 226, 196), QColor(120, 40, 20), FourWarm, CourtManner::Folk,
              courtColours(QColor(170, 40, 30), QColor(40, 100, 60), gold, QColor(130, 80, 30)),
              QColor(252, 240, 214));
    cze.letters = German;
    add(47, cze);
    return m;
}

} // namespace

// The pointer leads into a table that lives until the program ends, so the caller may keep it but
// must not delete it, and has to check for nullptr. The first call belongs after start-up: the
// palettes and letter sets above are globals, which a static initialiser in another source file
// might reach before they are set up.
const DeckStyle* drawnDeckStyle(int deck)
{
    // A local static is built once, even if several threads make the first call together; the map
    // is const, so pointers into it stay valid.
    static const std::map<int, DeckStyle> styles = makeStyles();
    const auto it = styles.find(deck);
    return it == styles.end() ? nullptr : &it->second;
}

} // namespace art
