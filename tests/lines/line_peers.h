#pragma once
// Real peers for the network line tests, each started for one test through
// scripts/services and stopped with it: ser2net in front of a pseudo-
// terminal (raw TCP and RFC 2217 listeners), and a Modbus TCP server of
// python3-pymodbus. All on 127.0.0.1.
#include "services_script.h"
#include "test_servers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace testing {

// Skips (or, under scripts/test, fails) a test without the peers.
#define REQUIRE_LINE_PEERS()                                                                                   \
    do {                                                                                                       \
        REQUIRE_TEST_SERVER("LOGGER_TEST_LINE_PEERS");                                                         \
        if (qEnvironmentVariableIsEmpty("LOGGER_TEST_SERVICES"))                                               \
            QSKIP("LOGGER_TEST_SERVICES is not set: scripts/test gives the script that starts the peers");     \
    } while (false)

// ser2net serving `device`; raw and rfc2217 are 0 when it did not start.
class Ser2net {
public:
    explicit Ser2net(const QString& device)
    {
        const ScriptRun run = RunServices({QStringLiteral("ser2net"), QStringLiteral("start"), dir_.path(), device});
        error = run.error;
        const QStringList ports = run.printed.split(u' ');
        if (run.ok && ports.size() == 2) {
            raw = quint16(ports[0].toUInt());
            rfc2217 = quint16(ports[1].toUInt());
        }
    }
    ~Ser2net()
    {
        RunServices({QStringLiteral("ser2net"), QStringLiteral("stop"), dir_.path()});
        if (QTest::currentTestFailed()) {  // what ser2net said, for the failure's log
            QFile log(dir_.filePath(QStringLiteral("ser2net.log")));
            if (log.open(QIODevice::ReadOnly))
                qInfo("ser2net: %s", log.readAll().constData());
        }
    }
    quint16 raw = 0;
    quint16 rfc2217 = 0;
    QString error;

private:
    QTemporaryDir dir_;
};

// The Modbus TCP server for `unit`; port 0 when it did not start.
class ModbusPeer {
public:
    explicit ModbusPeer(int unit = 2)
    {
        const ScriptRun run = RunServices({QStringLiteral("modbus"), QStringLiteral("start"), dir_.path(), QString::number(unit)});
        error = run.error;
        if (run.ok)
            port = quint16(run.printed.toUInt());
    }
    ~ModbusPeer() { RunServices({QStringLiteral("modbus"), QStringLiteral("stop"), dir_.path()}); }
    quint16 port = 0;
    QString error;

private:
    QTemporaryDir dir_;
};

}  // namespace testing
