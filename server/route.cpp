/*
 * Answers a request by trying the routes in list order, so a looser test belongs after stricter
 * ones.
 */
#include "route.h"

#include <vector>

namespace server {

Dispatched dispatch(const QList<FormRoute>& routes, const Request& request)
{
    for (const FormRoute& route : routes)
        if (route.fits(request.form)) return {route.name, route.answer(request)};
    return {"unknown", reply::refused(QStringLiteral("this service knows no such request"))};
}

std::function<bool(const Form&)> hasAll(std::initializer_list<const char*> names)
{
    // Only the pointers are copied: the names must outlive the test, as literals do.
    return [list = std::vector<const char*>(names)](const Form& form) {
        for (const char* name : list)
            if (!form.has(name)) return false;
        return true;
    };
}

} // namespace server
