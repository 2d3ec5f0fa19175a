// Watches a program from outside, through the X server, as a pupil would see it: it starts
// the program, notes when the server draws the program's first frame (a Damage event on a
// window of the program's process), clicks with xdotool and notes when the answer to the
// click is drawn, and reads the program's memory and CPU time from /proc. The sound comes
// from SDL's disk driver writing into a pipe that the probe reads.
//
//   probe start  CMD...                    the first frame and the peak RSS up to it
//   probe banner CMD...                    also the banner: its first step to "Далее" drawn
//   probe drive  FIFO IDLE_S CMD...        a whole test: click latencies, click to sound,
//                                          idle CPU on the first question and its RSS after
//                                          the idle, RSS on each question and on the results,
//                                          the whole run's peak
//   probe clicks IDLE_S CMD...             a reference window: click to repaint, idle CPU, RSS
//
// Every figure is printed as one line "name value" for bench/bench.py. The click targets
// come from the program's own window descriptions, laid out on the offscreen platform.

#include "app/main_window.h"
#include "quiz/bank.h"
#include "testing/rig.h"

#include <QApplication>

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

pid_t spawn(const std::vector<std::string>& argv)
{
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) {
        std::perror(args[0]);
        std::exit(1);
    }
    return pid;
}

// "VmHWM" (peak), "VmRSS" (now), "RssAnon" or "RssFile" of a process, in MiB.
double memoryMiB(pid_t pid, const char* field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(std::strlen(field) + 1)) / 1024.0;
    return 0;
}

pid_t parentOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string s((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    if (s.rfind(')') == std::string::npos)
        return 0;
    std::istringstream fields(s.substr(s.rfind(')') + 2));
    std::string state;
    pid_t ppid = 0;
    fields >> state >> ppid;
    return ppid;
}

// The CPU time of a process, in seconds: the run time the scheduler counts for each of its
// threads, in nanoseconds. The user and system times of /proc/PID/stat are counted in whole
// clock ticks (10 ms), too coarse for a program that sleeps nearly all of ten seconds.
double cpuSeconds(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double ns = 0;
    for (const auto& task : std::filesystem::directory_iterator(tasks, std::filesystem::directory_options::skip_permission_denied)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double runNs = 0;
        if (schedstat >> runNs)
            ns += runNs;
    }
    return ns / 1e9;
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool meets(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    int cx() const { return x + w / 2; }
    int cy() const { return y + h / 2; }
};

// The X server seen from outside: windows created, what is drawn into them, mouse clicks.
class Server {
public:
    explicit Server(pid_t* child) : child_(child)
    {
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_)) {
            std::fprintf(stderr, "no X display\n");
            std::exit(1);
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        free(xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));
        damageBase_ = xcb_get_extension_data(c_, &xcb_damage_id)->first_event;
        free(xcb_input_xi_query_version_reply(c_, xcb_input_xi_query_version(c_, 2, 2), nullptr));
        xiOpcode_ = xcb_get_extension_data(c_, &xcb_input_id)->major_opcode;
        struct {
            xcb_input_event_mask_t head;
            uint32_t mask;
        } raw{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE};
        xcb_input_xi_select_events(c_, root_, 1, &raw.head);
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        auto* atom = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, 11, "_NET_WM_PID"), nullptr);
        pidAtom_ = atom->atom;
        free(atom);
        xcb_flush(c_);
    }
    ~Server() { xcb_disconnect(c_); }

    struct Drawn {
        double at;
        Rect r;
    };

    // Handles every event that arrives until the deadline.
    void pumpUntil(double deadline)
    {
        for (;;) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                handle(e, nowMs());
                free(e);
            }
            const double left = deadline - nowMs();
            if (left <= 0)
                return;
            pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
            poll(&p, 1, int(left) + 1);
        }
    }

    // The first drawing into the program's main window after `since` that meets the area.
    std::optional<double> waitDrawn(double since, const Rect& area, int timeoutMs,
                                    const std::function<bool(const Rect&)>& alsoIf = {})
    {
        const double deadline = nowMs() + timeoutMs;
        for (;;) {
            for (const Drawn& d : drawn_)
                if (d.at >= since && d.r.meets(area) && (!alsoIf || alsoIf(d.r)))
                    return d.at;
            if (nowMs() >= deadline)
                return {};
            pumpUntil(std::min(deadline, nowMs() + 2));
        }
    }
    std::optional<double> waitFirstFrame(int timeoutMs) { return waitDrawn(0, {-100000, -100000, 200000, 200000}, timeoutMs); }

    std::optional<double> waitRelease(double since, int timeoutMs)
    {
        const double deadline = nowMs() + timeoutMs;
        for (;;) {
            for (double p : releases_)
                if (p >= since)
                    return p;
            if (nowMs() >= deadline)
                return {};
            pumpUntil(std::min(deadline, nowMs() + 2));
        }
    }

    // Where a point of the main window is on the screen.
    std::pair<int, int> onScreen(int x, int y)
    {
        auto* r = xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, main_, root_, int16_t(x), int16_t(y)),
                                                  nullptr);
        std::pair<int, int> at{r ? r->dst_x : x, r ? r->dst_y : y};
        free(r);
        return at;
    }

    // How far right the drawings from `from` to `to` that meet `area` reach.
    int rightmostDrawn(double from, double to, const Rect& area, const std::function<bool(const Rect&)>& alsoIf) const
    {
        int right = std::numeric_limits<int>::min();
        for (const Drawn& d : drawn_)
            if (d.at >= from && d.at <= to && d.r.meets(area) && alsoIf(d.r))
                right = std::max(right, d.r.x + d.r.w);
        return right;
    }

private:
    void handle(xcb_generic_event_t* e, double at)
    {
        const uint8_t type = e->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* cn = reinterpret_cast<xcb_create_notify_event_t*>(e);
            xcb_damage_create(c_, xcb_generate_id(c_), cn->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(c_);
        } else if (type == damageBase_ + XCB_DAMAGE_NOTIFY) {
            const auto* dn = reinterpret_cast<xcb_damage_notify_event_t*>(e);
            if (!main_ && ownedByChild(dn->drawable))
                main_ = dn->drawable;
            if (dn->drawable == main_)
                drawn_.push_back({at, {dn->area.x, dn->area.y, dn->area.width, dn->area.height}});
        } else if (type == XCB_GE_GENERIC) {
            const auto* ge = reinterpret_cast<xcb_ge_generic_event_t*>(e);
            if (ge->extension == xiOpcode_ && ge->event_type == XCB_INPUT_RAW_BUTTON_RELEASE)
                releases_.push_back(at);
        }
    }

    bool ownedByChild(xcb_window_t w)
    {
        auto* r = xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        const pid_t pid = r && xcb_get_property_value_length(r) == 4 ? pid_t(*static_cast<uint32_t*>(xcb_get_property_value(r))) : 0;
        const bool owned = pid == *child_ || parentOf(pid) == *child_;  // the program, or a program it runs
        free(r);
        // The main window, not a message box the program might show first.
        auto* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr);
        const bool wide = g && g->width >= 1000;
        free(g);
        return owned && wide;
    }

    pid_t* child_;
    xcb_connection_t* c_;
    xcb_window_t root_;
    xcb_window_t main_ = 0;
    xcb_atom_t pidAtom_;
    uint8_t damageBase_;
    uint8_t xiOpcode_;
    std::vector<Drawn> drawn_;
    std::vector<double> releases_;
};

// What SDL's disk driver writes into the pipe: when each block arrived and whether it held sound.
class SoundPipe {
public:
    explicit SoundPipe(const std::string& path)
    {
        // Non-blocking, so that a program that never opens its sound cannot hold the probe.
        reader_ = std::thread([this, path] {
            const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
            std::vector<char> buf(1 << 16);
            while (fd >= 0 && !stop_) {
                pollfd p{fd, POLLIN, 0};
                poll(&p, 1, 50);
                const ssize_t n = read(fd, buf.data(), buf.size());
                if (n <= 0) {
                    if (n == 0)
                        sleepMs(5);  // no writer yet, or it has gone
                    continue;
                }
                bool loud = false;
                for (ssize_t i = 0; i + 1 < n; i += 2)
                    loud = loud || buf[size_t(i)] != 0 || buf[size_t(i) + 1] != 0;
                std::lock_guard<std::mutex> lock(m_);
                blocks_.push_back({nowMs(), loud});
            }
            if (fd >= 0)
                close(fd);
        });
    }
    ~SoundPipe()
    {
        stop_ = true;
        reader_.join();
    }

    // The first block with sound after a moment when the output was silent.
    std::optional<double> firstSoundAfter(double since)
    {
        std::lock_guard<std::mutex> lock(m_);
        bool silentBefore = true;
        for (const Block& b : blocks_) {
            if (b.at < since)
                silentBefore = !b.loud;
            else if (b.loud)
                return silentBefore ? std::optional<double>(b.at) : std::nullopt;
        }
        return {};
    }

private:
    struct Block {
        double at;
        bool loud;
    };
    std::atomic<bool> stop_{false};
    std::thread reader_;
    std::mutex m_;
    std::vector<Block> blocks_;
};

// The click targets, in main-window coordinates, from the program's own descriptions.
struct Layout {
    std::map<std::string, Rect> at;
    std::vector<std::pair<int, int>> answerPoints;  // the most common answer places first
};

Rect placeOf(QWidget* window, QWidget* w)
{
    const QPoint p = w->mapTo(window, QPoint(0, 0));
    return {p.x(), p.y(), w->width(), w->height()};
}

Layout layOut()
{
    testing_rig::Rig rig;
    app::MainWindow& w = rig.main();
    Layout l;
    for (const char* name : {"lbl103", "btn3", "edt1", "edt2", "edt3", "edt4", "btn4", "btn5", "btn1", "img36"})
        l.at[name] = placeOf(&w, w.widget(name));
    l.at["question"] = placeOf(&w, w.widget(QString::fromUtf8(quiz::panelName(1))));
    const Rect no = placeOf(&w, w.widget("lbl_no")), yes = placeOf(&w, w.widget("lbl_yes"));
    // The strip of the verdict labels above the mascot panels, which nothing else paints.
    const int verdictBottom = placeOf(&w, w.widget("pnl_wait")).y;
    l.at["verdict"] = {no.x, no.y, std::max(no.w, yes.w), verdictBottom - no.y};
    std::map<std::pair<int, int>, int> count;
    for (const quiz::Entry& e : quiz::bank())
        for (const quiz::Answer& a : e.answers) {
            const Rect r = placeOf(&w, w.widget(a.label));
            ++count[{r.x + 20, r.cy()}];
        }
    std::vector<std::pair<int, std::pair<int, int>>> byCount;
    for (const auto& [p, n] : count)
        byCount.push_back({-n, p});
    std::sort(byCount.begin(), byCount.end());
    for (const auto& [n, p] : byCount)
        l.answerPoints.push_back(p);

    return l;
}

class Probe {
public:
    explicit Probe(std::vector<std::string> cmd) : cmd_(std::move(cmd)), x_(&child_) {}
    ~Probe() { end(); }

    void start()
    {
        started_ = nowMs();
        child_ = spawn(cmd_);
        const auto frame = x_.waitFirstFrame(20000);
        if (!frame) {
            std::fprintf(stderr, "no frame from %s\n", cmd_[0].c_str());
            std::exit(1);
        }
        firstFrame_ = *frame;
        print("first_frame_ms", *frame - started_);
        print("peak_rss_mib", memoryMiB(child_, "VmHWM"));
        printResidentKinds("first");
    }

    // Clicks at a point of the main window; the moment the button is let go, which completes the click.
    std::optional<double> click(int x, int y)
    {
        const auto [sx, sy] = x_.onScreen(x, y);
        x_.pumpUntil(nowMs());
        xdotool({"mousemove", std::to_string(sx), std::to_string(sy)});
        x_.pumpUntil(nowMs() + 30);
        const double since = nowMs();
        // Reaped later: waiting for xdotool to end here would hold back the events that follow.
        clickers_.push_back(spawn({"xdotool", "click", "1"}));
        return x_.waitRelease(since, 2000);
    }
    std::optional<double> click(const Rect& r) { return click(r.cx(), r.cy()); }

    // Clicks and waits for the area to be drawn; the latency, or nothing.
    std::optional<double> clickAndSee(const Rect& target, const Rect& seen, int timeoutMs = 1500)
    {
        const auto clicked = click(target);
        if (!clicked)
            return {};
        const auto drawn = x_.waitDrawn(*clicked, seen, timeoutMs);
        if (!drawn)
            return {};
        return *drawn - *clicked;
    }

    void type(const std::string& text) { xdotool({"type", "--delay", "80", text}); }

    void idle(int seconds)
    {
        const double cpu = cpuSeconds(child_);
        const double t = nowMs();
        x_.pumpUntil(t + seconds * 1000.0);
        print("idle_cpu_percent", 100.0 * (cpuSeconds(child_) - cpu) / ((nowMs() - t) / 1000.0));
    }

    void wait(int ms) { x_.pumpUntil(nowMs() + ms); }

    void end()
    {
        for (pid_t c : clickers_)
            waitpid(c, nullptr, 0);
        clickers_.clear();
        if (child_ > 0) {
            kill(child_, SIGTERM);
            waitpid(child_, nullptr, 0);
            child_ = 0;
        }
    }

    static void print(const char* name, double value) { std::printf("%s %.3f\n", name, value); }

    // Where the resident memory lies now: the process's own (anonymous) pages, and the pages
    // of mapped files (the program, its libraries, fonts).
    void printResidentKinds(const std::string& when) const
    {
        print((when + "_anon_mib").c_str(), memoryMiB(child_, "RssAnon"));
        print((when + "_file_mib").c_str(), memoryMiB(child_, "RssFile"));
    }

    pid_t child() const { return child_; }
    Server& x() { return x_; }
    double firstFrame() const { return firstFrame_; }

private:
    static void xdotool(std::vector<std::string> args)
    {
        args.insert(args.begin(), "xdotool");
        waitpid(spawn(args), nullptr, 0);
    }

    std::vector<std::string> cmd_;
    std::vector<pid_t> clickers_;
    pid_t child_ = 0;
    Server x_;
    double started_ = 0, firstFrame_ = 0;
};

// The train's first step is the first drawing after the first frame that reaches just past
// the train's front where it stood at the start. Its first tick moves it twice (all three
// timers start together, and the second hands on within the same tick), drawn at once or
// one after the other, and it can come within a few milliseconds of the first frame. Only a
// rectangle of about the train's height counts: whole-window repaints (the window manager's
// expose) are no step, and a later step's flush also holds thin bands of the picture it
// hides, which end steps behind its front. On a loaded machine the first frame can come
// after the first tick; then the first drawing seen reaches three steps on, or its flush
// does, and the run counts for nothing. The slide ends when "Далее" is drawn.
int banner(Probe& p, const Layout& l)
{
    constexpr int kTrainStepPx = 10;
    constexpr double kFlushMs = 3;  // the rectangles of one flush arrive together
    const Rect& train = l.at.at("img36");
    const int front = train.x + train.w;
    const auto notWhole = [front](const Rect& r) { return r.w < 2 * front; };
    const auto firstStep = p.x().waitDrawn(p.firstFrame() + 0.001, {front, train.y, kTrainStepPx, train.h}, 5000, [&](const Rect& r) {
        return notWhole(r) && r.h > train.h / 2;
    });
    p.wait(int(kFlushMs) + 1);
    const Rect band{0, train.y, front + 10 * kTrainStepPx, train.h};
    if (!firstStep || p.x().rightmostDrawn(*firstStep, *firstStep + kFlushMs, band, notWhole) > front + 2 * kTrainStepPx) {
        std::fprintf(stderr, "the train's first tick was not seen\n");
        return 1;
    }
    const auto arrived = p.x().waitDrawn(*firstStep + 1000, l.at.at("btn3"), 30000);
    if (!arrived) {
        std::fprintf(stderr, "the banner did not end\n");
        return 1;
    }
    Probe::print("banner_s", (*arrived - *firstStep) / 1000.0);
    return 0;
}

// Registration, then the ten questions: each answered at the first answer place that
// shows a verdict, then "Следующий вопрос" (or "Результат").
int drive(Probe& p, const Layout& l, SoundPipe& sound, int idleSeconds)
{
    p.wait(300);
    if (!p.clickAndSee(l.at.at("lbl103"), l.at.at("btn3"))) {
        std::fprintf(stderr, "the skip did not show \"Далее\"\n");
        return 1;
    }
    p.wait(200);
    if (!p.clickAndSee(l.at.at("btn3"), l.at.at("edt1")))
        return std::fprintf(stderr, "no registration\n"), 1;
    const std::vector<std::pair<const char*, const char*>> fields{
        {"edt1", "Маша"}, {"edt2", "Иванова"}, {"edt3", "2"}, {"edt4", "А"}};
    for (const auto& [field, text] : fields) {
        p.click(l.at.at(field));
        p.wait(300);
        p.type(text);
        p.wait(300);
    }
    if (!p.clickAndSee(l.at.at("btn4"), l.at.at("btn5")))
        return std::fprintf(stderr, "registration refused\n"), 1;
    p.wait(300);
    if (!p.clickAndSee(l.at.at("btn5"), l.at.at("question")))
        return std::fprintf(stderr, "the test did not start\n"), 1;
    p.wait(500);
    p.idle(idleSeconds);
    // The waiting Kwibo has by now shown most of his frames, as he has for a pupil who thinks.
    Probe::print("idle_question_rss_mib", memoryMiB(p.child(), "VmRSS"));
    for (int question = 1; question <= 10; ++question) {
        std::optional<double> verdict;
        for (const auto& [x, y] : l.answerPoints) {
            const auto clicked = p.click(x, y);
            if (!clicked)
                continue;
            const auto drawn = p.x().waitDrawn(*clicked, l.at.at("verdict"), 200);
            if (drawn) {
                Probe::print("verdict_ms", *drawn - *clicked);
                p.wait(300);
                if (const auto s = sound.firstSoundAfter(*clicked))
                    Probe::print("sound_ms", *s - *clicked);
                verdict = drawn;
                break;
            }
        }
        if (!verdict)
            return std::fprintf(stderr, "no answer found on question %d\n", question), 1;
        p.wait(1100);  // the verdict's sound has ended
        const auto clicked = p.click(l.at.at("btn1"));
        const auto drawn = clicked ? p.x().waitDrawn(*clicked, l.at.at("question"), 1500) : std::nullopt;
        if (!drawn)
            return std::fprintf(stderr, "\"Следующий вопрос\" showed nothing\n"), 1;
        if (question < 10)
            Probe::print("next_ms", *drawn - *clicked);

        p.wait(300);
        if (const auto s = sound.firstSoundAfter(*clicked))
            Probe::print("sound_ms", *s - *clicked);
        if (question < 10)
            Probe::print("question_rss_mib", memoryMiB(p.child(), "VmRSS"));
    }
    p.wait(1000);
    Probe::print("rss_end_mib", memoryMiB(p.child(), "VmRSS"));
    p.printResidentKinds("end");
    Probe::print("whole_peak_mib", memoryMiB(p.child(), "VmHWM"));
    return 0;
}

// The reference window answers a click by repainting itself.
int clicks(Probe& p, int idleSeconds)
{
    const Rect middle{400, 300, 200, 50};
    p.wait(300);
    for (int i = 0; i < 10; ++i) {
        if (const auto ms = p.clickAndSee(middle, middle))
            Probe::print("click_repaint_ms", *ms);
        p.wait(200);
    }
    p.idle(idleSeconds);
    Probe::print("rss_end_mib", memoryMiB(p.child(), "VmRSS"));
    p.printResidentKinds("end");
    Probe::print("whole_peak_mib", memoryMiB(p.child(), "VmHWM"));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: probe start|banner|drive FIFO IDLE_S|clicks IDLE_S CMD...\n");
        return 2;
    }
    const std::string mode = argv[1];
    int first = 2;
    std::string fifo;
    int idleSeconds = 10;
    if (mode == "drive")
        fifo = argv[first++];
    if (mode == "drive" || mode == "clicks")
        idleSeconds = std::atoi(argv[first++]);
    const std::vector<std::string> cmd(argv + first, argv + argc);

    // The layout is read on the offscreen platform; the program itself gets the display.
    const QByteArray display = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
    app::prepareApplication();
    const Layout layout = mode == "clicks" ? Layout{} : layOut();
    if (display.isEmpty())
        qunsetenv("QT_QPA_PLATFORM");
    else
        qputenv("QT_QPA_PLATFORM", display);

    std::optional<SoundPipe> sound;
    if (!fifo.empty())
        sound.emplace(fifo);
    Probe p(cmd);
    p.start();
    std::fflush(stdout);
    int rc = 0;
    if (mode == "banner")
        rc = banner(p, layout);
    else if (mode == "drive")
        rc = drive(p, layout, *sound, idleSeconds);
    else if (mode == "clicks")
        rc = clicks(p, idleSeconds);
    p.end();
    std::fflush(stdout);
    return rc;
}
