#pragma once
// Within one service path each request is told apart by the distinctive fields of its form: the
// first route whose test fits the form answers it.
#include "form.h"
#include "reply.h"

#include <QList>
#include <functional>

namespace server {

struct Request
{
    Form form;
    QString remoteAddress; // as the connection shows it, never as the form claims
    QString host;          // the host the request came to (its Host header, without the port)
};

struct FormRoute
{
    const char* name; // for the log
    std::function<bool(const Form&)> fits;
    std::function<Reply(const Request&)> answer;
};

struct Dispatched
{
    const char* name; // the route that answered, or "unknown"
    Reply reply;
};

Dispatched dispatch(const QList<FormRoute>& routes, const Request& request);

// A test that fits when every named field is present.
std::function<bool(const Form&)> hasAll(std::initializer_list<const char*> names);

} // namespace server
