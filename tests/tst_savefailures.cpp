// Saving a report where the disk or the folder refuses it: a tiny file system of the test's own,
// full or nearly so, and folders the user may or may not write. Linux only: the tiny disk is a
// tmpfs in a private mount namespace, and a folder's write permission bit is what binds there.
// Run through unprivileged.sh --namespace (or as root): the test mounts its tmpfs, then gives
// up every privilege, so that folder permissions bind as they do for a user.
#include "TestSupport.h"
#include "core/ReportFile.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>

#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <memory>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Gives up every capability but the one to unmount the tiny disk at the end, which is kept in
// reserve and not in effect: meanwhile the process is an ordinary user to the file system, even
// where its user id is 0.
bool setPrivileges(bool mayUnmount)
{
    __user_cap_header_struct header {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    data[0].permitted = 1U << CAP_SYS_ADMIN;
    data[0].effective = mayUnmount ? data[0].permitted : 0;
    return syscall(SYS_capset, &header, data) == 0;
}

const QFile::Permissions kReadOnlyFolder
        = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser;
const QFile::Permissions kWritableFolder = kReadOnlyFolder | QFile::WriteOwner | QFile::WriteUser;

// Saves the lines through the report window's Save, as the user does; returns the boxes shown.
QList<std::pair<QString, QString>> saveThroughTheWindow(const QString &path,
                                                        const QStringList &lines)
{
    RecordingDialogs dialogs;
    Program program;
    program.report.clearReport();
    program.report.appendLines(lines);
    dialogs.saveAnswers = {path};
    saveButton(program)->click();
    return dialogs.boxes;
}

} // namespace

class SaveFailuresTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A private mount namespace: the tiny file system is seen by this process alone.
        if (unshare(CLONE_NEWNS) != 0
            || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            QSKIP("no private mount namespace here: run through unprivileged.sh --namespace");
        m_disk = std::make_unique<QTemporaryDir>();
        QVERIFY(m_disk->isValid());
        if (mount("tmpfs", m_disk->path().toLocal8Bit().constData(), "tmpfs", 0, "size=256k") != 0)
            QSKIP("cannot mount a tmpfs here");
        QVERIFY(setPrivileges(false));
    }

    void cleanupTestCase()
    {
        if (m_disk && setPrivileges(true))
            umount2(m_disk->path().toLocal8Bit().constData(), MNT_DETACH);
    }

    void diskFull_data()
    {
        QTest::addColumn<bool>("folderWritable");
        QTest::addColumn<int>("free"); // bytes left on the disk before the save
        for (bool writable : {true, false}) {
            const char *folder = writable ? "writable folder" : "read-only folder";
            QTest::addRow("%s, disk full", folder) << writable << 0;
            QTest::addRow("%s, 8 KiB free", folder) << writable << 8192;
        }
    }

    // The new report does not fit: the old one is there byte for byte afterwards, nothing else
    // is left behind, and the box gives the system's reason.
    void diskFull()
    {
        QFETCH(bool, folderWritable);
        QFETCH(int, free);
        const QString folder = m_disk->filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/report.txt");
        const QByteArray old = QByteArray("the old report\r\n").repeated(64);
        QVERIFY(writeFile(path, old));
        QVERIFY(QFile::setPermissions(folder, folderWritable ? kWritableFolder : kReadOnlyFolder));
        const auto writable = qScopeGuard([&] { QFile::setPermissions(folder, kWritableFolder); });
        // Fill the disk, then give back what the row leaves free.
        const QString fillerPath = m_disk->filePath(QStringLiteral("filler"));
        const auto removeFiller = qScopeGuard([&] { QFile::remove(fillerPath); });
        {
            QFile filler(fillerPath);
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size()) { }
            QVERIFY(filler.resize(qMax<qint64>(0, filler.size() - free)));
        }

        QStringList lines;
        for (int i = 0; i < 800; ++i)
            lines.append(QStringLiteral("Строка отчета номер %1").arg(i));
        QVERIFY(encodeReport(lines).bytes.size() > free + old.size() + 4096);
        const auto boxes = saveThroughTheWindow(path, lines);
        QCOMPARE(readAll(path).size(), old.size());
        QCOMPARE(readAll(path), old);
        QCOMPARE(filesIn(folder), QStringList {"report.txt"});
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.at(0).second,
                 QStringLiteral("Cannot create file \"%1\". No space left on device.").arg(path));
    }

    void readOnlyFolder_data()
    {
        QTest::addColumn<bool>("folderWritable");
        QTest::addColumn<QFile::Permissions>("filePermissions");
        QTest::addColumn<bool>("saved");
        const QFile::Permissions readWrite
                = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup;
        QTest::addRow("the file may be written: it is replaced") << false << readWrite << true;
        QTest::addRow("the file may not be written: it is kept") << false << readOnly << false;
        QTest::addRow("a read-only file in a folder that may be written: it is kept")
                << true << readOnly << false;
    }

    // No temporary file can be made beside the report: it is replaced in place if it may be,
    // keeping its permissions. A report that may not be written is kept, and the box gives the
    // system's reason, naming the file once.
    void readOnlyFolder()
    {
        QFETCH(bool, folderWritable);
        QFETCH(QFile::Permissions, filePermissions);
        QFETCH(bool, saved);
        const QString folder = m_disk->filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/report.txt");
        const QByteArray old = "the old report, longer than the new one\r\n";
        QVERIFY(writeFile(path, old));
        QVERIFY(QFile::setPermissions(path, filePermissions));
        QVERIFY(QFile::setPermissions(folder, folderWritable ? kWritableFolder : kReadOnlyFolder));
        const auto writable = qScopeGuard([&] { QFile::setPermissions(folder, kWritableFolder); });

        const QStringList lines {QStringLiteral("Новый отчет")};
        const auto boxes = saveThroughTheWindow(path, lines);
        if (saved) {
            QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes.at(0).second));
            QCOMPARE(readAll(path), encodeReport(lines).bytes);
        } else {
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes.at(0).second,
                     QStringLiteral("Cannot create file \"%1\". Permission denied.").arg(path));
            QCOMPARE(readAll(path), old);
        }
        // The "user" flags repeat the owner's for the owner: only the file's own mode counts.
        const QFile::Permissions userFlags = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
        QCOMPARE(QFile::permissions(path) & ~userFlags, filePermissions);
        QCOMPARE(filesIn(folder), QStringList {"report.txt"});
    }

private:
    std::unique_ptr<QTemporaryDir> m_disk;
};

LESOMER_TEST_MAIN(SaveFailuresTest)
#include "tst_savefailures.moc"
