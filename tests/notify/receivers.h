/*
 * Starts Python scripts as child processes that take notifications, and hands what they took back
 * to the test. A test first calls REQUIRE_RECEIVERS(), makes a certificate if it needs TLS, then
 * creates a Receiver and sends to its port. Script and test share only a temporary folder: the
 * script writes its port to one file and each message to another. waitFor() and taken() read that
 * folder anew at every call.
 */
#pragma once
// The tests' receivers of notifications, each started by the test on
// 127.0.0.1 and stopped by it: an SMTP server (python3-aiosmtpd) and an
// HTTP receiver, both keeping what they took as files in a folder.
#include "test_servers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace testing {

// A fixed path, so another python3 earlier in PATH is not used in its place.
inline const QString kPython = QStringLiteral("/usr/bin/python3");

// Whether the receivers can run here: Debian's python3 with aiosmtpd, and openssl for a certificate.
inline QString ReceiversMissing()
{
    QProcess probe;
    probe.start(kPython, {"-c", "import aiosmtpd"});
    // A program that cannot be started also makes waitForFinished() return false, so it counts as
    // not installed.
    if (!probe.waitForFinished(10000) || probe.exitCode() != 0)
        return QStringLiteral("python3-aiosmtpd is not installed");
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), {"version"});
    if (!openssl.waitForFinished(10000) || openssl.exitCode() != 0)
        return QStringLiteral("openssl is not installed");
    return {};
}

// A macro because QFAIL and QSKIP return from the function they stand in; it belongs directly in a
// test function. QFAIL returns first, so the skip is reached only where the servers are not
// required.
#define REQUIRE_RECEIVERS()                                                                   \
    do {                                                                                      \
        if (const QString missing = testing::ReceiversMissing(); !missing.isEmpty()) {        \
            if (testing::ServersRequired())                                                   \
                QFAIL(qPrintable(missing + QStringLiteral(", though scripts/test needs it"))); \
            QSKIP(qPrintable(missing));                                                       \
        }                                                                                     \
    } while (false)

class Receiver {
public:
    // `script`: smtp_receiver.py or http_receiver.py beside this file.
    Receiver(const QString& script, const QStringList& args)
    {
        folder = dir.filePath(QStringLiteral("taken"));
        QDir().mkpath(folder);
        const QString ready = dir.filePath(QStringLiteral("ready"));
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(kPython, QStringList{QStringLiteral(LOGGER_NOTIFY_TESTS) + u'/' + script, "--folder", folder,
                                           "--ready", ready} + args);
        QElapsedTimer t;
        t.start();
        // Waits for the ready file for at most 10 s and gives up early when the script has ended.
        // waitForFinished(50) serves as the pause between looks.
        while (!QFile::exists(ready) && t.elapsed() < 10000 && process.state() != QProcess::NotRunning)
            process.waitForFinished(50);
        QFile f(ready);
        // Without a ready file the port stays 0, which tells the test that the receiver did not
        // start.
        if (f.open(QIODevice::ReadOnly))
            port = f.readAll().trimmed().toInt();
    }
    ~Receiver()
    {
        // Asks the script to end and kills it after 5 s. The last wait lets a killed process be
        // collected before its QProcess is destroyed.
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished(5000);
    }
    // What it took so far, in order.
    QList<QByteArray> taken() const
    {
        QList<QByteArray> all;
        // The order comes from sorting the file names, so it is the order of arrival only as long
        // as the scripts name their files that way.
        QStringList names = QDir(folder).entryList({"*.eml", "*.json"}, QDir::Files, QDir::Name);
        for (const QString& name : names) {
            QFile f(QDir(folder).filePath(name));
            if (f.open(QIODevice::ReadOnly))
                all << f.readAll();
        }
        return all;
    }
    // True as soon as at least `count` messages are there, so a test for an exact number must
    // check taken() itself. qWait() keeps the event loop running, which a sender in the same
    // thread needs.
    bool waitFor(int count, int timeoutMs = 15000) const
    {
        QElapsedTimer t;
        t.start();
        while (taken().size() < count && t.elapsed() < timeoutMs)
            QTest::qWait(50);
        return taken().size() >= count;
    }

    // Declared before the process and so destroyed after it: the folder is removed only once the
    // script is gone.
    QTemporaryDir dir;
    QString folder;
    QProcess process;
    int port = 0;
};

// A self-signed certificate for 127.0.0.1 and its key, in `folder`.
inline bool MakeCertificate(const QString& folder, QString* cert, QString* key)
{
    *cert = QDir(folder).filePath(QStringLiteral("cert.pem"));
    *key = QDir(folder).filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    // -nodes leaves the key without a passphrase, so a server can load it unattended. The address
    // is also given as subjectAltName, since TLS clients compare that with the host they connect
    // to.
    openssl.start(QStringLiteral("openssl"), {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", *key, "-out",
                                              *cert, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                                              "subjectAltName=IP:127.0.0.1"});
    // Both paths are set even when this returns false, so only the result tells whether the files
    // can be used.
    return openssl.waitForFinished(30000) && openssl.exitCode() == 0;
}

}  // namespace testing
