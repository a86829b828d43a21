// The profile editor against the real bridge-server: the photo choice, the profile save, and
// the upload that fails without a photo server.
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QTcpServer>
#include <QTest>

#include "account_fixture.h"
#include "look/picturebox.h"
#include "look/qorcardsbutton.h"
#include "online/avatar.h"
#include "state/servicesettings.h"
#include "windows/club/profileeditor.h"
#include "words/words.h"

using namespace online;
using namespace online::ui;

namespace {

// A member is created on the server and signed in, and the editor is opened on his account. Photos
// are picked through a replaced file chooser, and the two action buttons are then clicked like a
// user would. Results are checked on both sides: in the editor, the account and dialogState, and
// by separate reads from the server. The account, the services and the notices come from the base
// fixture and are shared with the open editor.
class ProfileEditor : public AccountWindows
{
  protected:
    void SetUp() override
    {
        AccountWindows::SetUp();
        signedInAs(nick);
        // This stands in for the file dialog. It reads chosen at the moment of the click, so a
        // test can offer a different file each time.
        uiServices().ChoosePhotoFile = [this](QWidget*) { return chosen; };
        editor = new TFAcc2(state, services, account, dialogState, nullptr, accountState);
        editor->show();
    }
    void TearDown() override
    {
        delete editor.data();
        AccountWindows::TearDown();
    }
    QString picture(int width, int height, const char* format)
    {
        // The format serves as both the file extension and the image writer, so the png case is a
        // real PNG and not a renamed JPEG.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = home.filePath(QStringLiteral("%1x%2.%3").arg(width).arg(height).arg(format));
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    void choose(const QString& file)
    {
        // The file has to be set before the click, because the click asks the chooser at once.
        chosen = file;
        QTest::mouseClick(editor->Image1, Qt::LeftButton);
    }

    // This initialiser runs after the base fixture is constructed and before SetUp, which needs
    // the member to exist in order to sign him in.
    QString nick = created("pe");
    QString chosen;
    QPointer<TFAcc2> editor;
};

TEST_F(ProfileEditor, OpensWithBothActionsOff)
{
    EXPECT_FALSE(editor->ButtonOkI->isEnabled());
    EXPECT_FALSE(editor->ButtonOKF->isEnabled());
    EXPECT_EQ(editor->Edits[0]->placeholderText(), AccountWords::YourName[0]);
    EXPECT_EQ(editor->ButtonCancel->text(), AccountWords::Close[0]);
}

TEST_F(ProfileEditor, TakesOnlyAJpegOfTwoHundredByTwoHundredFifty)
{
    // Each refused file breaks one condition only: a pixel too high, a pixel too narrow, or the
    // right size in the wrong format. The good file comes last because the checks after the loop
    // look at the photo it left behind.
    const std::tuple<int, int, const char*, bool> cases[] = {{200, 251, "jpg", false},
                                                             {199, 250, "jpg", false},
                                                             {200, 250, "png", false},
                                                             {200, 250, "jpg", true}};
    for (const auto& [width, height, format, taken] : cases) {
        // Notices pile up across the cases, so they are cleared for an empty list to mean that
        // this very file was taken.
        notices.clear();
        choose(picture(width, height, format));
        EXPECT_EQ(editor->ButtonOKF->isEnabled(), taken) << width << "x" << height << format;
        EXPECT_EQ(notices.empty(), taken) << width << "x" << height << format;
        if (!taken) {
            EXPECT_EQ(notices, std::vector<QString>{AccountWords::PhotoMustBeJpeg[0]});
        }
    }
    EXPECT_EQ(editor->chosenPhoto(), home.filePath(QStringLiteral("200x250.jpg")));
    // The chosen photo is shown in the frame (JPEG moves a colour a little).
    const QColor shown = editor->Image1->canvas().pixelColor(120, 145), cyan(Qt::darkCyan);
    // The limit applies to the three channel differences added together: 4 off in each of red,
    // green and blue makes 12 and still passes.
    EXPECT_LE(std::abs(shown.red() - cyan.red()) + std::abs(shown.green() - cyan.green()) +
                  std::abs(shown.blue() - cyan.blue()),
              12)
        << shown.name().toStdString();
}

TEST_F(ProfileEditor, SavesTheFieldsWithoutDollarsOrTildes)
{
    editor->Edits[0]->setText(QStringLiteral("a$b~c"));
    editor->Edits[2]->setText(QString::fromUtf8("Играю в бридж"));
    ASSERT_TRUE(editor->ButtonOkI->isEnabled());
    QTest::mouseClick(editor->ButtonOkI, Qt::LeftButton);
    EXPECT_FALSE(editor->ButtonOkI->isEnabled());
    // Each dollar or tilde becomes one blank, so "a$b~c" keeps its length as "a b c".
    EXPECT_EQ(account.User.Info.Name1, QString("a b c"));
    EXPECT_EQ(account.User.Info.About, QString::fromUtf8("Играю в бридж"));
    // The profile is fetched anew, which proves that the server stored the cleaned text and not
    // just the local account.
    const auto stored = ReadProfile(sharedWebClient(), address, nick, {});
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->Name1, QString("a b c"));
    EXPECT_EQ(editor->Edits[0]->text(), QString("a$b~c")); // the edits keep what was typed
}

// The chosen photo goes to the club server's photo service with the member's own password and is
// read back from the photo address at once: the editor's frame shows the served photo.
TEST_F(ProfileEditor, UploadsThePhotoAndShowsTheOneTheServerServes)
{
    choose(picture(200, 250, "jpg"));
    ASSERT_TRUE(editor->ButtonOKF->isEnabled());
    QTest::mouseClick(editor->ButtonOKF, Qt::LeftButton);
    EXPECT_TRUE(notices.empty());
    EXPECT_FALSE(editor->ButtonOKF->isEnabled());
    EXPECT_TRUE(dialogState.OwnPhotoOk);
    // This read does not go through the editor, so it shows that the photo really reached the
    // server under the member's nick.
    const auto served = fetchPhoto(server.url("/photos/"), nick);
    ASSERT_TRUE(served);
    EXPECT_EQ(served->size(), QSize(200, 250));
    EXPECT_EQ(account.Photos.slot(1)->size(), QSize(200, 250));
}

TEST_F(ProfileEditor, AnUploadWithoutAPhotoServerFails)
{
    // Listening without naming a port lets the system pick a free one. Closing it again leaves a
    // port number where nothing answers, so the upload is refused quickly.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    // The editor is already open here; the change works because it takes the address from services
    // when it uploads, not when it is built.
    services.PhotoBaseUrl = QStringLiteral("http://127.0.0.1:%1/photos/").arg(port);
    choose(picture(200, 250, "jpg"));
    ASSERT_TRUE(editor->ButtonOKF->isEnabled());
    QTest::mouseClick(editor->ButtonOKF, Qt::LeftButton);
    EXPECT_EQ(notices, std::vector<QString>{AccountWords::PhotoUploadFailed[0]});
    // A failed upload leaves the button on, so the same photo can be sent again without choosing
    // it anew.
    EXPECT_TRUE(editor->ButtonOKF->isEnabled());
    EXPECT_FALSE(dialogState.OwnPhotoOk);
}

} // namespace
