#!/usr/bin/env python3
"""Fails when a file includes a header of a library its own library does not depend on.

Reads the targets straight from the CMakeLists.txt files (brind_library, brind_test, brind_bench,
add_library, add_executable and target_link_libraries), so it needs no build and takes well under
a second. A header belongs to the library of its folder; in a folder of several libraries, to the
one that builds the source of the same name. Headers of no library (test fixtures) are checked as
part of every target that includes them. Includes in angle brackets are system headers and are
left alone.

    python3 scripts/check_includes.py [REPO]
"""

import os
import re
import sys
from collections import defaultdict

SOURCE_EXT = (".cpp", ".cc", ".h", ".hpp")
TREES = ("src", "tests", "bench")
OWN_CALLS = ("brind_library", "brind_test", "brind_bench", "add_library", "add_executable")
LIBRARY_CALLS = ("brind_library", "add_library")
KEYWORDS = {"SOURCES", "DEPS", "SYSTEM_DEPS", "LABEL", "STATIC", "SHARED", "OBJECT", "INTERFACE", "PUBLIC",
            "PRIVATE", "MODULE", "IMPORTED", "GLOBAL", "EXCLUDE_FROM_ALL"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


class Target:
    def __init__(self, name, folder, library):
        self.name = name
        self.folder = folder  # relative to the repo, "src/customers"
        self.library = library
        self.sources = []  # relative paths
        self.deps = set()  # names; only those that are targets of this repo matter
        self.include_dirs = []


def cmake_calls(text):
    """(command, [arguments]) for each call in a CMakeLists.txt, comments dropped."""
    text = re.sub(r'#[^\n]*', "", text)
    for m in re.finditer(r'\b([A-Za-z_][A-Za-z0-9_]*)\s*\(([^()]*(?:\([^()]*\)[^()]*)*)\)', text):
        yield m.group(1), re.findall(r'"[^"]*"|[^\s]+', m.group(2))


def implicit_deps(repo):
    """What each of our own target functions (cmake/*.cmake) links into every target it makes."""
    found = defaultdict(set)
    folder = os.path.join(repo, "cmake")
    for f in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        if not f.endswith(".cmake"):
            continue
        with open(os.path.join(folder, f), encoding="utf-8") as fh:
            text = re.sub(r'#[^\n]*', "", fh.read())
        for m in re.finditer(r'function\s*\(\s*(\w+)(.*?)endfunction', text, re.S):
            for command, args in cmake_calls(m.group(2)):
                if command == "target_link_libraries":
                    found[m.group(1)] |= {a for a in args[1:] if a not in KEYWORDS and "$" not in a}
    return found


def read_targets(repo):
    implied = implicit_deps(repo)
    targets = {}
    links = []  # (target, deps) from target_link_libraries, applied once every target is known
    for tree in TREES:
        for folder, _, files in os.walk(os.path.join(repo, tree)):
            if "CMakeLists.txt" not in files:
                continue
            rel = os.path.relpath(folder, repo)
            with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8") as f:
                calls = list(cmake_calls(f.read()))
            for command, args in calls:
                if not args:
                    continue
                if command in OWN_CALLS:
                    if "IMPORTED" in args or "ALIAS" in args:
                        continue  # stands for a library of the system
                    t = targets.setdefault(args[0], Target(args[0], rel, command in LIBRARY_CALLS))
                    t.deps |= implied.get(command, set())
                    section = "SOURCES"
                    for a in args[1:]:
                        if a in KEYWORDS:
                            section = a if a in ("SOURCES", "DEPS", "SYSTEM_DEPS", "LABEL") else section
                            continue
                        if "$" in a:
                            continue
                        if section == "SOURCES" and a.endswith(SOURCE_EXT):
                            t.sources.append(os.path.normpath(os.path.join(rel, a)))
                        elif section == "DEPS":
                            t.deps.add(a)
                elif command == "target_link_libraries":
                    links.append((args[0], [a for a in args[1:] if a not in KEYWORDS]))
                elif command == "target_include_directories":
                    if "${CMAKE_CURRENT_SOURCE_DIR}" in args:
                        links.append((args[0], ["<dir>" + rel]))
    for name, deps in links:
        if name not in targets:
            continue
        for d in deps:
            if d.startswith("<dir>"):
                targets[name].include_dirs.append(d[5:])
            else:
                targets[name].deps.add(d)
    return targets


def closure(targets, name):
    seen, todo = set(), [name]
    while todo:
        for d in targets[todo.pop()].deps:
            if d in targets and d not in seen:
                seen.add(d)
                todo.append(d)
    return seen


def main():
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    targets = read_targets(repo)
    owner = {}
    for t in targets.values():
        for s in t.sources:
            owner.setdefault(s, t.name)
    # Under src/, a header joins the library of its folder, or, where a folder holds several, the one
    # that builds its source of the same name. Elsewhere (tests, benchmarks) only the latter: the other
    # headers there are helpers of the programs that include them.
    by_folder = defaultdict(list)
    for t in targets.values():
        if t.library:
            by_folder[t.folder].append(t.name)
    problems = []
    for folder, libs in by_folder.items():
        for f in sorted(os.listdir(os.path.join(repo, folder))):
            path = os.path.join(folder, f)
            if not f.endswith((".h", ".hpp")) or path in owner:
                continue
            stem = os.path.splitext(path)[0]
            named = {owner[stem + ext] for ext in (".cpp", ".cc") if stem + ext in owner}
            if len(libs) == 1 and folder.startswith("src"):
                owner[path] = libs[0]
            elif len(named) == 1:
                owner[path] = named.pop()
            elif folder.startswith("src"):
                problems.append(f"{path}: in a folder of several libraries ({', '.join(sorted(libs))}) and "
                                "no source of the same name says whose it is")

    search = [os.path.join(repo, "src")] + sorted(
        {os.path.join(repo, d) for t in targets.values() for d in t.include_dirs})

    def resolve(includer, name):
        for base in [os.path.dirname(os.path.join(repo, includer))] + search:
            p = os.path.normpath(os.path.join(base, name))
            if os.path.isfile(p):
                return os.path.relpath(p, repo)
        return None  # a system or generated header

    includes_of = {}

    def includes(path):
        if path not in includes_of:
            with open(os.path.join(repo, path), encoding="utf-8", errors="replace") as f:
                includes_of[path] = [(n, resolve(path, n)) for n in INCLUDE.findall(f.read())]
        return includes_of[path]

    files_of = defaultdict(list)
    for path, name in owner.items():
        files_of[name].append(path)
    for name in sorted(targets):
        allowed = closure(targets, name) | {name}
        checked = set()
        todo = sorted(files_of[name])
        while todo:
            path = todo.pop()
            if path in checked:
                continue
            checked.add(path)
            for text, found in includes(path):
                if found is None:
                    continue
                lib = owner.get(found)
                if lib is None:
                    todo.append(found)  # a header of no library: it speaks for whoever includes it
                elif lib not in allowed:
                    problems.append(f"{path} ({name}) includes \"{text}\" of {lib}, which {name} does not "
                                    "depend on")
    for p in sorted(set(problems)):
        print("check_includes: " + p, file=sys.stderr)
    if problems:
        print(f"check_includes: {len(set(problems))} include(s) reach past their library's dependencies; "
              "add the dependency in CMakeLists.txt or move the code", file=sys.stderr)
        return 1
    print(f"check_includes: {len(owner)} files of {len(targets)} targets include only what they link")
    return 0


if __name__ == "__main__":
    sys.exit(main())
