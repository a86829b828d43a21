#include "online/photoupload.h"

#include "online/avatar.h"
#include "online/nickrules.h"
#include "online/onlinesettings.h"
#include "platform/cp1251.h"
#include "shared/servicesettings.h"

#include <QFile>
#include <QUrl>
#include <algorithm>
#include <cstring>
#include <curl/curl.h>
#include <sodium.h>

namespace online {
namespace {

struct Source
{
    const QByteArray* bytes;
    qsizetype at = 0;
};

size_t readSource(char* buffer, size_t size, size_t count, void* user)
{
    auto* source = static_cast<Source*>(user);
    const qsizetype n = std::min<qsizetype>(qsizetype(size * count), source->bytes->size() - source->at);
    std::memcpy(buffer, source->bytes->constData() + source->at, std::size_t(n));
    source->at += n;
    return std::size_t(n);
}

size_t discard(char*, size_t size, size_t count, void*)
{
    return size * count;
}

QString uniqueTemporaryName()
{
    unsigned char random[8];
    randombytes_buf(random, sizeof random);
    return QStringLiteral(".upload-") +
           QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(random), sizeof random).toHex()) +
           QStringLiteral(".tmp");
}

// One FTP session in passive mode: with `upload` the bytes are stored under `remoteName`; the
// quote commands run after it in the same folder.
bool ftpSession(const FtpAccount& ftp, const QString& remoteName, const QByteArray* upload,
                const QList<QByteArray>& quotes)
{
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(ftp.host);
    url.setPort(ftp.port);
    url.setPath(ftp.folder + remoteName);
    const QByteArray address = url.toEncoded();
    const QByteArray user = ftp.user.toUtf8(), password = ftp.password.toUtf8();
    const platform::HttpTimeouts& t = serviceSettings().Timeouts;
    curl_slist* commands = nullptr;
    for (const QByteArray& q : quotes)
        commands = curl_slist_append(commands, q.constData());
    Source source{upload};
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(t.connectMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(t.totalMs));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);
    if (upload) {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, readSource);
        curl_easy_setopt(curl, CURLOPT_READDATA, &source);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(upload->size()));
        curl_easy_setopt(curl, CURLOPT_POSTQUOTE, commands);
    } else {
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(curl, CURLOPT_QUOTE, commands);
    }
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    curl_slist_free_all(commands);
    return code == CURLE_OK;
}

} // namespace

FtpAccount photoFtpAccount()
{
    const OnlineSettings& s = onlineSettings();
    return {deciphered(s.FtpHost), s.FtpPort, deciphered(s.FtpUser), deciphered(s.FtpPassword),
            deciphered(s.FtpFolder)};
}

UploadResult uploadPhoto(const FtpAccount& ftp, const QString& nick, const QString& photoFile)
{
    if (CheckAccountField(nick, 1) != 3) return UploadResult::BadNick;
    QFile file(photoFile);
    if (!file.open(QIODevice::ReadOnly)) return UploadResult::NotAPhoto;
    // A photo is small; a file far beyond one is no photo.
    const QByteArray bytes = file.read(4 * 1024 * 1024);
    if (!decodePhoto(bytes)) return UploadResult::NotAPhoto;
    if (sodium_init() < 0) return UploadResult::Failed;

    // The server keeps a photo under the nick's percent-encoded name, as it serves it.
    const QByteArray finalName = platform::toCp1251(nick).toPercentEncoding() + ".jpg";
    const QString temporary = uniqueTemporaryName();
    if (ftpSession(ftp, temporary, &bytes, {"RNFR " + temporary.toLatin1(), "RNTO " + finalName}))
        return UploadResult::Done;
    // The member's old photo stays; a half-sent or unrenamed upload is removed.
    ftpSession(ftp, QString(), nullptr, {"DELE " + temporary.toLatin1()});
    return UploadResult::Failed;
}

} // namespace online
