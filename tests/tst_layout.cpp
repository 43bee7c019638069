// Fixed-size controls must show their whole text with whatever font stands in for
// "MS Sans Serif".
#include "TestSupport.h"
#include "assessment/AssessmentPage.h"
#include "assessment/GeneralPage.h"
#include "common/DesktopColours.h"
#include "common/ParagraphLabel.h"
#include "common/TextStyle.h"
#include "common/WrappingRadioButton.h"

#include <QDateEdit>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The widgets of a window that carry a text in a box of fixed size.
QStringList clippedTexts(const QWidget *window)
{
    QStringList clipped;
    for (const QRadioButton *radio : window->findChildren<QRadioButton *>()) {
        if (radio->text().isEmpty())
            continue;
        bool fits;
        if (qobject_cast<const WrappingRadioButton *>(radio)) {
            QStyleOptionButton option;
            option.initFrom(radio);
            const int indicator = radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth,
                                                              &option, radio)
                    + radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option,
                                                  radio);
            const QRect needed = radio->fontMetrics().boundingRect(
                    QRect(0, 0, radio->width() - indicator, 10000), Qt::TextWordWrap,
                    radio->text());
            fits = needed.height() <= radio->height() + 1;
        } else {
            fits = radio->sizeHint().width() <= radio->width();
        }
        if (!fits)
            clipped.append(radio->objectName() + QStringLiteral(": ") + radio->text());
    }
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || label->pixmap().isNull() == false)
            continue;
        int needed;
        if (auto *paragraph = qobject_cast<const ParagraphLabel *>(label))
            needed = paragraph->paragraphHeight();
        else if (label->wordWrap())
            needed = label->heightForWidth(label->width());
        else
            needed = label->sizeHint().width() <= label->width() ? 0 : label->height() + 1;
        if (needed > label->height())
            clipped.append(label->objectName()
                           + QStringLiteral(" (%1 > %2): ").arg(needed).arg(label->height())
                           + label->text());
    }
    return clipped;
}

// How much a widget's pixels stand out from its background: the sum over its pixels of their
// distance in lightness from the corner pixel, which the text does not touch.
qint64 inkOf(QWidget *widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int background = qGray(image.pixel(0, 0));
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += qAbs(qGray(image.pixel(x, y)) - background);
    }
    return ink;
}

} // namespace

class LayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void allTabsFit()
    {
        Program program;
        auto *tabs = program.control<QTabWidget>("PageControl1");
        QVERIFY(tabs->tabBar()->sizeHint().width() <= tabs->width());
        for (int i = 0; i < tabs->count(); ++i)
            QVERIFY(tabs->tabBar()->tabRect(i).right() < tabs->width());
    }

    // Each tab's caption fits the place the style draws it in, also where the desktop's style is
    // itself built on another (qt6ct's), which would ask its own sizes of itself.
    void tabCaptionsWhole()
    {
        Program program;
        QTabBar *bar = program.control<QTabWidget>("PageControl1")->tabBar();
        for (int i = 0; i < bar->count(); ++i) {
            QStyleOptionTab option;
            option.initFrom(bar);
            option.shape = bar->shape();
            option.rect = bar->tabRect(i);
            option.text = bar->tabText(i);
            const QRect place
                    = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
            QVERIFY2(bar->fontMetrics().horizontalAdvance(option.text) <= place.width(),
                     qPrintable(option.text));
        }
    }

    // Under Wine, in a prefix with or without Wine's own fonts: the run has the fonts it is meant
    // to measure, and the program's text is in an outline font whichever it has.
    void fontOfTheWindowsProgram()
    {
        const QByteArray wineFonts = qgetenv("LESOMER_TEST_WINE_FONTS");
        if (wineFonts.isEmpty())
            QSKIP("only the Windows program's run under Wine says which fonts it has");
        const bool bitmapFontInstalled
                = QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"));
        QCOMPARE(bitmapFontInstalled, wineFonts == "installed");
        const QFontInfo shown(programFont(11));
        QVERIFY2(QFontDatabase::isSmoothlyScalable(shown.family()), qPrintable(shown.family()));
    }

    void boldIsDrawnBold_data()
    {
        QTest::addColumn<TextStyle>("style");
        QTest::newRow("heading") << TextStyle::Heading;
        QTest::newRow("result heading") << TextStyle::ResultHeading;
        QTest::newRow("output") << TextStyle::Output;
        QTest::newRow("exponent") << TextStyle::Exponent;
        QTest::newRow("list") << TextStyle::List;
    }

    // A bold style's text, in the main window, carries clearly more ink than the same text in
    // the same style drawn regular.
    void boldIsDrawnBold()
    {
        QFETCH(TextStyle, style);
        Program program;
        const QString text = QStringLiteral("Плотность стоянок низкая 2-3");
        QLabel bold(text, &program.main);
        QLabel regular(text, &program.main);
        for (QLabel *label : {&bold, &regular}) {
            applyTextStyle(label, style);
            label->move(0, 0);
            label->resize(label->sizeHint() + QSize(4, 4));
            label->show();
        }
        QFont font = regular.font();
        font.setBold(false);
        regular.setFont(font);
        QVERIFY(bold.font().bold());
        const qint64 boldInk = inkOf(&bold);
        const qint64 regularInk = inkOf(&regular);
        QVERIFY(regularInk > 0);
        QVERIFY2(boldInk > regularInk * 5 / 4,
                 qPrintable(QStringLiteral("bold %1, regular %2 (%3)")
                                    .arg(boldInk)
                                    .arg(regularInk)
                                    .arg(QFontInfo(bold.font()).family())));
    }

    void nothingClippedOnAnyPage()
    {
        Program program;
        program.main.generalPage()->ensureBuilt();
        // Fill every result with the longest texts the catalogue has.
        for (IndicatorKey key : kIndicatorKeys) {
            AssessmentPage *page = program.main.page(key);
            page->chooseCategory(page->indicator().categoryCount());
            page->process();
        }
        QStringList clipped = clippedTexts(&program.main);
        clipped += clippedTexts(&program.about);
        clipped += clippedTexts(&program.report);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }

    void datesFitTheirPickers_data()
    {
        QTest::addColumn<QLocale>("locale");
        for (const char *name : {"ru_RU", "uk_UA", "de_DE", "en_US", "C"})
            QTest::addRow("%s", name) << QLocale(QString::fromLatin1(name));
    }

    // Every day of a year, on all six pickers: the shown date fits the field's text area.
    void datesFitTheirPickers()
    {
        QFETCH(QLocale, locale);
        const QLocale previous;
        QLocale::setDefault(locale);
        const auto restore = qScopeGuard([&] { QLocale::setDefault(previous); });
        Program program;
        program.main.generalPage()->ensureBuilt();
        for (IndicatorKey key : kIndicatorKeys)
            program.main.page(key)->ensureBuilt();
        const QList<QDateEdit *> pickers = program.main.findChildren<QDateEdit *>();
        QCOMPARE(pickers.size(), 6);
        QStringList cut;
        for (QDateEdit *picker : pickers) {
            const QLineEdit *field = picker->findChild<QLineEdit *>();
            // A line edit keeps two pixels free on either side of its text.
            const int room = field->contentsRect().width() - 2 * 2;
            for (QDate day(2026, 1, 1); day.year() == 2026; day = day.addDays(1)) {
                picker->setDate(day);
                const int needed = field->fontMetrics().horizontalAdvance(field->text());
                if (needed > room && cut.size() < 10) {
                    cut.append(QStringLiteral("%1: \"%2\" needs %3 of %4 pixels")
                                       .arg(picker->objectName(), field->text())
                                       .arg(needed)
                                       .arg(room));
                }
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }

    // The soil prompt's "3" stands over the gap between "см" and ")" in whatever font is in use.
    void exponentStandsOverItsGap()
    {
        Program program;
        AssessmentPage *page = program.main.page(IndicatorKey::SoilDensity);
        page->ensureBuilt();
        const auto *prompt = page->findChild<QLabel *>("choicePrompt");
        const auto *exponent = page->findChild<QLabel *>("exponent");
        QVERIFY(prompt && exponent);
        const QString text = prompt->text();
        const qsizetype gap = text.indexOf(QStringLiteral("см  )")) + 2;
        QVERIFY(gap > 2);
        const QFontMetrics metrics = prompt->fontMetrics();
        const int gapLeft = prompt->x() + metrics.horizontalAdvance(text.left(gap));
        const int gapRight = prompt->x() + metrics.horizontalAdvance(text.left(gap + 2));
        const int threeWidth = exponent->fontMetrics().horizontalAdvance(exponent->text());
        QVERIFY2(exponent->x() >= gapLeft && exponent->x() + threeWidth <= gapRight + 1,
                 qPrintable(QStringLiteral("the 3 at %1..%2, the gap at %3..%4")
                                    .arg(exponent->x())
                                    .arg(exponent->x() + threeWidth)
                                    .arg(gapLeft)
                                    .arg(gapRight)));
        QVERIFY(exponent->width() >= threeWidth);
        QVERIFY(exponent->y() < prompt->y()); // raised
    }

    void resultFieldsHoldTheirTexts_data() { addCategoryRows(); }

    void resultFieldsHoldTheirTexts()
    {
        QFETCH(IndicatorKey, key);
        QFETCH(int, position);
        Program program;
        AssessmentPage *page = program.main.page(key);
        page->chooseCategory(position);
        page->process();
        const QStringList clipped = clippedTexts(page);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }

    void contrastOfColours_data()
    {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        QTest::addRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::addRow("the same") << QColor(49, 54, 59) << QColor(49, 54, 59) << 1.0;
        QTest::addRow("grey 119 on white") << QColor(119, 119, 119) << QColor(Qt::white) << 4.48;
        QTest::addRow("either way round") << QColor(Qt::white) << QColor(0, 0, 128) << 16.01;
    }

    void contrastOfColours()
    {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        QCOMPARE(qRound(contrastRatio(first, second) * 100), qRound(ratio * 100));
    }

    // The desktop's colours changed while the program runs (a dark or a high-contrast scheme
    // chosen, then the light one again): the result fields, the text boxes and the headings
    // follow at once.
    void followsTheDesktopsColours_data()
    {
        QTest::addColumn<QPalette>("desktop");
        QPalette dark(QColor(41, 44, 48), QColor(32, 35, 38)); // button, window
        dark.setColor(QPalette::WindowText, QColor(252, 252, 252));
        dark.setColor(QPalette::ButtonText, QColor(252, 252, 252));
        dark.setColor(QPalette::Text, QColor(252, 252, 252));
        dark.setColor(QPalette::Base, QColor(20, 22, 24));
        dark.setColor(QPalette::Highlight, QColor(18, 96, 138)); // 2.4 : 1 on the window
        QTest::addRow("dark") << dark;
        // Windows' High Contrast White: black on white, windows and fields alike.
        QPalette white(Qt::white, Qt::white);
        white.setColor(QPalette::WindowText, Qt::black);
        white.setColor(QPalette::ButtonText, Qt::black);
        white.setColor(QPalette::Text, Qt::black);
        white.setColor(QPalette::Base, Qt::white);
        white.setColor(QPalette::Highlight, QColor(55, 0, 110));
        QTest::addRow("high contrast white") << white;
    }

    void followsTheDesktopsColours()
    {
        QFETCH(QPalette, desktop);
        Program program;
        AssessmentPage *page = program.main.page(IndicatorKey::Undergrowth);
        showPage(program, 3);
        page->chooseCategory(2);
        page->process();
        auto *field = page->findChild<QLabel *>("StaticText8");
        auto *box = page->findChild<QPlainTextEdit *>("Memo1");
        auto *heading = page->findChild<QLabel *>("datePrompt");
        QVERIFY(field && box && heading);
        const QColor cream(255, 251, 240);
        const auto headingReads = [heading] {
            return contrastRatio(heading->palette().color(QPalette::WindowText),
                                 drawnBackground(heading))
                    >= kReadableText;
        };
        // From the style's own light colours, whatever the desktop the test runs on.
        const auto restore = qScopeGuard(
                [started = QApplication::palette()] { QApplication::setPalette(started); });
        const QPalette light = QApplication::style()->standardPalette();
        QApplication::setPalette(light);
        QTRY_COMPARE(field->palette().color(QPalette::Window), cream);
        QCOMPARE(box->palette().color(QPalette::Base), QColor(Qt::white));
        QVERIFY(headingReads());

        QApplication::setPalette(desktop);
        // The windows hear of it through their event queues.
        QTRY_COMPARE(field->palette().color(QPalette::Window), desktop.color(QPalette::Base));
        QCOMPARE(field->palette().color(QPalette::WindowText), desktop.color(QPalette::Text));
        QCOMPARE(box->palette().color(QPalette::Base), desktop.color(QPalette::Base));
        QCOMPARE(box->palette().color(QPalette::Text), desktop.color(QPalette::Text));
        QVERIFY(headingReads());

        QApplication::setPalette(light);
        QTRY_COMPARE(field->palette().color(QPalette::Window), cream);
        QCOMPARE(field->palette().color(QPalette::WindowText), light.color(QPalette::WindowText));
        QCOMPARE(box->palette().color(QPalette::Base), QColor(Qt::white));
        QVERIFY(headingReads());
    }
};

LESOMER_TEST_MAIN(LayoutTest)
#include "tst_layout.moc"
