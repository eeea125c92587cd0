#include "RecordsTest.h"
#include <QTest>
class TestCertificate : public QObject { Q_OBJECT };
QTEST_MAIN(TestCertificate)
#include "tst_certificate.moc"
