// SPDX-License-Identifier: GPL-3.0-or-later
// Whether Qt can open a window at all, asked before it tries: without a
// platform Qt would end the process with abort(), a core file and a page of
// text. The program says in one line what is missing and ends with status 1.
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QMessageLogContext>
#include <QPluginLoader>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "toolkit/qt/toolkit_qt.h"

namespace diplexer {

namespace {

// The folders Qt looks in for its platform plugins.
QStringList PlatformFolders() {
    QStringList folders;
    for (const QString& path : qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH")
                                   .split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        folders << path;
    }
    QStringList pluginPaths =
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    pluginPaths << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString& path : pluginPaths) {
        folders << path + QStringLiteral("/platforms");
    }
    return folders;
}

// The names of the installed platforms (the keys of the platform plugins),
// read from the plugins' metadata without loading them; in lower case, as Qt
// matches them.
QStringList InstalledPlatforms() {
    QStringList names;
    const auto add = [&names](const QJsonObject& metaData) {
        if (!metaData.value(QStringLiteral("IID"))
                 .toString()
                 .contains(QStringLiteral("QPlatformIntegrationFactoryInterface"))) {
            return;
        }
        const QJsonArray keys = metaData.value(QStringLiteral("MetaData"))
                                    .toObject()
                                    .value(QStringLiteral("Keys"))
                                    .toArray();
        for (const auto& key : keys) {
            if (!names.contains(key.toString().toLower())) {
                names << key.toString().toLower();
            }
        }
    };
    for (const QString& folder : PlatformFolders()) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            add(QPluginLoader(dir.filePath(file)).metaData());
        }
    }
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins()) {
        add(plugin.metaData());
    }
    names.sort();
    return names;
}

// Qt's messages while it starts its platform, held back: printed as they came
// once the platform has started, or summed up in one line if it fails.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;

// What the platform said while it started, on one line.
QString PlatformSaid() {
    QString said;
    for (const HeldMessage& m : held) {
        if (m.category != nullptr && QByteArray(m.category).startsWith("qt.qpa")) {
            said += (said.isEmpty() ? QString() : QStringLiteral("; ")) + m.text.simplified();
        }
    }
    return said;
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        held.push_back(
            {type, context.file, context.line, context.function, context.category, text});
        return;
    }
    // Qt would abort() once this returns.
    QString why = PlatformSaid();
    why += (why.isEmpty() ? QString() : QStringLiteral("; ")) +
           text.section(QLatin1Char('\n'), 0, 0).simplified();
    std::fprintf(stderr, "diplexer: cannot open the window: Qt could not start its platform: %s\n",
                 why.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);  // Qt is half started: no exit handler may run
}

}  // namespace

std::string MissingPlatform() {
    const QString setting = qEnvironmentVariable("QT_QPA_PLATFORM");
    QStringList names;
    for (const QString& entry : setting.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        names << entry.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
    }
    names.removeAll(QString());
    const bool chosen = !names.isEmpty();
    if (!chosen) {
        // Qt chooses: on a Wayland session it may choose Wayland, which only
        // Qt can try; elsewhere X11 where the toolkit was built for it.
        if (qEnvironmentVariable("XDG_SESSION_TYPE") == QStringLiteral("wayland") ||
            !kX11IsDefaultPlatform) {
            return {};
        }
        names << QStringLiteral("xcb");
    }
    const QStringList installed = InstalledPlatforms();
    std::string missing;
    for (const QString& name : names) {
        std::string problem;
        if (!installed.contains(name)) {
            problem = "Qt has no platform plugin \"" + name.toStdString() + "\" (" +
                      (chosen ? "QT_QPA_PLATFORM=" + setting.toStdString() : "Qt's default") +
                      "); installed: " +
                      (installed.isEmpty() ? std::string("none")
                                           : installed.join(QStringLiteral(", ")).toStdString());
        } else if (name == QStringLiteral("xcb")) {
            problem = X11DisplayProblem();
        }
        if (problem.empty()) {
            return {};  // this one can be had
        }
        missing += (missing.empty() ? "" : "; ") + problem;
    }
    return "cannot open the window: " + missing;
}

void HoldPlatformMessages() {
    held.clear();
    previousHandler = qInstallMessageHandler(HoldMessage);
}

std::string ReleasePlatformMessages() {
    qInstallMessageHandler(previousHandler);
    if (QGuiApplication::primaryScreen() == nullptr) {
        const QString said = PlatformSaid();
        held.clear();
        return "cannot open the window: Qt's platform \"" +
               QGuiApplication::platformName().toStdString() + "\" has no screen" +
               (said.isEmpty() ? std::string() : " (" + said.toStdString() + ")");
    }
    for (const HeldMessage& m : held) {
        const QMessageLogger logger(m.file, m.line, m.function, m.category);
        const QByteArray text = m.text.toLocal8Bit();
        switch (m.type) {
            case QtDebugMsg:
                logger.debug("%s", text.constData());
                break;
            case QtInfoMsg:
                logger.info("%s", text.constData());
                break;
            case QtWarningMsg:
                logger.warning("%s", text.constData());
                break;
            case QtCriticalMsg:
            case QtFatalMsg:
                logger.critical("%s", text.constData());
                break;
        }
    }
    held.clear();
    return {};
}

}  // namespace diplexer
