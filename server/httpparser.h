#pragma once
// How a request is read off the wire: the limits every connection's parser holds to, and the
// plain request the route table answers, made from what the parser read. Shared by the
// connections and the fuzz target of the request reader.
#include "httproutes.h"

#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <chrono>

namespace server {

struct HttpLimits
{
    std::size_t headerBytes = 16 * 1024;
    std::size_t bodyBytes = 64 * 1024;
    std::chrono::milliseconds request{10000}; // from a request's first byte to its reply
    std::chrono::milliseconds idle{60000};    // a kept connection waiting for its next request
};

using RequestParser = boost::beast::http::request_parser<boost::beast::http::string_body>;

// The header and body limits of a fresh parser: a longer header or body fails the read at once,
// whatever the method and the framing, and a body announced as longer fails before it is read.
void limitParser(RequestParser& parser, const HttpLimits& limits);

// The request as the route table sees it.
HttpRequest requestOf(const RequestParser::value_type& message, const QString& remoteAddress);

} // namespace server
