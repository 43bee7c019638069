// The report's bytes as they are saved: Windows-1251 with CR LF, and the first character that
// code page cannot hold named. No widget, no application.
#include "core/ReportFile.h"

#include <QTest>

class TestReportFile final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void encodingIsWindows1251WithCrLf()
    {
        const EncodedText encoded = encodeReport({"", "Лес ", "ё"});
        QVERIFY(encoded.unencodable.isEmpty());
        QCOMPARE(encoded.bytes, QByteArray::fromHex("0d0acbe5f1200d0ab80d0a"));
        QCOMPARE(encodeReport({}).bytes, QByteArray());
    }

    void unencodableCharacterIsNamed_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("character");
        QTest::addRow("Chinese") << "Лес 森"
                                 << "森";
        QTest::addRow("emoji") << "🌲 лес"
                               << "🌲";
        QTest::addRow("Latin with a hook") << "ƒ"
                                           << "ƒ";
        // Letters Windows would write as look-alikes (e, A, a) if it were let to: the saved
        // report would then say what nobody wrote.
        QTest::addRow("Latin with an acute") << "Café"
                                             << "é";
        QTest::addRow("capital Latin with a grave") << "À la"
                                                    << "À";
        QTest::addRow("Latin with a macron") << "Lāčplēsis"
                                             << "ā";
    }

    void unencodableCharacterIsNamed()
    {
        QFETCH(QString, line);
        QFETCH(QString, character);
        QTEST(encodeReport({"ok", line}).unencodable, "character");
    }
};

QTEST_APPLESS_MAIN(TestReportFile)
#include "tst_reportfile.moc"
