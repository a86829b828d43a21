#pragma once
// The configuration values of the extras: the maker's two site addresses and mail address shown
// in the about box, and the payment account ids of the support dialog.
#include <QString>
#include <array>

namespace extras {

struct ExtrasSettings
{
    std::array<QString, 2> SiteAddresses{QStringLiteral("https://www.qorcards.example/bridge/"),
                                         QStringLiteral("https://qorcards.example/")};
    QString MailAddress = QStringLiteral("support@qorcards.example");
    QString SupportAccountYMoney = QStringLiteral("4100 1175 3940 2286");
    QString SupportAccountSberbank = QStringLiteral("2202 2061 4835 7710");
    QString SupportAccountTinkoff = QStringLiteral("2200 7009 3318 4562");
    QString SupportAccountPayPal = QStringLiteral("support@qorcards.example");
};

// The one program-wide instance.
ExtrasSettings& extrasSettings();

} // namespace extras
