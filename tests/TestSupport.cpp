#include "TestSupport.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

void click(QWidget *widget)
{
    QVERIFY(widget);
    // A radio button answers on its indicator and caption only: aim at the indicator.
    const QPoint where = qobject_cast<QRadioButton *>(widget)
            ? QPoint(qMin(7, widget->width() / 2), widget->height() / 2)
            : widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, where);
}

void showPage(const Program &program, int index)
{
    auto *tabs = program.control<QTabWidget>("PageControl1");
    QVERIFY(tabs);
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
}

QString cupsFolder()
{
    const QString folder = qEnvironmentVariable("LESOMER_TEST_CUPS");
    if (folder.isEmpty() || QFile::exists(folder + QLatin1String("/unavailable"))
        || !QFile::exists(folder + QLatin1String("/cups.sock")))
        return {};
    return folder;
}

void answerNextSaveDialog(const QString &typed, SaveDialogSeen *seen)
{
    QTimer::singleShot(0, [typed, seen] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        QVERIFY(name);
        if (seen)
            *seen = {name->text(), dialog->selectedNameFilter(),
                     dialog->windowModality() == Qt::ApplicationModal};
        if (typed.isEmpty()) {
            dialog->reject();
            return;
        }
        name->setText(typed);
        static_cast<QDialog *>(dialog)->accept(); // as the Save button does
    });
}
