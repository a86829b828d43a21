#pragma once
// /adverts: the advert list the club keeps in its data folder (adverts.txt, UTF-8).
#include "reply.h"

namespace server {

// The file as it stands, or a list of no adverts when the club keeps none.
Reply advertList(const QString& file);

} // namespace server
