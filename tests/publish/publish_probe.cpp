// A child process for the publish tests: a tool that publishes to a broker
// and then waits, so that the test can end it without a word.
//   publish_probe HOST PORT PREFIX SITE
//       starts a publisher, publishes one value, prints "started" and waits
//       until its input closes (or it is killed)
#include "publish/publisher.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fputs("usage: publish_probe HOST PORT PREFIX SITE\n", stderr);
        return 2;
    }
    publish::PublishSettings settings;
    settings.host = args[1];
    settings.port = args[2].toInt();
    settings.prefix = args[3];
    settings.site = args[4];
    settings.qos = 1;
    publish::Publisher publisher(settings);
    if (const QString problem = publisher.start(); !problem.isEmpty()) {
        std::fprintf(stdout, "failed %s\n", problem.toUtf8().constData());
        return 1;
    }
    publisher.publish({{publish::ValueTopic(settings.prefix, settings.site, 1, 1),
                        publish::ValuePayload(QDateTime::currentDateTime(), 253, QStringLiteral("℃")), 1, false}});
    std::fputs("started\n", stdout);
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
