// A whole deal recorded as a GIF through the real main window, at the smallest and the largest
// window size: the file Qt's own GIF reader sees (size, frame count, frame times, the last one
// five seconds), the memory the recording takes (the frames go to the file as they come), and a
// recording that cannot be written, which stops with a message while the deal goes on.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/cardclicks.h"
#include "app/gametimer.h"
#include "app/installservices.h"
#include "app/mainwindow.h"
#include "app/screencalls.h"
#include "app/windowsize.h"
#include "dealdriver.h"
#include "engine/dealstate.h"
#include "look/qorcardsbutton.h"
#include "quietmusic.h"
#include "state/appservices.h"
#include "state/gameflow.h"
#include "state/services.h"
#include "state/state.h"
#include "view/gifcapture.h"
#include "view/tableview.h"
#include "windows/common/noticedialog.h"
#include "windows/login/logindialog.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool UnderAddressSanitizer = true;
#else
constexpr bool UnderAddressSanitizer = false;
#endif

// The process's resident memory and its peak, in kB (/proc/self/status).
long statusKb(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Starts the peak anew (Linux: "5" to clear_refs), so that the peak covers what follows.
bool resetPeakMemory()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

struct Param
{
    int sizeMode;
    QSize client;
};

class GifRecordingTest : public ::testing::TestWithParam<Param>
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_home = m_dir.path() + QStringLiteral("/home/bridge");
        qputenv("BRIDGE_HOME", m_home.toUtf8());
        m_screen = screenSize();
        screenSize() = [] { return QSize(1920, 1080); };
        setCardInputGrace(24 * 3600 * 1000);
        m_noticeCloser.setInterval(20);
        QObject::connect(&m_noticeCloser, &QTimer::timeout, [] {
            if (FormLink) FormLink->close();
        });
        m_noticeCloser.start();
    }
    void TearDown() override
    {
        setCardInputGrace(100);
        screenSize() = m_screen;
        app::services() = app::Services{};
        sharedServices() = SharedServices{};
        qunsetenv("BRIDGE_HOME");
    }

    // Start-up, the menu at the size of the case, and a new player's first deal on the table.
    void startMatch(TForm1& form, int sizeMode)
    {
        app::InstallServices(form);
        form.setCalls(std::make_unique<QuietMusicCalls>(form));
        form.Timer1->setManual(true);
        form.setRandomSeed(777);
        form.show();
        for (int i = 0; i < 100 && !form.startupDone(); ++i)
            QCoreApplication::processEvents();
        ASSERT_TRUE(form.startupDone());
        form.Image1Click();
        m_state.WindowSizeMode = static_cast<std::uint8_t>(sizeMode);
        ApplyWindowSize(form);
        m_state.FlightSpeed = 6;
        QTimer::singleShot(0, [] {
            auto* login = static_cast<TFormPassword*>(QApplication::activeModalWidget());
            ASSERT_NE(login, nullptr);
            login->Edit1->setText(QStringLiteral("Gif"));
            login->Edit2->setText(QStringLiteral("pw"));
            login->Edit3->setText(QStringLiteral("pw"));
            login->Button1->click();
        });
        form.menu.Button[6]->click();
        ASSERT_EQ(form.session().flow().screen, app::Screen::Table);
    }

    QTemporaryDir m_dir;
    QString m_home;
    QTimer m_noticeCloser;
    std::function<QSize()> m_screen;
    SharedState m_state;
};

TEST_P(GifRecordingTest, AWholeDealBecomesOneFileWithBoundedMemory)
{
    const Param param = GetParam();
    TForm1 form(m_state);
    startMatch(form, param.sizeMode);
    ASSERT_EQ(form.size(), param.client);
    GifCapture* gif = app::gifCapture(form);
    ASSERT_NE(gif, nullptr);
    gif->now = [] { return QDateTime(QDate(2026, 12, 31), QTime(9, 8, 7)); };
    QStringList failures;
    gif->reportFailure = [&](const QString& text) { failures << text; };

    // The first deal warms the table up at this size; the second is recorded.
    form.table->Button7->click();
    ASSERT_TRUE(PlayDealThroughWindow(form));
    m_state.SaveGamesAsGif = true; // the options allow it at the base size only; the recorder does not mind
    m_state.GifFrameDelay = 120;
    const bool peakReset = resetPeakMemory();
    const long before = statusKb("VmRSS:");
    form.table->Button7->click(); // "Next game" starts the recording
    ASSERT_TRUE(gif->recording());
    form.table->Button7->click(); // "To Begin"
    // A tick of the recording's timer after every step of the deal.
    ASSERT_TRUE(gif->TimerGIF()->isActive());
    ASSERT_TRUE(PlayDealThroughWindow(form, [gif] { gif->CaptureGifFrame(); }));
    const long peak = statusKb("VmHWM:");
    EXPECT_FALSE(gif->recording()) << "saved with the scored deal";
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();

    const QString folder = m_home + QStringLiteral("/GIFGame");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("2026.12.31-09.08.07.gif")});
    QImageReader reader(folder + QStringLiteral("/2026.12.31-09.08.07.gif"));
    EXPECT_EQ(reader.size(), param.client);
    const int frames = reader.imageCount();
    EXPECT_EQ(frames, gif->GifFrameCount());
    EXPECT_GE(frames, 20) << "every call and card changes the table";
    EXPECT_LE(frames, GifCapture::MaxFrames);
    std::vector<int> delays;
    for (int i = 0; i < frames; ++i) {
        const QImage frame = reader.read();
        ASSERT_FALSE(frame.isNull()) << i;
        ASSERT_EQ(frame.size(), param.client);
        delays.push_back(reader.nextImageDelay());
    }
    ASSERT_FALSE(delays.empty());
    EXPECT_EQ(delays.back(), 5000);
    for (std::size_t i = 0; i + 1 < delays.size(); ++i)
        EXPECT_EQ(delays[i], 120) << i;

    // One frame of 1520 x 1000 is 6 MB; 250 held in memory would be 1.5 GB. The sanitizer's
    // quarantine keeps freed memory resident, so the bound holds in the normal build only.
    if (peakReset && before > 0 && peak > 0 && !UnderAddressSanitizer) {
        RecordProperty("rss_growth_kb", int(peak - before));
        EXPECT_LT(peak - before, 50 * 1024) << "peak " << peak << " kB, before " << before << " kB";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GifRecordingTest,
                         ::testing::Values(Param{1, QSize(760, 500)}, Param{5, QSize(1520, 1000)}),
                         [](const auto& info) { return "Size" + std::to_string(info.param.sizeMode); });

// A folder that cannot be made (a file of its name stands there) stops the recording with one
// message; the deal is played and scored as ever, and no file is left.
TEST_F(GifRecordingTest, ARecordingThatCannotBeWrittenStopsWithAMessageAndTheDealGoesOn)
{
    TForm1 form(m_state);
    startMatch(form, 1);
    GifCapture* gif = app::gifCapture(form);
    QStringList failures;
    gif->reportFailure = [&](const QString& text) { failures << text; };
    QFile blocker(m_home + QStringLiteral("/GIFGame"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    form.table->Button7->click();
    ASSERT_TRUE(PlayDealThroughWindow(form));
    m_state.SaveGamesAsGif = true;
    form.table->Button7->click(); // "Next game"
    EXPECT_FALSE(gif->recording());
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].startsWith(QStringLiteral("The game could not be saved as a GIF")));
    EXPECT_FALSE(gif->TimerGIF()->isActive());
    form.table->Button7->click();
    ASSERT_TRUE(PlayDealThroughWindow(form));
    EXPECT_EQ(form.session().deal().GamePhase, engine::PhaseDealScored);
    EXPECT_EQ(failures.size(), 1) << "one message, not one a frame";
    EXPECT_TRUE(QFileInfo(blocker.fileName()).isFile());
}

} // namespace
