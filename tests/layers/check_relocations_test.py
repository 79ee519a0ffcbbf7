#!/usr/bin/env python3
"""Shows scripts/check-relocations refusing a position-independent program.

Usage: check_relocations_test.py CHECK CC

Builds two programs of the same data (a table of 400,000 pointers, as the sanitizers'
records are): one linked position-independent, whose every pointer is a runtime
relocation, and one position-dependent. The check must name the first and pass the second.
"""
import os
import subprocess
import sys
import tempfile

check, cc = sys.argv[1], sys.argv[2]
with tempfile.TemporaryDirectory() as work:
    source = os.path.join(work, "table.c")
    with open(source, "w") as out:
        out.write("static int x;\n#define P10 &x,&x,&x,&x,&x,&x,&x,&x,&x,&x\n")
        out.write("#define P100 P10,P10,P10,P10,P10,P10,P10,P10,P10,P10\n")
        out.write("#define P1000 P100,P100,P100,P100,P100,P100,P100,P100,P100,P100\n")
        out.write("#define P10000 P1000,P1000,P1000,P1000,P1000,P1000,P1000,P1000,P1000,P1000\n")
        out.write("#define P100000 P10000,P10000,P10000,P10000,P10000,P10000,P10000,P10000,P10000,P10000\n")
        out.write("int *table[] = {P100000, P100000, P100000, P100000};\n")
        out.write("int main(void) { return table[0] == 0; }\n")
    planted = os.path.join(work, "planted-pie")
    fixed = os.path.join(work, "position-dependent")
    subprocess.run([cc, "-O0", "-fPIE", "-pie", source, "-o", planted], check=True)
    subprocess.run([cc, "-O0", "-fno-pie", "-no-pie", source, "-o", fixed], check=True)

    refused = subprocess.run([sys.executable, check, planted], capture_output=True, text=True)
    passed = subprocess.run([sys.executable, check, fixed], capture_output=True, text=True)
    problems = []
    if refused.returncode != 1 or "planted-pie" not in refused.stdout:
        problems.append(f"the position-independent program was not named: {refused.returncode} {refused.stdout!r}")
    if passed.returncode != 0:
        problems.append(f"the position-dependent program was refused: {passed.stdout!r}")
    for problem in problems:
        print(problem)
    print("planted:", refused.stdout.strip())
    sys.exit(1 if problems else 0)
