// bridge-form-bench: the club server's form reader on bodies of ever more fields, up to as many
// as the shortest pairs give in 64 KiB. Prints the time per body and per field; a reader that stays linear
// keeps the time per field flat as the fields grow.
#include "form.h"

#include <chrono>
#include <cstdio>

int main()
{
    using Clock = std::chrono::steady_clock;
    for (const int fields : {100, 1000, 5000, 13874}) {
        QByteArray body;
        for (int i = 0; i < fields; ++i)
            body += (i ? "&" : "") + QByteArray::number(i, 36) + "=1";
        const int rounds = 200000 / fields + 3;
        std::size_t kept = 0;
        const auto start = Clock::now();
        for (int r = 0; r < rounds; ++r)
            kept += std::size_t(server::parseForm(body).fields.size());
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / rounds;
        std::printf("fields: %5d body bytes: %6lld us per body: %9.1f ns per field: %6.1f (%zu read)\n",
                    fields, static_cast<long long>(body.size()), us, us * 1000 / fields,
                    kept / std::size_t(rounds));
    }
    return 0;
}
