#!/usr/bin/env python3
"""Writes a program's manual page from what its --help prints, so that the
page lists the options the program has, not the ones it had when someone
last wrote the page.

Usage: helptoman.py PROGRAM NAME SUMMARY VERSION OUTPUT

QCommandLineParser's help is read: a "Usage:" line, the description up to
the first blank line, then sections such as "Options:" whose entries start
two columns in and whose text goes on in lines indented further.
"""
import os
import re
import subprocess
import sys


def escaped(text):
    text = text.replace("\\", "\\e").replace("-", "\\-")
    # A line that starts with a dot or an apostrophe would be a request.
    return "\\&" + text if text[:1] in (".", "'") else text


def parse(help_text):
    usage, description, sections = "", [], []
    lines = help_text.splitlines()
    i = 0
    if lines and lines[0].startswith("Usage:"):
        usage = lines[0].split(None, 2)[2] if len(lines[0].split(None, 2)) > 2 else ""
        i = 1
    while i < len(lines) and lines[i].strip():
        description.append(lines[i].strip())
        i += 1
    for line in lines[i:]:
        if not line.strip():
            continue
        if not line[0].isspace() and line.rstrip().endswith(":"):
            sections.append((line.rstrip()[:-1], []))
        elif sections and re.match(r"  \S", line):
            head, _, text = line.strip().partition("  ")
            sections[-1][1].append([head, text.strip()])
        elif sections and sections[-1][1]:
            entry = sections[-1][1][-1]
            entry[1] = (entry[1] + " " + line.strip()).strip()
        else:
            raise SystemExit(f"helptoman: cannot place the line {line!r}")
    return usage, description, sections


def main():
    program, name, summary, version, output = sys.argv[1:6]
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    help_text = subprocess.run([program, "--help"], check=True, capture_output=True, text=True,
                               env=environment).stdout
    usage, description, sections = parse(help_text)
    if not any(entries for _, entries in sections):
        raise SystemExit(f"helptoman: {program} --help lists no options")
    page = [f'.TH {escaped(name.upper())} 1 "" "{escaped(name)} {escaped(version)}" "User Commands"',
            ".SH NAME", f"{escaped(name)} \\- {escaped(summary)}",
            ".SH SYNOPSIS", f".B {escaped(name)}"]
    if usage:
        page.append(escaped(usage))
    page += [".SH DESCRIPTION", escaped(" ".join(description))]
    for title, entries in sections:
        page.append(f".SH {escaped(title.upper())}")
        for head, text in entries:
            page += [".TP", f".B {escaped(head)}", escaped(text)]
    with open(output, "w", encoding="utf-8") as out:
        out.write("\n".join(page) + "\n")


main()
