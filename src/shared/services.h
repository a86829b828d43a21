#pragma once
// The shared subsystem's hooks (how hooks plug in: app/services.h).
#include <QImage>
#include <QString>
#include <functional>

// The defaults, which need no later part: a notice goes to the log; the skinned button reads its
// master pictures from the program's own picture library, each name once.
void logNotice(const QString& line1, const QString& line2, const QString& line3);
QImage ownButtonPicture(const QString& name);

struct SharedServices
{
    // How the loaders report a missing pack or file; the notice dialog (ShowLink) at start.
    std::function<void(const QString& line1, const QString& line2, const QString& line3)> ShowNotice =
        logNotice;
    // The skinned button's master picture by resource name; null when missing.
    std::function<QImage(const QString& name)> LoadButtonPicture = ownButtonPicture;
};
SharedServices& sharedServices();
