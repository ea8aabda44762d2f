// The serial service on a pseudo-terminal, in real time: arrivals are
// signalled once the receive threshold is met, and every byte received is
// there to read whatever the threshold.
#include "platform/qt_serial_port.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int kPort = 4;
constexpr int kQuietMs = 150;   // long enough for a byte to have been signalled
constexpr int kArrivalMs = 3000;

// The logger's end of the line is the pseudo-terminal's master side.
struct Line {
    QTemporaryDir folder;
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    platform::QtSerialPort port{folder.path()};

    int slave = -1;  // held as an adapter holds the line: it stays up between opens

    Line()
    {
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
            qFatal("no pseudo-terminal");
        slave = ::open(ptsname(master), O_RDWR | O_NOCTTY);
        termios tio{};
        tcgetattr(slave, &tio);
        cfmakeraw(&tio);
        tcsetattr(slave, TCSANOW, &tio);
        QDir(folder.path()).mkpath(QStringLiteral("ports"));
        QFile::link(QString::fromLocal8Bit(ptsname(master)), folder.filePath(QStringLiteral("ports/COM4")));
    }
    ~Line()
    {
        port.close();
        hangUp();
    }
    void send(const QByteArray& bytes) const { QCOMPARE(::write(master, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size())); }
    // The adapter is pulled out.
    void hangUp()
    {
        for (int* fd : {&slave, &master}) {
            if (*fd >= 0)
                ::close(*fd);
            *fd = -1;
        }
    }
};

}  // namespace

class TestSerialLine : public QObject {
    Q_OBJECT
private slots:
    // Threshold, bytes sent in two parts, and whether the first part alone is signalled.
    void arrivalsWaitForTheThreshold_data()
    {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("every byte") << 1 << 1 << 1;
        QTest::newRow("exception reply's 5 bytes") << 5 << 3 << 2;
        QTest::newRow("rest of a poll of 64 registers") << 128 << 100 << 28;
        QTest::newRow("more than a line's minimum") << 300 << 250 << 50;
    }
    void arrivalsWaitForTheThreshold()
    {
        QFETCH(int, threshold);
        QFETCH(int, first);
        QFETCH(int, second);
        Line line;
        QCOMPARE(line.port.open(kPort), platform::OpenResult::Opened);
        QSignalSpy arrived(&line.port, &platform::SerialPort::bytesArrived);
        line.port.setReceiveThreshold(threshold);
        line.send(QByteArray(first, 'a'));
        const int held = qMin(threshold, 255);  // a line's minimum is a byte
        if (first < held) {
            QVERIFY(!arrived.wait(kQuietMs));
            QCOMPARE(line.port.bytesAvailable(), first);
        }
        line.send(QByteArray(second, 'b'));
        QTRY_VERIFY_WITH_TIMEOUT(!arrived.isEmpty(), kArrivalMs);
        QTRY_COMPARE_WITH_TIMEOUT(line.port.bytesAvailable(), first + second, kArrivalMs);
        QCOMPARE(line.port.readAll(), QByteArray(first, 'a') + QByteArray(second, 'b'));
    }

    // What a wait that ends without a whole reply takes: the bytes short of the threshold.
    void bytesShortOfTheThresholdAreRead()
    {
        Line line;
        QCOMPARE(line.port.open(kPort), platform::OpenResult::Opened);
        line.port.setReceiveThreshold(37);
        line.send(QByteArray("\x02\x03\x20\x00", 4));
        QSignalSpy arrived(&line.port, &platform::SerialPort::bytesArrived);
        QVERIFY(!arrived.wait(kQuietMs));
        QCOMPARE(line.port.readAll(), QByteArray("\x02\x03\x20\x00", 4));
        QCOMPARE(line.port.readAll(), QByteArray());
        // The threshold holds for the next bytes, counted afresh.
        line.send(QByteArray(36, 'x'));
        QVERIFY(!arrived.wait(kQuietMs));
        line.send("y");
        QTRY_VERIFY_WITH_TIMEOUT(!arrived.isEmpty(), kArrivalMs);
        QCOMPARE(line.port.readAll().size(), 37);
        // Discarded input is gone, held back or not.
        line.send("zz");
        QTRY_COMPARE_WITH_TIMEOUT(line.port.bytesAvailable(), 2, kArrivalMs);
        line.port.clear();
        QCOMPARE(line.port.bytesAvailable(), 0);
        QCOMPARE(line.port.readAll(), QByteArray());
    }

    // The adapter goes away while the port waits for bytes; the next request
    // finds it gone.
    void lostLineIsToldWhileWaiting_data()
    {
        QTest::addColumn<int>("threshold");
        QTest::newRow("every byte") << 1;
        QTest::newRow("many bytes") << 200;
    }
    void lostLineIsToldWhileWaiting()
    {
        QFETCH(int, threshold);
        Line line;
        QCOMPARE(line.port.open(kPort), platform::OpenResult::Opened);
        QSignalSpy lost(&line.port, &platform::SerialPort::lost);
        line.port.setReceiveThreshold(threshold);
        line.send("ab");
        line.hangUp();
        line.port.write(QByteArray::fromHex("020300000001840A"));
        QTRY_VERIFY_WITH_TIMEOUT(!lost.isEmpty(), kArrivalMs);
        QVERIFY(!line.port.isOpen());
    }
};

QTEST_MAIN(TestSerialLine)
#include "test_serial_line.moc"
