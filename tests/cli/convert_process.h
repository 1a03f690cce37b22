#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

// pellowind-convert run as a user runs it: arguments, standard input, and what comes back.
namespace convert_process {

struct Result
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the built program under `locale` (LC_ALL), with `localePath` as LOCPATH when given.
inline Result run(const QStringList &arguments, const QByteArray &input = {},
    const QString &locale = QStringLiteral("C.UTF-8"), const QString &localePath = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    if (!localePath.isEmpty())
        environment.insert(QStringLiteral("LOCPATH"), localePath);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PELLOWIND_CONVERT), arguments);
    if (!process.waitForStarted())
        qFatal("pellowind-convert did not start");
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        qFatal("pellowind-convert did not finish normally");
    return { process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError() };
}

// The JSON objects of --json output, one a line; a line that is not an object stops the test run.
inline QList<QJsonObject> jsonObjects(const QByteArray &out)
{
    QList<QJsonObject> objects;
    for (const QByteArray &line : out.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            qFatal("not a JSON object: %s", line.constData());
        objects << document.object();
    }
    return objects;
}

// The four texts of "exact" or "rounded_up", in the order yards, inches, metres, centimetres.
inline QStringList unitTexts(const QJsonObject &conversion, const char *key)
{
    const QJsonObject texts = conversion.value(QLatin1String(key)).toObject();
    QStringList result;
    for (const char *unit : { "yards", "inches", "metres", "centimetres" })
        result << texts.value(QLatin1String(unit)).toString(QStringLiteral("(missing)"));
    return result;
}

} // namespace convert_process
