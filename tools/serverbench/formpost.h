#pragma once
// One form posted over libcurl with time-outs, the way the game posts its forms.
#include <curl/curl.h>
#include <string>
#include <utility>
#include <vector>

namespace serverbench {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Posted
{
    bool ok = false; // the transfer worked and the status was 200
    std::string body;
};

// The form of a new bench member's account.
Fields accountForm(const std::string& nick, const std::string& password);

// Each post on a connection of its own: a member's requests are seconds apart, longer than the
// server keeps a connection alive.
Posted postForm(CURL* curl, const std::string& url, const Fields& fields);

} // namespace serverbench
