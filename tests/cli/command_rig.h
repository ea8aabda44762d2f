#pragma once
// A whole command line run in this process: parsed, checked and run on a
// simulated logger over the fake port on virtual time, with what it prints
// on stdout and stderr kept apart.
#include "language/language.h"
#include "language/translators.h"

#include <QCoreApplication>
#include "rig.h"

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/common_settings.h"
#include "cli/session.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <functional>

namespace testing {

struct CommandRun {
    int exitCode = -1;
    QString out;
    QString err;
    QByteArray outBytes;  // stdout as bytes: a file written to "-" lands here

    QStringList lines() const { return out.split(u'\n', Qt::SkipEmptyParts); }
    // The rows of a text table, each split at its blanks; header first.
    QList<QStringList> table() const
    {
        QList<QStringList> rows;
        for (const QString& line : lines())
            rows << line.split(u' ', Qt::SkipEmptyParts);
        return rows;
    }
    QJsonDocument json() const { return QJsonDocument::fromJson(out.toUtf8()); }
};

class CommandRig {
public:
    CommandRig()
    {
        rig.writeFile(QStringLiteral("comm.set"), "4,9600\r\n");
        rig.writeFile(QStringLiteral("ModSet.set"),
                      "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2\r\n");
        rig.openPort();
    }

    // Runs the command line; `during` gets the session before the command
    // starts (to schedule a Ctrl-C on virtual time).
    CommandRun run(const QStringList& args, const std::function<void(cli::Session&)>& during = {})
    {
        // English, as the command line speaks without --lang.
        language::InstallCommandLineTranslators(*QCoreApplication::instance(),
                                                language::FromArguments(args).language.value_or(language::Language::English));
        CommandRun result;
        QBuffer stdoutBuffer(&result.outBytes);
        stdoutBuffer.open(QIODevice::WriteOnly);
        QTextStream out(&stdoutBuffer);
        QTextStream err(&result.err);
        cli::Console console{out, err, false};
        const cli::Checked<cli::Invocation> inv = cli::ParseArguments(args);
        if (!inv) {
            result.exitCode = int(inv.refusal().code);
            result.err = inv.refusal().message;
            return result;
        }
        const cli::Checked<cli::CommonSettings> common = cli::ResolveCommon(*inv, rig.folder.path());
        if (!common) {
            result.exitCode = int(common.refusal().code);
            result.err = common.refusal().message;
            return result;
        }
        const cli::Checked<cli::Job> job = cli::PrepareJob(*inv, *common, rig.clock.localNow());
        if (!job) {
            result.exitCode = int(job.refusal().code);
            result.err = job.refusal().message;
            return result;
        }
        cli::Session session(console, *common, rig.clock);
        session.useLink(rig.link);
        if (during)
            during(session);
        result.exitCode = int((*job)(session));
        out.flush();
        err.flush();
        result.out = QString::fromUtf8(result.outBytes);
        return result;
    }

    Rig rig;
};

}  // namespace testing
