"""What the tests of the repository checks share: a small tree planted in a temporary
folder, the check run over it, and each case's output held against the lines it must name."""
import os
import subprocess
import sys
import tempfile


def run_over(script, files, prefix, folders=()):
    """Writes `files` ({path: text}) and the empty `folders` under a new root, runs the
    check script on it and returns (exit status, standard output)."""
    with tempfile.TemporaryDirectory(prefix=prefix) as root:
        for folder in folders:
            os.makedirs(os.path.join(root, folder), exist_ok=True)
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        done = subprocess.run([sys.executable, script, root], capture_output=True, text=True)
        return done.returncode, done.stdout


def exit_with(cases, run, by_start=False):
    """Runs each (title, files, expected lines) case; an empty `expected` means a clean
    pass. The lines named must be the expected ones, in order, or (by_start) begin with
    them. Prints each problem and exits 1 when there is one."""
    failed = 0
    for title, files, expected in cases:
        code, out = run(files)
        problems = []
        if expected and code != 1:
            problems.append(f"exit {code}, expected 1")
        if not expected and (code != 0 or out):
            problems.append(f"exit {code} with output {out!r}, expected a clean pass")
        lines = out.splitlines()
        if by_start:
            for want in expected:
                if not any(line.startswith(want) for line in lines):
                    problems.append(f"no line starting {want!r}")
            if expected and len(lines) != len(expected):
                problems.append(f"{len(lines)} lines named, expected {len(expected)}")
        elif expected and lines != expected:
            problems.append(f"named {lines}, expected {expected}")
        for problem in problems:
            print(f"{title}: {problem}\n{out}")
        failed += bool(problems)
    sys.exit(1 if failed else 0)
