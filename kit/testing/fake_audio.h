#pragma once
// A recording audio backend for tests: it keeps each file's state and a log of requests,
// and never makes a sound. Files named in `missing` fail to load.

#include "kit/errors.h"
#include "kit/sound.h"

#include <QSet>
#include <QStringList>

#include <map>

namespace kit::testing {

class FakeAudioBackend : public AudioBackend {
public:
    Handle load(const QString& path) override
    {
        log << "open " + path;
        if (missing.contains(path))
            throw PlatformError(QStringLiteral("Звуковой файл «%1» не найден").arg(path));
        const Handle h = next_++;
        files_[h] = {path, State::Idle};
        return h;
    }
    void unload(Handle h) override
    {
        log << "close " + files_.at(h).path;
        files_.erase(h);
    }
    bool start(Handle h) override { return set(h, "start ", State::Playing); }
    void pause(Handle h) override { set(h, "pause ", State::Paused); }
    bool resume(Handle h) override { return set(h, "resume ", State::Playing); }
    State state(Handle h) const override { return files_.at(h).state; }

    // The sound of this file has played to its end.
    void finish(const QString& path)
    {
        for (auto& [h, f] : files_)
            if (f.path == path)
                f.state = State::Idle;
    }
    bool sounding(const QString& path) const
    {
        for (const auto& [h, f] : files_)
            if (f.path == path && f.state == State::Playing)
                return true;
        return false;
    }
    bool isOpen(const QString& path) const
    {
        for (const auto& [h, f] : files_)
            if (f.path == path)
                return true;
        return false;
    }

    QStringList log;
    QSet<QString> missing;

private:
    struct File { QString path; State state; };
    bool set(Handle h, const char* what, State s)
    {
        log << what + files_.at(h).path;
        files_.at(h).state = s;
        return true;
    }
    Handle next_ = 1;
    std::map<Handle, File> files_;
};

// Records every box instead of showing it.
class RecordingDialogs : public Dialogs {
public:
    struct Shown { QString kind, caption, text; };
    void errorBox(const QString& title, const QString& text) override { shown.push_back({"error", title, text}); afterShown(); }
    void message(const QString& caption, const QString& text) override { shown.push_back({"message", caption, text}); afterShown(); }
    void note(const QString& caption, const QString& text) override { shown.push_back({"note", caption, text}); afterShown(); }
    QStringList texts() const
    {
        QStringList t;
        for (const auto& s : shown)
            t << s.text;
        return t;
    }
    std::vector<Shown> shown;
    std::function<void()> afterShown = [] {};  // what happens while the box would be open
};

}  // namespace kit::testing
