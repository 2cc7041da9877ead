// vantrelrec-cli: the results and material flows of the tool for scripts,
// without a display.

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/choices.h"
#include "cli/report.h"
#include "cli/savefile.h"

namespace {

using namespace vantrelrec::cli;

// The name starts each line of error output and the version text, and CLI11 gets it as the
// application name.
constexpr std::string_view programName = "vantrelrec-cli";
// Exit statuses are part of what scripts rely on: the help footer spells out 1 and 2 with these
// meanings, so a change here needs the same change there.
constexpr int usageError = 2;
constexpr int writeError = 1;

// Arguments are checked here and not by CLI11's validators, so that every
// fault gets one line of the same form, naming the argument and its valid
// values.
struct Fault {
    std::string line;
};

// Puts the one-line fault on standard error, so that standard output stays empty for a script
// reading it, and hands back the exit status for main to return.
int reportFault(const Fault& fault)
{
    std::cerr << programName << ": " << fault.line << '\n';
    return usageError;
}

// One object serves both sides: CLI11 stores the argument in `value` while parsing, and the checks
// take `name` and `valid` from it for their messages.
struct ValueOption {
    std::string name;       // "--cell"
    std::string valid;      // the valid values, as one text
    // Stays empty until the option is given, which is how a missing option is told from an invalid
    // one.
    std::optional<std::string> value;
};

// Turns the given text into its index in `choices`, or throws a Fault that quotes the text. It
// dereferences `option.value` unchecked, so the caller must first make sure that a value was
// given: the scenario options go through `given`, and the format is tested just before the call.
template <std::size_t N>
std::size_t resolve(const ValueOption& option, const std::array<Choice, N>& choices)
{
    if (const std::optional<std::size_t> index = findChoice(choices, *option.value)) {
        return *index;
    }
    throw Fault{option.name + ": \"" + *option.value + "\" is not valid; valid values: " + option.valid};
}

// Kept by hand beside the options that main registers: an option added there has to be added here
// too, or the messages for unknown arguments will not list it.
const char* const allOptions =
    "--cell, --configuration, --process, --slag, --dismantling, --all, --flows, --format, --output, --help, "
    "--version";

// CLI11's own message, cut to its first line, with the valid values of the
// option it names.
Fault faultOf(const CLI::ParseError& error, const std::vector<const ValueOption*>& options)
{
    // The message is plain text with no separate field for the option, so the tests below work on
    // its wording and depend on how CLI11 phrases its errors.
    std::string message = error.what();
    message = message.substr(0, message.find('\n'));
    for (const ValueOption* option : options) {
        // A search that may only start at position 0 is a test for a prefix. The colon belongs to
        // it, so that the whole option name has to match.
        if (message.rfind(option->name + ":", 0) == 0) {
            // "--cell: 1 required TEXT missing": the option ended the line.
            if (message.find(" missing") != std::string::npos) {
                // For `--cell` without a value the final line reads "--cell needs a value; valid
                // values: " and then the cell's own list.
                message = option->name + " needs a value";
            }
            return {message + "; valid values: " + option->valid};
        }
    }
    // "flows was given a disallowed flag override": "--flows=yes".
    if (message.find("disallowed flag override") != std::string::npos) {
        // CLI11 gives the flag's name without dashes as the first word, so "flows was given ..."
        // becomes "--flows is a switch and takes no value".
        message = "--" + message.substr(0, message.find(' ')) + " is a switch and takes no value";
    }
    return {message + "; valid arguments: " + allOptions};
}

}  // namespace

int main(int argc, char** argv)
{
    ValueOption cell{"--cell", validValues(cellChoices()), {}};
    ValueOption configuration{"--configuration", validValues(configurationChoices()), {}};
    ValueOption process{"--process", validValues(processChoices()), {}};
    ValueOption slag{"--slag", validValues(slagChoices()), {}};
    ValueOption dismantling{"--dismantling", validValues(dismantlingChoices()), {}};
    // The order matters: the choice of the output format below takes index 1 as JSON.
    constexpr std::array<Choice, 2> formats = {{{"csv", "csv"}, {"json", "json"}}};
    ValueOption format{"--format", validValues(formats), {}};
    ValueOption output{"--output", "a file name", {}};
    // faultOf searches this list, so an option left out of it would get the general list of
    // arguments instead of its own valid values.
    const std::vector<const ValueOption*> valueOptions = {&cell,        &configuration, &process, &slag,
                                                          &dismantling, &format,        &output};
    bool all = false;
    bool flows = false;

    CLI::App app{"The recycled masses and recovery rates of the Vantrel battery pack, and each material's flow "
                 "through the recycling route, as the tool's results and material flow windows show them.",
                 std::string(programName)};
    app.set_version_flag("--version", std::string(programName) + " " + VANTREL_VERSION, "Print the version and exit");
    app.add_option("--cell", cell.value, "The cell: " + cell.valid)->option_text("CELL");
    app.add_option("--configuration", configuration.value, "The pack configuration: " + configuration.valid)
        ->option_text("CONFIGURATION");
    // Builds "key (steps), key (steps)" for the help text. Each process key is read as an integer
    // here, so the keys have to stay decimal numbers.
    std::string processes;
    for (const Choice& choice : processChoices()) {
        processes += std::string(processes.empty() ? "" : ", ") + std::string(choice.key) + " (" +
                     processSteps(std::stoi(std::string(choice.key))) + ")";
    }
    app.add_option("--process", process.value,
                   "The recycling process, \"Recycling process N\" as the tool names it: " + processes)
        ->option_text("N");
    app.add_option("--slag", slag.value, "Slag of pyrometallurgy to mineral hydrometallurgy: " + slag.valid)
        ->option_text("yes|no");
    app.add_option("--dismantling", dismantling.value,
                   "Dismantling before the route: " + dismantling.valid + " (no dismantling, to module level, to "
                   "cell level)")
        ->option_text("LEVEL");
    // Without the disabled override CLI11 would accept "--all=false"; with it, any value on the
    // switch is a parse error that faultOf rewords. The same holds for --flows.
    app.add_flag("--all", all, "Every scenario instead: each cell, configuration, process, slag choice and "
                               "dismantling level")
        ->disable_flag_override();
    app.add_flag("--flows", flows, "The material flow of every listed element instead of the results (CSV), "
                                   "or beside them (JSON)")
        ->disable_flag_override();
    app.add_option("--format", format.value, "Output format: " + format.valid + " (csv when not given)")
        ->option_text("FORMAT");
    app.add_option("--output", output.value, "Write to FILE, whole or not at all, instead of standard output")
        ->option_text("FILE");
    app.footer(
        "The five scenario options are required together, or --all alone. Values are accepted without regard to "
        "case. CSV (RFC 4180, UTF-8, CRLF line ends, a header row, points as decimal separators) has the "
        "columns\n  " +
        std::string(vantrelrec::resultsCsvHeader) + "\nor with --flows\n  " + std::string(vantrelrec::flowsCsvHeader) +
        "\nand every figure as the tool shows it. Exit status: 0 on success, 1 when the output cannot be "
        "written, 2 for a bad or missing argument. See vantrelrec-cli(1).");

    // The inner block turns CLI11's exceptions into a Fault. A throw from one of its handlers
    // leaves that block, so the outer handler receives it together with the faults thrown by the
    // checks further down.
    try {
        try {
            app.parse(argc, argv);
        } catch (const CLI::CallForHelp&) {
            // Help and version requests arrive as exceptions derived from ParseError. Their
            // handlers have to stand before the general one, or `--help` would be reported as a
            // fault with status 2.
            std::cout << app.help();
            return 0;
        } catch (const CLI::CallForVersion& version) {
            std::cout << version.what() << '\n';
            return 0;
        } catch (const CLI::ParseError& error) {
            throw faultOf(error, valueOptions);
        }

        const std::array<ValueOption*, 5> scenarioOptions = {&cell, &configuration, &process, &slag, &dismantling};
        std::vector<ScenarioChoice> scenarios;
        if (all) {
            // Any scenario option beside --all is refused, even with a valid value, rather than
            // silently ignored. The first one in the array's order is named.
            for (const ValueOption* option : scenarioOptions) {
                if (option->value) {
                    throw Fault{option->name + " cannot be combined with --all, which takes every value: " +
                                option->valid};
                }
            }
            scenarios = everyScenario();
        } else {
            // The first fault in the order of the options is the one named.
            const auto given = [](const ValueOption& option) -> const ValueOption& {
                if (!option.value) {
                    throw Fault{option.name + " is missing (or give --all for every scenario); valid values: " +
                                option.valid};
                }
                return option;
            };
            ScenarioChoice choice;
            // Each statement checks presence and then validity before the next one starts. With
            // --cell missing and an invalid --process, the message is therefore about --cell.
            choice.cell = resolve(given(cell), cellChoices());
            choice.configuration = resolve(given(configuration), configurationChoices());
            choice.process = resolve(given(process), processChoices());
            choice.slag = resolve(given(slag), slagChoices());
            choice.dismantling = resolve(given(dismantling), dismantlingChoices());
            scenarios.push_back(choice);
        }
        // The presence test comes first because resolve needs a value; without --format the result
        // is CSV. A bad format is reported only once the scenario options have passed.
        const Format chosenFormat = format.value && resolve(format, formats) == 1 ? Format::Json : Format::Csv;
        // The last argument check, made before the report is computed, so a bad argument costs no
        // work and touches no file.
        if (output.value && output.value->empty()) {
            throw Fault{"--output: the file name is empty; valid values: a file name"};
        }

        // The complete text is in memory before any output is opened, so nothing is written until
        // every scenario has been rendered.
        const std::string text = report(scenarios, chosenFormat, flows, VANTREL_VERSION);
        if (output.value) {
            // An empty string means success; otherwise the text is already a full sentence with
            // the path and the reason, and only the program name is put before it.
            const std::string failure = saveWhole(*output.value, text);
            if (!failure.empty()) {
                std::cerr << programName << ": " << failure << '\n';
                return writeError;
            }
        } else if (!writeAll(STDOUT_FILENO, text)) {
            std::cerr << programName << ": cannot write to standard output: " << std::strerror(errno) << '\n';
            return writeError;
        }
    } catch (const Fault& fault) {
        return reportFault(fault);
    }
    return 0;
}
