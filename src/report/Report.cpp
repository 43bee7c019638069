#include "report/Report.h"

#include "common/ErrorBox.h"
#include "common/TextStyle.h"
#include "common/UserDialogs.h"
#include "core/ReportComposer.h"
#include "core/ReportFile.h"
#include "report/ReportText.h"

#include <QFrame>
#include <QIcon>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <qdrawutil.h>

namespace {

QToolButton *makeSpeedButton(QWidget *parent, const QString &name, const QString &caption,
                             const QRect &geometry)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setGeometry(geometry);
    // A push button that looks like one at rest, and never takes the keyboard focus.
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The bar under the title: a raised outer bevel with a lowered one inside it.
class BarPanel final : public QFrame
{
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        qDrawShadePanel(&painter, rect(), palette(), /*sunken=*/false, 1);
        qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), /*sunken=*/true, 1);
    }
};

} // namespace

TForm3::TForm3(QWidget *parent)
    : LazyWidget(parent,
                 Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_fileName(kInitialReportFileName.toString())
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Лесомер: Отчет"));
    setFont(programFont(11));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(448, 555);
    move(417, 227);
}

void TForm3::build()
{
    Panel1 = new BarPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 448, 29);
    SpeedButton1 = makeSpeedButton(Panel1, QStringLiteral("SpeedButton1"), QStringLiteral("Печать"),
                                   {0, 2, 110, 25});
    SpeedButton2 = makeSpeedButton(Panel1, QStringLiteral("SpeedButton2"),
                                   QStringLiteral("Сохранить"), {112, 2, 110, 25});

    Memo1 = new ReportText(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(0, 29, 448, 526);
    Memo1->setReadOnly(true);
    Memo1->setUndoRedoEnabled(false); // nobody edits a report: no history to keep
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Read-only, but with a caret the arrow keys move, for a screen reader to follow line by line.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    Memo1->setAccessibleName(QStringLiteral("Отчет"));

    // The buttons take no focus; their keys reach them from anywhere in the window, and a screen
    // reader gives each button's key with it.
    Panel1->setAccessibleName(QStringLiteral("Команды отчета"));
    const std::pair<QToolButton *, QKeySequence::StandardKey> keys[]
            = {{SpeedButton1, QKeySequence::Print}, {SpeedButton2, QKeySequence::Save}};
    for (auto [button, key] : keys) {
        button->setShortcut(key);
        const QString keyName = button->shortcut().toString(QKeySequence::NativeText);
        button->setToolTip(QStringLiteral("%1 (%2)").arg(button->text(), keyName));
    }
    auto *hide = new QShortcut(QKeySequence::Cancel, this);
    connect(hide, &QShortcut::activated, this, &QWidget::close);

    connect(SpeedButton1, &QToolButton::clicked, this, &TForm3::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm3::SpeedButton2Click);

    // Once the first report shows, the save dialog is made ahead, so that it opens at once.
    Memo1->installEventFilter(this);
}

bool TForm3::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Memo1 && event->type() == QEvent::Paint) {
        Memo1->removeEventFilter(this);
        // After this paint is done: the report shows before anything else is made.
        QTimer::singleShot(0, this, [this] { userDialogs().prepareSaveFileName(this); });
    }
    return LazyWidget::eventFilter(watched, event);
}

void TForm3::clearReport()
{
    ensureBuilt();
    Memo1->clearLines();
}

void TForm3::appendLine(const QString &line)
{
    ensureBuilt();
    Memo1->appendLine(line);
}

void TForm3::appendLines(const QStringList &lines)
{
    ensureBuilt();
    Memo1->appendLines(lines);
}

void TForm3::showReport()
{
    // Reading starts at the report's first line, where the caret stands.
    ensureBuilt();
    Memo1->moveCursor(QTextCursor::Start);
    // A window the user minimized comes back as it was.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TForm3::setProposedFileName(const QString &name)
{
    m_fileName = name;
}

QStringList TForm3::reportLines() const
{
    if (!isBuilt())
        return {};
    return Memo1->lines();
}

void TForm3::SpeedButton1Click()
{
    runGuarded([this] { printLines(*Memo1); });
}

void TForm3::SpeedButton2Click()
{
    runGuarded([this] {
        const QString path = userDialogs().saveFileName({this, m_fileName,
                                                         QStringLiteral("Текстовые файлы (*.txt)"),
                                                         QStringLiteral("txt")});
        if (path.isEmpty())
            return;
        m_fileName = path;
        saveReport(path, Memo1->lines());
    });
}
