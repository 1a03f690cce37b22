#!/usr/bin/env python3
"""Runs the command examples of a Markdown file and compares what they print with what it shows.

    doc_examples_test.py [--at-most BYTES] FILE [EMULATOR...] PROGRAM

An example is an indented block whose lines start with "$ ": the command, followed by what it
prints. `$ cat NAME` shows a file, which the following examples may read (`< NAME`): its lines are
written to NAME in a temporary folder. `$ pellowind-convert ARGS [< NAME]` runs PROGRAM (or the
words of PELLOWIND_CONVERT_COMMAND, as the other process tests take it) under C.UTF-8; the lines
shown that start with "pellowind-convert: " are what it writes to standard error, the others its
standard output. Any other command fails the test, so that no example goes unchecked. With
--at-most, a FILE longer than BYTES fails too: the README stays short, its detail goes to docs/.
"""
import os
import re
import shlex
import subprocess
import sys
import tempfile

PROMPT = "    $ "


def examples(text):
    """(line number, command, [lines shown]) for every "$ " line of an indented block."""
    found = []
    for number, line in enumerate(text.split("\n"), 1):
        if line.startswith(PROMPT):
            found.append((number, line[len(PROMPT):], []))
        elif found and line.startswith("    ") and found[-1][0] + len(found[-1][2]) + 1 == number:
            found[-1][2].append(line[4:])
    return found


def run(program, command, shown, folder):
    words = shlex.split(command)
    stdin = subprocess.DEVNULL
    if len(words) >= 2 and words[-2] == "<":
        stdin = open(os.path.join(folder, words[-1]), "rb")
        words = words[:-2]
    if words[0] == "cat" and len(words) == 2:
        with open(os.path.join(folder, words[1]), "w", encoding="utf-8") as file:
            file.write("".join(line + "\n" for line in shown))
        return None
    if words[0] != "pellowind-convert":
        return f"no way to run this example: {command}"
    environment = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LC_ALL": "C.UTF-8"}
    try:
        result = subprocess.run(program + words[1:], stdin=stdin, capture_output=True,
                                cwd=folder, env=environment, timeout=120)
    finally:
        if stdin is not subprocess.DEVNULL:
            stdin.close()
    expected_err = [line for line in shown if line.startswith("pellowind-convert: ")]
    expected_out = [line for line in shown if not line.startswith("pellowind-convert: ")]
    problems = []
    for stream, expected, got in (("standard output", expected_out, result.stdout),
                                  ("standard error", expected_err, result.stderr)):
        got_lines = got.decode("utf-8", "replace").split("\n")
        if got_lines and got_lines[-1] == "":
            got_lines.pop()
        if got_lines != expected:
            problems.append(f"{stream} differs\n  shown:\n"
                            + "".join(f"    {line}\n" for line in expected) + "  printed:\n"
                            + "".join(f"    {line}\n" for line in got_lines))
    return "\n".join(problems) or None


def main():
    arguments = sys.argv[1:]
    at_most = None
    if arguments[:1] == ["--at-most"]:
        at_most, arguments = int(arguments[1]), arguments[2:]
    if len(arguments) < 2:
        sys.exit(__doc__)
    path = arguments[0]
    given = os.environ.get("PELLOWIND_CONVERT_COMMAND")
    program = given.split() if given else arguments[1:]
    # The examples run in a folder of their own, so a relative path is taken from here first.
    program = [os.path.abspath(word) if os.sep in word else word for word in program]
    with open(path, encoding="utf-8") as file:
        found = examples(file.read())
    if not any(re.match(r"pellowind-convert\b", command) for _, command, _ in found):
        sys.exit(f"{path}: no example of pellowind-convert found")
    failures = 0
    size = os.path.getsize(path)
    if at_most is not None and size > at_most:
        failures += 1
        print(f"{path}: {size} bytes, more than {at_most}: move detail to a file of docs/")
    with tempfile.TemporaryDirectory() as folder:
        for number, command, shown in found:
            problem = run(program, command, shown, folder)
            if problem:
                failures += 1
                print(f"{path}:{number}: $ {command}\n{problem}")
            else:
                print(f"{path}:{number}: $ {command}: as shown")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
