"""Runs vantrelrec-cli as a script would and reads what it writes with
Python's csv and json modules.

  cli_test.py scenarios CLI REFERENCE VERSION   every scenario, CSV and JSON, against the model's texts
  cli_test.py arguments CLI                     bad and missing arguments
  cli_test.py output CLI                        --output: written whole, or not at all
  cli_test.py documents CLI COMPLETION MANPAGE   bash completion and manual page against the program
"""

import csv
import io
import json
import os
import re
import resource
import signal
import stat
import subprocess
import sys
import tempfile
import unittest

CLI = ""
REFERENCE = ""
VERSION = ""

SLAG = {"0": "no", "1": "yes"}
LEVELS = {"0": "none", "1": "module", "2": "cell"}
RESULT_COLUMNS = ["cell", "configuration", "process", "slag", "dismantling", "element", "initial_g", "recycled_g",
                  "rate"]
FLOW_COLUMNS = ["cell", "configuration", "process", "slag", "dismantling", "element", "step", "quantity", "mass_g",
                "percent"]


def run(args, **options):
    return subprocess.run([CLI, *args], capture_output=True, check=False, **options)


def reference():
    """Scenario key -> its place in the space and its expected rows, from the
    model through the windows' own path (cli_reference)."""
    text = subprocess.run([REFERENCE], capture_output=True, check=True).stdout.decode("utf-8")
    scenarios = {}
    current = None
    for line in text.split("\n"):
        if not line:
            continue
        tag, *fields = line.split("\t")
        if tag == "S":
            cell, configuration, process_name, slag, level, cell_index, configuration_index = fields
            assert process_name.startswith("Recycling process "), process_name
            process = process_name[len("Recycling process "):]
            key = (cell, configuration, process, SLAG[slag], LEVELS[level])
            assert key not in scenarios, key
            current = {"order": (int(cell_index), int(configuration_index), int(process), int(slag), int(level)),
                       "results": [], "flows": []}
            scenarios[key] = current
        elif tag == "R":
            element, initial, rate, recycled = fields
            current["results"].append([element, initial, recycled, rate])
        elif tag == "B":
            current["results"].append(fields)
        elif tag == "F":
            current["flows"].append(fields)
        else:
            raise AssertionError(f"unknown record {line!r}")
    return scenarios


def csv_rows(test, output):
    """The records of a CSV output, after checking its bytes: UTF-8, every
    line ended by CRLF."""
    test.assertTrue(output.endswith(b"\r\n"))
    test.assertEqual(output.count(b"\n"), output.count(b"\r\n"), "a line not ended by CRLF")
    text = output.decode("utf-8")
    return list(csv.reader(io.StringIO(text, newline=""), strict=True))


def by_scenario(rows):
    """Rows grouped by their first five fields, in the order they come."""
    grouped = {}
    for row in rows:
        grouped.setdefault(tuple(row[:5]), []).append(row[5:])
    return grouped


class Scenarios(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.expected = reference()
        assert len(cls.expected) == 240, len(cls.expected)

    def check_order(self, keys):
        orders = [self.expected[key]["order"] for key in keys]
        self.assertEqual(orders, sorted(orders), "scenarios out of catalogue order")

    def test_results_csv_of_every_scenario(self):
        result = run(["--all"])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, b"")
        rows = csv_rows(self, result.stdout)
        self.assertEqual(rows[0], RESULT_COLUMNS)
        self.assertTrue(all(len(row) == len(RESULT_COLUMNS) for row in rows))
        grouped = by_scenario(rows[1:])
        self.assertEqual(set(grouped), set(self.expected))
        self.check_order(list(grouped))
        for key, got in grouped.items():
            self.assertEqual(got, self.expected[key]["results"], key)

    def test_flows_csv_of_every_scenario(self):
        result = run(["--all", "--flows", "--format", "csv"])
        self.assertEqual(result.returncode, 0, result.stderr)
        rows = csv_rows(self, result.stdout)
        self.assertEqual(rows[0], FLOW_COLUMNS)
        self.assertTrue(all(len(row) == len(FLOW_COLUMNS) for row in rows))
        grouped = by_scenario(rows[1:])
        self.assertEqual(set(grouped), set(self.expected))
        self.check_order(list(grouped))
        for key, got in grouped.items():
            self.assertEqual(got, self.expected[key]["flows"], key)

    def check_json(self, output, flows):
        document = json.loads(output.decode("utf-8"))
        self.assertEqual(document["program"], "vantrelrec-cli")
        self.assertEqual(document["version"], VERSION)
        keys = []
        for scenario in document["scenarios"]:
            key = (scenario["cell"], scenario["configuration"], str(scenario["process"]), scenario["slag"],
                   scenario["dismantling"])
            self.assertIsInstance(scenario["process"], int)
            keys.append(key)
            expected = self.expected[key]
            self.assertEqual([[r["element"], r["initial_g"], r["recycled_g"], r["rate"]] for r in scenario["results"]],
                             expected["results"], key)
            self.assertIn(scenario["cell"], scenario["description"])
            if flows:
                self.assertEqual([[r["element"], r["step"], r["quantity"], r["mass_g"], r["percent"]]
                                  for r in scenario["flows"]], expected["flows"], key)
            else:
                self.assertNotIn("flows", scenario)
        return keys

    def test_json_of_every_scenario(self):
        for flows in (True, False):
            with self.subTest(flows=flows):
                result = run(["--all", "--format", "json"] + (["--flows"] if flows else []))
                self.assertEqual(result.returncode, 0, result.stderr)
                keys = self.check_json(result.stdout, flows)
                self.assertEqual(sorted(keys), sorted(self.expected))
                self.check_order(keys)

    def test_one_scenario_at_a_time(self):
        """A scenario chosen by its options gives the rows of that scenario
        alone; cells and configurations by key or by name, in any case."""
        cells = ["lg-m50", "Samsung INR21700 48G", "SAMSUNG-50E", "sony 21700 52em", "Sony-50EL"]
        configurations = ["zoe", "e. GO."]
        names = {}
        for key, expected in self.expected.items():
            names[(expected["order"][0], "cell")] = key[0]
            names[(expected["order"][1], "configuration")] = key[1]
        picks = []
        for cell in range(5):
            for configuration in range(2):
                for process in (1 + (cell + configuration) % 4, 1 + (cell + configuration + 2) % 4):
                    picks.append((cell, configuration, process, ("no", "yes")[(cell + process) % 2],
                                  ("none", "module", "cell")[(cell + configuration + process) % 3]))
        for cell, configuration, process, slag, level in picks:
            key = (names[(cell, "cell")], names[(configuration, "configuration")], str(process), slag, level)
            args = ["--cell", cells[cell], "--configuration", configurations[configuration],
                    "--process", str(process), "--slag", slag.upper() if process % 2 else slag, "--dismantling", level]
            with self.subTest(args=args):
                results = run(args)
                self.assertEqual(results.returncode, 0, results.stderr)
                self.assertEqual(by_scenario(csv_rows(self, results.stdout)[1:]),
                                 {key: self.expected[key]["results"]})
                flows = run(args + ["--flows"])
                self.assertEqual(by_scenario(csv_rows(self, flows.stdout)[1:]), {key: self.expected[key]["flows"]})
                document = run(args + ["--format", "JSON", "--flows"])
                self.assertEqual(self.check_json(document.stdout, True), [key])

    def test_runs_without_display_or_qt(self):
        needed = subprocess.run(["readelf", "--dynamic", CLI], capture_output=True, check=True, text=True).stdout
        self.assertNotIn("Qt", needed)
        bare = {key: value for key, value in os.environ.items()
                if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR")}
        result = run(SCENARIO, env=bare)
        self.assertEqual((result.returncode, result.stderr), (0, b""))

    def test_version_and_help(self):
        version = run(["--version"])
        self.assertEqual((version.returncode, version.stdout, version.stderr),
                         (0, f"vantrelrec-cli {VERSION}\n".encode(), b""))
        help_text = run(["--help"])
        self.assertEqual(help_text.returncode, 0)
        text = help_text.stdout.decode("utf-8")
        names = {key[0] for key in self.expected} | {key[1] for key in self.expected}
        for value in ["lg-m50", "samsung-48g", "samsung-50e", "sony-52em", "sony-50el", "zoe", "ego", "none",
                      "module", "cell", "yes", "no", "csv", "json", *names, ",".join(RESULT_COLUMNS),
                      ",".join(FLOW_COLUMNS)]:
            self.assertIn(value, text)
        for option in ["--cell", "--configuration", "--process", "--slag", "--dismantling", "--all", "--flows",
                       "--format", "--output", "--version"]:
            self.assertIn(option, text)


SCENARIO = ["--cell", "lg-m50", "--configuration", "zoe", "--process", "1", "--slag", "no", "--dismantling", "none"]
CELLS = ["lg-m50", "samsung-48g", "samsung-50e", "sony-52em", "sony-50el", "LG INR21700 M50"]
CONFIGURATIONS = ["zoe", "ego", "Renault ZOE", "e. GO."]
PROCESSES = ["1", "2", "3", "4"]
SLAGS = ["no", "yes"]
LEVEL_NAMES = ["none", "module", "cell"]
OPTIONS = ["--cell", "--configuration", "--process", "--slag", "--dismantling", "--all", "--flows", "--format",
           "--output"]


def without(option):
    index = SCENARIO.index(option)
    return SCENARIO[:index] + SCENARIO[index + 2:]


def replaced(option, value):
    index = SCENARIO.index(option)
    return SCENARIO[:index + 1] + [value] + SCENARIO[index + 2:]


# Arguments, the argument the line must name, the values it must list.
ARGUMENT_CASES = [
    ([], "--cell", CELLS),
    (without("--cell"), "--cell", CELLS),
    (without("--configuration"), "--configuration", CONFIGURATIONS),
    (without("--process"), "--process", PROCESSES),
    (without("--slag"), "--slag", SLAGS),
    (without("--dismantling"), "--dismantling", LEVEL_NAMES),
    (replaced("--cell", "lg-m51"), "--cell", CELLS),
    (replaced("--cell", ""), "--cell", CELLS),
    (replaced("--configuration", "zoe2"), "--configuration", CONFIGURATIONS),
    (replaced("--process", "0"), "--process", PROCESSES),
    (replaced("--process", "5"), "--process", PROCESSES),
    (replaced("--process", "Recycling process 1"), "--process", PROCESSES),
    (replaced("--slag", "true"), "--slag", SLAGS),
    (replaced("--dismantling", "modules"), "--dismantling", LEVEL_NAMES),
    (SCENARIO + ["--format", "xml"], "--format", ["csv", "json"]),
    (SCENARIO + ["--cell", "sony-50el"], "--cell", CELLS),
    (SCENARIO[:-1], "--dismantling", LEVEL_NAMES),
    (["--all", "--format"], "--format", ["csv", "json"]),
    (["--all", "--output"], "--output", []),
    (["--all", "--output="], "--output", []),
    (["--all", "--cell", "lg-m50"], "--cell", CELLS),
    (["--all", "--dismantling", "cell"], "--dismantling", LEVEL_NAMES),
    (["--all", "--flows=yes"], "--flows", OPTIONS),
    (["--all", "--colour"], "--colour", OPTIONS),
    (["--all", "stray"], "stray", OPTIONS),
    (SCENARIO + ["-x"], "-x", OPTIONS),
]


class Arguments(unittest.TestCase):
    def test_each_fault_gets_one_line_and_exit_code_2(self):
        for args, named, valid in ARGUMENT_CASES:
            with self.subTest(args=args):
                result = run(args)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                line = result.stderr.decode("utf-8")
                self.assertTrue(line.startswith("vantrelrec-cli: "), line)
                self.assertTrue(line.endswith("\n"), line)
                self.assertEqual(line.count("\n"), 1, line)
                self.assertIn(named, line)
                for value in valid:
                    self.assertIn(value, line)

    def test_a_fault_writes_no_file(self):
        with tempfile.TemporaryDirectory() as folder:
            target = os.path.join(folder, "out.csv")
            result = run(["--all", "--format", "xml", "--output", target])
            self.assertEqual(result.returncode, 2)
            self.assertEqual(os.listdir(folder), [])


def limited_file_size(limit):
    """A child whose files cannot grow beyond `limit` bytes: a disk that is
    full, for any user, root too. Writing past it fails with EFBIG."""
    def limit_child():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
    return limit_child


class Output(unittest.TestCase):
    def setUp(self):
        self.folder_holder = tempfile.TemporaryDirectory()
        self.folder = self.folder_holder.name
        self.expected = run(["--all", "--flows"]).stdout
        self.assertGreater(len(self.expected), 100000)
        self.mask = os.umask(0o027)

    def tearDown(self):
        os.umask(self.mask)
        self.folder_holder.cleanup()

    def earlier_file(self, name="out.csv", mode=0o640):
        path = os.path.join(self.folder, name)
        with open(path, "wb") as handle:
            handle.write(b"earlier,file\r\n")
        os.chmod(path, mode)
        return path

    def assert_untouched(self, path, mode=0o640):
        with open(path, "rb") as handle:
            self.assertEqual(handle.read(), b"earlier,file\r\n")
        self.assertEqual(stat.S_IMODE(os.stat(path).st_mode), mode)

    def assert_failed(self, result, words):
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, b"")
        line = result.stderr.decode("utf-8")
        self.assertTrue(line.startswith("vantrelrec-cli: "), line)
        self.assertEqual(line.count("\n"), 1, line)
        self.assertTrue(line.endswith("\n"))
        self.assertIn(words, line)

    def test_new_file_holds_what_standard_output_gets(self):
        target = os.path.join(self.folder, "flows.csv")
        result = run(["--all", "--flows", "--output", target])
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, b"", b""))
        with open(target, "rb") as handle:
            self.assertEqual(handle.read(), self.expected)
        self.assertEqual(stat.S_IMODE(os.stat(target).st_mode), 0o640)  # 0666 under the umask
        self.assertEqual(os.listdir(self.folder), ["flows.csv"])

    def test_earlier_file_replaced_keeps_its_permissions(self):
        target = self.earlier_file(mode=0o600)
        result = run(["--all", "--flows", "--output", target])
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(target, "rb") as handle:
            self.assertEqual(handle.read(), self.expected)
        self.assertEqual(stat.S_IMODE(os.stat(target).st_mode), 0o600)
        self.assertEqual(os.listdir(self.folder), ["out.csv"])

    def test_a_link_is_followed_and_stays(self):
        target = self.earlier_file()
        link = os.path.join(self.folder, "link.csv")
        os.symlink("out.csv", link)
        result = run(["--all", "--flows", "--output", link])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(os.path.islink(link))
        with open(target, "rb") as handle:
            self.assertEqual(handle.read(), self.expected)

    def test_full_disk_leaves_the_earlier_file(self):
        target = self.earlier_file()
        result = run(["--all", "--flows", "--output", target], preexec_fn=limited_file_size(65536))
        self.assert_failed(result, "cannot write " + target)
        self.assert_untouched(target)
        self.assertEqual(os.listdir(self.folder), ["out.csv"])

    def test_full_device(self):
        self.assert_failed(run(["--all", "--output", "/dev/full"]), "No space left on device")

    def test_full_standard_output(self):
        with open("/dev/full", "wb") as full:
            result = subprocess.run([CLI, "--all"], stdout=full, stderr=subprocess.PIPE, check=False)
        self.assertEqual(result.returncode, 1)
        line = result.stderr.decode("utf-8")
        self.assertEqual(line.count("\n"), 1, line)
        self.assertIn("standard output", line)

    def test_names_that_cannot_be_created(self):
        plain = self.earlier_file("plain.csv")
        cases = [
            (os.path.join(plain, "out.csv"), plain + " is not a folder"),
            (os.path.join(self.folder, "missing", "out.csv"), "the folder " + os.path.join(self.folder, "missing")),
            ("/proc/vantrelrec-cli-test.csv", "no file can be created in /proc"),
            (self.folder, "is a folder"),
        ]
        for target, words in cases:
            with self.subTest(target=target):
                self.assert_failed(run(["--all", "--output", target]), words)
        self.assert_untouched(plain)
        self.assertEqual(os.listdir(self.folder), ["plain.csv"])

    @unittest.skipIf(os.geteuid() == 0, "a read-only folder does not stop root")
    def test_read_only_folder(self):
        target = self.earlier_file()
        os.chmod(self.folder, 0o555)
        try:
            self.assert_failed(run(["--all", "--output", target]), "no file can be created in")
        finally:
            os.chmod(self.folder, 0o755)
        self.assert_untouched(target)
        self.assertEqual(os.listdir(self.folder), ["out.csv"])


COMPLETION = ""
MANPAGE = ""


def completions(words):
    """What the bash completion offers for the last of `words`."""
    script = ('source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _vantrelrec_cli; '
              'printf "%s\\n" "${COMPREPLY[@]}"')
    result = subprocess.run(["bash", "-c", script, "bash", COMPLETION, "vantrelrec-cli", *words],
                            capture_output=True, check=True, text=True)
    return [line for line in result.stdout.split("\n") if line]


def named_keys(option):
    """The keys that the program's own error line lists for an option."""
    line = run(["--all", option, "?"] if option == "--format" else SCENARIO[:SCENARIO.index(option) + 1] + ["?"]
               + SCENARIO[SCENARIO.index(option) + 2:]).stderr.decode("utf-8")
    listed = re.search(r"valid values: (.*?)( \(or by name|$)", line.strip()).group(1)
    return listed.split(", ")


class Documents(unittest.TestCase):
    def test_completion_offers_every_option_and_every_key(self):
        help_options = set(re.findall(r"(--[a-z]+)", run(["--help"]).stdout.decode("utf-8")))
        self.assertEqual(set(completions([""])), help_options)
        self.assertEqual(completions(["--c"]), ["--cell", "--configuration"])
        for option in ["--cell", "--configuration", "--process", "--slag", "--dismantling", "--format"]:
            with self.subTest(option=option):
                self.assertEqual(sorted(completions([option, ""])), sorted(named_keys(option)))
        self.assertEqual(completions(["--cell", "sony"]), ["sony-52em", "sony-50el"])

    def test_completion_offers_files_after_output(self):
        with tempfile.TemporaryDirectory() as folder:
            open(os.path.join(folder, "results.csv"), "w").close()
            self.assertEqual(completions(["--output", os.path.join(folder, "res")]),
                             [os.path.join(folder, "results.csv")])

    def test_manual_page_names_every_option_and_value(self):
        with open(MANPAGE, encoding="utf-8") as handle:
            page = handle.read().replace("\\-", "-")
        for option in set(re.findall(r"(--[a-z]+)", run(["--help"]).stdout.decode("utf-8"))):
            self.assertIn(option, page)
        for option in ["--cell", "--configuration", "--process", "--slag", "--dismantling", "--format"]:
            for key in named_keys(option):
                self.assertIn(key, page)
        for column in RESULT_COLUMNS + FLOW_COLUMNS:
            self.assertIn(column, page)


def main():
    global CLI, REFERENCE, VERSION, COMPLETION, MANPAGE
    command = sys.argv[1]
    CLI = sys.argv[2]
    if command == "scenarios":
        REFERENCE, VERSION = sys.argv[3], sys.argv[4]
        suite = Scenarios
    elif command == "documents":
        COMPLETION, MANPAGE = sys.argv[3], sys.argv[4]
        suite = Documents
    else:
        suite = {"arguments": Arguments, "output": Output}[command]
    tests = unittest.defaultTestLoader.loadTestsFromTestCase(suite)
    result = unittest.TextTestRunner(stream=sys.stdout, verbosity=2).run(tests)
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
