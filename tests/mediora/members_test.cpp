// The panel's members as its host uses them: persisted values, change reports, what
// displays and what only stores, ForceDisp, Refresh, FullSize, the catalog mode, and the
// property page.
#include "common/filetype.h"
#include "platform/olex/pageframe.h"
#include "tests/imaging/imagefixtures.h"
#include "tests/mediora/mediorahost.h"
#include "tests/support/errorof.h"
#include "tests/support/testenv.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace lmv;
using namespace lmv::test;
using olex::PropertyBag;

namespace {

// Keeps the bag's own order, so the caller checks the order of saving along with the names.
QStringList namesOf(const PropertyBag& bag) {
    QStringList names;
    for (const auto& e : bag.entries())
        names << e.first;
    return names;
}

} // namespace

TEST(MedioraBag, ValuesAreSavedInTheirOrderAndReadBackWithoutADisplay) {
    const QString text = makeDir(QStringLiteral("bag")) + QStringLiteral("/a.txt");
    writeFile(text, "saved");
    // No window is shown: this host only takes values and saves them.
    MedioraHost host(QSize(400, 300), true, false);
    EXPECT_TRUE(host.container->save().entries().empty()); // a new panel: all defaults
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPointSize(13);
    host.mediora->setBackColor(0x123456);
    host.mediora->setForeColor(0x654321);
    host.mediora->setEnabled(false);
    host.mediora->setFont(font);
    host.mediora->setBackStyle(0);
    host.mediora->setBorderStyle(1);
    host.mediora->setTextFontSize(12.5);
    host.mediora->setFullSize(true);
    host.mediora->setDataSize(mediora::Stretch);
    host.mediora->setTextFontName(QStringLiteral("Noto Serif CJK JP"));
    host.mediora->setRtfScroll(true);
    host.mediora->setCacheFileName(QStringLiteral("/cache/0001a.txt.cch"));
    host.mediora->setCacheMode(true);
    host.mediora->setExtentionType(ft::Text);
    host.mediora->setOLEDragMode(1);
    host.mediora->setOLEDropMode(1);
    host.mediora->setFilename(text);
    const PropertyBag saved = host.container->save();
    // The order belongs to the saving, not to the assignments above: FileName was assigned last
    // and stands seventh.
    EXPECT_EQ(namesOf(saved).join(u' '),
              QStringLiteral("BackColor ForeColor Enabled Font BackStyle BorderStyle FileName "
                             "TextFontSize FullSize DataSize TextFontName RtfScroll "
                             "CacheFileName CacheMode ExtentionType OLEDragMode OLEDropMode"));
    EXPECT_FALSE(saved.contains(QStringLiteral("Filename"))); // the key differs in case
    EXPECT_EQ(saved.value(QStringLiteral("TextFontSize")), QVariant(12.5));

    MedioraHost other;
    // Drops whatever creating the panel has reported, so the list checked below comes from load
    // alone.
    other.container->clearChanges();
    other.container->load(saved);
    // Of the 17 loaded values only the font is reported as changed; the other 16 arrive silently.
    EXPECT_EQ(other.container->changedProperties(), QStringList{QStringLiteral("Font")});
    EXPECT_EQ(other.mediora->Filename(), text);
    EXPECT_EQ(other.mediora->TextFontSize(), 12.5);
    EXPECT_TRUE(other.mediora->FullSize());
    EXPECT_EQ(other.area(), QRectF(0, 0, 400 * 15, 300 * 15)); // laid out for it
    EXPECT_EQ(other.mediora->DataSize(), mediora::Stretch);
    EXPECT_TRUE(other.mediora->RtfScroll());
    EXPECT_EQ(other.mediora->ExtentionType(), ft::Text);
    EXPECT_EQ(other.mediora->BackColor(), 0x123456u);
    EXPECT_FALSE(other.mediora->Enabled());
    EXPECT_EQ(other.mediora->Font().pointSize(), 13);
    EXPECT_EQ(other.caption(), QString()); // reading displays nothing
    // A display leaves a single viewer showing, so more than one still visible means that none has
    // run since the panel was made.
    EXPECT_TRUE(other.shownViewers().size() > 1);
    // Saving the loaded panel gives an equal bag, which covers the values not compared one by one
    // above.
    EXPECT_TRUE(other.container->save() == saved);
    other.mediora->Refresh(); // a stored name shows at the next display
    EXPECT_EQ(other.caption(), QStringLiteral("a.txt"));
}

TEST(MedioraMembers, EveryAssignmentReportsItsKeyAndOnlyTheNameDisplays) {
    const QString dir = makeDir(QStringLiteral("reports"));
    const QString text = dir + QStringLiteral("/a.txt");
    writeFile(text, "first");
    MedioraHost host;
    host.container->clearChanges();
    host.mediora->setExtentionType(ft::Text);
    host.mediora->setTextFontSize(11);
    // A new panel already holds false here, yet the key is expected in the reports: the assignment
    // is reported, not a difference in value.
    host.mediora->setCacheMode(false);
    EXPECT_EQ(host.caption(), QString()); // nothing shown yet
    host.mediora->setFilename(text);
    // Keys come in the order of assignment, and the name is reported under its bag key FileName,
    // not under the property's spelling.
    EXPECT_EQ(host.container->changedProperties(),
              (QStringList{QStringLiteral("ExtentionType"), QStringLiteral("TextFontSize"),
                           QStringLiteral("CacheMode"), QStringLiteral("FileName")}));
    EXPECT_EQ(host.textBox(0)->toPlainText(), QStringLiteral("first"));

    // The same name again displays again.
    writeFile(text, "second");
    // The name is unchanged but the file's content is not, so this fails if an equal name is ever
    // skipped as a shortcut.
    host.mediora->setFilename(text);
    EXPECT_EQ(host.textBox(0)->toPlainText(), QStringLiteral("second"));

    // A type assigned after the name shows only at the next display.
    host.mediora->setExtentionType(ft::Midi);
    // The new type is stored by now, but the text box from the last display stays until Refresh.
    EXPECT_EQ(host.shownViewers(), QStringList{QStringLiteral("rtfData(0)")});
    host.mediora->Refresh();
    EXPECT_EQ(host.shownViewers(), QStringList{QStringLiteral("imgIconMidi")});
}

TEST(MedioraMembers, DataSizeIsNarrowedTo16BitsAndNoPropertyRefusesTheDesigner) {
    const QString text = makeDir(QStringLiteral("design")) + QStringLiteral("/a.txt");
    writeFile(text, "at design time");
    MedioraHost host(QSize(400, 300), false); // design mode
    // Put by identifier, so the 32-bit value reaches the panel whole. 70000 is above 32767, the
    // 16-bit limit, and must raise an overflow; merely cutting it to 16 bits would store 4464.
    EXPECT_EQ(errorOf([&] { host.container->put(mediora::id::DataSize, olex::makeLong(70000)); }),
              err::Overflow);
    // The refused value leaves the property as it was in a new panel.
    EXPECT_EQ(host.mediora->DataSize(), mediora::AutoreSize);
    host.mediora->setExtentionType(ft::Text);
    EXPECT_EQ(errorOf([&] { host.mediora->setFilename(text); }), 0); // no 382 here
    EXPECT_EQ(host.textBox(0)->toPlainText(), QStringLiteral("at design time"));
}

TEST(MedioraMembers, ForceDispShowsByTheGivenTypeAndRefreshByExtentionTypeAgain) {
    const QString dir = makeDir(QStringLiteral("force"));
    const QString png = writeQt(dir + QStringLiteral("/p.png"), halves(40, 30), "png");
    MedioraHost host;
    host.display(png, ft::Image);
    host.container->clearChanges();
    qint16 asText = ft::Text;
    EXPECT_EQ(host.mediora->ForceDisp(asText), QVariant());
    EXPECT_EQ(host.shownViewers(), QStringList{QStringLiteral("rtfData(0)")});
    // IHDR is the name of a PNG file's first chunk and stands in it as plain letters, so finding
    // it shows that the file's own bytes went into the text box.
    EXPECT_TRUE(host.textBox(0)->toPlainText().contains(QStringLiteral("IHDR")));
    // The type given to ForceDisp serves that one display and is not stored, which is why Refresh
    // below goes back to the image.
    EXPECT_EQ(host.mediora->ExtentionType(), ft::Image);
    EXPECT_TRUE(host.container->changedProperties().isEmpty());
    host.mediora->Refresh();
    EXPECT_EQ(host.shownViewers(), QStringList{QStringLiteral("leadData")});
}

TEST(MedioraMembers, RtfScrollChoosesTheTextBoxAndTheFontNameMayStayEmpty) {
    const QString text = makeDir(QStringLiteral("rtfscroll")) + QStringLiteral("/a.txt");
    writeFile(text, "text");
    MedioraHost host;
    // Read before any display, as the family to expect while TextFontName is empty: the size
    // changes to 16 and the family stays.
    const QString family = host.textBox(1)->font().family(); // the font both boxes take
    host.mediora->setTextFontSize(16);
    host.display(text, ft::Text);
    EXPECT_EQ(host.shownViewers(), QStringList{QStringLiteral("rtfData(0)")});
    EXPECT_EQ(host.textBox(0)->font().family(), family);
    EXPECT_EQ(host.textBox(0)->font().pointSize(), 16);
    // Put by identifier because the value has to arrive as the integer 5 and be turned into true
    // by the panel.
    host.container->put(mediora::id::RtfScroll, olex::makeInteger(5)); // any value but 0
    EXPECT_TRUE(host.mediora->RtfScroll());
    host.mediora->setTextFontName(QStringLiteral("Noto Serif CJK JP"));
    // The choice of box and the font family take effect with a display, not when they are
    // assigned.
    host.mediora->Refresh();
    EXPECT_EQ(host.shownViewers(), QStringList{QStringLiteral("rtfData(1)")});
    EXPECT_EQ(host.textBox(1)->font().family(), QStringLiteral("Noto Serif CJK JP"));
    EXPECT_EQ(host.textBox(1)->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(host.textBox(0)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST(MedioraMembers, FullSizeLaysOutAtOnceAndDisplaysNothing) {
    const QString dir = makeDir(QStringLiteral("fullsize"));
    const QString png = writeQt(dir + QStringLiteral("/p.png"), halves(40, 30), "png");
    MedioraHost host;
    host.display(png, ft::Image);
    const QRectF image = host.placeOf(QStringLiteral("leadData"));
    const QRectF framed = host.area();
    // 50 / 15 is 3.33 pixels, held as 3, and 3 x 15 = 45.
    EXPECT_EQ(framed.topLeft(), QPointF(45, 45)); // 50 twips in whole pixels
    host.mediora->setFullSize(true);
    EXPECT_EQ(host.area(), QRectF(0, 0, 400 * 15, 300 * 15));
    EXPECT_FALSE(host.inner(QStringLiteral("lblFileName"))->isVisibleTo(host.container));
    EXPECT_EQ(host.placeOf(QStringLiteral("leadData")), image); // kept until the next display
    host.mediora->Refresh();
    // Half of the 400 pixel width is 3000 twips; the tolerance of 15 allows one pixel of rounding.
    EXPECT_NEAR(host.placeOf(QStringLiteral("leadData")).center().x(), 200 * 15, 15);
    host.mediora->setFullSize(false);
    // Switching back lays the panel out at once too, and must give exactly the framed area
    // measured at the start.
    EXPECT_EQ(host.area(), framed);
}

TEST(MedioraMembers, TheCatalogImageStandsInForThePictureButNotForItsName) {
    const QString dir = makeDir(QStringLiteral("cachemode"));
    const QString photo = writeQt(dir + QStringLiteral("/photo.jpg"), halves(400, 300), "jpeg");
    // Shape and colour both differ from the photo's: 200 x 100 is 2.0 wide to high against 1.33
    // for 400 x 300, so the checks below can tell which file was drawn.
    const QString catalog =
        writeQt(dir + QStringLiteral("/0001photo.jpg.cch"), plain(200, 100, Qt::green), "jpeg");
    MedioraHost host;
    host.mediora->setCacheMode(true);
    host.mediora->setCacheFileName(catalog);
    host.display(photo, ft::Image);
    EXPECT_EQ(host.caption(), QStringLiteral("photo.jpg"));
    EXPECT_FALSE(host.lampShown());
    const QRectF at = host.placeOf(QStringLiteral("leadData"));
    EXPECT_NEAR(at.width() / at.height(), 2.0, 0.03); // the catalog image's fit
    const QImage shot = host.shot(QStringLiteral("leadData"));
    // Compared with near, since JPEG is lossy and the green does not come back exact.
    EXPECT_TRUE(near(shot.pixelColor(shot.width() / 2, shot.height() / 2), Qt::green));
}

TEST(MedioraPage, GeneralPageFillsAppliesInOrderAndStopsAtARefusedValue) {
    const QString text = makeDir(QStringLiteral("page")) + QStringLiteral("/a.txt");
    writeFile(text, "from the page");
    MedioraHost host;
    // Both values are set before the frame is built, so that the page has something other than
    // defaults to fill in.
    host.mediora->setTextFontSize(9);
    host.mediora->setCacheMode(true);
    olex::PropertyPageFrame frame(&host.window,
                                  {olex::Ptr<olex::IDispatch>(host.container->object())});
    ASSERT_EQ(frame.pageCount(), 3);
    EXPECT_EQ(frame.tabs()->tabText(2), QStringLiteral("全般"));
    QWidget* page = frame.tabs()->widget(2);
    // Finds a field by its object name; a wrong name gives null, which the callers use unchecked.
    const auto edit = [&](const char* name) {
        return page->findChild<QLineEdit*>(QLatin1String(name));
    };
    const auto box = [&](const char* name) {
        return page->findChild<QCheckBox*>(QLatin1String(name));
    };
    EXPECT_EQ(edit("txtTextFontSize")->text(), QStringLiteral("9"));
    EXPECT_TRUE(box("chkCacheMode")->isChecked());
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("lblCacheFileName"))->text(),
              QStringLiteral("CacheFileName:"));
    frame.tabs()->setCurrentIndex(2);
    frame.show();

    // A font size that is no number: the values before it are set, the rest are not.
    QTest::mouseClick(box("chkCacheMode"), Qt::LeftButton, {}, QPoint(6, 8));
    // Whether the x follows the 9 or replaces it, the text no longer converts to a number.
    QTest::keyClicks(edit("txtTextFontSize"), QStringLiteral("x"));
    QTest::keyClicks(edit("txtFileName"), text);
    // The point aims at the tick box at the left end; without it QTest clicks the widget's middle,
    // where a wide check box may have nothing to hit.
    QTest::mouseClick(box("chkFullSize"), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_TRUE(frame.applyButton()->isEnabled());
    EXPECT_FALSE(frame.applyAll());
    // Values are written one after another and not rolled back: both check boxes come before the
    // font size and stay applied, while the size keeps its 9 and the name after it stays empty.
    EXPECT_FALSE(host.mediora->CacheMode());
    EXPECT_TRUE(host.mediora->FullSize());
    EXPECT_EQ(host.mediora->TextFontSize(), 9);
    EXPECT_EQ(host.mediora->Filename(), QString());

    edit("txtTextFontSize")->setText(QStringLiteral("15"));
    // Needed before the name is applied, because assigning the name displays the file by the type
    // held at that moment.
    host.mediora->setExtentionType(ft::Text);
    // The second run also sets the name typed before the first one failed, as the page keeps its
    // edits after a refusal.
    EXPECT_TRUE(frame.applyAll());
    EXPECT_EQ(host.mediora->TextFontSize(), 15);
    EXPECT_EQ(host.mediora->Filename(), text); // last, and shown with the size already set
    EXPECT_EQ(host.textBox(0)->toPlainText(), QStringLiteral("from the page"));
    EXPECT_EQ(host.textBox(0)->font().pointSize(), 15);
}
