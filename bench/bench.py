#!/usr/bin/env python3
"""The program's speed against an empty Qt Widgets window of the same size, measured side by side.

    bench/bench.py [--pairs 10] [--idle 10] [--banner-runs 5] [--program PATH] [--display 70] [--no-bus]

Builds the program, the reference window (bench/empty_window.cpp) and the probe (bench/probe.cpp)
in build-bench/, starts Xvfb with openbox and a session bus on :70 (and :71 for the banner runs,
which go on at the same time; --no-bus leaves the bus out), and runs interleaved pairs: the reference, then the program taking a whole test by
xdotool clicks. The probe sees every frame as the X server draws it (Damage events) and every
click as the server takes it (XInput raw events); the sound comes from SDL's disk driver
writing into a pipe, unbuffered (bench/unbuffered_disk.cpp), so each block arrives when written. Every row is printed as the program's median against the reference's
median of the same run, with the goal beside it; the memory rows also name a second reference,
the same window with one text label (`empty_window --label`), for what drawing text alone costs. --program measures another build of the
program (for example an older one) with the probe and the reference of this tree.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FRAME_MS = 1000 / 60
BANNER_IMPLIED_S = 21.5  # 86 steps of 250 ms from the first step to the end of the slide
SOUNDS = ["no.wav", "yes.wav", "next.wav", "first.mp3"]
# The letters of the pupil the probe types, on spare key codes so that xdotool need not remap.
CYRILLIC_KEYS = ["em", "a", "sha", "i", "ve", "en", "o"]


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, **kw)


def ensure_tools():
    missing = [p for p, tool in [("xvfb", "Xvfb"), ("openbox", "openbox"), ("xdotool", "xdotool"),
                                 ("x11-xserver-utils", "xmodmap"), ("dbus-daemon", "dbus-daemon")]
               if not shutil.which(tool)]
    if subprocess.run(["pkg-config", "--exists", "xcb-damage", "xcb-xinput"]).returncode != 0:
        missing += ["libxcb-damage0-dev", "libxcb-xinput-dev"]
    if missing:
        sudo = [] if os.geteuid() == 0 else ["sudo"]
        run(sudo + ["apt-get", "install", "-y", *missing], stdout=subprocess.DEVNULL)


def build(build_dir):
    run(["cmake", "-S", str(ROOT), "-B", str(build_dir), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release"],
        stdout=subprocess.DEVNULL)
    run(["cmake", "--build", str(build_dir), "-j", "4", "--target", "scribbix-test", "probe", "empty_window",
         "unbuffered_disk"],
        stdout=subprocess.DEVNULL)


class Display:
    """Xvfb with openbox and a session bus, as a desktop has them (without a bus, every D-Bus
    client of a program, such as Qt's screen-reader bridge, starts dbus-launch to look for one),
    the Cyrillic letters of the pupil's name on spare keys."""

    def __init__(self, number, bus=True):
        self.name = f":{number}"
        self.env = dict(os.environ, DISPLAY=self.name)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        self.bus = None
        if bus:
            self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            self.env["DBUS_SESSION_BUS_ADDRESS"] = self.bus.stdout.readline().strip()
        self.xvfb = subprocess.Popen(["Xvfb", self.name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if subprocess.run(["xdpyinfo"], env=self.env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0:
                break
            time.sleep(0.05)
        self.wm = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        keys = [f"keycode {247 + i} = Cyrillic_{k} Cyrillic_{k.upper()}" for i, k in enumerate(CYRILLIC_KEYS)]
        run(["xmodmap"] + [a for k in keys for a in ("-e", k)], env=self.env)

    def close(self):
        for p in (self.wm, self.xvfb, self.bus):
            if p is None:
                continue
            p.terminate()
            p.wait()


def probe(probe_bin, display, args, cwd, env=None):
    """Runs the probe; its figures as {name: [values]}."""
    out = subprocess.run([str(probe_bin)] + args, cwd=cwd, env=dict(display.env, **(env or {})),
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, timeout=300)
    figures = {}
    for line in out.stdout.splitlines():
        name, value = line.split()
        figures.setdefault(name, []).append(float(value))
    if out.returncode != 0:
        print(f"  probe {args[0]} failed (exit {out.returncode}); figures so far: {sorted(figures)}", file=sys.stderr)
    return figures


def median(values):
    return statistics.median(values) if values else float("nan")


def pct(values, q):
    if not values:
        return float("nan")
    s = sorted(values)
    return s[min(len(s) - 1, int(round(q * (len(s) - 1))))]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--pairs", type=int, default=10)
    ap.add_argument("--idle", type=int, default=10, help="seconds idling on the first question, per run")
    ap.add_argument("--banner-runs", type=int, default=5)
    ap.add_argument("--program", help="the program to measure (default: this tree's, built in build-bench/)")
    ap.add_argument("--display", type=int, default=70)
    ap.add_argument("--no-bus", action="store_true", help="no session bus on the displays")
    a = ap.parse_args()

    ensure_tools()
    build_dir = ROOT / "build-bench"
    build(build_dir)
    program = Path(a.program).resolve() if a.program else build_dir / "scribbix-test"
    probe_bin, reference = build_dir / "bench" / "probe", build_dir / "bench" / "empty_window"

    work = Path(tempfile.mkdtemp(prefix="scribbix-bench-"))
    for s in SOUNDS:
        shutil.copy(ROOT / "assets" / "sounds" / s, work / s)
    fifo = work / "sound.raw"
    os.mkfifo(fifo)
    sound_env = {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": str(fifo),
                 "LD_PRELOAD": str(build_dir / "bench" / "libunbuffered_disk.so")}

    main_display, banner_display = Display(a.display, not a.no_bus), Display(a.display + 1, not a.no_bus)
    banners = []

    banner_tries = []

    # A run in which the first frame came after the train's first tick (a loaded machine)
    # measures nothing; it is tried again, up to three times as many runs in all.
    def banner_runs():
        while len(banners) < a.banner_runs and len(banner_tries) < 3 * a.banner_runs:
            f = probe(probe_bin, banner_display, ["banner", str(program)], work,
                      {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": "/dev/null"})
            banner_tries.append(f)
            banners.extend(f.get("banner_s", []))

    banner_thread = threading.Thread(target=banner_runs)
    banner_thread.start()
    ref, label, prog = {}, {}, {}
    try:
        for i in range(a.pairs):
            r = probe(probe_bin, main_display, ["clicks", str(a.idle), str(reference)], work)
            lr = probe(probe_bin, main_display, ["clicks", str(a.idle), str(reference), "--label"], work)
            p = probe(probe_bin, main_display, ["drive", str(fifo), str(a.idle), str(program)], work, sound_env)
            for store, figures in ((ref, r), (label, lr), (prog, p)):
                for name, values in figures.items():
                    store.setdefault(name, []).append(values)
            print(f"pair {i + 1}/{a.pairs}: first frame {r.get('first_frame_ms', ['-'])[0]} / "
                  f"{p.get('first_frame_ms', ['-'])[0]} ms", file=sys.stderr)
        banner_thread.join()
    finally:
        main_display.close()
        banner_display.close()
        shutil.rmtree(work, ignore_errors=True)

    def per_run(store, name):  # one figure per run
        return [v[0] for v in store.get(name, [])]

    def every(store, name):  # every figure of every run
        return [x for v in store.get(name, []) for x in v]

    def pair_ratio(name, ref_name=None, of=lambda v: v[0], against=None):
        against = ref if against is None else against
        pairs = [(of(p), r[0]) for p, r in zip(prog.get(name, []), against.get(ref_name or name, [])) if r[0] > 0]
        return median([p / r for p, r in pairs]) if pairs else float("nan")

    print(f"\nprogram {program}\nreference {reference} (empty window 1022×653), "
          f"{a.pairs} interleaved pairs, median; Xvfb + openbox{'' if a.no_bus else ' + a session bus'}\n")
    fmt = "{:<48} {:>22} {:>22} {:>9} {:>10}"
    print(fmt.format("what", "program", "reference", "ratio", "goal"))

    def row(what, p, r, ratio, goal):
        print(fmt.format(what, p, r, ratio if isinstance(ratio, str) else f"{ratio:.2f}×", goal))

    ff_p, ff_r = per_run(prog, "first_frame_ms"), per_run(ref, "first_frame_ms")
    row("exec → first frame drawn by the X server", f"{median(ff_p):.1f} ms", f"{median(ff_r):.1f} ms",
        pair_ratio("first_frame_ms"), "≤ 1.5×")
    def resident_kinds(when):  # the row's RSS split into the process's own pages and mapped files'
        for kind, what in (("anon", "of it anonymous"), ("file", "of it mapped files")):
            name = f"{when}_{kind}_mib"
            print(fmt.format(f"  {what}", f"{median(per_run(prog, name)):.1f} MiB",
                             f"{median(per_run(ref, name)):.1f} MiB", "", ""))

    row("peak RSS to the first frame", f"{median(per_run(prog, 'peak_rss_mib')):.1f} MiB",
        f"{median(per_run(ref, 'peak_rss_mib')):.1f} MiB", pair_ratio("peak_rss_mib"), "≤ 1.5×")
    resident_kinds("first")
    row("RSS on the results screen after a whole test", f"{median(per_run(prog, 'rss_end_mib')):.1f} MiB",
        f"{median(per_run(ref, 'rss_end_mib')):.1f} MiB (idle)", pair_ratio("rss_end_mib"), "≤ 1.5×")
    resident_kinds("end")
    # The question screens: each run's largest RSS over its nine questions after the first.
    question_p = [max(v) for v in prog.get("question_rss_mib", [])]
    row("RSS on the question screens (largest of a run)", f"{median(question_p):.1f} MiB",
        f"{median(per_run(ref, 'rss_end_mib')):.1f} MiB (idle)",
        pair_ratio("question_rss_mib", "rss_end_mib", of=max), "≤ 1.5×")
    row(f"RSS on the first question after {a.idle} s on it", f"{median(per_run(prog, 'idle_question_rss_mib')):.1f} MiB",
        f"{median(per_run(ref, 'rss_end_mib')):.1f} MiB (idle)", pair_ratio("idle_question_rss_mib", "rss_end_mib"),
        "≤ 1.5×")
    row("peak RSS over the whole run", f"{median(per_run(prog, 'whole_peak_mib')):.1f} MiB",
        f"{median(per_run(ref, 'whole_peak_mib')):.1f} MiB", pair_ratio("whole_peak_mib"), "≤ 1.5×")
    print(fmt.format("  against the window with one text label", "",
                     f"{median(per_run(label, 'whole_peak_mib')):.1f} MiB",
                     f"{pair_ratio('whole_peak_mib', against=label):.2f}×", ""))
    print(fmt.format("  the label window's RSS, idle", "", f"{median(per_run(label, 'rss_end_mib')):.1f} MiB",
                     f"{median(per_run(label, 'rss_end_mib')) / median(per_run(ref, 'rss_end_mib')):.2f}× empty", ""))
    idle_p, idle_r = per_run(prog, "idle_cpu_percent"), per_run(ref, "idle_cpu_percent")
    idle_ratio = median(idle_p) / median(idle_r) if median(idle_r) > 0 else "ref 0"
    row(f"idle CPU on a question screen ({a.idle} s a run)", f"{median(idle_p):.3f} %", f"{median(idle_r):.3f} %",
        idle_ratio, "≤ 0.15 %")
    clicks_r = every(ref, "click_repaint_ms")
    nxt, ver, snd = every(prog, "next_ms"), every(prog, "verdict_ms"), every(prog, "sound_ms")
    row("click \"Следующий вопрос\" → next question drawn",
        f"{median(nxt):.1f} p90 {pct(nxt, 0.9):.1f} max {max(nxt, default=float('nan')):.1f}",
        f"{median(clicks_r):.1f} ms (repaint)", median(nxt) / median(clicks_r) if clicks_r else "-",
        "each ≤ 8 ms")
    print(fmt.format("", f"{sum(x > FRAME_MS for x in nxt)} of {len(nxt)} over a frame", "", "", ""))
    row("click on an answer → verdict drawn",
        f"{median(ver):.1f} max {max(ver, default=float('nan')):.1f}", f"{median(clicks_r):.1f} ms (repaint)",
        median(ver) / median(clicks_r) if clicks_r else "-", "each ≤ 8 ms")
    row("click → first sound sample (SDL disk driver)",
        f"{median(snd):.1f} p90 {pct(snd, 0.9):.1f} max {max(snd, default=float('nan')):.1f}", "-", "-",
        "max ≤ 15 ms")
    print(fmt.format("", f"{sum(x > 15 for x in snd)} of {len(snd)} over 15 ms", "", "", ""))
    if banners:
        row("banner: first step → \"Далее\" drawn",
            f"{median(banners):.3f} s ({(median(banners) - BANNER_IMPLIED_S) * 1000:+.0f} ms)",
            f"{BANNER_IMPLIED_S:.3f} s implied", f"{len(banners)} of {len(banner_tries)} runs", "± 5 ms")
        print(fmt.format("", f"min {min(banners):.3f} max {max(banners):.3f}", "", "", ""))


if __name__ == "__main__":
    main()
