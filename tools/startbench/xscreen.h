#pragma once
// A virtual X screen of its own (Xvfb on a free display) and what is on it: for measuring and
// testing the first picture that really reaches the screen, which an offscreen paint does not
// show. The process that watches connects to the screen as an X client itself.
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <memory>

class QGuiApplication;

class XScreen
{
  public:
    // Starts Xvfb with a screen of that size; display() is empty when it could not start.
    explicit XScreen(QSize size);
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    // ":N", for DISPLAY.
    QString display() const { return m_display; }
    // The whole screen now (the X root window); null before connect() or when the grab fails.
    QImage grab() const;
    // Makes this process an X client of the screen: call before any other Qt GUI object.
    void connect(int& argc, char** argv);

  private:
    QProcess m_server;
    QString m_display;
    std::unique_ptr<QGuiApplication> m_app;
};

// The share of the pixels of that part of the picture that are not black (0 to 1).
double LitShare(const QImage& picture, const QRect& part);
