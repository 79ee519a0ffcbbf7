"""What the checks of the generated content share when they show themselves naming planted
names: a copy of the repository's parts in a temporary folder, checked clean first, then
planted and checked again, and each planted name looked for in what the check printed."""
import json
import os
import shutil
import subprocess
import sys
import tempfile


def import_from(root, folder, module):
    """The module `module` of the folder ROOT/`folder` (a generator's catalogue)."""
    sys.path.insert(0, os.path.join(root, folder))
    try:
        return __import__(module)
    finally:
        sys.path.pop(0)


def plant_row(tmp, table, fields):
    """Adds to the sample table a copy of its first row with `fields` changed."""
    path = os.path.join(tmp, "res", "config", table + ".json")
    with open(path, encoding="utf-8") as f:
        rows = json.load(f)
    extra = dict(rows[0] if isinstance(rows, list) else next(iter(rows.values())))
    extra.update(fields)
    if isinstance(rows, list):
        rows.append(extra)
    else:
        rows[str(fields["id"])] = extra
    with open(path, "w", encoding="utf-8") as f:
        json.dump(rows, f)


def run_planted(script, root, parts, prefix, plant):
    """Copies `parts` of ROOT into a temporary folder, runs `script` on the copy (which must
    pass), lets `plant(copy)` plant names, and runs it again. Returns the second run's exit
    status and output, or None (the reason printed) when the clean copy or the planting
    failed."""
    with tempfile.TemporaryDirectory(prefix=prefix) as tmp:
        for part in parts:
            shutil.copytree(os.path.join(root, part), os.path.join(tmp, part),
                            ignore=shutil.ignore_patterns("__pycache__"))
        clean = subprocess.run([sys.executable, script, tmp], capture_output=True, text=True)
        if clean.returncode != 0:
            print("the copy fails before anything is planted:\n" + clean.stdout)
            return None
        if not plant(tmp):
            return None
        done = subprocess.run([sys.executable, script, tmp], capture_output=True, text=True)
        return done.returncode, done.stdout


def expect_named(done, expectations, passed):
    """Holds the planted run against (what, names it) pairs: the run must fail and every
    `names(lines)` must hold. Prints each miss and the output, or `passed`; 1 on a miss."""
    if done is None:
        return 1
    code, out = done
    lines = out.splitlines()
    failed = 0
    if code == 0:
        print("FAIL: the check passed with planted names")
        failed = 1
    for what, names in expectations:
        if not names(lines):
            print(f"FAIL: the check does not name {what}")
            failed = 1
    print("its output:\n" + out if failed else passed)
    return failed
