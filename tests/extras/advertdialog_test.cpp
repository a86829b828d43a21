// The advertisement dialog against the real bridge-server: its advert list and pictures served
// from the club's data folder, and the same dialog once the server has stopped.
#include "windows/extras/advertdialog.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <memory>

#include "extras/extrassettings.h"
#include "look/picturebox.h"
#include "state/state.h"
#include "support/recordinglinks.h"
#include "support/serverprocess.h"

namespace {

// Creates the folder first, because QFile does not make missing parent folders. The file is
// flushed and closed when f goes out of scope, so the server can read it after the return. The
// function must return void for ASSERT_TRUE to compile, and a failure there ends only this helper,
// not the calling test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Encodes a one-colour picture in memory; the buffer writes straight into bytes, so no temporary
// file is needed.
QByteArray png(QColor colour)
{
    QImage image(60, 50, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Fixture that fills a server's data folder, points the settings at it and opens the dialog. The
// links the dialog opens are collected in the inherited list opened instead of reaching a browser.
class AdvertDialog : public RecordingLinks
{
  protected:
    void SetUp() override
    {
        RecordingLinks::SetUp();
        state.SkinnedDialogs = false;
        state.PlainCaptionStyle = 3;
    }

    // Four adverts, the third with a picture that is not a PNG and the fourth with a link that
    // is not a web address.
    void giveAdverts(servertest::ServerProcess& server)
    {
        QString list = QStringLiteral("SecAdv0000=004##\n");
        // The single hash in the first name must survive, as only a double hash ends a value.
        const char* names[] = {"Poker #1", "Chess", "Durak", "Solitaire"};
        const char* links[] = {"https://games.example/poker", "http://games.example/chess",
                               "https://games.example/durak", "file:///etc/passwd"};
        for (int k = 1; k <= 4; ++k) {
            // Each arg call fills the lowest marker left, at all its places: for k = 2 the keys
            // become SecAdv002I, SecAdv002N and SecAdv002L. Name and link go in together, so a
            // percent sign in one could not be taken for a marker.
            list += QStringLiteral("SecAdv00%1I=%2##SecAdv00%1N=%3##SecAdv00%1L=%4##\n")
                        .arg(k)
                        .arg(server.url(QStringLiteral("/addons/adv%1.png").arg(k)))
                        .arg(QString::fromLatin1(names[k - 1]), QString::fromLatin1(links[k - 1]));
            writeFile(server.dataDir() + QStringLiteral("/addons/adv%1.png").arg(k),
                      k == 3 ? QByteArray("not a picture") : png(QColor::fromHsv(k * 60, 200, 200)));
        }
        writeFile(server.dataDir() + QStringLiteral("/adverts.txt"), list.toUtf8());
        settings.AdvertListAddress = server.url(QStringLiteral("/adverts"));
    }

    std::unique_ptr<TFormAdv> showDialog()
    {
        auto form = std::make_unique<TFormAdv>(state, settings);
        // The unique_ptr owns the form; if closing deleted it too, it would be destroyed twice.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        return form;
    }

    // The program's state and the extras' settings the dialog is handed.
    SharedState state;
    extras::ExtrasSettings settings{ServiceSettings{}};
};

} // namespace

TEST_F(AdvertDialog, FourAdvertsFromTheServer)
{
    servertest::ServerProcess server;
    giveAdverts(server);
    const auto form = showDialog();
    // Loading is finished when show returns, so the test needs no wait.
    ASSERT_TRUE(form->AdvertsLoaded);
    QStringList names(form->AdvertNames.begin(), form->AdvertNames.end());
    // Which advert lands on which bar is left to chance, so the names are sorted before comparing.
    names.sort();
    EXPECT_EQ(names, QStringList({"Chess", "Durak", "Poker #1", "Solitaire"}));
    for (std::size_t bar = 0; bar < 4; ++bar) {
        // Only the pictures that decode are kept and drawn.
        EXPECT_EQ(form->AdvertPictures[bar].isNull(), form->AdvertNames[bar] == QStringLiteral("Durak"))
            << form->AdvertNames[bar].toStdString();
        emit form->ImageAdv[bar]->clicked();
    }
    // The local list hides the inherited one, hence this->. Four clicks give three links: the file
    // link is not opened.
    QStringList opened(this->opened.begin(), this->opened.end());
    opened.sort();
    EXPECT_EQ(opened, QStringList({"http://games.example/chess", "https://games.example/durak",
                                   "https://games.example/poker"}));
}

TEST_F(AdvertDialog, NoConnectOnceTheServerHasStopped)
{
    auto server = std::make_unique<servertest::ServerProcess>();
    giveAdverts(*server);
    const auto form = showDialog();
    ASSERT_TRUE(form->AdvertsLoaded);
    // The dialog has loaded its adverts by now, so the click below must replace good data, not
    // merely fail to fill an empty form.
    server.reset();
    emit form->Image2->clicked();
    EXPECT_FALSE(form->AdvertsLoaded);
    for (std::size_t bar = 0; bar < 4; ++bar) {
        EXPECT_EQ(form->AdvertNames[bar], QStringLiteral("No Connect"));
        EXPECT_TRUE(form->AdvertPictures[bar].isNull());
    }
    // Emptied so that anything found afterwards can only come from the click on a bar without an
    // advert.
    opened.clear();
    emit form->ImageAdv[0]->clicked();
    EXPECT_TRUE(opened.empty());
}
