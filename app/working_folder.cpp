#include "app/working_folder.h"

#include "kit/errors.h"
#include "kit/sound.h"
#include "screen/sounds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace app {

const QStringList& soundFileNames()
{
    static const QStringList names = [] {
        QStringList files;
        for (const screen::CueFile& c : screen::kCueFiles)
            files << QString::fromUtf8(c.file);
        return files;
    }();
    return names;
}

namespace {

bool holdsSounds(const QString& folder)
{
    const QDir dir(folder);
    return std::all_of(soundFileNames().begin(), soundFileNames().end(),
                       [&](const QString& name) { return dir.exists(name); });
}

// One sound is enough to tell a folder that was made for the program (a teacher's, a build's)
// from one it was merely started in: a sound missing there is reported, not made up for.
bool holdsAnySound(const QString& folder)
{
    const QDir dir(folder);
    return std::any_of(soundFileNames().begin(), soundFileNames().end(),
                       [&](const QString& name) { return dir.exists(name); });
}

// A sound already there is kept: a teacher may have put a different one in its place.
// A sound that cannot be copied is reported by its cue when it fails to open, as in any folder.
void copyMissingSounds(const QString& from, const QString& to)
{
    const QDir source(from), target(to);
    for (const QString& name : soundFileNames())
        if (!target.exists(name))
            QFile::copy(source.filePath(name), target.filePath(name));
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The folder is the program's own, so a copy that does not play is its copy gone bad (a disk
// error, a copy cut short), not a teacher's choice: it would give the broken-file box on
// every start. A copy that is the installed sound byte for byte is not decoded at all.
void replaceBrokenCopies(const QString& from, const QString& to, const SoundCheck& plays)
{
    const QDir source(from), target(to);
    for (const QString& name : soundFileNames()) {
        const QString copy = target.filePath(name), installed = source.filePath(name);
        if (!QFileInfo::exists(copy) || contentOf(copy) == contentOf(installed))
            continue;
        if (!plays(copy) && plays(installed) && QFile::remove(copy))
            QFile::copy(installed, copy);
    }
}

// Installed as the desktop's standard layout puts it: <prefix>/bin/program beside
// <prefix>/share/scribbix-test/; or, on a system without that layout, beside the program.
QString installedDataFolder()
{
    const QDir bin(QCoreApplication::applicationDirPath());
    const QString shared = bin.absoluteFilePath(QStringLiteral("../share/scribbix-test"));
    return holdsSounds(shared) ? QDir::cleanPath(shared) : bin.absolutePath();
}

}  // namespace

QString prepareWorkingFolder(const FolderPlaces& places, const SoundCheck& plays)
{
    if (holdsAnySound(places.current) || !holdsSounds(places.data) || places.documents.isEmpty())
        return places.current;
    const QString folder = QDir(places.documents).filePath(kWorkingFolderName);
    if (!QDir().mkpath(folder))
        return places.current;
    copyMissingSounds(places.data, folder);
    replaceBrokenCopies(places.data, folder, plays);
    return folder;
}

void enterWorkingFolder(kit::AudioBackend* audio)
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    const SoundCheck plays = [audio](const QString& path) {
        if (!audio)
            return true;
        try {
            audio->unload(audio->load(path));
            return true;
        } catch (const kit::PlatformError&) {
            return false;
        }
    };
    QDir::setCurrent(prepareWorkingFolder({QDir::currentPath(), installedDataFolder(), documents}, plays));
}

}  // namespace app
