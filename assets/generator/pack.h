#pragma once
// Collects the resources of one pack and writes it as a Qt binary resource file.
#include <functional>
#include <map>
#include <mutex>

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include "platform/resourcekind.h"

class PackBuilder
{
  public:
    using Kind = platform::ResourceKind;

    // Safe to call from several threads. A name given twice (in any case) is an error.
    void add(Kind kind, const QString& name, const QByteArray& data);
    void addPng(const QString& name, const QImage& image); // RCDATA
    void addJpeg(const QString& name, const QImage& image, int quality = 90);
    void addBitmap(const QString& name, const QImage& image); // BMP
    void addGif(const QString& name, const QByteArray& gif) { add(Kind::Gif, name, gif); }
    void addWave(const QString& name, const QByteArray& wave) { add(Kind::Wave, name, wave); }
    void addCursor(const QString& name, const QByteArray& cursor) { add(Kind::Cursor, name, cursor); }

    // A problem of a group (a missing source file, say) that must fail the pack.
    void addError(const QString& problem);
    // The problems met while adding (duplicate names, failed encodings) or reported.
    QStringList errors() const;
    int size() const;

    // Lays the files out under workDir with a .qrc, runs `rcc --binary` into outFile and removes
    // workDir again.
    bool write(const QString& rcc, const QString& workDir, const QString& outFile, QString* error) const;

  private:
    mutable std::mutex m_mutex;
    std::map<QString, std::pair<QString, QByteArray>> m_entries; // lower-case key -> (path, data)
    QStringList m_errors;
};

// Runs work(i) for every i in [0, count) on all cores; returns when all are done.
void parallelFor(int count, const std::function<void(int)>& work);
