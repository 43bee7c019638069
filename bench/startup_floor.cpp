// The floor: a bare Qt main window with a menu bar and six empty tabs, ended at its first paint;
// or, given a first use, the same use of bare Qt: a dialog from the menu, an empty tab, a button
// that shows a list and makes the window taller, a window with the report's 52 lines, and a
// plain Qt save dialog on the same folder as the program's.
#include "FirstUse.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// The window's parts as the steps reach them. The caller gives main and tabs, addControls() fills
// in report, process and results, and the report click sets reportWindow and save. The lambdas
// made here capture this, so the object has to stay where it is for as long as the window and the
// steps are in use.
struct FloorUses
{
    QMainWindow *main = nullptr;
    QTabWidget *tabs = nullptr;
    QPushButton *report = nullptr;
    QPushButton *process = nullptr;
    QPlainTextEdit *results = nullptr;
    QWidget *reportWindow = nullptr;
    QToolButton *save = nullptr;

    // What the steps use, added to the pages before the window is shown.
    void addControls()
    {
        report = new QPushButton(QStringLiteral("Отчет"), tabs->widget(0));
        auto *general = tabs->widget(5);
        process = new QPushButton(QStringLiteral("Обработать данные"), general);
        results = new QPlainTextEdit(general);
        results->setGeometry(8, 440, 720, 160);
        // Hidden explicitly, since showing the page would otherwise show the list too, and it has
        // to appear with the click.
        results->hide();
        QObject::connect(process, &QPushButton::clicked, main, [this] {
            results->setPlainText(QStringLiteral("Вывод\n").repeated(5));
            results->show();
            // The list spans y 440 to 600 of its page, below what tabs 446 high can show; growing
            // them by 177 to 623 brings it into view.
            tabs->setFixedSize(742, 623);
        });
        QObject::connect(report, &QPushButton::clicked, main, [this] {
            // Qt::Window makes it a window of its own although main is its parent and deletes it.
            // It exists only from this click on, so reportWindow is null before.
            reportWindow = new QWidget(main, Qt::Window);
            auto *layout = new QVBoxLayout(reportWindow);
            save = new QToolButton;
            save->setText(QStringLiteral("Сохранить"));
            layout->addWidget(save);
            auto *text = new QPlainTextEdit;
            text->setReadOnly(true);
            text->setPlainText(QStringLiteral("Строка отчета\n").repeated(52));
            layout->addWidget(text);
            reportWindow->resize(600, 500);
            QObject::connect(save, &QToolButton::clicked, reportWindow, [this] {
                // exec() runs an event loop of its own, so the click that opens the dialog returns
                // only once the dialog is closed, which the step's done does from inside that
                // loop.
                QFileDialog dialog(reportWindow, QString(), QDir::currentPath(),
                                   QStringLiteral("Текстовые файлы (*.txt)"));
                dialog.setAcceptMode(QFileDialog::AcceptSave);
                dialog.exec();
            });
            reportWindow->show();
        });
        // Action 1 is the second one of the menu bar, so main() has to add both actions before
        // addControls() is called.
        QObject::connect(main->menuBar()->actions().at(1), &QAction::triggered, main, [this] {
            auto *about = new QDialog(main);
            auto *layout = new QVBoxLayout(about);
            layout->addWidget(new QLabel(QStringLiteral("О программе")));
            auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
            layout->addWidget(buttons);
            // Modal through show(), not exec(): the click returns at once and the paint arrives in
            // the main event loop.
            about->setWindowModality(Qt::ApplicationModal);
            about->show();
        });
    }

    // Turns the name of a use into its clicks. The buttons are read through this when a step is
    // clicked, not when the list is built: save, for one, is still null here and gets its value
    // from the report step.
    std::vector<FirstUse::Step> steps(const QByteArray &use)
    {
        const auto mainWindow = [this](QWidget *window) { return window == main; };
        const auto tab = [this](int index) { return tabClick(tabs->tabBar(), index); };
        const auto dialog
                = [](QWidget *window) { return qobject_cast<QDialog *>(window) != nullptr; };
        if (use == "about")
            return {{"about", menuClick(main->menuBar(), 1), dialog}};
        if (use == "page")
            return {{"page", tab(1), mainWindow}};
        if (use == "general")
            return {{"general", tab(5), mainWindow}};
        // The process button lies on tab 5, so an untimed step opens that tab first; only the
        // click on the button is printed.
        if (use == "general-results")
            return {{nullptr, tab(5), mainWindow},
                    {"general-results", [this] { clickOn(process); }, mainWindow}};
        // Both remaining uses need the report window. For "report" this step is the timed one; for
        // "save" it has no name, so it runs unprinted and only brings up the window with the save
        // button.
        std::vector<FirstUse::Step> steps {
                {use == "report" ? "report" : nullptr, [this] { clickOn(report); },
                 [this](QWidget *window) { return window == reportWindow; }}};
        if (use == "save") {
            for (FirstUse::Step &step : saveDialogTwice([this] { clickOn(save); }))
                steps.push_back(std::move(step));
        } else if (use != "report") {
            qFatal("no such first use: %s", use.constData());
        }
        return steps;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QByteArray use = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    QMainWindow window;
    window.menuBar()->addAction(QStringLiteral("Выход"));
    window.menuBar()->addAction(QStringLiteral("О программе"));
    auto *tabs = new QTabWidget;
    for (int i = 1; i <= 6; ++i)
        tabs->addTab(new QWidget, QStringLiteral("Страница %1").arg(i));
    window.setCentralWidget(tabs);
    tabs->setFixedSize(742, 446);
    // Sets main and tabs; the other members keep their null defaults.
    FloorUses uses {&window, tabs};
    QuitOnFirstPaint quit;
    std::unique_ptr<FirstUse> firstUse;
    if (use.isEmpty()) {
        // Without a use, the filter sits on the window itself and the run ends at its first paint.
        window.installEventFilter(&quit);
    } else {
        // The controls and the FirstUse both come before show(): the first paint then includes the
        // controls' cost, and it is the paint that starts the steps.
        uses.addControls();
        firstUse = std::make_unique<FirstUse>(&window, uses.steps(use));
    }
    window.show();
    return application.exec();
}
