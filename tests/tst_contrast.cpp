// Every text of every window, read from the screen's pixels as a person sees it, against what it
// is drawn on: WCAG's contrast of 4.5 : 1 at least, on the desktop the test is started on (see
// ContrastDesktop.h), and no text in the desktop's own colours less readable than the same kind
// of text in a bare Qt window.
#include "ContrastDesktop.h"
#include "TestSupport.h"

#include "assessment/AssessmentPage.h"
#include "assessment/GeneralPage.h"
#include "common/DesktopColours.h"

#include <QDateEdit>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace {

// One text as drawn in its window.
struct Text
{
    QString name;            // the control and the start of its text, to say which
    QString kind;            // label, button, radio, group, tab, menu, field, box
    QRect rect;              // in the window's pixels
    bool ownColours = false; // drawn in colours of the program's own rather than the desktop's
};

// Read off a window's picture.
struct Reading
{
    Text text;
    double ratio = 1;
    QColor background;
    QColor foreground;
};

bool hasOwnColours(const QWidget *widget, const QWidget *window)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget->testAttribute(Qt::WA_SetPalette))
            return true;
        if (widget == window)
            break;
    }
    return false;
}

QString nameOf(const QWidget *widget, const QString &text)
{
    const QString start = text.simplified().left(24);
    return (widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                           : widget->objectName())
            + QStringLiteral(" «") + start + QStringLiteral("»");
}

// Every enabled text a window shows, where it is drawn. Disabled controls are left out, as WCAG
// leaves them (they take the desktop's own disabled colours); so is selected text, in the
// desktop's own selection colours (the pictures are taken with no control focused).
QList<Text> textsOf(QWidget *window)
{
    QList<Text> texts;
    const auto add = [&](QWidget *widget, const QString &kind, const QString &text, QRect local) {
        if (text.trimmed().isEmpty())
            return;
        local &= widget->visibleRegion().boundingRect();
        if (local.isEmpty())
            return;
        texts.append({nameOf(widget, text), kind,
                      QRect(widget->mapTo(window, local.topLeft()), local.size()),
                      hasOwnColours(widget, window)});
    };
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        if (!widget->isVisibleTo(window) || !widget->isEnabled())
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            add(label, QStringLiteral("label"), label->text(), label->contentsRect());
        } else if (auto *radio = qobject_cast<QRadioButton *>(widget)) {
            QStyleOptionButton option;
            option.initFrom(radio);
            option.text = radio->text();
            add(radio, QStringLiteral("radio"), radio->text(),
                radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio));
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            add(button, QStringLiteral("button"), button->text(),
                button->rect().adjusted(3, 3, -3, -3));
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            add(group, QStringLiteral("group"), group->title(),
                group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                               QStyle::SC_GroupBoxLabel, group));
        } else if (auto *bar = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < bar->count(); ++i)
                add(bar, QStringLiteral("tab"), bar->tabText(i),
                    bar->tabRect(i).adjusted(3, 3, -3, -2));
        } else if (auto *menus = qobject_cast<QMenuBar *>(widget)) {
            for (QAction *action : menus->actions())
                add(menus, QStringLiteral("menu"), action->text(),
                    menus->actionGeometry(action).adjusted(1, 1, -1, -1));
        } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
            add(line, QStringLiteral("field"), line->text(), line->rect().adjusted(1, 1, -1, -1));
        } else if (auto *box = qobject_cast<QPlainTextEdit *>(widget)) {
            add(box->viewport(), QStringLiteral("box"), box->toPlainText(),
                box->viewport()->rect());
        }
    }
    return texts;
}

// What a region shows: its commonest colour is what the text is drawn on, and of the others the
// one that stands out from it most is the text's (the core of its strokes).
Reading read(const QImage &picture, const Text &text)
{
    QHash<QRgb, int> counts;
    const QRect area = text.rect & picture.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    }
    Reading reading {text, 1, {}, {}};
    if (counts.isEmpty())
        return reading;
    const QRgb background = std::max_element(counts.constKeyValueBegin(), counts.constKeyValueEnd(),
                                             [](auto a, auto b) { return a.second < b.second; })
                                    ->first;
    reading.background = QColor(background);
    reading.foreground = reading.background;
    for (auto it = counts.constKeyValueBegin(); it != counts.constKeyValueEnd(); ++it) {
        const double ratio = contrastRatio(QColor(it->first), reading.background);
        if (ratio > reading.ratio) {
            reading.ratio = ratio;
            reading.foreground = QColor(it->first);
        }
    }
    return reading;
}

// Whether a picture is all one colour: a window not yet drawn on the screen, which shows its
// background alone or what lies under it (a drawn window has at least its buttons' edges).
bool isBlank(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
        }
    }
    return true;
}

// The window's pixels on the screen, once the screen shows it drawn at its size and the same in
// two pictures one after the other, read text by text.
QList<Reading> readWindow(QWidget *window)
{
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    QImage picture;
    const bool shown = QTest::qWaitFor(
            [&] {
                window->repaint();
                picture = window->windowHandle()->screen()->grabWindow(window->winId()).toImage();
                const QImage before = picture;
                picture = window->windowHandle()->screen()->grabWindow(window->winId()).toImage();
                return picture.size() == window->size() && !isBlank(picture) && picture == before;
            },
            kWindowManagerWait);
    if (!shown)
        return {};
    // To look at what was read: LESOMER_TEST_PICTURES names a folder for the pictures.
    if (const QString folder = qEnvironmentVariable("LESOMER_TEST_PICTURES"); !folder.isEmpty()) {
        static int taken = 0;
        picture.save(QStringLiteral("%1/%2-%3.png")
                             .arg(folder, QString::fromLatin1(QTest::currentTestFunction()))
                             .arg(++taken));
    }
    QList<Reading> readings;
    for (const Text &text : textsOf(window))
        readings.append(read(picture, text));
    return readings;
}

QString describe(const Reading &reading)
{
    return QStringLiteral("%1 (%2): %3 : 1, %4 on %5")
            .arg(reading.text.name, reading.text.kind)
            .arg(reading.ratio, 0, 'f', 2)
            .arg(reading.foreground.name(), reading.background.name());
}

// The controls of a bare Qt window, one of each kind the program uses, in the desktop's colours
// and placed as the program's are: the menu bar on the window, the rest on a tab's page.
QHash<QString, double> bareQtReadings()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *menus = new QMenuBar(&window);
    menus->addMenu(QStringLiteral("Выход"));
    layout->setMenuBar(menus);
    auto *tabs = new QTabWidget(&window);
    auto *page = new QWidget;
    tabs->addTab(page, QStringLiteral("Плотность почвы"));
    tabs->addTab(new QWidget, QStringLiteral("Общий"));
    layout->addWidget(tabs);
    auto *onPage = new QVBoxLayout(page);
    onPage->addWidget(new QLabel(QStringLiteral("Методика оценки")));
    auto *group = new QGroupBox(QStringLiteral("Количество стоянок"));
    (new QVBoxLayout(group))->addWidget(new QRadioButton(QStringLiteral("Менее одной")));
    onPage->addWidget(group);
    onPage->addWidget(new QPushButton(QStringLiteral("Отчет")));
    onPage->addWidget(new QDateEdit(kTestDay));
    onPage->addWidget(new QPlainTextEdit(QStringLiteral("Плотность стоянок низкая")));
    window.resize(400, 400);
    window.show();
    QHash<QString, double> least;
    if (!QTest::qWaitForWindowExposed(&window))
        return least;
    for (const Reading &reading : readWindow(&window)) {
        const auto it = least.constFind(reading.text.kind);
        least.insert(reading.text.kind,
                     it == least.constEnd() ? reading.ratio : std::min(*it, reading.ratio));
    }
    return least;
}

} // namespace

// A text in the desktop's colours reads at least this share of the same kind of text in the bare
// window: the strokes of another size or weight of the font, or of a default button's tinted
// face, come to the full colour in fewer pixels.
constexpr double kBareQtShare = 0.75;

class ContrastTest : public QObject
{
    Q_OBJECT

private:
    // The bare window's least contrast of each kind of text, on this desktop.
    QHash<QString, double> m_bareQt;

    void check(const QList<Reading> &readings)
    {
        QVERIFY2(!readings.isEmpty(), "the window was never shown whole at its size");
        QStringList unreadable;
        for (const Reading &reading : readings) {
            qInfo().noquote() << describe(reading);
            const double least = reading.text.ownColours
                    ? kReadableText
                    : std::max(kReadableText,
                               kBareQtShare * m_bareQt.value(reading.text.kind, kReadableText));
            if (reading.ratio < least)
                unreadable.append(describe(reading));
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_bareQt = bareQtReadings();
        QVERIFY(!m_bareQt.isEmpty());
        for (auto it = m_bareQt.constBegin(); it != m_bareQt.constEnd(); ++it)
            qInfo("bare Qt window, %s: %.2f : 1", qPrintable(it.key()), it.value());
        // A region that is all one colour reads 1 : 1, black on white 21 : 1.
        QCOMPARE(contrastRatio(Qt::white, Qt::white), 1.0);
        QCOMPARE(contrastRatio(Qt::black, Qt::white), 21.0);
    }

    // The main window in each state a survey passes through; page 0 to 4 the assessment pages,
    // 5 the General page.
    void mainWindow_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("processed");
        const char *names[]
                = {"camp sites", "soil", "herb layer", "undergrowth", "tree stand", "General"};
        for (int page = 0; page <= 5; ++page) {
            QTest::addRow("%s, before Process", names[page]) << page << false;
            QTest::addRow("%s, after Process", names[page]) << page << true;
        }
    }

    void mainWindow()
    {
        QFETCH(int, page);
        QFETCH(bool, processed);
        Program program;
        showPage(program, page);
        if (processed && page < 5) {
            program.main.page(kIndicatorKeys[page])->chooseCategory(2);
            click(program.main.page(kIndicatorKeys[page])->processButton());
        } else if (processed) {
            pickOnGeneralPage(program, {1, 2, 2, 3, 1});
            click(program.main.generalPage()->processButton());
        }
        check(readWindow(&program.main));
    }

    void reportWindow()
    {
        Program program;
        pickOnGeneralPage(program, {1, 2, 2, 3, 1});
        showPage(program, 5);
        click(program.main.generalPage()->processButton());
        click(program.main.generalPage()->reportButton());
        QVERIFY(QTest::qWaitForWindowExposed(&program.report));
        check(readWindow(&program.report));
    }

    void about()
    {
        Program program;
        program.control<QAction>("N6")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&program.about));
        check(readWindow(&program.about));
    }

    // The program's own error box: printing where no printer answers.
    void errorBox()
    {
        Program program;
        program.main.page(IndicatorKey::CampDensity)->process();
        click(program.main.page(IndicatorKey::CampDensity)->reportButton());
        QList<Reading> readings;
        bool met = false;
        QElapsedTimer waited;
        waited.start();
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->windowHandle() || !box->windowHandle()->isExposed()) {
                if (waited.elapsed() > kWindowManagerWait) { // a box never shown: not waited on
                    poll.stop();
                    if (QWidget *other = QApplication::activeModalWidget())
                        other->close();
                }
                return;
            }
            poll.stop();
            met = true;
            readings = readWindow(box);
            box->button(QMessageBox::Ok)->click();
        });
        poll.start();
        click(program.report.findChild<QToolButton *>("SpeedButton1"));
        QVERIFY2(met, "no error box came up");
        check(readings);
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir folder;
    const QString desktop = qEnvironmentVariable("LESOMER_TEST_DESKTOP", QStringLiteral("light"));
    if (const QString why = useDesktop(desktop, folder.path()); !why.isEmpty()) {
        qInfo("skipped: %s", qPrintable(why));
        return 77;
    }
    Application application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    Clock::setToday(kTestDay);
    ContrastTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_contrast.moc"
