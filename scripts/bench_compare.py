"""Runs the start-up and session programs under hyperfine, interleaved in
rounds, and prints the median ratios against the bare program, the peak
memory ratio, each window's opening, the floor under each of these (the
same texts drawn alone, in their fonts), the command line and the model
timings."""

import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

RUNS_PER_ROUND = 3


def timed_rounds(programs, rounds):
    """Wall times in seconds per program; each round runs every program in
    turn, so a slow spell of the machine hits all of them alike."""
    times = {program: [] for program in programs}
    with tempfile.TemporaryDirectory() as folder:
        report = os.path.join(folder, "round.json")
        for _ in range(rounds):
            subprocess.run(
                ["hyperfine", "--shell=none", "--style=none", "--warmup", "1",
                 "--runs", str(RUNS_PER_ROUND), "--export-json", report, *programs],
                check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            with open(report, encoding="utf-8") as handle:
                for result in json.load(handle)["results"]:
                    times[result["command"]].extend(result["times"])
    return times


def peak_rss_kib(program, runs):
    """Median peak resident set size of whole runs, in KiB."""
    peaks = []
    for _ in range(runs):
        process = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(process.pid, 0)
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit(f"{program} failed")
        peaks.append(usage.ru_maxrss)
    return statistics.median(peaks)


def callgrind_count(command, options=(), env=None):
    """Instructions of one run under callgrind: unlike wall time, the same on
    every run of the same binary, whatever else the machine does."""
    with tempfile.TemporaryDirectory() as folder:
        result = subprocess.run(
            ["valgrind", "--tool=callgrind", *options, f"--callgrind-out-file={folder}/out", *command],
            check=True, capture_output=True, text=True, env=env)
    for line in result.stderr.splitlines():
        if "Collected :" in line:
            return int(line.split(":")[-1])
    sys.exit(f"callgrind reported no count for {' '.join(command)}")


WINDOWS = ("battery", "process", "guide", "about", "result", "materflow", "comparison")

# The most an opening may cost against a bare start-up; the comparison
# window, four results side by side with a chart, has twice the others'.
TARGETS = {"comparison": 0.5}

# Each window opens on two screens: one where it takes its natural size at
# the desktop's font, and the offscreen platform's own 800 x 800 one, where
# the larger windows shrink to fit, each setting up its fonts at their
# shrunk sizes and rendering every glyph anew.
SCREEN_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "ui", "screen_1920x1080.json")
SCREENS = (("natural size on a 1920 x 1080 screen", f"offscreen:configfile={os.path.normpath(SCREEN_FILE)}"),
           ("shrunk to fit an 800 x 800 screen", "offscreen"))


def on_screen(platform):
    return {**os.environ, "QT_QPA_PLATFORM": platform}


def opening_microseconds(command, runs, env):
    """Median wall time of one window's opening, click to first paint, each
    in a fresh process; the program measures it itself."""
    times = []
    for _ in range(runs):
        output = subprocess.run(command, check=True, capture_output=True, text=True, env=env).stdout
        times.append(int(output.split()[-1]))
    return statistics.median(times)


def interleaved_opening(command, bare, rounds, env):
    """Median wall time of one window's opening in ms, and the median of its
    ratios to the bare start-up timed in the same round: the machine's slow
    spells then weigh on both sides of each ratio alike."""
    walls, ratios = [], []
    for _ in range(rounds):
        bare_ms = statistics.median(timed_rounds([bare], 1)[bare]) * 1000.0
        wall_ms = opening_microseconds(command, RUNS_PER_ROUND, env) / 1000.0
        walls.append(wall_ms)
        ratios.append(wall_ms / bare_ms)
    return statistics.median(walls), statistics.median(ratios)


def opening_instructions(command, measured_function, env):
    """Instructions of the opening alone: callgrind counts only inside the
    function that the program measures."""
    return callgrind_count(command, ["--collect-atstart=no", f"--toggle-collect=*{measured_function}*"], env)


def record_texts(opener, window, folder, env=None):
    """The texts the window paints first, recorded by the window benchmark
    for the floor program to draw."""
    file = os.path.join(folder, f"{window}.texts")
    subprocess.run([opener, window, "texts", file], check=True, capture_output=True, env=env)
    return file


def model_timings(program):
    output = subprocess.run([program, "--benchmark_format=json"], check=True,
                            capture_output=True, text=True).stdout
    return [(b["name"], b["real_time"], b["time_unit"]) for b in json.loads(output)["benchmarks"]]


def opening_figures(command, bare, rounds, measured_function, bare_count, env):
    """An opening's ratio to the bare start-up and its median wall time, and,
    where callgrind counted the bare program, its instructions as a text."""
    wall, ratio = interleaved_opening(command, bare, rounds, env)
    counted = ""
    if bare_count:
        count = opening_instructions(command, measured_function, env)
        counted = f"; {count / bare_count:.3f} in instructions: {count / 1e6:.1f} M (callgrind)"
    return ratio, wall, counted


ONE_SCENARIO = ["--cell", "lg-m50", "--configuration", "zoe", "--process", "1", "--slag", "no",
                "--dismantling", "none"]


def command_line_figures(folder, cli, bare_qt, rounds):
    """The command line: one scenario's run against a C++ program that prints
    one line, in instructions and wall time; the whole space with every flow,
    CSV and JSON, against the bare Qt start-up, in wall time (the space runs
    on several threads, which callgrind counts one after another)."""
    printer = os.path.join(folder, "bench_print_bare")
    one = " ".join([cli, *ONE_SCENARIO])
    csv_all = f"{cli} --all --flows --format csv"
    json_all = f"{cli} --all --flows --format json"
    times = timed_rounds([printer, one, bare_qt, csv_all, json_all], rounds)
    median = {command: statistics.median(values) * 1000.0 for command, values in times.items()}
    line = (f"{median[one] / median[printer]:.3f}  command line, one scenario: median {median[one]:.2f} ms "
            f"against {median[printer]:.2f} ms for a C++ program that prints one line")
    if shutil.which("valgrind"):
        count, printer_count = callgrind_count([cli, *ONE_SCENARIO]), callgrind_count([printer])
        line += (f"; {count / printer_count:.3f} in instructions: {count / 1e6:.2f} M against "
                 f"{printer_count / 1e6:.2f} M (callgrind) (target 1.5)")
    print(line)
    for name, command in (("CSV", csv_all), ("JSON", json_all)):
        print(f"{median[command] / median[bare_qt]:.3f}  command line, every scenario with every flow as {name}: "
              f"median {median[command]:.1f} ms against {median[bare_qt]:.1f} ms for the bare Qt start-up "
              f"(target below 1)")


def main():
    folder, rounds = sys.argv[1], int(sys.argv[2])
    tool = os.path.join(folder, "bench_startup_tool")
    bare = os.path.join(folder, "bench_startup_bare")
    session = os.path.join(folder, "bench_session")
    opener = os.path.join(folder, "bench_window_open")

    with tempfile.TemporaryDirectory() as texts:
        floor = [os.path.join(folder, "bench_startup_floor"), record_texts(opener, "menu", texts)]
        floor_command = " ".join(floor)
        times = timed_rounds([tool, bare, session, floor_command], rounds)
        runs = len(times[bare])
        median = {program: statistics.median(values) * 1000.0 for program, values in times.items()}
        print(f"{median[tool] / median[bare]:.3f}  start-up: median {median[tool]:.1f} ms "
              f"against {median[bare]:.1f} ms bare ({runs} runs each)")

        tool_rss, bare_rss = peak_rss_kib(tool, 15), peak_rss_kib(bare, 15)
        print(f"{tool_rss / bare_rss:.3f}  peak memory: {tool_rss / 1024:.1f} MiB "
              f"against {bare_rss / 1024:.1f} MiB bare")

        print(f"{median[session] / median[bare]:.3f}  full session: median {median[session]:.1f} ms "
              f"against {median[bare]:.1f} ms bare ({runs} runs each)")

        bare_count = None
        if shutil.which("valgrind"):
            bare_count = callgrind_count([bare])
            for name, program in (("start-up", tool), ("full session", session)):
                count = callgrind_count([program])
                print(f"{count / bare_count:.3f}  {name} instructions: {count / 1e6:.1f} M "
                      f"against {bare_count / 1e6:.1f} M bare (callgrind)")

        line = (f"{median[floor_command] / median[bare]:.3f}    floor under the start-up, the main menu's texts "
                f"alone: median {median[floor_command]:.1f} ms")
        if bare_count:
            count = callgrind_count(floor)
            line += f"; {count / bare_count:.3f} in instructions: {count / 1e6:.1f} M (callgrind)"
        print(line)

        for screen, platform in SCREENS:
            env = on_screen(platform)
            for window in WINDOWS:
                ratio, wall, counted = opening_figures([opener, window], bare, rounds, "openUntilFirstPaint",
                                                       bare_count, env)
                print(f"{ratio:.3f}  {window} window, {screen}, click to first paint: median {wall:.1f} ms, "
                      f"each round against the bare start-up timed beside it{counted} "
                      f"(target {TARGETS.get(window, 0.25)})")
                floor_window = [opener, window, "floor", record_texts(opener, window, texts, env)]
                ratio, wall, counted = opening_figures(floor_window, bare, rounds, "drawUntilFirstPaint", bare_count,
                                                       env)
                print(f"{ratio:.3f}    floor, its texts alone in a window without controls: median {wall:.1f} ms"
                      f"{counted}")

    command_line_figures(folder, sys.argv[3], bare, rounds)

    for name, value, unit in model_timings(os.path.join(folder, "bench_model")):
        print(f"-      model {name}: {value:.3f} {unit}")


if __name__ == "__main__":
    main()
