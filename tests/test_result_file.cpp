// The result file: its bytes, its encoding, and a write that never loses a result: the
// temporary file and the rename, links, permissions, read-only places, a full disk, a crash.
#include "quiz/result_file.h"

#include "app/messages.h"
#include "kit/errors.h"
#include "kit/safe_file.h"
#include "testing/helpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <fcntl.h>
#include <grp.h>
#include <iconv.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

namespace {

quiz::State ivan(int right = 7)
{
    quiz::State s;
    s.pupil_name = "Иван";
    s.pupil_surname = "Петров";
    s.class_no = "3";
    s.class_letter = "А";
    s.right_count = right;
    return s;
}

const QByteArray kIvanBytes = QByteArray::fromHex(
    "d0e5e7f3ebfcf2e0f220f0e0e1eef2fb20f120f2e5f1f2eeec0d0a"
    "cfe5f2f0eee220c8e2e0ed2c203322c0220d0a"
    "3720e8e72031300d0a");

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString& path, const QByteArray& bytes, QFile::Permissions permissions = {})
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    if (permissions)
        QVERIFY(f.setPermissions(permissions));
}

// What a write ended with: "ok" or the error box's text.
QString attempt(const QString& path, const QByteArray& bytes)
{
    try {
        quiz::writeFileSafely(path, bytes);
        return "ok";
    } catch (const kit::PlatformError& e) {
        return app::errorText(e);
    }
}

struct Limits {
    bool unprivileged = false;           // without root's rights, so permissions hold
    rlim_t fileSize = RLIM_INFINITY;     // the largest file the process may write
};

// waitpid, again when a signal cut it short.
int waitFor(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return status;
}

// Runs `body` in a child process under the limits and returns what it printed, or "crashed".
QString inChild(const std::function<QString()>& body, Limits limits)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return "no pipe";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        std::string out;
        if (limits.unprivileged && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            out = "cannot drop rights";
        if (limits.fileSize != RLIM_INFINITY) {
            const rlimit r{limits.fileSize, limits.fileSize};
            ::setrlimit(RLIMIT_FSIZE, &r);
        }
        if (out.empty())
            out = body().toStdString();
        [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], out.data(), out.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    QByteArray out;
    char buf[256];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) != 0;)
        if (n > 0)
            out.append(buf, n);
        else if (errno != EINTR)
            break;
    ::close(pipeFds[0]);
    const int status = waitFor(pid);
    return status >= 0 && WIFEXITED(status) ? QString::fromUtf8(out) : QString("crashed");
}

// Files in the folder other than the ones named: leftovers of a write.
QStringList leftovers(const QString& folder, const QStringList& expected)
{
    QStringList extra = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : expected)
        extra.removeAll(e);
    return extra;
}



// ---- Kills at each system call, by a tracing parent

// The names of the system calls a write makes, for the kill table.
QString syscallName(long number)
{
    static const QMap<long, QString> names{
        {SYS_openat, "openat"},     {SYS_write, "write"},         {SYS_pwrite64, "pwrite64"},
        {SYS_fsync, "fsync"},       {SYS_fdatasync, "fdatasync"}, {SYS_ftruncate, "ftruncate"},
        {SYS_rename, "rename"},     {SYS_renameat, "renameat"},   {SYS_renameat2, "renameat2"},
        {SYS_unlink, "unlink"},     {SYS_unlinkat, "unlinkat"},   {SYS_close, "close"},
        {SYS_fchmod, "fchmod"},     {SYS_fchown, "fchown"},       {SYS_newfstatat, "newfstatat"},
        {SYS_read, "read"},         {SYS_getdents64, "getdents64"}, {SYS_kill, "kill"},
        {SYS_getpid, "getpid"},     {SYS_uname, "uname"},         {SYS_rt_sigaction, "rt_sigaction"},
        {SYS_fstat, "fstat"},       {SYS_faccessat, "faccessat"}, {SYS_faccessat2, "faccessat2"},
        {SYS_readlinkat, "readlinkat"}, {SYS_readlink, "readlink"}, {SYS_access, "access"},
        {SYS_lstat, "lstat"},       {SYS_stat, "stat"},           {SYS_mmap, "mmap"},
        {SYS_munmap, "munmap"},     {SYS_rt_sigprocmask, "rt_sigprocmask"}, {SYS_lseek, "lseek"},
        {SYS_pipe2, "pipe2"},       {SYS_sigaltstack, "sigaltstack"}, {SYS_exit_group, "exit_group"},
    };
    return names.value(number, QString::number(number));
}

struct Kill {
    int call = 0;          // the Nth system call of the write
    bool leaving = false;  // killed as the call returned, not as it was entered
    QString syscall;
    QString held;          // what the file held afterwards: an outcome's name, or its bytes
    QStringList leftBehind;  // files beside it
    QString next;          // how the next write went, and what it left beside the file
    QString describe() const
    {
        return QString("call %1 %2 (%3): %4%5; next write: %6")
            .arg(call)
            .arg(leaving ? "left" : "entered", syscall, held,
                 leftBehind.isEmpty() ? QString() : ", beside it " + leftBehind.join(", "), next);
    }
};

// Calls by which the allocator (the sanitizers' one more than most) takes or gives back
// memory, as much as a parent's earlier allocations leave it to: they touch no file, so they
// are not counted, and the Nth call is the same call in every run.
bool isMemoryCall(long number)
{
    return number == SYS_mmap || number == SYS_munmap || number == SYS_mprotect || number == SYS_madvise ||
           number == SYS_brk || number == SYS_mremap;
}

// Kills the child and waits until waitpid reports its death, past any stop it might report
// first: only a child that is gone stops counting as running, and that decides whether the
// next write may remove its temporary file.
void killAndReap(pid_t pid)
{
    ::kill(pid, SIGKILL);
    for (int status; (status = waitFor(pid)) >= 0 && WIFSTOPPED(status);)
        ;
}

bool isStopSignal(int signal) { return signal == SIGSTOP || signal == SIGTSTP || signal == SIGTTIN || signal == SIGTTOU; }

// How a traced write ended.
struct Traced {
    enum class End {
        Killed,     // at the call asked for; `what` names it
        Finished,   // the write ran to its end before that call
        NoRights,   // the child could not give up root's rights
        Broken,     // anything else; `what` says what happened
    } end;
    QString what;
};

QString howItEnded(int status, int calls)
{
    if (status < 0)
        return QString("waitpid failed: %1").arg(strerror(errno));
    if (WIFSIGNALED(status))
        return QString("the writer died of signal %1 after %2 calls").arg(WTERMSIG(status)).arg(calls);
    return QString("the writer exited with %1 after %2 calls").arg(WEXITSTATUS(status)).arg(calls);
}

// Whether a syscall stop is the call's entry: the kernel says so where it can, and otherwise
// stops alternate between entry and exit.
bool entersCall(pid_t pid, bool inCall)
{
    __ptrace_syscall_info info{};
    if (::ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) > 0 && info.op != PTRACE_SYSCALL_INFO_NONE)
        return info.op == PTRACE_SYSCALL_INFO_ENTRY;
    return !inCall;
}

// Runs `write` in a child process traced by this one and kills the child (SIGKILL) as it
// enters, or leaves, its `n`th system call after the start of the write, not counting the
// allocator's calls.
Traced killAtCall(int n, bool leaving, const std::function<void()>& write, bool unprivileged)
{
#if defined(__x86_64__)
    constexpr int kNoRights = 2, kNoTracing = 3;
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (unprivileged && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(kNoRights);
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            ::_exit(kNoTracing);  // untraced, the stop below would hold the child for good
        ::raise(SIGSTOP);
        write();
        ::_exit(0);
    }
    int status = waitFor(pid);
    if (status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == kNoRights)
        return {Traced::End::NoRights, {}};
    if (status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == kNoTracing)
        return {Traced::End::Broken, "this machine refuses to let a child be traced (PTRACE_TRACEME)"};
    if (status < 0 || !WIFSTOPPED(status)) {
        killAndReap(pid);
        return {Traced::End::Broken, "before the write: " + howItEnded(status, 0)};
    }
    ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int calls = 0;
    bool inCall = false;
    int signal = 0;
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void*>(intptr_t(signal))) != 0) {
            const QString why = QString("ptrace failed after %1 calls: %2").arg(calls).arg(strerror(errno));
            killAndReap(pid);
            return {Traced::End::Broken, why};
        }
        status = waitFor(pid);
        if (status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0)
            return {Traced::End::Finished, {}};
        if (status < 0 || !WIFSTOPPED(status)) {
            killAndReap(pid);
            return {Traced::End::Broken, howItEnded(status, calls)};
        }
        signal = 0;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            // A signal for the child is passed on, but one that would stop it is not: the
            // write would only wait. (No ptrace events are asked for.)
            if (status >> 16 == 0 && !isStopSignal(WSTOPSIG(status)))
                signal = WSTOPSIG(status);
            continue;
        }
        inCall = entersCall(pid, inCall);
        user_regs_struct regs{};
        ::ptrace(PTRACE_GETREGS, pid, nullptr, &regs);
        const long number = long(regs.orig_rax);
        if (isMemoryCall(number))
            continue;
        if (inCall)
            ++calls;
        if (calls == n && inCall != leaving) {
            killAndReap(pid);
            if (number == SYS_exit_group)
                return {Traced::End::Finished, {}};
            return {Traced::End::Killed, syscallName(number)};
        }
    }
#else
    Q_UNUSED(n) Q_UNUSED(leaving) Q_UNUSED(write) Q_UNUSED(unprivileged)
    return {Traced::End::Finished, {}};
#endif
}

enum class Path {
    Normal,   // a temporary file renamed over the target
    InPlace,  // the folder refuses new files, the target is written where it is
};

struct KillTable {
    std::vector<Kill> rows;
    Traced::End end = Traced::End::Finished;  // why the table ended
    QString why;
};

// Writes `now` over `earlier` (no earlier file when it is empty) again and again, killing
// the writer at each of its system calls in turn, entering and then leaving it, until a
// write runs to its end. `outcomes` names the contents the file may be found with.
KillTable killTable(const QByteArray& earlier, const QByteArray& now, Path path,
                    const QMap<QString, QByteArray>& outcomes)
{
    KillTable table;
    for (int n = 1; n < 500; ++n) {
        for (bool leaving : {false, true}) {
            testing_rig::FolderForAll dir;
            const QString file = dir.filePath("Result_of_test.txt");
            if (!earlier.isEmpty())
                writeFile(file, earlier, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
            if (path == Path::InPlace)
                ::chmod(QFile::encodeName(dir.path()), 0555);
            const Traced traced = killAtCall(n, leaving, [&] { attempt(file, now); }, path == Path::InPlace);
            ::chmod(QFile::encodeName(dir.path()), 0755);
            if (traced.end != Traced::End::Killed) {
                table.end = traced.end;
                table.why = QString("call %1 %2: %3")
                                .arg(n)
                                .arg(leaving ? "left" : "entered", traced.what.isEmpty() ? "the write had ended" : traced.what);
                return table;
            }
            Kill k{n, leaving, traced.what, {}, leftovers(dir.path(), {"Result_of_test.txt"}), {}};
            if (!QFile::exists(file))
                k.held = "no file";
            else
                k.held = outcomes.key(readAll(file), "other: " + QString::fromLatin1(readAll(file).toPercentEncoding()));
            k.next = attempt(file, now);
            if (readAll(file) != now)
                k.next += ", not the new result";
            const QStringList after = leftovers(dir.path(), {"Result_of_test.txt"});
            if (!after.isEmpty())
                k.next += ", beside it " + after.join(", ");
            table.rows.push_back(k);
        }
    }
    table.end = Traced::End::Broken;
    table.why = "the write did not end within 500 calls";
    return table;
}

}  // namespace

class TestResultFile : public QObject {
    Q_OBJECT
    QString previous_;

private slots:
    void init() { previous_ = QDir::currentPath(); }
    void cleanup() { QDir::setCurrent(previous_); }

    // Иван Петров, class 3 А, 7 right: exactly the 55 bytes, in the current folder, under
    // the name "Result_of_test.txt".
    void ivanPetrov()
    {
        QCOMPARE(quiz::resultFileBytes(ivan()), kIvanBytes);
        QCOMPARE(kIvanBytes.size(), 55);
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        QCOMPARE(attempt(quiz::kResultFileName, quiz::resultFileBytes(ivan())), QString("ok"));
        QCOMPARE(readAll(dir.filePath("Result_of_test.txt")), kIvanBytes);
        QCOMPARE(leftovers(dir.path(), {"Result_of_test.txt"}), QStringList());
    }

    // The count line in decimal for every count.
    void countLine_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("0") << 0 << QByteArray("0 \xe8\xe7 10\r\n");
        QTest::newRow("10") << 10 << QByteArray("10 \xe8\xe7 10\r\n");
    }
    void countLine()
    {
        QFETCH(int, right);
        QFETCH(QByteArray, line);
        QVERIFY(quiz::resultFileBytes(ivan(right)).endsWith("\"\r\n" + line));
    }

    // Windows-1251, a character the code page lacks written as one "?".
    void encoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Russian alphabet ends") << "АЯая" << QByteArray("\xc0\xdf\xe0\xff");
        QTest::newRow("ё and Ё") << "ёЁ" << QByteArray("\xb8\xa8");
        QTest::newRow("numero sign, euro") << "№€" << QByteArray("\xb9\x88");
        QTest::newRow("Latin and digits") << "O'Neil 2" << QByteArray("O'Neil 2");
        QTest::newRow("emoji, one character") << QString::fromUtf8("a😀b") << QByteArray("a?b");
        QTest::newRow("Chinese") << "中文" << QByteArray("??");
        QTest::newRow("Latin with accent") << "é" << QByteArray("?");
        QTest::newRow("Arabic, right to left") << "مر" << QByteArray("??");
        QTest::newRow("line separator") << QString(QChar(0x2028)) << QByteArray("?");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "x" << QByteArray("?x");
        QTest::newRow("control characters") << QString("\t\x01") + QChar(0) + "z" << QByteArray("\t\x01\0z", 4);
        QTest::newRow("empty") << "" << QByteArray();
    }
    void encoding()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(quiz::toWindows1251(text), bytes);
    }

    // The encoder's table agrees with the C library's converter for every character of the
    // Basic Multilingual Plane: the same byte, or "?" where the code page has none.
    void tableAgreesWithConverter()
    {
        iconv_t cd = ::iconv_open("WINDOWS-1251", "UTF-16LE");
        if (cd == iconv_t(-1))
            QSKIP("the C library has no Windows-1251 converter here");
        QStringList differ;
        for (char32_t c = 1; c <= 0xFFFF; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            char in[2] = {char(c & 0xFF), char(c >> 8)};
            char out[4] = {};
            char* inPtr = in;
            char* outPtr = out;
            size_t inLeft = 2, outLeft = sizeof out;
            const bool converted = ::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1) && outLeft == 3;
            const QByteArray expected = converted ? QByteArray(out, 1) : QByteArray("?");
            if (quiz::toWindows1251(QString(QChar(char16_t(c)))) != expected)
                differ << QString("U+%1").arg(uint(c), 4, 16, QChar('0'));
        }
        ::iconv_close(cd);
        QCOMPARE(differ, QStringList());
    }

    // A line break inside a value, CR, LF or CR LF, is written as one space: the file keeps
    // its three lines. The state keeps the value as typed.
    void lineBreaksInValues()
    {
        quiz::State s = ivan();
        s.pupil_name = "Ан\r\nна";
        s.pupil_surname = "Пе\rтров\n";
        s.class_letter = "\n\r";
        const QByteArray bytes = quiz::resultFileBytes(s);
        QCOMPARE(bytes.count('\n'), 3);
        QCOMPARE(bytes.count('\r'), 3);
        QCOMPARE(bytes.split('\n').at(1), quiz::toWindows1251("Пе тров  Ан на, 3\"  \"\r"));
        QCOMPARE(s.pupil_name, QString("Ан\r\nна"));
    }

    // A megabyte of a name is written whole.
    void megabyteName()
    {
        quiz::State s = ivan();
        s.pupil_name = QString(1 << 20, QChar(u'ж'));
        QTemporaryDir dir;
        QCOMPARE(attempt(dir.filePath("r.txt"), quiz::resultFileBytes(s)), QString("ok"));
        QCOMPARE(QFileInfo(dir.filePath("r.txt")).size(), qint64(55 + (1 << 20) - 4));
    }

    // An earlier file is replaced whole and keeps its permissions; nothing else remains.
    void replacesEarlierFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Result_of_test.txt");
        writeFile(path, QByteArray(500, 'x'), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        QCOMPARE(attempt(path, kIvanBytes), QString("ok"));
        QCOMPARE(readAll(path), kIvanBytes);
        QCOMPARE(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                                               QFile::ReadGroup);
        QCOMPARE(leftovers(dir.path(), {"Result_of_test.txt"}), QStringList());
    }

    // A symbolic link is followed: its target gets the result, the link stays a link; a
    // link to a file not there yet creates that file.
    void throughSymbolicLink_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("existing target") << true;
        QTest::newRow("dangling link") << false;
    }
    void throughSymbolicLink()
    {
        QFETCH(bool, targetExists);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("elsewhere"));
        const QString target = dir.filePath("elsewhere/results.txt");
        if (targetExists)
            writeFile(target, "old");
        const QString link = dir.filePath("Result_of_test.txt");
        QVERIFY(QFile::link("elsewhere/results.txt", link));
        QCOMPARE(attempt(link, kIvanBytes), QString("ok"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readAll(target), kIvanBytes);
        QCOMPARE(leftovers(dir.filePath("elsewhere"), {"results.txt"}), QStringList());
    }

    // An existing read-only file is not replaced, whoever runs the program.
    void readOnlyExistingFile_data()
    {
        QTest::addColumn<bool>("unprivileged");
        QTest::newRow("as this user") << false;
        QTest::newRow("without root's rights") << true;
    }
    void readOnlyExistingFile()
    {
        QFETCH(bool, unprivileged);
        testing_rig::FolderForAll dir;
        const QString path = dir.filePath("Result_of_test.txt");
        writeFile(path, "earlier", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        const QString outcome = inChild([&] { return attempt(path, kIvanBytes); }, {.unprivileged = unprivileged});
        if (outcome == "cannot drop rights")
            QSKIP("cannot give up root's rights here");
        QCOMPARE(outcome, QString("File access denied"));
        QCOMPARE(readAll(path), QByteArray("earlier"));
        QCOMPARE(leftovers(dir.path(), {"Result_of_test.txt"}), QStringList());
    }

    // A folder that may not be written: no file is created, "File access denied".
    void readOnlyFolder()
    {
        testing_rig::FolderForAll dir;
        QVERIFY(::chmod(QFile::encodeName(dir.path()), 0555) == 0);
        const QString path = dir.filePath("Result_of_test.txt");
        const QString outcome = inChild([&] { return attempt(path, kIvanBytes); }, {.unprivileged = true});
        QVERIFY(::chmod(QFile::encodeName(dir.path()), 0755) == 0);
        if (outcome == "cannot drop rights")
            QSKIP("cannot give up root's rights here");
        QCOMPARE(outcome, QString("File access denied"));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(leftovers(dir.path(), {}), QStringList());
    }

    // A folder that may not be written but a result file that may: the file is written in
    // place, so the result is not lost for want of a temporary file.
    void readOnlyFolderWritableFile()
    {
        testing_rig::FolderForAll dir;
        const QString path = dir.filePath("Result_of_test.txt");
        writeFile(path, QByteArray(300, 'o'), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
        QVERIFY(::chmod(QFile::encodeName(dir.path()), 0555) == 0);
        const QString outcome = inChild([&] { return attempt(path, kIvanBytes); }, {.unprivileged = true});
        QVERIFY(::chmod(QFile::encodeName(dir.path()), 0755) == 0);
        if (outcome == "cannot drop rights")
            QSKIP("cannot give up root's rights here");
        QCOMPARE(outcome, QString("ok"));
        QCOMPARE(readAll(path), kIvanBytes);
    }

    // A full disk: "I/O error N" with the system's number; the earlier file stays whole and
    // no temporary file remains. The disk is made full by a limit on the size of files the
    // process may write (EFBIG, 27), and by /dev/full behind a link (ENOSPC, 28).
    void fullDisk_data()
    {
        QTest::addColumn<bool>("earlier");
        QTest::newRow("with an earlier file") << true;
        QTest::newRow("without one") << false;
    }
    void fullDisk()
    {
        QFETCH(bool, earlier);
        QTemporaryDir dir;
        const QString path = dir.filePath("Result_of_test.txt");
        if (earlier)
            writeFile(path, "earlier result\r\n");
        const QString outcome = inChild([&] { return attempt(path, kIvanBytes); }, {.fileSize = 20});
        QCOMPARE(outcome, QString("I/O error %1").arg(EFBIG));
        if (earlier)
            QCOMPARE(readAll(path), QByteArray("earlier result\r\n"));
        else
            QVERIFY(!QFile::exists(path));
        QCOMPARE(leftovers(dir.path(), earlier ? QStringList{"Result_of_test.txt"} : QStringList{}), QStringList());
    }
    void fullDevice()
    {
        if (!QFileInfo::exists("/dev/full"))
            QSKIP("no /dev/full here");
        QTemporaryDir dir;
        const QString link = dir.filePath("Result_of_test.txt");
        QVERIFY(QFile::link("/dev/full", link));
        QCOMPARE(attempt(link, kIvanBytes), QString("I/O error %1").arg(ENOSPC));
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(QFileInfo("/dev/full").exists() && !QFileInfo("/dev/full").isFile());
    }

    // Written in place when the disk fills up, a file gets its earlier contents back.
    void fullDiskInPlace()
    {
        testing_rig::FolderForAll dir;
        const QString path = dir.filePath("Result_of_test.txt");
        writeFile(path, "earlier\r\n", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
        QVERIFY(::chmod(QFile::encodeName(dir.path()), 0555) == 0);
        const QString outcome =
            inChild([&] { return attempt(path, kIvanBytes); }, {.unprivileged = true, .fileSize = 30});
        QVERIFY(::chmod(QFile::encodeName(dir.path()), 0755) == 0);
        if (outcome == "cannot drop rights")
            QSKIP("cannot give up root's rights here");
        QCOMPARE(outcome, QString("I/O error %1").arg(EFBIG));
        QCOMPARE(readAll(path), QByteArray("earlier\r\n"));
    }

    // The next write removes the writer's own temporary files that are clearly abandoned:
    // older than an hour, or left by a process of this computer that no longer runs. A young
    // one from another computer, and every other file, stays.
    void abandonedTemporaries()
    {
        QTemporaryDir dir;
        char host[256] = {};
        ::gethostname(host, sizeof host - 1);
        const QString computer = QString::fromStdString(kit::temporaries::computerPart(host));
        const QString me = QString::number(::getpid());
        const pid_t gone = ::fork();
        if (gone == 0)
            ::_exit(0);
        ::waitpid(gone, nullptr, 0);
        const QString dead = QString::number(gone);
        struct Row { QString name; int ageMinutes; bool removed; };
        const Row rows[] = {
            {".Result_of_test.txt." + computer + "." + dead + "-0.tmp", 1, true},
            {".Result_of_test.txt." + computer + "." + me + "-3.tmp", 1, false},
            {".Result_of_test.txt." + computer + "." + me + "-4.tmp", 61, true},
            {".Result_of_test.txt.PC-12." + dead + "-0.tmp", 59, false},
            {".Result_of_test.txt.PC-12." + dead + "-1.tmp", 61, true},
            {".Result_of_test.txt." + dead + "-0.tmp", 30, false},  // an earlier version's name
            {".Result_of_test.txt." + dead + "-1.tmp", 90, true},
            {".Result_of_test.txt.swp", 90, false},
            {".Result_of_test.txt." + computer + "." + dead + "-0.tmp.bak", 90, false},
            {".Other.txt." + computer + "." + dead + "-0.tmp", 90, false},
            {"Result_of_test.txt." + computer + "." + dead + "-0.tmp", 90, false},
            {".Result_of_test.txt." + computer + ".x" + dead + "-0.tmp", 90, false},
        };
        QStringList expected{"Result_of_test.txt"};
        for (const Row& r : rows) {
            writeFile(dir.filePath(r.name), "x");
            const time_t when = ::time(nullptr) - r.ageMinutes * 60;
            const utimbuf times{when, when};
            QVERIFY(::utime(QFile::encodeName(dir.filePath(r.name)), &times) == 0);
            if (!r.removed)
                expected << r.name;
        }
        QVERIFY(QDir(dir.path()).mkdir(".Result_of_test.txt." + computer + "." + dead + "-9.tmp"));  // a folder
        expected << ".Result_of_test.txt." + computer + "." + dead + "-9.tmp";
        QCOMPARE(attempt(dir.filePath("Result_of_test.txt"), kIvanBytes), QString("ok"));
        QStringList present = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        present.sort();
        expected.sort();
        QCOMPARE(present, expected);
    }

    // Killed at any system call of the write, entering it or leaving it, the writer leaves
    // the earlier file or the new one, whole; written in place (the folder refuses new
    // files), a shorter result may also stand followed by blanks up to the earlier length.
    // Never a mix of the two. The next write succeeds and removes the temporary file a kill
    // left behind.
    void killedAtEachCall_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<QByteArray>("earlier");
        QTest::addColumn<QByteArray>("now");
        const QByteArray shorter = kIvanBytes;
        const QByteArray longer = quiz::toWindows1251("Результат работы с тестом\r\nСидорова-Белова Мария, 4\"Б\"\r\n9 из 10\r\n");
        for (const auto& [path, name] : {std::pair{Path::Normal, "renamed"}, std::pair{Path::InPlace, "in place"}}) {
            QTest::addRow("%s, longer result over a shorter one", name) << int(path) << shorter << longer;
            QTest::addRow("%s, shorter result over a longer one", name) << int(path) << longer << shorter;
        }
        QTest::newRow("renamed, no earlier file") << int(Path::Normal) << QByteArray() << kIvanBytes;
    }
    void killedAtEachCall()
    {
        QFETCH(int, path);
        QFETCH(QByteArray, earlier);
        QFETCH(QByteArray, now);
        if (::geteuid() != 0 && Path(path) == Path::InPlace)
            QSKIP("a folder that refuses new files to a child needs root to set up here");
        QMap<QString, QByteArray> outcomes{{"earlier", earlier}, {"new", now}};
        if (Path(path) == Path::InPlace && now.size() < earlier.size())
            outcomes["new, then blanks"] = now + QByteArray(earlier.size() - now.size(), ' ');
        const KillTable table = killTable(earlier, now, Path(path), outcomes);
        if (table.end == Traced::End::NoRights)
            QSKIP("cannot give up root's rights here");
        QVERIFY2(table.end == Traced::End::Finished, qPrintable(table.why));
        QVERIFY2(table.rows.size() > 4, qPrintable(QString("only %1 kills, then %2").arg(table.rows.size()).arg(table.why)));
        // Only a few rows that went wrong are printed: a whole table of a few hundred rows
        // would bury them in a log that is cut short.
        QStringList wrong;
        for (const Kill& k : table.rows)
            if ((!outcomes.contains(k.held) && !(earlier.isEmpty() && k.held == "no file")) || k.next != "ok")
                wrong << k.describe();
        if (!wrong.isEmpty())
            QFAIL(qPrintable(QString("%1 of %2 kills went wrong, the first of them:\n").arg(wrong.size()).arg(table.rows.size()) +
                             wrong.mid(0, 8).join('\n')));
        QVERIFY2(table.rows.back().held == "new", qPrintable("the last kill, " + table.rows.back().describe()));
    }
};

QTEST_GUILESS_MAIN(TestResultFile)
#include "test_result_file.moc"
