// The add-on downloads against the real club server: a missing pack comes down, is checked and
// is used at once; a damaged, refused or oversized one leaves every file as it was.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/mainwindow.h"
#include "app/windowsize.h"
#include "extras/addons.h"
#include "look/dialoglook.h"
#include "look/qorcardsbutton.h"
#include "platform/http.h"
#include "platform/paths.h"
#include "records/recordsstate.h"
#include "state/appservices.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "support/serverprocess.h"
#include "windows/options/optionsdialog.h"

namespace {

// Gives empty bytes if the pack cannot be read, so tests assert that it is not empty before they
// rely on it.
QByteArray builtPack(const QString& name)
{
    QFile file(QStringLiteral(BRIDGE_PACKS_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A fresh player's folders and no packs beside the program, so that every add-on is missing.
class Addons : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(m_dir.filePath("shipped"));
        // The folders are set in the environment before programDir() is asked, so that the program
        // folder lies inside the temporary directory.
        qputenv("BRIDGE_DATA_DIR", m_dir.filePath("shipped").toUtf8());
        qputenv("BRIDGE_HOME", m_dir.filePath("games/bridge").toUtf8());
        m_state.ProgramDir = platform::programDir();
        QDir().mkpath(m_state.ProgramDir);
        m_settings.AddonBaseUrl = m_server.url(QStringLiteral("/addons/"));
    }
    void TearDown() override
    {
        qunsetenv("BRIDGE_DATA_DIR");
        qunsetenv("BRIDGE_HOME");
        // Drops the sound handler that the dialog test installs: it refers to a list local to that
        // test and must not be called afterwards.
        app::services() = app::Services{};
    }
    QString target(const QString& name) const { return m_dir.filePath("games/") + name; }
    // Files of the target folder, temporary ones included.
    QStringList targetFolder() const
    {
        // Only files are listed, so the bridge folder beside them does not count and a test can
        // compare the whole list exactly.
        return QDir(m_dir.filePath("games")).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    // A missing file reads as empty, so a match with non-empty content also proves that the file
    // exists.
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // A fatal assertion here leaves only this helper: the test is marked failed but runs on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_dir;
    servertest::ServerProcess m_server;
    ServiceSettings m_settings;
    SharedState m_state;
    platform::HttpClient m_client{{2000, 20000}};
};

} // namespace

TEST_F(Addons, TheTargetIsTheFolderAboveTheProgramFolder)
{
    EXPECT_EQ(addons::AddonTargetDir(m_state.ProgramDir), m_dir.filePath("games/"));
    EXPECT_EQ(addons::AddonFileName(9), "QorCGraph1.dll");
    EXPECT_EQ(addons::AddonFileName(5), "QorRadio.rad");
    // 0 and 10 probe the edges of the codes: both must give an empty name.
    EXPECT_TRUE(addons::AddonFileName(0).isEmpty());
    EXPECT_TRUE(addons::AddonFileName(10).isEmpty());
}

TEST_F(Addons, AMissingPackIsDownloadedCheckedAndUsedAtOnce)
{
    const QByteArray pack = builtPack(QStringLiteral("QorCGraph1.dll"));
    ASSERT_FALSE(pack.isEmpty());
    m_server.putFile(QStringLiteral("addons/QorCGraph1.dll"), pack);
    // Both checks establish the state before the download; without them the later ones could pass
    // on a pack that was there all along. The null picture also shows that a failed lookup is not
    // remembered once the pack has arrived.
    ASSERT_FALSE(addons::AddonPresent(9));
    ASSERT_TRUE(GraphicsPng(QStringLiteral("GIcon48Opt")).isNull());

    EXPECT_EQ(addons::DownloadAddonFile(m_settings, 9, m_state.ProgramDir, m_client),
              addons::DownloadResult::Done);
    EXPECT_EQ(read(target("QorCGraph1.dll")), pack);
    // The exact list shows that no temporary file is left beside the pack.
    EXPECT_EQ(targetFolder(), QStringList{"QorCGraph1.dll"});
    EXPECT_TRUE(addons::AddonPresent(9));
    // Used by the next picture asked for, without a restart.
    EXPECT_FALSE(GraphicsPng(QStringLiteral("GIcon48Opt")).isNull());
}

TEST_F(Addons, TheStationListIsCheckedAsAList)
{
    const QByteArray list = builtPack(QStringLiteral("QorRadio.rad"));
    ASSERT_FALSE(list.isEmpty());
    // The accepting counterpart of the list without stations in the next test, which must come
    // back as Damaged.
    m_server.putFile(QStringLiteral("addons/QorRadio.rad"), list);
    EXPECT_EQ(addons::DownloadAddonFile(m_settings, 5, m_state.ProgramDir, m_client),
              addons::DownloadResult::Done);
    EXPECT_EQ(read(target("QorRadio.rad")), list);
    EXPECT_TRUE(addons::AddonPresent(5));
}

// Runs each case twice, first over an existing file and then into an empty folder, since a refused
// download must neither replace the old file nor leave a new one.
TEST_F(Addons, ARefusedDownloadReplacesNothing)
{
    const QByteArray pack = builtPack(QStringLiteral("QorCalendar01.dll"));
    ASSERT_FALSE(pack.isEmpty());
    struct Case
    {
        const char* what;
        int code;
        // Without a value nothing is put on the server for the case.
        std::optional<QByteArray> served;
        addons::DownloadResult result;
    };
    // The garbage needs its length of 20 because it contains a zero byte, where a plain string
    // would end after 3. The exclusive or with 0x55 changes any byte, so that pack keeps its
    // length and differs in exactly one place. The oversized list is 2 << 20 = 2097152 bytes and
    // must give Failed, not Damaged: it is refused for its size, not for its content.
    const Case cases[] = {
        {"garbage", 4, QByteArray("MZ\x90\0 this is no pack", 20), addons::DownloadResult::Damaged},
        {"half a pack", 4, pack.left(pack.size() / 2), addons::DownloadResult::Damaged},
        {"a pack with one byte changed", 4,
         QByteArray(pack).replace(pack.size() - 100, 1, QByteArray(1, char(pack[pack.size() - 100] ^ 0x55))),
         addons::DownloadResult::Damaged},
        {"a station list without stations", 5, QByteArray("# nothing here\r\n\r\n"),
         addons::DownloadResult::Damaged},
        {"a station list over its cap", 5, QByteArray(2 << 20, 'x'), addons::DownloadResult::Failed},
        {"not on the server", 7, std::nullopt, addons::DownloadResult::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = addons::AddonFileName(c.code);
        // Cases with the same code overwrite each other's file on the server. No case puts a file
        // for code 7, so that one stays missing.
        if (c.served) m_server.putFile(QStringLiteral("addons/") + name, *c.served);
        write(target(name), "the file that was there");
        EXPECT_EQ(addons::DownloadAddonFile(m_settings, c.code, m_state.ProgramDir, m_client), c.result);
        EXPECT_EQ(read(target(name)), "the file that was there");
        EXPECT_EQ(targetFolder(), QStringList{name});
        // Clears the way for the second run, which then has no older file to fall back on.
        QFile::remove(target(name));
        // Without an older file, nothing is left behind either.
        EXPECT_NE(addons::DownloadAddonFile(m_settings, c.code, m_state.ProgramDir, m_client),
                  addons::DownloadResult::Done);
        EXPECT_TRUE(targetFolder().isEmpty());
    }
}

TEST_F(Addons, TheDialogsButtonsFetchAndFadeAtOnce)
{
    m_server.putFile(QStringLiteral("addons/QorCGraph1.dll"), builtPack(QStringLiteral("QorCGraph1.dll")));
    m_server.putFile(QStringLiteral("addons/QorCards06A.dll"), "no pack at all");
    // The screen size function is shared by the whole process, so the old one is kept and put back
    // at the end, after the windows in the inner block are gone.
    const std::function<QSize()> screen = screenSize();
    screenSize() = [] { return QSize(1920, 1200); };
    {
        TForm1 main(m_state);
        // The main window has its own service settings, so the test server's address must be
        // copied into them before a button is clicked.
        main.webServices().AddonBaseUrl = m_settings.AddonBaseUrl;
        m_state.ProgramDir = platform::programDir();
        auto* dialog = new TFormOptions(main);
        // The test deletes the dialog itself, so closing it must not do so too. The delete at the
        // end of the block comes before main is destroyed, which the dialog was built on.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->show();
        QStringList sounds;
        // Installed after the dialog is shown, so the list holds only the sounds of what follows
        // and can be compared exactly.
        app::services().sound.PlaySound = [&sounds](const QString& name) { sounds << name; };
        dialog->PageControl1->setCurrentIndex(TFormOptions::DLL);
        // Every pack is missing at this point, so each button must be enabled and not faded.
        for (const auto& [button, code] : dialog->addonButtons()) {
            EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
            EXPECT_EQ(button->KLightSB(), 0);
        }
        EXPECT_FALSE(dialog->CheckBoxD1->isEnabled());

        // The checks follow without running an event loop, so the download has to be finished when
        // click() returns.
        dialog->ButtonDLLGraph_1->click();
        EXPECT_EQ(sounds, QStringList{"WToMenK"});
        // The pack has two buttons; clicking one must disable and fade both.
        for (TQorCardsButton* b : {dialog->ButtonDLLGraph, dialog->ButtonDLLGraph_1}) {
            EXPECT_FALSE(b->isEnabled());
            EXPECT_EQ(b->KLightSB(), 50);
        }
        EXPECT_TRUE(dialog->CheckBoxD1->isEnabled());
        EXPECT_TRUE(dialog->CheckBoxD2->isEnabled());

        // A damaged deck pack: the failure sound, and both of its buttons stay offered.
        dialog->ButtonDLLCardsA->click();
        EXPECT_EQ(sounds.last(), "WWrongs");
        EXPECT_TRUE(dialog->ButtonDLLCardsA->isEnabled());
        EXPECT_TRUE(dialog->ButtonDLLCardsA_1->isEnabled());
        // The refused pack must not be left in the target folder, where it could pass for an
        // installed one.
        EXPECT_FALSE(QFile::exists(target("QorCards06A.dll")));
        delete dialog;
    }
    screenSize() = screen;
}
