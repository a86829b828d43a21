/*
 * Picture suffixes by language index: 0 gives Eng, 3 gives Fra.
 */
#include "words/wordrow.h"

const WordRow PictureLanguageCode = {
    {u"Eng", u"Rus", u"Deu", u"Fra", u"Spa", u"Chi", u"Ita", u"Cze", u"Eng", u"Eng"}};
