#include "formpost.h"

namespace serverbench {

namespace {

size_t keepBody(char* data, size_t size, size_t count, void* user)
{
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

} // namespace

Posted postForm(CURL* curl, const std::string& url, const Fields& fields)
{
    std::string body;
    for (const auto& [name, value] : fields) {
        char* escaped = curl_easy_escape(curl, value.c_str(), int(value.size()));
        body += (body.empty() ? "" : "&") + name + '=' + escaped;
        curl_free(escaped);
    }
    Posted posted;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(body.size()));
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 30000L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keepBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &posted.body);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    posted.ok = code == CURLE_OK && status == 200;
    return posted;
}

Fields accountForm(const std::string& nick, const std::string& password)
{
    return {{"nick", nick},        {"pw", password}, {"city", "Bench"},  {"country1", "Bench"},
            {"country2", "1-001"}, {"sex", "M"},     {"email", "b@b.b"}, {"dater", "00.00.0000"},
            {"R01", "#"},          {"R02", "#"},     {"R03", "#"},       {"R04", "0"},
            {"R05", "0"},          {"R06", "0"}};
}

} // namespace serverbench
