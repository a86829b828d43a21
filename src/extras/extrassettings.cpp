/*
 * Derives the extras' addresses from the service settings, fills in the support accounts from a
 * page of text, and holds the two objects shared by the whole program. Both are created on first
 * use and handed out by reference, so a change made by one caller is seen by the others.
 */
#include "extras/extrassettings.h"

#include "state/remoteconfig.h"

namespace extras {

ExtrasSettings::ExtrasSettings(const ServiceSettings& services)
    : AdvertListAddress(services.AdvertListUrl),
      RadioListAddress(services.addonUrl(QStringLiteral("QorRadio.rad")))
{
}

ExtrasSettings& extrasSettings()
{
    static ExtrasSettings settings{ServiceSettings{}};
    return settings;
}

void ApplySupportAccounts(ExtrasSettings& e, const std::optional<QString>& page)
{
    // Without a page the accounts keep their values, whereas a page lacking a key empties that
    // account.
    if (!page) return;
    const std::pair<const char*, QString*> keys[] = {{"SupportYMoney", &e.SupportAccountYMoney},
                                                     {"SupportSberbank", &e.SupportAccountSberbank},
                                                     {"SupportTinkoff", &e.SupportAccountTinkoff},
                                                     {"SupportPayPal", &e.SupportAccountPayPal}};
    for (const auto& [key, value] : keys)
        *value = configValues(*page, QLatin1String(key), 1).value_or(QStringList()).value(0).trimmed();
}

Services& services()
{
    static Services hooks;
    return hooks;
}

} // namespace extras
