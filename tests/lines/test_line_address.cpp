// Network addresses as the operator writes them: what is taken, what is
// refused and why; the file ports/COM<n> that holds one; line.set.
#include "lines/line_address.h"
#include "lines/line_settings.h"
#include "lines/port_file.h"

#include <QtTest>

using lines::LineKind;

// Pins down how address text is parsed, written back or refused with a reason, how an entry under
// ports becomes an address, a device link or a problem, and how settings text is read. Qt Test
// runs a slot once for each row that the slot of the same name plus _data has filled in, so a new
// case there is a new row and no new code. The other slots build their own input, and portEntries
// works in a real temporary folder. No slot relies on state left by another.
class TestLineAddress : public QObject {
    Q_OBJECT
private slots:
    void taken_data()
    {
        QTest::addColumn<QString>("text");
        // The kind travels as an int, so LineKind needs no metatype declaration. QFETCH wants the
        // exact type of the column, which is why the rows cast with int().
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("unit");  // -1: none
        QTest::addColumn<QString>("written");
        QTest::newRow("raw by address") << "tcp://10.0.0.7:4001" << int(LineKind::RawTcp) << "10.0.0.7" << 4001 << -1 << "tcp://10.0.0.7:4001";
        QTest::newRow("rfc2217 by name") << "rfc2217://gw-hall3.plant.example:2217" << int(LineKind::Rfc2217)
                                         << "gw-hall3.plant.example" << 2217 << -1 << "rfc2217://gw-hall3.plant.example:2217";
        QTest::newRow("modbus tcp") << "modbus-tcp://192.168.1.20:502" << int(LineKind::ModbusTcp) << "192.168.1.20" << 502 << -1
                                    << "modbus-tcp://192.168.1.20:502";
        QTest::newRow("modbus tcp with unit") << "modbus-tcp://gw:502?unit=17" << int(LineKind::ModbusTcp) << "gw" << 502 << 17
                                              << "modbus-tcp://gw:502?unit=17";
        QTest::newRow("unit 0 and 255 are ids too") << "modbus-tcp://gw:502?unit=255" << int(LineKind::ModbusTcp) << "gw" << 502
                                                    << 255 << "modbus-tcp://gw:502?unit=255";
        // The scheme is matched whatever its case and written back in small letters, so here the
        // written form differs from the input.
        QTest::newRow("scheme in capitals") << "TCP://gw:1" << int(LineKind::RawTcp) << "gw" << 1 << -1 << "tcp://gw:1";
        // The host is held without its brackets and text() puts them back; without them the colon
        // before the port would look like one more colon of the address. 65535 is the highest port
        // taken.
        QTest::newRow("ipv6 in brackets") << "tcp://[fe80::1]:65535" << int(LineKind::RawTcp) << "fe80::1" << 65535 << -1
                                          << "tcp://[fe80::1]:65535";
        QTest::newRow("localhost") << "rfc2217://localhost:7000" << int(LineKind::Rfc2217) << "localhost" << 7000 << -1
                                   << "rfc2217://localhost:7000";
    }
    void taken()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(int, unit);
        QFETCH(QString, written);
        const lines::AddressParse parsed = lines::ParseLineAddress(text);
        // A refusal ends the row here and prints the parser's reason, so the dereferences below
        // are reached only with an address present.
        QVERIFY2(parsed.address, qPrintable(parsed.problem));
        QCOMPARE(int(parsed.address->kind), kind);
        QCOMPARE(parsed.address->host, host);
        QCOMPARE(int(parsed.address->port), port);
        // A missing unit becomes -1, which lies outside 0..255 and so cannot be confused with unit
        // 0.
        QCOMPARE(parsed.address->unit ? int(*parsed.address->unit) : -1, unit);
        QCOMPARE(parsed.address->text(), written);
        // What it writes back reads as the same address.
        QCOMPARE(lines::ParseLineAddress(written).address, parsed.address);
    }

    // A text refused for the wrong reason fails too, because refused() looks for the why column
    // inside the problem given.
    void refused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("why");  // a part of the reason given
        QTest::newRow("no scheme") << "10.0.0.7:4001" << "needs tcp://";
        QTest::newRow("unknown scheme") << "udp://10.0.0.7:4001" << "\"udp://\" is not a line";
        QTest::newRow("telnet is not rfc2217") << "telnet://gw:23" << "is not a line";
        QTest::newRow("no port") << "tcp://10.0.0.7" << "has no port";
        QTest::newRow("empty port") << "tcp://10.0.0.7:" << "has no port after";
        // 0 and, in the next row, 65536 are the nearest values outside 1..65535, so the pair fixes
        // both ends of the range.
        QTest::newRow("port 0") << "tcp://10.0.0.7:0" << "not a number 1..65535";
        QTest::newRow("port too high") << "tcp://10.0.0.7:65536" << "not a number 1..65535";
        QTest::newRow("port with sign") << "tcp://10.0.0.7:+502" << "not a number";
        // 0x1F would be 31, a port within range; it is the notation that is refused, as with the
        // sign above.
        QTest::newRow("port in hex") << "tcp://10.0.0.7:0x1F" << "not a number";
        QTest::newRow("no host") << "tcp://:4001" << "has no host";
        QTest::newRow("a user") << "tcp://admin@10.0.0.7:4001" << "names a user";
        QTest::newRow("a password") << "rfc2217://admin:secret@gw:4001" << "names a user";
        QTest::newRow("a path") << "tcp://10.0.0.7:4001/dev/ttyS0" << "has a path";
        QTest::newRow("a trailing slash") << "tcp://10.0.0.7:4001/" << "has a path";
        QTest::newRow("a fragment") << "tcp://10.0.0.7:4001#x" << "fragment";
        QTest::newRow("option on raw") << "tcp://10.0.0.7:4001?unit=2" << "takes no options";
        QTest::newRow("option on rfc2217") << "rfc2217://gw:4001?baud=19200" << "takes no options";
        QTest::newRow("unknown option") << "modbus-tcp://gw:502?timeout=5" << "\"timeout=5\" is not an option";
        // Both values are within range, yet neither the first nor the last wins: the whole address
        // is refused.
        QTest::newRow("unit twice") << "modbus-tcp://gw:502?unit=1&unit=2" << "unit twice";
        QTest::newRow("unit too big") << "modbus-tcp://gw:502?unit=256" << "0..255";
        QTest::newRow("unit empty") << "modbus-tcp://gw:502?unit=" << "0..255";
        // Even without an equals sign this is recognised as the unit option lacking a value, so it
        // gets the range reason and not the one for unknown options.
        QTest::newRow("unit without value") << "modbus-tcp://gw:502?unit" << "0..255";
        QTest::newRow("question mark alone") << "modbus-tcp://gw:502?" << "without an option";
        QTest::newRow("blank inside") << "tcp://10.0.0.7: 4001" << "blank";
        QTest::newRow("blank before") << " tcp://10.0.0.7:4001" << "blank";
        // 256 is one too many for a part of an IPv4 address, and the text is not let through as a
        // host name instead. The next row does the same with three parts.
        QTest::newRow("bad ipv4") << "tcp://10.0.0.256:4001" << "neither a host name nor an IPv4";
        QTest::newRow("short ipv4") << "tcp://10.0.7:4001" << "neither a host name nor an IPv4";
        QTest::newRow("underscore host") << "tcp://gw_hall:4001" << "neither a host name";
        // Without brackets nothing tells whether 4001 is the port or the last group of the IPv6
        // address.
        QTest::newRow("ipv6 unbracketed") << "tcp://fe80::1:4001" << "in brackets";
        QTest::newRow("ipv6 not closed") << "tcp://[fe80::1:4001" << "not closed";
        QTest::newRow("bracketed ipv4") << "tcp://[10.0.0.7]:4001" << "not an IPv6";
        QTest::newRow("ipv6 zone") << "tcp://[fe80::1%eth0]:4001" << "not an IPv6";
        QTest::newRow("control character") << QStringLiteral("tcp://gw:4001\x01") << "control character";
    }
    void refused()
    {
        QFETCH(QString, text);
        QFETCH(QString, why);
        const lines::AddressParse parsed = lines::ParseLineAddress(text);
        QVERIFY2(!parsed.address, qPrintable(text));
        QVERIFY2(parsed.problem.contains(why), qPrintable(parsed.problem));
    }

    void rawFormsNameTheSameGateway()
    {
        // The option unit=3 is there to be lost: the raw forms keep host and port but drop the
        // unit, since those two schemes take no options.
        const auto a = lines::ParseLineAddress(QStringLiteral("modbus-tcp://gw:502?unit=3")).address;
        QVERIFY(a);
        QCOMPARE(a->rawForms(), QStringLiteral("tcp://gw:502 or rfc2217://gw:502"));
    }

    void portFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("address");  // empty: wrong
        QTest::addColumn<QString>("why");
        // The explicit QByteArray matters, since a bare literal would be streamed as a QString and
        // not match the column.
        QTest::newRow("LF") << QByteArray("tcp://10.0.0.7:4001\n") << "tcp://10.0.0.7:4001" << "";
        // The address parser itself refuses blanks around an address, so they must be removed
        // before it sees the text. The empty line after the address does not count as a second
        // line.
        QTest::newRow("CR LF and blanks") << QByteArray("  rfc2217://gw:4001 \r\n\r\n") << "rfc2217://gw:4001" << "";
        QTest::newRow("no line end") << QByteArray("modbus-tcp://gw:502?unit=4") << "modbus-tcp://gw:502?unit=4" << "";
        // The escape \xBF ends at the t because t is no hex digit; an address starting with a
        // letter from a to f would be swallowed into it.
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBFtcp://gw:1\r\n") << "tcp://gw:1" << "";
        QTest::newRow("empty") << QByteArray() << "" << "it is empty";
        QTest::newRow("blank lines only") << QByteArray("\r\n \r\n") << "" << "it is empty";
        QTest::newRow("address on line 2") << QByteArray("\ntcp://gw:1\n") << "" << "first line is empty";
        QTest::newRow("two addresses") << QByteArray("tcp://gw:1\ntcp://gw:2\n") << "" << "more than one line";
        QTest::newRow("a device path") << QByteArray("/dev/ttyUSB0\n") << "" << "is no network address";
        // 0xFF and 0xFE never occur in UTF-8. The good address before them does not save the file.
        QTest::newRow("not text") << QByteArray("tcp://gw:1\xFF\xFE") << "" << "not text";
        // The reason is the address parser's own, passed on through the file's problem.
        QTest::newRow("wrong address") << QByteArray("tcp://gw\n") << "" << "has no port";
    }
    void portFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, address);
        QFETCH(QString, why);
        const lines::PortFile file = lines::JudgePortFileText(QStringLiteral("/opt/tool/ports/COM5"), bytes);
        // An empty address column marks a row that must be judged Wrong; only then is the why
        // column looked at.
        if (address.isEmpty()) {
            QCOMPARE(file.kind, lines::PortFile::Kind::Wrong);
            QVERIFY2(file.problem.contains(why), qPrintable(file.problem));
        } else {
            QCOMPARE(file.kind, lines::PortFile::Kind::Address);
            QCOMPARE(file.address.text(), address);
        }
        QCOMPARE(file.path, QStringLiteral("/opt/tool/ports/COM5"));
    }

    // ports/COM<n> as the folder holds it: a link, a file, a folder, nothing.
    void portEntries()
    {
        QTemporaryDir folder;
        QDir dir(folder.path());
        // This also creates the ports folder itself, so it has to come before the link and the
        // files placed in it.
        QVERIFY(dir.mkpath(QStringLiteral("ports/COM7")));
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), dir.filePath(QStringLiteral("ports/COM4"))));
        QFile file(dir.filePath(QStringLiteral("ports/COM5")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("tcp://127.0.0.1:4001\r\n");
        // Closing flushes QFile's buffer; ReadPortFile opens the path afresh and could otherwise
        // find the file still empty.
        file.close();
        QFile big(dir.filePath(QStringLiteral("ports/COM6")));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // Blanks alone would be reported as empty, as in the portFiles rows. The check below
        // expects the size in the reason instead, so length is judged ahead of content.
        big.write(QByteArray(5000, ' '));
        big.close();

        QCOMPARE(lines::ReadPortFile(folder.path(), 4).kind, lines::PortFile::Kind::Link);
        QCOMPARE(lines::ReadPortFile(folder.path(), 4).device, QStringLiteral("/dev/null"));
        QCOMPARE(lines::ReadPortFile(folder.path(), 5).kind, lines::PortFile::Kind::Address);
        QCOMPARE(lines::ReadPortFile(folder.path(), 5).address.port, quint16(4001));
        QCOMPARE(lines::ReadPortFile(folder.path(), 6).kind, lines::PortFile::Kind::Wrong);
        QVERIFY(lines::ReadPortFile(folder.path(), 6).problem.contains(QStringLiteral("5000 bytes")));
        QCOMPARE(lines::ReadPortFile(folder.path(), 7).kind, lines::PortFile::Kind::Wrong);
        // COM8 was never created. None keeps an absent entry apart from one that exists but cannot
        // be used, such as the folder COM7.
        QCOMPARE(lines::ReadPortFile(folder.path(), 8).kind, lines::PortFile::Kind::None);
    }

    void lineSettings()
    {
        const lines::LineSettingsParse p =
            lines::ParseLineSettings("# the gateway in hall 3\r\nreply-wait-ms = 1500\r\nconnect-pause-ms=200\r\n\r\n");
        QVERIFY2(p.problems.isEmpty(), qPrintable(p.problems.join(u'\n')));
        QCOMPARE(p.settings.replyWaitMs, 1500);
        QCOMPARE(p.settings.connectPauseMs, 200);
        // Settings written out must read back as equal, so the writer and the parser have to
        // change together.
        QCOMPARE(lines::ParseLineSettings(lines::LineSettingsText(p.settings)).settings, p.settings);

        // Three lines are refused, for a value too large, an unknown name and a value that is no
        // number. The fourth is good and must still take effect, so one bad line does not stop the
        // reading.
        const lines::LineSettingsParse bad =
            lines::ParseLineSettings("reply-wait-ms = 70000\nconnect-pause = 5\nreply-wait-ms = soon\nconnect-pause-ms = 40\n");
        QCOMPARE(bad.settings.replyWaitMs, 0);  // refused lines leave the default
        QCOMPARE(bad.settings.connectPauseMs, 40);
        QCOMPARE(bad.problems.size(), 3);
        QVERIFY(bad.problems[0].startsWith(QStringLiteral("line 1")));
        QVERIFY(bad.problems[1].contains(QStringLiteral("\"connect-pause\" is not a setting")));
        QVERIFY(bad.problems[2].startsWith(QStringLiteral("line 3")));
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestLineAddress)
#include "test_line_address.moc"
