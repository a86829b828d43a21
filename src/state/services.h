#pragma once
// The shared subsystem's hooks (how hooks plug in: state/appservices.h).
#include <QImage>
#include <QString>
#include <functional>

// The default notice, which needs no later part, goes to the log.
void logNotice(const QString& line1, const QString& line2, const QString& line3);

struct SharedServices
{
    // How the loaders report a missing pack or file; the notice dialog (ShowLink) at start.
    std::function<void(const QString& line1, const QString& line2, const QString& line3)> ShowNotice =
        logNotice;
    // The skinned button's master picture by resource name; null when missing. Unset, the button
    // reads the program's own picture library (look/qorcardsbutton.h).
    std::function<QImage(const QString& name)> LoadButtonPicture;
};
SharedServices& sharedServices();
