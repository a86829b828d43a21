// The President tab: copy rows always copy, link rows open only web addresses. No service
// answers here, so the dialog opens with its reads failed.
#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

#include "look/picturebox.h"
#include "online/accountrecords.h"
#include "platform/scrambler.h"
#include "state/services.h"
#include "state/servicesettings.h"
#include "state/state.h"
#include "support/recordinglinks.h"
#include "windows/club/accountdialog.h"
#include "windows/club/accountlook.h"
#include "windows/club/accounttabs.h"
#include "words/words.h"

using namespace online;
using namespace online::ui;

namespace {

// A filled President record is put into the account, the account dialog is opened on its sixth
// page, and clicks are sent to the rows of the picture there. What a click did is read from the
// clipboard and notices for copy rows, and from opened, supplied by the base class, for link rows.
// The base SetUp runs first and its TearDown last, with the dialog deleted before the shared
// services are reset.
class PresidentTab : public RecordingLinks
{
  protected:
    void SetUp() override
    {
        RecordingLinks::SetUp();
        // The address is kept in encoded form, so even a test address has to go through EncodeText
        // with the key the program uses.
        program.AccountAddress = QString::fromLatin1(
            EncodeText(QByteArrayLiteral("http://127.0.0.1:1/account"), ServiceSettings::ServiceAddressKey));
        // The hook captures this fixture, so TearDown has to replace it before the fixture is
        // destroyed.
        sharedServices().ShowNotice = [this](const QString& line, const QString&, const QString&) {
            notices.push_back(line);
        };
        // The fields left out stay empty, among them the telephone. The links are a mix: two full
        // web addresses, one bare file name and one with another scheme.
        TInfo14& info = account.PresidentInfo;
        info.About = QStringLiteral("About");
        info.WebSite = QStringLiteral("https://example.org/p");
        info.OK = QStringLiteral("president.html");
        info.VK = QStringLiteral("javascript:alert(1)");
        info.YouTube = QStringLiteral("http://video.example/p");
        dialog =
            new TFAcc1(program, services, account, dialogState, uiSettings, nullptr, {state, false, false});
        dialog->show();
        dialog->PageControl1->setCurrentIndex(5);
    }
    void TearDown() override
    {
        delete dialog.data();
        sharedServices() = SharedServices{};
        RecordingLinks::TearDown();
    }
    // A click in the middle of President row 1..12.
    void clickRow(int row)
    {
        // Rows are 31 pixels high from y = 40, so 40 + 31 * row is the lower edge and 15 less is
        // about the middle: row 1 is clicked at y = 56, inside 40 to 70.
        QTest::mouseClick(dialog->ImageN[6], Qt::LeftButton, {}, QPoint(480, 40 + 31 * row - 15));
    }

    // The program's state and the account the dialog is handed.
    SharedState program;
    const ServiceSettings services;
    AccountData account;
    std::uint8_t state = 1;
    std::vector<QString> notices;
    online::ui::AccountDialogState dialogState;
    const online::ui::AccountUiSettings uiSettings;
    QPointer<TFAcc1> dialog;
};

TEST_F(PresidentTab, RowsUnderThePointer)
{
    // Zero means no row. The last row ends at y = 40 + 372 - 1 = 411, so 412 is already outside,
    // as is 39 above the first row; x = 259 and x = 701 lie beside the rows.
    EXPECT_EQ(presidentRowAt({480, 41}), 1);
    EXPECT_EQ(presidentRowAt({480, 40 + 31 * 12 - 1}), 12);
    EXPECT_EQ(presidentRowAt({480, 39}), 0);
    EXPECT_EQ(presidentRowAt({480, 40 + 31 * 12}), 0);
    EXPECT_EQ(presidentRowAt({259, 100}), 0);
    EXPECT_EQ(presidentRowAt({701, 100}), 0);
}

TEST_F(PresidentTab, CopyRowsCopyEvenWhenEmpty)
{
    clickRow(1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("About"));
    clickRow(2); // the telephone, empty
    // An empty field replaces the "About" copied before it, and it raises the same notice a second
    // time.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
    EXPECT_EQ(notices,
              (std::vector<QString>{AccountWords::CopiedToClipboard[0], AccountWords::CopiedToClipboard[0]}));
    EXPECT_TRUE(opened.empty());
}

TEST_F(PresidentTab, LinkRowsOpenOnlyWebAddresses)
{
    for (int row : {4, 6, 7, 12})
        clickRow(row);
    // Four rows are clicked but only the http and https addresses get through, in click order; the
    // bare file name and the javascript text are dropped without a notice.
    EXPECT_EQ(opened, (std::vector<QString>{"https://example.org/p", "http://video.example/p"}));
    EXPECT_TRUE(notices.empty());
}

} // namespace
