#pragma once
// POST /photos/: a member replaces his own photo, signed in with his password. The photo travels
// base64-encoded in the form field "photo" and must be a JPEG of 200 x 250 pixels under the size
// cap; it replaces the served file at once (written aside, then renamed over it).
#include "route.h"

namespace server {

class Credentials;

inline constexpr qsizetype MaxPhotoBytes = 40 * 1024;

// True when the bytes are a whole JPEG of exactly 200 x 250 pixels within the cap. A plain function
// over bytes, so that a fuzz target can drive it.
bool acceptablePhoto(const QByteArray& bytes);

class PhotoService
{
  public:
    PhotoService(Credentials& credentials, QString photoFolder);
    QList<FormRoute> routes();

  private:
    Reply savePhoto(const Request& request);

    Credentials& m_credentials;
    QString m_folder;
};

} // namespace server
