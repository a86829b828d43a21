#pragma once
// Upload of the own photo to the photo folder over FTP (passive mode): under a temporary name
// first, then renamed over the member's photo, so that a broken upload never replaces it.
#include <QString>

namespace online {

struct FtpAccount
{
    QString host;
    int port = 21;
    QString user;
    QString password;
    QString folder; // remote folder, '/' at both ends
};

enum class UploadResult { Done, NotAPhoto, BadNick, Failed };

// The account of the settings, deciphered.
FtpAccount photoFtpAccount();
// The file must hold a JPEG of 200 x 250 pixels and the nick pass the nick rules.
UploadResult uploadPhoto(const FtpAccount& ftp, const QString& nick, const QString& photoFile);

} // namespace online
