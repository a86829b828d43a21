#pragma once
// /adverts and /news: the advert list and the news list the club keeps in its data folder
// (adverts.txt, news.txt; UTF-8).
#include "reply.h"

namespace server {

// The file as it stands, or a list of no adverts when the club keeps none.
Reply advertList(const QString& file);
// The file as it stands, or a list whose latest news is number 0 when the club keeps none.
Reply newsList(const QString& file);

} // namespace server
