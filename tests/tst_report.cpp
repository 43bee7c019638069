#include "TestSupport.h"
class T : public QObject
{
    Q_OBJECT
};
LESOMER_TEST_MAIN(T)
#include "tst_report.moc"
