#pragma once
// tavrelo-run as a process, started in a test's folder as a shell would start it, and the files
// it reads and writes there.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

struct TFinished {
    int status = -1; // -1 when it did not end by itself
    QString out;
    QString err;
};

// A file's text; "(missing)" when there is none.
inline QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("(missing)");
}

// Writes the file in the folder, its own folder made where missing; false when it cannot.
inline bool WriteIn(const QString& folder, const QString& name, const QByteArray& text)
{
    QDir(folder).mkpath(QFileInfo(name).path());
    QFile file(QDir(folder).filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Starts tavrelo-run in the folder. A shell command before it (`ulimit -f 1;`) sets what the
// program starts with.
inline QProcess* StartIn(QObject* parent, const QString& folder, const QStringList& arguments,
                         const QString& shellPrefix = {})
{
    auto* program = new QProcess(parent);
    program->setWorkingDirectory(folder);
    if (shellPrefix.isEmpty()) {
        program->start(TAVRELO_RUN, arguments);
    } else {
        QString command = shellPrefix + " exec \"$0\"";
        for (int i = 0; i < arguments.size(); ++i)
            command += QStringLiteral(" \"$%1\"").arg(i + 1);
        program->start("/bin/sh", QStringList{"-c", command, TAVRELO_RUN} + arguments);
    }
    program->waitForStarted();
    return program;
}

// Waits for it to end, and what it said.
inline TFinished Finish(QProcess* program)
{
    program->waitForFinished(60000);
    TFinished finished{program->exitStatus() == QProcess::NormalExit ? program->exitCode() : -1,
                       QString::fromUtf8(program->readAllStandardOutput()),
                       QString::fromUtf8(program->readAllStandardError())};
    program->deleteLater();
    return finished;
}
